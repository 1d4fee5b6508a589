/*
 * Builds picture bytes in memory for decoder tests. Whole files come from stb_image_write through
 * a callback that appends to a string. The PNG variants cut a written file just after its header
 * chunk and splice raw chunks in there, while the huffman JPEG is put together byte by byte.
 */
#include "image_fixture.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testing_net {

// The cast wraps at 256, so the pattern repeats every 16 pixels. Pixel (3, 2) gives 48, 32, 200,
// 255. The channel must be 0 to 3.
uint8_t ExpectedChannel(int x, int y, int channel) {
    const uint8_t values[4] = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 200, 255};
    return values[channel];
}

namespace {

// Appends rather than assigns, because stb may deliver one file over several calls.
void Append(void* context, void* data, int size) {
    static_cast<std::string*>(context)->append(static_cast<const char*>(data), static_cast<size_t>(size));
}

}  // namespace

std::string MakePng(int width, int height) {
    std::vector<uint8_t> pixels(static_cast<size_t>(width) * height * 4);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            for (int c = 0; c < 4; ++c)
                pixels[(static_cast<size_t>(y) * width + x) * 4 + c] = ExpectedChannel(x, y, c);
        }
    }
    std::string png;
    stbi_write_png_to_func(Append, &png, width, height, 4, pixels.data(), width * 4);
    return png;
}

std::string MakeJpeg(int width, int height) {
    const std::vector<uint8_t> grey(static_cast<size_t>(width) * height * 3, 128);
    std::string jpeg;
    stbi_write_jpg_to_func(Append, &jpeg, width, height, 3, grey.data(), 90);
    return jpeg;
}

namespace {

// The 8-byte signature, then the header chunk: length 4, type 4, data 13 and check sum 4.
constexpr size_t kSignatureAndHeader = 8 + 25;

std::string Big32(uint32_t v) {
    return {static_cast<char>(v >> 24), static_cast<char>(v >> 16), static_cast<char>(v >> 8),
            static_cast<char>(v)};
}

}  // namespace

std::string PngChunk(const std::string& type, const std::string& data, std::optional<uint32_t> claimedLength) {
    return Big32(claimedLength.value_or(static_cast<uint32_t>(data.size()))) + type + data + Big32(0);
}

std::string PngWithChunksAfterHeader(int width, int height, const std::string& chunks) {
    const std::string png = MakePng(width, height);
    return png.substr(0, kSignatureAndHeader) + chunks + png.substr(kSignatureAndHeader);
}

std::string PngHeaderThen(const std::string& rest) {
    return MakePng(4, 4).substr(0, kSignatureAndHeader) + rest;
}

std::string JpegWithHuffmanCounts(const std::array<uint8_t, 16>& counts) {
    std::string table(1, '\x00');  // DC table 0
    size_t codes = 0;
    for (uint8_t count : counts) {
        table += static_cast<char>(count);
        codes += count;
    }
    table += std::string(codes, '\x01');
    // The segment length counts its own two bytes: three codes make a 20-byte table and a length
    // of 22.
    const size_t length = table.size() + 2;
    return std::string("\xFF\xD8\xFF\xC4") + static_cast<char>(length >> 8) + static_cast<char>(length) + table +
           "\xFF\xD9";
}

}  // namespace testing_net
