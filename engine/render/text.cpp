/*
 * Loads fonts, measures text with them and decodes the UTF-8 they are asked about. Font::Get
 * clamps the size and looks in the cache; on a miss the constructor finds the file, starts SDL_ttf
 * if needed and opens a face over bytes shared between sizes. If any of these steps fails the font
 * still exists, without a face, and its metrics are fractions of the pixel size. Measuring walks
 * the text with NextCodePoint and adds up advances, while InkBounds asks the glyph atlas for the
 * drawn boxes.
 */
#include "engine/render/text.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <limits>
#include <map>
#include <set>

#include <SDL2/SDL_ttf.h>

#include "engine/core/log.h"
#include "engine/render/glyph_atlas.h"

namespace engine {

// The bytes of a font file.
struct FontFile {
    std::unique_ptr<char[]> data;
    int size = 0;
};

namespace {

// Ordered by name and then size, so each pair is an entry of its own in the map.
struct FontKey {
    std::string name;
    int size;
    bool operator<(const FontKey& o) const { return std::tie(name, size) < std::tie(o.name, o.size); }
};

std::map<FontKey, std::shared_ptr<Font>>& Cache() {
    static std::map<FontKey, std::shared_ptr<Font>> cache;
    return cache;
}

bool KnownName(const std::string& name) {
    return name == "DejaVuSans" || name == "DejaVuSans-Bold";
}

// Only the two known names are looked up, so a name never turns into an arbitrary path.
std::filesystem::path FindFontFile(const std::string& name) {
    if (!KnownName(name)) return {};
    static const char* const dirs[] = {"/usr/share/fonts/truetype/dejavu", "/usr/share/fonts/TTF",
                                       "/usr/share/fonts/dejavu", "/usr/local/share/fonts"};
    for (const char* dir : dirs) {
        std::filesystem::path p = std::filesystem::path(dir) / (name + ".ttf");
        // With an error code, a directory that can't be read counts as a miss and the search goes
        // on instead of throwing.
        std::error_code ec;
        if (std::filesystem::is_regular_file(p, ec)) return p;
    }
    return {};
}

void LogOnce(const std::string& text) {
    static std::set<std::string> said;
    if (said.insert(text).second) Log::Warning(text);
}

// A font file read at once and shared by every size of its face: opened from the file, each size
// would seek and read through it table by table.
std::shared_ptr<const FontFile> ReadFontFile(const std::filesystem::path& file) {
    // Weak entries do not keep the bytes alive; the fonts using them do. Once the last such font
    // is gone, the next request reads the file again.
    static std::map<std::filesystem::path, std::weak_ptr<const FontFile>> loaded;
    if (auto bytes = loaded[file].lock()) return bytes;
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    // The length is kept as an int, so a file too large for one is refused before the cast.
    if (error || size == 0 || size > static_cast<std::uintmax_t>(std::numeric_limits<int>::max()))
        return nullptr;
    auto read = std::make_shared<FontFile>();
    read->data.reset(new char[size]);
    read->size = static_cast<int>(size);
    std::ifstream in(file, std::ios::binary);
    if (!in.read(read->data.get(), read->size)) return nullptr;
    loaded[file] = read;
    return read;
}

bool TtfReady() {
    // Runs once per process. A failed start is remembered as well, so later fonts go straight to
    // the estimate without trying again.
    static bool ready = [] {
        if (TTF_WasInit() || TTF_Init() == 0) return true;
        LogOnce(std::string("Fonts: SDL_ttf did not start (") + TTF_GetError() +
                "); using estimated metrics");
        return false;
    }();
    return ready;
}

}  // namespace

// The caller must make sure that i is below s.size(), since the first byte is read unchecked. Each
// path moves i forward, so loops over the text end.
char32_t NextCodePoint(std::string_view s, std::size_t& i) {
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int extra;
    char32_t cp;
    if ((c & 0xe0) == 0xc0) {
        extra = 1;
        cp = c & 0x1f;
    } else if ((c & 0xf0) == 0xe0) {
        extra = 2;
        cp = c & 0x0f;
    } else if ((c & 0xf8) == 0xf0) {
        extra = 3;
        cp = c & 0x07;
    } else {
        ++i;
        return 0xFFFD;
    }
    // The sequence is cut off by the end of the text. Only its first byte is skipped, so the bytes
    // E2 82 at the end give U+FFFD twice.
    if (i + extra >= s.size()) {
        ++i;
        return 0xFFFD;
    }
    for (int k = 1; k <= extra; ++k) {
        const unsigned char b = static_cast<unsigned char>(s[i + k]);
        if ((b & 0xc0) != 0x80) {
            ++i;
            return 0xFFFD;
        }
        // Each following byte adds six bits: E2 82 AC starts with 0x2, becomes 0x82 and ends as
        // 0x20AC, the euro sign.
        cp = (cp << 6) | (b & 0x3f);
    }
    i += extra + 1;
    static constexpr char32_t kMinForLength[] = {0, 0x80, 0x800, 0x10000};
    // Refuses values written with more bytes than they need, such as C0 80 for zero, along with
    // surrogates and values past the Unicode range. By now i is past the whole sequence, so one
    // U+FFFD replaces all of it.
    if (cp < kMinForLength[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0xFFFD;
    return cp;
}

Font::Font(std::string name, int pixelSize) : name_(std::move(name)), pixelSize_(pixelSize) {
    std::filesystem::path file = FindFontFile(name_);
    if (!KnownName(name_)) {
        LogOnce("Font '" + name_ + "' is not known; using estimated metrics");
    } else if (file.empty()) {
        LogOnce("Font '" + name_ + "' not installed (fonts-dejavu-core); using estimated metrics");
    } else if (TtfReady()) {
        file_ = ReadFontFile(file);
        // SDL reads from this memory without copying it, so file_ has to live as long as the face.
        // The argument 1 makes SDL_ttf close the stream with the font, but the bytes stay ours.
        if (file_)
            face_ = TTF_OpenFontRW(SDL_RWFromConstMem(file_->data.get(), file_->size), 1, pixelSize_);
        else
            face_ = TTF_OpenFont(file.string().c_str(), pixelSize_);
        if (!face_) LogOnce("Font '" + name_ + "' did not open: " + TTF_GetError());
    }
    if (auto* f = static_cast<TTF_Font*>(face_)) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        ascent_ = static_cast<float>(TTF_FontAscent(f));
        // SDL_ttf reports the descent as a negative number; the sign is turned to match Descent().
        descent_ = static_cast<float>(-TTF_FontDescent(f));
        lineHeight_ = static_cast<float>(TTF_FontLineSkip(f));
    } else {
        // At 32 pixels this gives an ascent of 25.6, a descent of 6.4 and a line height of 36.8.
        ascent_ = 0.8f * pixelSize_;
        descent_ = 0.2f * pixelSize_;
        lineHeight_ = 1.15f * pixelSize_;
    }
}

Font::~Font() {
    // The atlas was built from this font, so it goes while the face is still open. The file bytes
    // are a member and are released after this body, hence after the face that reads them.
    atlas_.reset();
    if (face_) TTF_CloseFont(static_cast<TTF_Font*>(face_));
}

std::shared_ptr<Font> Font::Get(const std::string& name, int pixelSize) {
    // Clamped before the key is made, so requests for 600 and 512 share one entry.
    pixelSize = std::clamp(pixelSize, kMinPixelSize, kMaxPixelSize);
    auto& cache = Cache();
    FontKey key{name, pixelSize};
    auto it = cache.find(key);
    if (it != cache.end()) return it->second;
    auto font = std::make_shared<Font>(name, pixelSize);
    cache.emplace(key, font);
    return font;
}

void Font::ClearCache() {
    // Fonts still held elsewhere live on, but the next Get for the same name and size makes a
    // separate one.
    Cache().clear();
}

float Font::Advance(char32_t cp) const {
    if (cp == '\n' || cp == '\r') return 0;
    if (auto* f = static_cast<TTF_Font*>(face_)) {
        int minx, maxx, miny, maxy, advance;
        if (TTF_GlyphMetrics32(f, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy, &advance) == 0)
            return static_cast<float>(advance);
        return 0.6f * pixelSize_;
    }
    return 0.6f * pixelSize_;
}

float Font::MeasureText(std::string_view utf8) const {
    float width = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') break;
        width += Advance(cp);
    }
    return width;
}

glm::vec2 Font::MeasureBlock(std::string_view utf8) const {
    float widest = 0;
    int lines = 1;
    std::size_t start = 0;
    for (;;) {
        std::size_t end = utf8.find('\n', start);
        widest = std::max(widest,
                          MeasureText(utf8.substr(start, end == std::string_view::npos ? end : end - start)));
        if (end == std::string_view::npos) break;
        start = end + 1;
        ++lines;
    }
    // The last line adds its ascent and descent rather than a full line step. Empty text counts as
    // one line, and a trailing newline adds another.
    return {widest, ascent_ + descent_ + (lines - 1) * lineHeight_};
}

Rect Font::InkBounds(std::string_view utf8) const {
    GlyphAtlas& atlas = Atlas();
    glm::vec2 lo(0.0f), hi(0.0f);
    bool any = false;
    float pen = 0;
    std::size_t i = 0;
    while (i < utf8.size()) {
        char32_t cp = NextCodePoint(utf8, i);
        if (cp == '\n') break;
        const Glyph& g = atlas.Get(cp);
        // Glyphs without pixels leave the box alone but still move the pen.
        if (g.size.x > 0) {
            glm::vec2 a(pen + g.offset.x, g.offset.y), b = a + g.size;
            // The first visible glyph replaces the starting zeros, which would otherwise stretch
            // the box to the origin.
            lo = any ? glm::min(lo, a) : a;
            hi = any ? glm::max(hi, b) : b;
            any = true;
        }
        pen += g.advance;
    }
    return Rect::MinMax(lo.x, lo.y, hi.x, hi.y);
}

GlyphAtlas& Font::Atlas() const {
    if (!atlas_) atlas_ = std::make_unique<GlyphAtlas>(*this);
    return *atlas_;
}

}  // namespace engine
