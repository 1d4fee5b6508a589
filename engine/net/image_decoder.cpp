/*
 * Turns PNG or JPEG bytes into RGBA pixels with stb_image, in stages from cheap to costly.
 * DecodeImage checks the size and structure of the data, then reads the dimensions from the
 * header, and only then decodes the pixels. A picture too large for the requested side passes
 * through ScaleDown at the end. Each refusal goes through Fail, which records a reason if the
 * caller wants one.
 */
#include "engine/net/image_decoder.h"

#include <algorithm>
#include <climits>
#include <cstring>

#include "engine/net/image_structure.h"

// Only the formats icons come in, and no file access: less decoder surface for bytes off the network.
#define STB_IMAGE_IMPLEMENTATION
#define STBI_NO_STDIO
#define STBI_ONLY_PNG
#define STBI_ONLY_JPEG
// A ceiling inside stb_image itself, which holds even where the caller's ImageLimits allow more.
// Like the other switches, it must be defined before the include.
#define STBI_MAX_DIMENSIONS 16384
#include <stb/stb_image.h>

namespace engine {
namespace {

std::optional<DecodedImage> Fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return std::nullopt;
}

// Box filter: each target pixel averages the source pixels it covers, colour weighted by alpha so
// transparent pixels lend no colour to the edges.
DecodedImage ScaleDown(const DecodedImage& source, int width, int height) {
    DecodedImage target;
    target.width = width;
    target.height = height;
    target.rgba.resize(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    for (int y = 0; y < height; ++y) {
        // Source rows are split by integer division, so neighbouring spans meet without gap or
        // overlap when shrinking. With 5 rows going to 2, target row 0 covers rows 0 and 1, and
        // target row 1 covers rows 2 to 4. The wider type keeps the product from overflowing, and
        // the max below keeps at least one row in a span.
        const int y0 = static_cast<int>(static_cast<long long>(y) * source.height / height);
        const int y1 =
            std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * source.height / height));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * source.width / width);
            const int x1 =
                std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * source.width / width));
            double rgb[3] = {0, 0, 0};
            double alpha = 0;
            for (int sy = y0; sy < y1; ++sy)
                for (int sx = x0; sx < x1; ++sx) {
                    const uint8_t* p = &source.rgba[(static_cast<size_t>(sy) * source.width + sx) * 4];
                    for (int c = 0; c < 3; ++c) rgb[c] += static_cast<double>(p[c]) * p[3];
                    alpha += p[3];
                }
            const double count = static_cast<double>(x1 - x0) * (y1 - y0);
            uint8_t* out = &target.rgba[(static_cast<size_t>(y) * width + x) * 4];
            // Colour is divided by the summed alpha, but alpha by the pixel count. An opaque red
            // pixel (255) beside a fully transparent one gives red 255 and alpha 128, so the edge
            // fades without darkening. With no alpha at all the colour is set to 0, which avoids
            // dividing by zero.
            for (int c = 0; c < 3; ++c) out[c] = alpha > 0 ? static_cast<uint8_t>(rgb[c] / alpha + 0.5) : 0;
            out[3] = static_cast<uint8_t>(alpha / count + 0.5);
        }
    }
    return target;
}

}  // namespace

std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits,
                                        std::string* error) {
    if (bytes.empty()) return Fail(error, "Image is empty");
    // stb_image takes the length as an int, so a larger size could not be passed on intact.
    if (bytes.size() > static_cast<size_t>(INT_MAX)) return Fail(error, "Image data too large");
    const int length = static_cast<int>(bytes.size());
    std::string why;
    if (!CheckImageStructure(bytes, &why)) return Fail(error, "Image is malformed: " + why);

    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &width, &height, &channels)) {
        return Fail(error, std::string("Not a supported image: ") + stbi_failure_reason());
    }
    if (width <= 0 || height <= 0 || width > limits.maxWidth || height > limits.maxHeight) {
        return Fail(error, "Image is " + std::to_string(width) + "x" + std::to_string(height) +
                               ", larger than the allowed " + std::to_string(limits.maxWidth) + "x" +
                               std::to_string(limits.maxHeight));
    }

    // The 4 asks for RGBA whatever the file holds, so the buffer has 4 bytes per pixel; channels
    // still reports the file's own count.
    unsigned char* pixels = stbi_load_from_memory(bytes.data(), length, &width, &height, &channels, 4);
    if (!pixels) return Fail(error, std::string("Image is corrupt: ") + stbi_failure_reason());

    DecodedImage image;
    image.width = width;
    image.height = height;
    image.rgba.assign(pixels, pixels + static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    stbi_image_free(pixels);
    const int longer = std::max(width, height);
    if (limits.fitSide > 0 && longer > limits.fitSide) {
        const auto fit = [&](int side) {
            // Both sides shrink by the same ratio, rounded down but never below 1. With fitSide
            // 64, a 4000x10 picture becomes 64x1, as 10 * 64 / 4000 is 0.
            return std::max(1, static_cast<int>(static_cast<long long>(side) * limits.fitSide / longer));
        };
        return ScaleDown(image, fit(width), fit(height));
    }
    return image;
}

}  // namespace engine
