/*
 * Produces what the loopback server hands out: the list text, plain icons and a PNG that inflates
 * to far more than its own size. For that one BitWriter packs the bits, ZeroStream makes a zlib
 * stream of them and Chunk adds length and checksum, so the pixels are never held in memory. Serve
 * routes list and icons and must come before a test's own replies for the same paths.
 */
#include "promo_server.h"

#define STB_IMAGE_WRITE_STATIC
#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include "engine/core/settings.h"

namespace launcher::test {

std::string MakePng(int side) {
    std::vector<unsigned char> pixels(static_cast<size_t>(side) * side * 4, 200);
    std::string png;
    stbi_write_png_to_func(
        [](void* context, void* data, int size) {
            static_cast<std::string*>(context)->append(static_cast<const char*>(data), size);
        },
        &png, side, side, 4, pixels.data(), side * 4);
    return png;
}

namespace {

// Deflate's bit order: values from the lowest bit up, Huffman codes from their highest bit down.
class BitWriter {
public:
    void Code(uint32_t code, int length) {
        for (int bit = length - 1; bit >= 0; --bit) Bit((code >> bit) & 1);
    }
    void Value(uint32_t value, int length) {
        for (int bit = 0; bit < length; ++bit) Bit((value >> bit) & 1);
    }
    std::string Bytes() {
        // A byte begun but not filled goes out with its upper bits zero. Nothing is reset, so this
        // belongs at the end of the stream.
        if (used_) bytes_ += static_cast<char>(current_);
        return bytes_;
    }

private:
    void Bit(uint32_t bit) {
        current_ |= bit << used_;
        if (++used_ == 8) {
            bytes_ += static_cast<char>(current_);
            current_ = 0;
            used_ = 0;
        }
    }
    std::string bytes_;
    uint32_t current_ = 0;
    int used_ = 0;
};

std::string Big32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8), static_cast<char>(v)};
}

uint32_t Crc32(std::string_view bytes) {
    uint32_t crc = 0xFFFFFFFFu;
    for (unsigned char byte : bytes) {
        crc ^= byte;
        // The mask is all ones if the low bit is set and zero otherwise, which applies the
        // polynomial without a branch.
        for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1)));
    }
    return ~crc;
}

std::string Chunk(const std::string& type, const std::string& data) {
    // The length counts the data alone, while the checksum covers type and data.
    return Big32(static_cast<uint32_t>(data.size())) + type + data + Big32(Crc32(type + data));
}

// A zlib stream of `count` zero bytes: one literal, then matches of 258 at distance 1, fixed codes.
std::string ZeroStream(uint64_t count) {
    BitWriter bits;
    bits.Value(1, 1);  // the last block
    bits.Value(1, 2);  // fixed Huffman codes
    bits.Code(0x30, 8);  // literal 0
    // A match at distance 1 copies the byte before it, so a literal comes first and count must be
    // at least 1, or this wraps. For 600 bytes: 1 literal, 2 matches (516 bytes) and 83 literals.
    uint64_t left = count - 1;
    for (; left >= 258; left -= 258) {
        bits.Code(0xC5, 8);  // length 258
        bits.Code(0, 5);     // distance 1
    }
    for (; left > 0; --left) bits.Code(0x30, 8);
    bits.Code(0, 7);  // end of block
    // Over zero bytes Adler-32's low sum stays at 1 and its high sum grows by 1 a byte.
    const uint32_t adler = (static_cast<uint32_t>(count % 65521) << 16) | 1;
    return std::string("\x78\x01", 2) + bits.Bytes() + Big32(adler);
}

}  // namespace

std::string MakeBombPng(int side) {
    const uint32_t s = static_cast<uint32_t>(side);
    // The explicit length keeps the zeros, which would otherwise end the string.
    std::string header = Big32(s) + Big32(s) + std::string("\x08\x00\x00\x00\x00", 5);  // 8-bit grey
    return std::string("\x89PNG\r\n\x1a\n", 8) + Chunk("IHDR", header) +
           Chunk("IDAT", ZeroStream(static_cast<uint64_t>(s) * (s + 1))) + Chunk("IEND", "");
}

std::string PromoServer::ListText(const std::vector<PromoApp>& apps) const {
    std::string text = "promo list v1\n";
    for (const PromoApp& app : apps) {
        std::string icon = server_.Url("/icon/" + app.Slug() + "=s144");
        text += "*\n," + app.key + "," + app.name + "," + StoreLink(app) + "," + app.package + ",1," + icon +
                ",A game to try\n";
    }
    return text;
}

void PromoServer::Serve(const std::vector<PromoApp>& apps) {
    server_.Route(kListPath, {200, ListText(apps)});
    for (const PromoApp& app : apps) server_.Route(IconPath(app), {200, MakePng(app.iconSide)});
    engine::Settings::Set("launcher.list_url", server_.Url(kListPath));
}

}  // namespace launcher::test
