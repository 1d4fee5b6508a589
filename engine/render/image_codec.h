#pragma once
// PNG encoding of RGBA8 pixels; decoding lives with Texture::Decode.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace engine {

// Rows in memory run bottom to top (as GL reads them); the file is written top to bottom.
// A size that does not match the pixel count, or a file that cannot be written, is logged and
// returns false.
bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
              int height);

}  // namespace engine
