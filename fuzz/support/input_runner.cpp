// main() of a fuzz target in builds without libFuzzer: runs the target once over each input it is
// given, so that its seeds and the findings kept from earlier runs are a test in every build.
// Arguments are files, folders (each file in them) or "@list" (a file naming one input a line). The
// empty input runs first, as it does under libFuzzer.

#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

namespace fs = std::filesystem;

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

}  // namespace

int main(int argc, char** argv) {
    std::vector<fs::path> inputs;
    for (int i = 1; i < argc; ++i) Collect(argv[i], inputs);
    // An empty input still passes a valid address, as libFuzzer does.
    static const uint8_t kNothing = 0;
    LLVMFuzzerTestOneInput(&kNothing, 0);
    for (const fs::path& input : inputs) {
        std::ifstream in(input, std::ios::binary);
        if (!in) {
            std::fprintf(stderr, "cannot read %s\n", input.c_str());
            return 1;
        }
        std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        const uint8_t* data = bytes.empty() ? &kNothing : reinterpret_cast<const uint8_t*>(bytes.data());
        LLVMFuzzerTestOneInput(data, bytes.size());
    }
    std::printf("%zu inputs ran\n", inputs.size());
    return inputs.empty() ? 1 : 0;
}
