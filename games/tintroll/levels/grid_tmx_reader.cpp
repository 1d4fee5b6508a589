/*
 * Parses a tile map in two stages: the XML gives the size and the layer text, then ReadLayer turns
 * that text into records and counts what did not fit. The file overload refuses a map with dropped
 * cells, while unreadable fields only reach the log. The text overload returns whatever could be
 * placed. Parsing works on string views into the source text, which must outlive them.
 */
#include "games/tintroll/levels/grid_tmx_reader.h"

#include <charconv>
#include <cstdint>
#include <string_view>
#include <vector>

#include <pugixml.hpp>

#include "engine/core/log.h"
#include "games/tintroll/levels/text_asset.h"

namespace tintroll {

namespace {

std::string_view Trimmed(std::string_view s) {
    constexpr std::string_view kSpace = " \t\r\n\v\f";
    const size_t first = s.find_first_not_of(kSpace);
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(kSpace) - first + 1);
}

// Surrounding white space and one leading sign accepted, as a platform integer parse does.
template <class Int>
bool ParseWhole(std::string_view field, Int& value) {
    // from_chars takes neither leading white space nor a plus sign, so both are removed first. It
    // also stops quietly at the first foreign character, so the end pointer is compared: "12x"
    // fails, as does a number too large for Int.
    std::string_view s = Trimmed(field);
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    if (s.empty() || s.front() == '+') return false;
    const auto [ptr, ec] = std::from_chars(s.data(), s.data() + s.size(), value);
    return ec == std::errc() && ptr == s.data() + s.size();
}

// Gives one part more than there are separators, empty ones included: "1,0," makes "1", "0" and
// "".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> parts;
    size_t start = 0;
    for (size_t at = text.find(separator); at != std::string_view::npos; at = text.find(separator, start)) {
        parts.push_back(text.substr(start, at - start));
        start = at + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

std::optional<TileDataGrid> Malformed(const TextAsset& file, const std::string& why) {
    engine::Log::Error("Tile map '" + file.name + "' is malformed (" + why + "); the level is generated instead");
    return std::nullopt;
}

}  // namespace

GridTMXReader::Layer GridTMXReader::ReadLayer(const std::string& csv, int width, int height) {
    Layer layer{TileDataGrid(width, height)};
    // Read back from the grid, so the bounds tests below match what was really allocated.
    const int w = layer.tiles.Width(), h = layer.tiles.Height();
    int row = 0;
    for (std::string_view line : Split(csv, '\n')) {
        const std::vector<std::string_view> fields = Split(line, ',');
        // A skipped line does not advance row, so blank lines around the data do not shift the
        // maze.
        if (static_cast<int>(fields.size()) < w || w == 0) continue;  // blank lines and the tag's own line
        // Flips the rows: with h = 15 the first row lands at y = 14 and the fifteenth at 0. A
        // sixteenth gives -1, and its numbers are counted as dropped.
        const int y = h - 1 - row;
        ++row;
        int column = 0;
        for (std::string_view field : fields) {
            // 64 bits wide, so ids above 2147483647 still parse and count as floor.
            std::int64_t id = 0;
            if (ParseWhole(field, id)) {
                if (y >= 0 && column < w)
                    layer.tiles(column, y) = TileData(column, y, id != 0);
                else
                    ++layer.droppedCells;
                // Only numbers move the column on. A row written "1,1,0," with w = 3 has an empty
                // fourth field, which is neither dropped nor unreadable.
                ++column;
            } else if (!Trimmed(field).empty()) {
                ++layer.unreadableCells;
            }
        }
    }
    if (layer.unreadableCells > 0) engine::Log::Error("WTF");
    return layer;
}

TileDataGrid GridTMXReader::GenerateTileDataFromTMX(const std::string& csv, int width, int height) {
    return ReadLayer(csv, width, height).tiles;
}

std::optional<TileDataGrid> GridTMXReader::GenerateTileDataFromTMX(const TextAsset* tmxFile) {
    if (!tmxFile) return std::nullopt;
    pugi::xml_document document;
    if (!document.load_string(tmxFile->text.c_str())) return Malformed(*tmxFile, "not XML");
    const pugi::xml_node map = document.select_node("//map").node();
    if (!map) return Malformed(*tmxFile, "no map");
    int width = 0, height = 0;
    // pugixml gives an empty string for a missing attribute, which ParseWhole refuses, so absent
    // sizes end here as well.
    if (!ParseWhole(map.attribute("width").value(), width) || !ParseWhole(map.attribute("height").value(), height))
        return Malformed(*tmxFile, "sizes that are not whole numbers");
    // Must precede ReadLayer, which allocates width times height records.
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
        return Malformed(*tmxFile, "a size out of 1 to " + std::to_string(kMaxSide));
    if (!document.select_node("//layer")) return Malformed(*tmxFile, "no layer");
    const pugi::xml_node data = document.select_node("//data").node();
    if (!data) return Malformed(*tmxFile, "no data");
    Layer layer = ReadLayer(data.text().get(), width, height);
    // Too few cells are accepted and stay walls; GridBuilder::ReadFile later refuses a map left
    // without floor.
    if (layer.droppedCells > 0)
        return Malformed(*tmxFile, std::to_string(layer.droppedCells) + " cells beyond its size");
    return std::move(layer.tiles);
}

}  // namespace tintroll
