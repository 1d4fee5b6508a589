#pragma once
// A decoded picture: 8-bit RGBA, rows top to bottom, no padding.

#include <cstdint>
#include <vector>

namespace engine {

struct DecodedImage {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;  // width * height * 4 bytes
};

}  // namespace engine
