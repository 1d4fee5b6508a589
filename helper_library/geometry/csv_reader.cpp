/*
 * Cuts text into lines, each line into cells, and hands the cells to a callback with the line's
 * index. The line splitter is passed in, so a caller can cut the text another way; the short
 * overload uses ReadLines. ReadLines knows nothing of quotes, so with it a quoted field cannot run
 * over a line end.
 */
#include "helper_library/geometry/csv_reader.h"

#include <exception>

#include "engine/core/log.h"

namespace helper {

std::vector<std::string> CSVReader::ReadLines(std::string_view textAsset) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        // The piece after the last line feed is kept even when empty: "a\n" gives "a" and "", and
        // empty text gives one empty line.
        const size_t end = textAsset.find('\n', start);
        std::string_view line = textAsset.substr(start, end == std::string_view::npos ? end : end - start);
        if (line.ends_with('\r')) line.remove_suffix(1);
        lines.emplace_back(line);
        if (end == std::string_view::npos) return lines;
        start = end + 1;
    }
}

std::vector<std::string> CSVReader::SplitLine(std::string_view line) {
    // Starting with one empty cell means that even an empty line yields a cell, which Read relies
    // on when it takes cells.front().
    std::vector<std::string> cells(1);
    bool quoted = false;
    for (size_t i = 0; i < line.size(); ++i) {
        const char c = line[i];
        if (quoted) {
            if (c != '"') {
                cells.back() += c;
            } else if (i + 1 < line.size() && line[i + 1] == '"') {
                cells.back() += '"';
                // Steps over the second quote of the pair, which would otherwise close the field.
                ++i;
            } else {
                quoted = false;
            }
        } else if (c == '"') {
            quoted = true;
        } else if (c == ',') {
            cells.emplace_back();
        } else {
            cells.back() += c;
        }
    }
    return cells;
}

void CSVReader::Read(std::string_view file, const ReadCSVLine& readCSVLine, const ParseCSVToLines& parseCSVToLines,
                     int startLine) {
    const std::vector<std::string> lines = parseCSVToLines(file);
    for (size_t i = 0; i < lines.size(); ++i) {
        // The signed comparison lets a negative startLine skip nothing.
        if (static_cast<long long>(i) < startLine || lines[i].empty()) continue;
        try {
            const std::vector<std::string> cells = SplitLine(lines[i]);
            if (cells.front() == kEndMarker) return;
            readCSVLine(cells, static_cast<int>(i));
        } catch (const std::exception& e) {
            engine::Log::Error(e.what());
        }
    }
}

void CSVReader::Read(std::string_view file, const ReadCSVLine& readCSVLine) {
    Read(file, readCSVLine, ReadLines, 1);
}

}  // namespace helper
