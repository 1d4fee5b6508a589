#pragma once
// Reads comma-separated text line by line into a callback:
//
//   CSVReader::Read(*engine::Resources::LoadText("Tables/gems"), [](const auto& cells, int i) { ... });
//
// The two-argument form skips the first line (a header). Empty lines are skipped, indices are the
// file's own line numbers from 0, and a line whose first cell is "end" stops the reading. A line
// may end in "\r\n"; a field in double quotes may hold commas (and "" for a quote); rows keep as many
// cells as they have. A line whose callback throws is logged and the next one is read.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace helper {

class CSVReader {
public:
    using ReadCSVLine = std::function<void(const std::vector<std::string>& line, int i)>;
    using ParseCSVToLines = std::function<std::vector<std::string>(std::string_view textAsset)>;

    static constexpr std::string_view kEndMarker = "end";

    static void Read(std::string_view file, const ReadCSVLine& readCSVLine, const ParseCSVToLines& parseCSVToLines,
                     int startLine);
    static void Read(std::string_view file, const ReadCSVLine& readCSVLine);
    // The text split at every line feed, each line without a carriage return at its end.
    static std::vector<std::string> ReadLines(std::string_view textAsset);
    // One line's cells.
    static std::vector<std::string> SplitLine(std::string_view line);
};

}  // namespace helper
