/*
 * Writes RGBA8 pixels to PNG files and turns PNG or JPEG bytes into textures, with both stb
 * implementations compiled privately into this translation unit. The two directions agree on row
 * order: memory holds the bottom row first, so writing walks the rows backwards and decoding has
 * stb flip on load. Both check sizes before stb touches any pixels, and both report failure by
 * logging and returning false or null.
 */
#include "engine/render/image_codec.h"

#include <climits>

#include "engine/core/log.h"
#include "engine/render/texture.h"

#define STB_IMAGE_IMPLEMENTATION
#define STB_IMAGE_STATIC
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_NO_STDIO
// stb reads this while its implementation is being compiled, so it must stay above the include.
#define STBI_MAX_DIMENSIONS 8192
#define STB_IMAGE_WRITE_IMPLEMENTATION
#define STB_IMAGE_WRITE_STATIC
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#include <stb/stb_image.h>
#include <stb/stb_image_write.h>
#pragma GCC diagnostic pop

namespace engine {

bool WritePng(const std::filesystem::path& path, const std::vector<std::uint8_t>& rgba, int width,
              int height) {
    // Widening width first keeps the product out of int arithmetic; a 2x2 picture needs exactly 16
    // bytes.
    if (width <= 0 || height <= 0 || rgba.size() != static_cast<size_t>(width) * height * 4) {
        Log::Error("PNG not written: " + std::to_string(width) + "x" + std::to_string(height) +
                   " does not match " + std::to_string(rgba.size()) + " bytes (" + path.string() + ")");
        return false;
    }
    // Starting at the last row with a negative stride flips the picture upright.
    const int stride = width * 4;
    const std::uint8_t* last = rgba.data() + static_cast<size_t>(height - 1) * stride;
    if (!stbi_write_png(path.string().c_str(), width, height, 4, last, -stride)) {
        Log::Error("PNG not written: cannot write " + path.string());
        return false;
    }
    return true;
}

std::shared_ptr<Texture> Texture::Decode(const std::vector<std::uint8_t>& encoded, std::string name) {
    // stb takes the length as an int, so a longer buffer could not be passed on intact.
    if (encoded.empty() || encoded.size() > static_cast<size_t>(INT_MAX)) {
        Log::Warning("Image not decoded (" + name + "): no data or too much");
        return nullptr;
    }
    int w = 0, h = 0, channels = 0;
    const auto* bytes = encoded.data();
    const int size = static_cast<int>(encoded.size());
    // This parses only the header, so an oversized picture is refused before memory for its pixels
    // is allocated.
    if (!stbi_info_from_memory(bytes, size, &w, &h, &channels) || w <= 0 || h <= 0 || w > kMaxSide ||
        h > kMaxSide) {
        Log::Warning("Image not decoded (" + name + "): not a PNG/JPEG within " + std::to_string(kMaxSide) +
                     " px");
        return nullptr;
    }
    // The flag belongs to the calling thread and stays set after this call.
    stbi_set_flip_vertically_on_load_thread(1);
    // The final 4 forces RGBA output whatever the file holds; channels still receives the file's
    // own count.
    stbi_uc* pixels = stbi_load_from_memory(bytes, size, &w, &h, &channels, 4);
    if (!pixels) {
        Log::Warning("Image not decoded (" + name + "): " + stbi_failure_reason());
        return nullptr;
    }
    std::vector<std::uint8_t> rgba(pixels, pixels + static_cast<size_t>(w) * h * 4);
    stbi_image_free(pixels);
    return FromPixels(std::move(rgba), w, h, std::move(name));
}

}  // namespace engine
