#pragma once
// Small PNG and JPEG files made in memory, with a known pixel pattern to check decoding against.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace testing_net {

// Pixel (x, y) is RGBA (x * 16, y * 16, 200, 255).
uint8_t ExpectedChannel(int x, int y, int channel);
std::string MakePng(int width, int height);
// A flat grey picture.
std::string MakeJpeg(int width, int height);

// One PNG chunk: length (the data's own unless another is claimed), type, data and a check sum the
// decoder does not read.
std::string PngChunk(const std::string& type, const std::string& data,
                     std::optional<uint32_t> claimedLength = std::nullopt);
// A valid PNG with `chunks` placed right after its header chunk.
std::string PngWithChunksAfterHeader(int width, int height, const std::string& chunks);
// The signature, the header chunk of a small picture and `rest`, nothing else.
std::string PngHeaderThen(const std::string& rest);
// Start of image, one huffman table with these sixteen code counts (and as many values), end of image.
std::string JpegWithHuffmanCounts(const std::array<uint8_t, 16>& counts);

}  // namespace testing_net
