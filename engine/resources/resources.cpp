/*
 * Turns resource paths into file contents and sorted name lists, all under one asset root that the
 * public methods share through a function-local static. LoadText and List pass the caller's path
 * through CheckResourcePath first, join the result to the root, and call ResolvesInside only once
 * the entry is known to exist, because that check follows symlinks on disk. LoadText then hands
 * the first match to ReadText, while List collects names and orders them with NaturalLess.
 */
#include "engine/resources/resources.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <iterator>
#include <set>

#include "engine/core/log.h"
#include "engine/resources/resource_path.h"

namespace engine {
namespace {

// Extensions are compared exactly, case included, so "A.TXT" keeps its full name in List.
constexpr std::array<std::string_view, 4> kTextExtensions{".txt", ".xml", ".json", ".csv"};

// ARCADE_ASSET_DIR is compiled into every target.
std::filesystem::path& Root() {
    // Built on the first call, so code that runs during static initialisation can already use it.
    static std::filesystem::path root = ARCADE_ASSET_DIR;
    return root;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Consumes the digits at i, moves i past them and returns them without leading zeros: "007" gives
// "7". For "000" the search finds nothing and returns npos, which min cuts to the length, so zero
// becomes an empty run.
std::string_view DigitRun(std::string_view s, size_t& i) {
    size_t start = i;
    while (i < s.size() && IsDigit(s[i])) ++i;
    std::string_view run = s.substr(start, i - start);
    run.remove_prefix(std::min(run.find_first_not_of('0'), run.size()));
    return run;
}

bool NaturalLess(std::string_view a, std::string_view b) {
    size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        if (IsDigit(a[i]) && IsDigit(b[j])) {
            std::string_view na = DigitRun(a, i);
            std::string_view nb = DigitRun(b, j);
            // With leading zeros gone, the longer run is the larger number, and equal lengths
            // compare as text. No conversion to an integer is made, so long digit runs cannot
            // overflow.
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
        } else {
            if (a[i] != b[j]) return static_cast<unsigned char>(a[i]) < static_cast<unsigned char>(b[j]);
            ++i;
            ++j;
        }
    }
    if (i == a.size() && j == b.size()) return a < b;  // "07" and "7": keeps the order total
    // One name ran out first and sorts ahead: "Level1" comes before "Level1b".
    return i == a.size();
}

std::optional<std::filesystem::path> Checked(std::string_view path) {
    std::string reason;
    auto relative = CheckResourcePath(path, reason);
    if (!relative) Log::Error("resource path '" + std::string(path) + "' refused: " + reason);
    return relative;
}

void RefuseOutside(const std::filesystem::path& file) {
    Log::Error("resource '" + file.string() + "' refused: it resolves outside the asset root");
}

std::optional<std::string> ReadText(const std::filesystem::path& file) {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing. A file of exactly
    // kMaxTextBytes still passes.
    std::uintmax_t size = std::filesystem::file_size(file, ec);
    if (ec || size > Resources::kMaxTextBytes) {
        Log::Error("resource '" + file.string() + "' refused: larger than " +
                   std::to_string(Resources::kMaxTextBytes) + " bytes or of unknown size");
        return std::nullopt;
    }
    std::ifstream in(file, std::ios::binary);
    std::string text;
    if (in.is_open()) text.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    if (!in.is_open() || in.bad()) {
        Log::Error("resource '" + file.string() + "' could not be read");
        return std::nullopt;
    }
    return text;
}

}  // namespace

bool Resources::SetAssetRoot(const std::filesystem::path& root) {
    std::error_code ec;
    if (!std::filesystem::is_directory(root, ec)) {
        Log::Error("asset root '" + root.string() + "' is not a folder; keeping '" + Root().string() + "'");
        return false;
    }
    // Assigned in place, so references already returned by AssetRoot see the new root.
    Root() = root;
    return true;
}

const std::filesystem::path& Resources::AssetRoot() {
    return Root();
}

std::optional<std::string> Resources::LoadText(std::string_view path) {
    if (path.empty()) {
        Log::Error("empty resource path refused");
        return std::nullopt;
    }
    auto relative = Checked(path);
    if (!relative) return std::nullopt;
    if (relative->empty()) return std::nullopt;  // names the root folder itself
    std::filesystem::path base = Root() / *relative;
    // The first slot stays an empty suffix, which makes the exact name the first candidate.
    std::array<std::string_view, kTextExtensions.size() + 1> suffixes{};
    std::copy(kTextExtensions.begin(), kTextExtensions.end(), suffixes.begin() + 1);
    for (std::string_view suffix : suffixes) {
        std::filesystem::path candidate = base;
        // Appends to the last path element without a separator, so "Level3/5" becomes
        // "Level3/5.txt".
        candidate += std::string(suffix);
        std::error_code ec;
        // A folder or a missing file just moves on to the next suffix, so a folder "Level3" does
        // not hide "Level3.txt".
        if (!std::filesystem::is_regular_file(candidate, ec)) continue;
        // A candidate that leads outside ends the search, and so does a failed read below; later
        // suffixes are not tried as a substitute.
        if (!ResolvesInside(Root(), candidate)) {
            RefuseOutside(candidate);
            return std::nullopt;
        }
        return ReadText(candidate);
    }
    return std::nullopt;
}

std::vector<std::string> Resources::List(std::string_view folder) {
    auto relative = Checked(folder);
    if (!relative) return {};
    std::filesystem::path dir = Root() / *relative;
    std::error_code ec;
    if (!std::filesystem::is_directory(dir, ec)) return {};
    if (!ResolvesInside(Root(), dir)) {
        RefuseOutside(dir);
        return {};
    }
    // The set merges files that share a shortened name: "5.txt" and "5.json" are listed once, as
    // "5".
    std::set<std::string> names;
    // Stepping with increment(ec) keeps a failing folder read from throwing; the loop ends and the
    // names found so far are returned.
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::directory_entry& entry = *it;
        std::string file = entry.path().filename().string();
        std::error_code entryError;
        if (file.front() == '.' || !entry.is_regular_file(entryError)) continue;
        if (!ResolvesInside(Root(), entry.path())) {
            RefuseOutside(entry.path());
            continue;
        }
        std::string extension = entry.path().extension().string();
        bool text =
            std::find(kTextExtensions.begin(), kTextExtensions.end(), extension) != kTextExtensions.end();
        names.insert(text ? entry.path().stem().string() : file);
    }
    std::vector<std::string> sorted(names.begin(), names.end());
    // The set is in plain byte order, which puts "10" before "2", hence the second sort.
    std::sort(sorted.begin(), sorted.end(), NaturalLess);
    return sorted;
}

}  // namespace engine
