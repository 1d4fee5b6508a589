#pragma once
// Small PNG and JPEG files made in memory, with a known pixel pattern to check decoding against.

#include <cstdint>
#include <string>

namespace testing_net {

// Pixel (x, y) is RGBA (x * 16, y * 16, 200, 255).
uint8_t ExpectedChannel(int x, int y, int channel);
std::string MakePng(int width, int height);
// A flat grey picture.
std::string MakeJpeg(int width, int height);

}  // namespace testing_net
