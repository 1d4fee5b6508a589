#include "engine/net/image_decoder.h"

#include <climits>
#include <cstring>

// Only the formats icons come in, and no file access: less decoder surface for bytes off the network.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

namespace engine {
namespace {

std::optional<DecodedImage> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits,
                                        std::string* error) {
    if (bytes.empty()) return Fail(error, "Image is empty");
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail(error, "Image data too large");
    const int length = static_cast<int>(bytes.size());

    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return Fail(error, std::string("Not a supported image: ") + stbi_failure_reason());
    }
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight) {
        return Fail(error, "Image is " + std::to_string(width) + "x" + std::to_string(height) +
                               ", larger than the allowed " + std::to_string(limits.maxWidth) + "x" +
                               std::to_string(limits.maxHeight));
    }

    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return Fail(error, std::string("Image is corrupt: ") + stbi_failure_reason());

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    return image;
}

}  // namespace engine
