#include "engine/render/texture.h"

#include <atomic>

#include "engine/core/log.h"

namespace engine {
namespace {
// Atomic, so textures created on different threads still get different ids.
std::atomic<std::uint64_t> nextTextureId{1};
}

Texture::Texture(std::vector<std::uint8_t> rgba, int width, int height, std::string name)
    : pixels_(std::move(rgba)),
      width_(width),
      height_(height),
      name_(std::move(name)),
      id_(nextTextureId++) {}

namespace {
bool Valid(const std::vector<std::uint8_t>& rgba, int width, int height) {
    bool sizeOk = width >= 1 && height >= 1 && width <= Texture::kMaxSide && height <= Texture::kMaxSide;
    // Four bytes per pixel, so 2x3 needs exactly 24. The size test comes first, which keeps
    // negative sides out of the product.
    return sizeOk && rgba.size() == static_cast<size_t>(width) * height * 4;
}
}  // namespace

bool Texture::Replace(std::vector<std::uint8_t> rgba, int width, int height) {
    if (!Valid(rgba, width, height)) {
        Log::Warning("Texture '" + name_ + "': new pixels " + std::to_string(width) + "x" +
                     std::to_string(height) + " with " + std::to_string(rgba.size()) +
                     " bytes are not valid; kept as it was");
        return false;
    }
    pixels_ = std::move(rgba);
    width_ = width;
    height_ = height;
    // The id stays the same, so this step is what tells a backend that its copy is out of date.
    ++version_;
    return true;
}

std::shared_ptr<Texture> Texture::FromPixels(std::vector<std::uint8_t> rgba, int width, int height,
                                             std::string name) {
    if (!Valid(rgba, width, height)) {
        Log::Warning("Texture '" + name + "': " + std::to_string(width) + "x" + std::to_string(height) +
                     " with " + std::to_string(rgba.size()) + " bytes is not valid; using 1x1 white");
        return std::make_shared<Texture>(std::vector<std::uint8_t>{255, 255, 255, 255}, 1, 1,
                                         std::move(name));
    }
    return std::make_shared<Texture>(std::move(rgba), width, height, std::move(name));
}

}  // namespace engine
