#pragma once
// Decodes PNG and JPEG bytes from untrusted sources, refusing malformed structure (see
// image_structure.h) and oversized pictures before the decoder allocates anything.

#include <cstdint>
#include <optional>
#include <span>
#include <string>

#include "engine/net/decoded_image.h"

namespace engine {

struct ImageLimits {
    int maxWidth = 4096;
    int maxHeight = 4096;
    // When above 0, a picture whose longer side exceeds it is scaled down to fit, keeping its shape.
    int fitSide = 0;
};

// Returns no image, and sets error (when given) to the reason, if the bytes are not a
// supported picture or exceed the limits.
std::optional<DecodedImage> DecodeImage(std::span<const uint8_t> bytes, const ImageLimits& limits = {},
                                        std::string* error = nullptr);

}  // namespace engine
