// main() of a fuzz target in builds without libFuzzer: runs the target once over each input it is
// given, so that its seeds and the findings kept from earlier runs are a test in every build, then
// over a fixed number of mutations of them drawn from a fixed seed, so that the short run is the same
// on every machine.
//
//   fuzz_<name> [--mutations N] [--seed S] INPUT...
//
// Inputs are files, folders (each file in them) or "@list" (a file naming one input a line). The
// empty input runs first, as it does under libFuzzer. An input that crashes the target or fails one of
// its checks is written to fuzz-<name>-crash in the working folder before the process ends.

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "fuzz/support/mutator.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

using Bytes = std::vector<uint8_t>;

// What runs now, for the crash handlers: they may only call what is safe in a signal handler.
const Bytes* current = nullptr;
char crashFile[256] = "fuzz-crash";

void SaveCurrent() {
    if (!current) return;
    const int fd = ::open(crashFile, O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0) return;
    if (!current->empty() && ::write(fd, current->data(), current->size()) < 0) {
    }
    ::close(fd);
    static const char kSaved[] = "the input that broke the target is saved in ";
    if (::write(STDERR_FILENO, kSaved, sizeof kSaved - 1) < 0 ||
        ::write(STDERR_FILENO, crashFile, std::strlen(crashFile)) < 0 || ::write(STDERR_FILENO, "\n", 1) < 0) {
    }
    current = nullptr;
}

void OnSignal(int signal) {
    SaveCurrent();
    ::signal(signal, SIG_DFL);
    ::raise(signal);
}

}  // namespace

// The sanitizers end the process without a signal; they call this first when it is defined.
extern "C" void __sanitizer_set_death_callback(void (*callback)()) __attribute__((weak));

namespace {

void CatchCrashes(const char* program) {
    std::snprintf(crashFile, sizeof crashFile, "%s-crash", fs::path(program).filename().c_str());
    for (int signal : {SIGABRT, SIGSEGV, SIGBUS, SIGFPE, SIGILL}) ::signal(signal, OnSignal);
    if (__sanitizer_set_death_callback) __sanitizer_set_death_callback(SaveCurrent);
}

void Run(const Bytes& input) {
    current = &input;
    // An empty input still passes a valid address, as libFuzzer does.
    static const uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(input.empty() ? &kNothing : input.data(), input.size());
    current = nullptr;
}

void Collect(const std::string& argument, std::vector<fs::path>& inputs) {
    if (argument.starts_with("@")) {
        std::ifstream list(argument.substr(1));
        for (std::string line; std::getline(list, line);)
            if (!line.empty()) Collect(line, inputs);
        return;
    }
    if (fs::is_directory(argument)) {
        for (const auto& entry : fs::directory_iterator(argument))
            if (entry.is_regular_file()) inputs.push_back(entry.path());
        return;
    }
    inputs.emplace_back(argument);
}

bool ReadWhole(const std::string& text, unsigned long long& value) {
    char* end = nullptr;
    value = std::strtoull(text.c_str(), &end, 10);
    return !text.empty() && *end == '\0';
}

}  // namespace

int main(int argc, char** argv) {
    CatchCrashes(argv[0]);
    unsigned long long mutations = 0, seed = 1;
    std::vector<fs::path> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if (argument == "--mutations" || argument == "--seed") {
            if (i + 1 == argc || !ReadWhole(argv[i + 1], argument == "--seed" ? seed : mutations)) {
                std::fprintf(stderr, "%s takes a whole number\n", argument.c_str());
                return 2;
            }
            ++i;
            continue;
        }
        Collect(argument, files);
    }
    std::vector<Bytes> corpus;
    for (const fs::path& file : files) {
        std::ifstream in(file, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", file.c_str());
            return 1;
        }
        corpus.emplace_back(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }
    if (corpus.empty()) {
        std::fprintf(stderr, "no input to run\n");
        return 1;
    }
    Run({});
    for (const Bytes& input : corpus) Run(input);
    fuzz::Mutator mutator(corpus, seed);
    for (unsigned long long n = 0; n < mutations; ++n) Run(mutator.Next());
    std::printf("%zu inputs and %llu mutations of them (seed %llu) ran\n", corpus.size(), mutations, seed);
    return 0;
}
