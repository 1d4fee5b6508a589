#include "image_fixture.h"

#include <vector>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

namespace testing_net {

uint8_t ExpectedChannel(int x, int y, int channel) {
    const uint8_t values[4] = {static_cast<uint8_t>(x * 16), static_cast<uint8_t>(y * 16), 200, 255};
    return values[channel];
}

namespace {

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

}  // namespace testing_net
