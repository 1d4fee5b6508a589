#pragma once
// RGBA8 pixels in memory, rows bottom to top; the GL backend uploads a texture once per version.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class TextureFilter { Point, Bilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    // Larger sizes are refused: a decoded image is never trusted to be small.
    static constexpr int kMaxSide = 8192;

    // A size outside 1..kMaxSide or a pixel count that does not match is logged and gives a 1x1
    // white texture, so a bad image shows as a plain shape instead of failing.
    static std::shared_ptr<Texture> FromPixels(std::vector<std::uint8_t> rgba, int width, int height,
                                               std::string name = {});
    // Decodes PNG/JPEG bytes (stb_image); undecodable or oversized data is logged and reads none.
    static std::shared_ptr<Texture> Decode(const std::vector<std::uint8_t>& encoded, std::string name = {});

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::string& Name() const { return name_; }
    const std::vector<std::uint8_t>& Pixels() const { return pixels_; }
    // Writes through this mark the texture for upload again.
    std::vector<std::uint8_t>& MutablePixels() {
        ++version_;
        return pixels_;
    }

    // New pixels and size (the texture stays the same object); the same checks as FromPixels, and
    // bad input leaves the texture as it was.
    bool Replace(std::vector<std::uint8_t> rgba, int width, int height);

    TextureFilter Filter() const { return filter_; }
    void SetFilter(TextureFilter f) {
        filter_ = f;
        ++version_;
    }
    TextureWrap Wrap() const { return wrap_; }
    void SetWrap(TextureWrap w) {
        wrap_ = w;
        ++version_;
    }

    // Process-unique, never reused: backends key their caches by it.
    std::uint64_t Id() const { return id_; }
    std::uint64_t Version() const { return version_; }

    Texture(std::vector<std::uint8_t> rgba, int width, int height, std::string name);

private:
    std::vector<std::uint8_t> pixels_;
    int width_ = 1, height_ = 1;
    std::string name_;
    TextureFilter filter_ = TextureFilter::Bilinear;
    TextureWrap wrap_ = TextureWrap::Clamp;
    std::uint64_t id_;
    std::uint64_t version_ = 1;
};

}  // namespace engine
