#include "engine/net/image_decoder.h"

#include <gtest/gtest.h>

#include "image_fixture.h"

namespace engine {
namespace {

std::span<const uint8_t> AsBytes(const std::string& data) {
    return {reinterpret_cast<const uint8_t*>(data.data()), data.size()};
}

TEST(ImageDecoderTest, DecodesPngToRgbaRowsTopFirst) {
    const std::string png = testing_net::MakePng(5, 3);
    std::string error;
    const auto image = DecodeImage(AsBytes(png), {}, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 5);
    EXPECT_EQ(image->height, 3);
    ASSERT_EQ(image->rgba.size(), 5u * 3u * 4u);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 5; ++x) {
            for (int c = 0; c < 4; ++c) {
                EXPECT_EQ(image->rgba[(y * 5 + x) * 4 + c], testing_net::ExpectedChannel(x, y, c))
                    << "x=" << x << " y=" << y << " c=" << c;
            }
        }
    }
}

TEST(ImageDecoderTest, DecodesJpeg) {
    const std::string jpeg = testing_net::MakeJpeg(8, 6);
    const auto image = DecodeImage(AsBytes(jpeg));
    ASSERT_TRUE(image);
    EXPECT_EQ(image->width, 8);
    EXPECT_EQ(image->height, 6);
    EXPECT_EQ(image->rgba.size(), 8u * 6u * 4u);
    EXPECT_EQ(image->rgba[3], 255);  // opaque alpha added
}

TEST(ImageDecoderTest, RefusesBadOrOversizedInput) {
    const std::string png = testing_net::MakePng(16, 16);
    struct Case {
        const char* name;
        std::string bytes;
        ImageLimits limits;
    };
    const Case cases[] = {
        {"empty", "", {}},
        {"text", "definitely not an image", {}},
        {"truncated png", png.substr(0, png.size() / 2), {}},
        {"png signature only", png.substr(0, 8), {}},
        {"too wide", png, {8, 64}},
        {"too tall", png, {64, 8}},
        {"unsupported format", "GIF89a\x01\x00\x01\x00\x00\x00\x00;", {}},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeImage(AsBytes(c.bytes), c.limits, &error)) << c.name;
        EXPECT_FALSE(error.empty()) << c.name;
    }
}

TEST(ImageDecoderTest, AcceptsAnImageExactlyAtTheLimit) {
    const std::string png = testing_net::MakePng(16, 16);
    EXPECT_TRUE(DecodeImage(AsBytes(png), {16, 16}));
}

}  // namespace
}  // namespace engine
