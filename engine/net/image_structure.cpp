#include "engine/net/image_structure.h"

#include <array>
#include <cstring>

namespace engine {
namespace {

constexpr std::array<uint8_t, 8> kPngSignature{0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
constexpr uint8_t kMarkerPrefix = 0xFF;
constexpr uint8_t kStartOfImage = 0xD8;
constexpr uint8_t kEndOfImage = 0xD9;
constexpr uint8_t kHuffmanTable = 0xC4;
constexpr uint8_t kStartOfScan = 0xDA;
constexpr uint8_t kProgressiveFrame = 0xC2;
constexpr int kHuffmanSlots = 4;
// The decoder's tables hold 256 codes; more counted codes write past them.
constexpr int kMaxHuffmanCodes = 256;

bool Refuse(std::string* error, std::string why) {
    if (error) *error = std::move(why);
    return false;
}

uint32_t Big32(std::span<const uint8_t> b, size_t at) {
    return static_cast<uint32_t>(b[at]) << 24 | static_cast<uint32_t>(b[at + 1]) << 16 |
           static_cast<uint32_t>(b[at + 2]) << 8 | b[at + 3];
}

size_t Big16(std::span<const uint8_t> b, size_t at) {
    return static_cast<size_t>(b[at]) << 8 | b[at + 1];
}

bool IsPng(std::span<const uint8_t> b) {
    return b.size() >= kPngSignature.size() && std::memcmp(b.data(), kPngSignature.data(), 8) == 0;
}

bool CheckPng(std::span<const uint8_t> b, std::string* error) {
    bool seenImageData = false;
    for (size_t at = kPngSignature.size();;) {
        if (b.size() - at < 8) return Refuse(error, "PNG ends before its IEND chunk");
        const uint64_t length = Big32(b, at);
        const std::string type(reinterpret_cast<const char*>(&b[at + 4]), 4);
        // Length, type, data and check sum.
        const uint64_t room = b.size() - at;
        if (length + 12 > room)
            return Refuse(error, "PNG chunk " + type + " claims " + std::to_string(length) + " bytes; " +
                                     std::to_string(room < 12 ? 0 : room - 12) + " follow it");
        if (type == "IDAT") {
            if (!seenImageData && length == 0) return Refuse(error, "PNG image data starts with an empty chunk");
            seenImageData = true;
        }
        if (type == "IEND") return true;
        at += static_cast<size_t>(length) + 12;
    }
}

// Where the decoder finds a marker: FF, any FF fill bytes, then the marker byte. Returns the index
// of the marker byte, or b.size() when the data ends first.
size_t MarkerAt(std::span<const uint8_t> b, size_t at) {
    if (at >= b.size() || b[at] != kMarkerPrefix) return b.size();
    while (at < b.size() && b[at] == kMarkerPrefix) ++at;
    return at;
}

bool IsJpeg(std::span<const uint8_t> b) {
    const size_t marker = MarkerAt(b, 0);
    return marker < b.size() && b[marker] == kStartOfImage;
}

bool HasNoLength(uint8_t marker) {
    return marker == 0x00 || marker == 0x01 || (marker >= 0xD0 && marker <= kEndOfImage);
}

// The tables a scan may use: the decoder reads whatever memory an undefined one holds.
struct DefinedTables {
    std::array<bool, kHuffmanSlots> dc{};
    std::array<bool, kHuffmanSlots> ac{};
    bool progressive = false;
};

// The decoder reads tables until the segment's length is used up, past the segment if the tables say
// so: accept only tables that fill the segment exactly, each with at most 256 codes.
bool CheckHuffmanTables(std::span<const uint8_t> segment, DefinedTables& defined, std::string* error) {
    size_t at = 0;
    while (at < segment.size()) {
        if (segment.size() - at < 17) return Refuse(error, "JPEG huffman table is cut short");
        int codes = 0;
        for (size_t i = 1; i <= 16; ++i) codes += segment[at + i];
        if (codes > kMaxHuffmanCodes)
            return Refuse(error, "JPEG huffman table counts " + std::to_string(codes) + " codes, more than " +
                                     std::to_string(kMaxHuffmanCodes));
        // Class and slot: the decoder refuses any other itself.
        const int kind = segment[at] >> 4, slot = segment[at] & 15;
        if (slot < kHuffmanSlots && kind <= 1) (kind == 0 ? defined.dc : defined.ac)[slot] = true;
        at += 17;
        if (segment.size() - at < static_cast<size_t>(codes))
            return Refuse(error, "JPEG huffman table is cut short");
        at += static_cast<size_t>(codes);
    }
    return true;
}

// A scan decodes its components with the DC tables it names when it starts at the first coefficient,
// and with the AC tables it names when it goes past it (a baseline scan always does both).
bool CheckScanTables(std::span<const uint8_t> segment, const DefinedTables& defined, std::string* error) {
    if (segment.empty()) return true;
    const size_t components = segment[0];
    // Shorter or longer headers the decoder refuses itself.
    if (segment.size() != 1 + 2 * components + 3) return true;
    const bool firstCoefficient = segment[1 + 2 * components] == 0;
    for (size_t c = 0; c < components; ++c) {
        const int dc = segment[2 + 2 * c] >> 4, ac = segment[2 + 2 * c] & 15;
        if (dc >= kHuffmanSlots || ac >= kHuffmanSlots) continue;
        if (firstCoefficient && !defined.dc[dc])
            return Refuse(error, "JPEG scan uses DC huffman table " + std::to_string(dc) + " before it is defined");
        if ((!firstCoefficient || !defined.progressive) && !defined.ac[ac])
            return Refuse(error, "JPEG scan uses AC huffman table " + std::to_string(ac) + " before it is defined");
    }
    return true;
}

// Skips entropy-coded data after a scan header: stuffed FF 00 bytes and restart markers belong to
// it; the first other marker ends it. Returns the index of that marker's FF, or b.size().
size_t SkipScan(std::span<const uint8_t> b, size_t at) {
    while (at < b.size()) {
        if (b[at] != kMarkerPrefix) {
            ++at;
            continue;
        }
        const size_t marker = MarkerAt(b, at);
        if (marker >= b.size()) return b.size();
        if (b[marker] != 0x00 && !(b[marker] >= 0xD0 && b[marker] <= 0xD7)) return marker - 1;
        at = marker + 1;
    }
    return b.size();
}

bool CheckJpeg(std::span<const uint8_t> b, std::string* error) {
    DefinedTables defined;
    size_t at = MarkerAt(b, 0) + 1;  // past the start of image
    while (at < b.size()) {
        // Between segments the decoder passes over anything that is not a marker.
        if (b[at] != kMarkerPrefix) {
            ++at;
            continue;
        }
        const size_t markerAt = MarkerAt(b, at);
        if (markerAt >= b.size()) return true;
        const uint8_t marker = b[markerAt];
        at = markerAt + 1;
        if (marker == kEndOfImage) return true;
        if (HasNoLength(marker)) continue;
        if (b.size() - at < 2) return Refuse(error, "JPEG segment length is cut short");
        const size_t length = Big16(b, at);
        if (length < 2 || length > b.size() - at)
            return Refuse(error, "JPEG segment claims " + std::to_string(length) + " bytes; " +
                                     std::to_string(b.size() - at) + " follow it");
        const std::span<const uint8_t> segment = b.subspan(at + 2, length - 2);
        if (marker == kHuffmanTable && !CheckHuffmanTables(segment, defined, error)) return false;
        if (marker == kStartOfScan && !CheckScanTables(segment, defined, error)) return false;
        if (marker >= 0xC0 && marker <= 0xC2) defined.progressive = marker == kProgressiveFrame;
        at += length;
        if (marker == kStartOfScan) at = SkipScan(b, at);
    }
    return true;
}

}  // namespace

bool CheckImageStructure(std::span<const uint8_t> bytes, std::string* error) {
    if (IsPng(bytes)) return CheckPng(bytes, error);
    if (IsJpeg(bytes)) return CheckJpeg(bytes, error);
    return true;
}

}  // namespace engine
