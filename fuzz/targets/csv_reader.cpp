// The helper library's CSV reader: every line a row of cells in file order, quotes and carriage
// returns taken out, the reading stopped at "end".
// Seeds: fuzz/seeds/csv/*
// Smoke mutations: 200000

#include <string>

#include "fuzz/support/fuzz_support.h"
#include "helper_library/geometry/csv_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using helper::CSVReader;
    fuzz::QuietEngine();
    const std::string_view text = fuzz::AsText(data, size);
    const std::vector<std::string> lines = CSVReader::ReadLines(text);
    for (const std::string& line : lines) FUZZ_CHECK(line.find('\n') == std::string::npos);
    int last = 0;
    CSVReader::Read(text, [&](const std::vector<std::string>& cells, int i) {
        FUZZ_CHECK(i > last && i < static_cast<int>(lines.size()));
        FUZZ_CHECK(!cells.empty() && cells.front() != CSVReader::kEndMarker);
        last = i;
        // A line without quotes is its cells joined by commas.
        const std::string& line = lines[static_cast<size_t>(i)];
        if (line.find('"') != std::string::npos) return;
        std::string joined = cells.front();
        for (size_t c = 1; c < cells.size(); ++c) joined += "," + cells[c];
        FUZZ_CHECK(joined == line);
    });
    return 0;
}
