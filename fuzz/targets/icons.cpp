// Downloaded icons: any bytes a server sends are refused or decoded within the caps the promotion
// asks for, scaled to fit its 256 px panels.
// Seeds: fuzz/seeds/icons/*
// Smoke mutations: 100000

#include "engine/net/image_decoder.h"
#include "engine/net/web_request.h"
#include "fuzz/support/fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const engine::WebRequestOptions asked;
    const engine::ImageLimits limits{asked.maxImageWidth, asked.maxImageHeight, 256};
    std::string error;
    std::optional<engine::DecodedImage> image = engine::DecodeImage({data, size}, limits, &error);
    FUZZ_CHECK(image.has_value() == error.empty());
    if (!image) return 0;
    FUZZ_CHECK(image->width > 0 && image->height > 0 && image->width <= 256 && image->height <= 256);
    FUZZ_CHECK(image->rgba.size() == static_cast<size_t>(image->width) * image->height * 4);
    return 0;
}
