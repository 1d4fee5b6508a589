// Linking is the check; the program has nothing to do.
int main() {
    return 0;
}
