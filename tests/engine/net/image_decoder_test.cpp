/*
 * Checks DecodeImage, which turns PNG or JPEG bytes into tightly packed RGBA rows, and the
 * structure check that refuses malformed files. Small pictures are generated in memory, some are
 * damaged in one chosen place, and the result or the reported reason is compared. Size limits
 * apply to the source picture, while the optional fit side only scales down what was accepted.
 */
#include "engine/net/image_decoder.h"

#include <gtest/gtest.h>

#include <array>

#include "engine/net/image_structure.h"

#include "image_fixture.h"

namespace engine {
namespace {

// The span does not own the bytes, so the string must live until the decode call returns.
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
                // Rows follow each other without padding, four bytes to a pixel. For x = 2, y = 1
                // and c = 0 the index is (1 * 5 + 2) * 4 = 28.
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
    // JPEG is lossy, so sizes and alpha are compared here but not the colours.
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
    // In the two size cases only one limit is below the 16 x 16 picture, so each dimension is
    // shown to be checked on its own.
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

// Shapes the packaged decoder mishandles (it writes past its tables, copies from a null buffer or
// reserves gigabytes) are refused before it sees them.
TEST(ImageDecoderTest, RefusesStructureTheDecoderWouldMishandle) {
    using testing_net::PngChunk;
    std::array<uint8_t, 16> overfull{};
    overfull.fill(255);
    // What remains is eight counts of 255, or 2040 codes, far more than the 256 a table can hold.
    for (size_t i = 0; i < 8; ++i) overfull[i] = 0;
    const std::string iend = PngChunk("IEND", "");
    const std::string claimsTooMuch =
        testing_net::PngHeaderThen(PngChunk("IDAT", std::string(576, 'x'), 0x7FFFFF00u) + iend);
    // Made up of 33 bytes of signature and header chunk, 588 for the IDAT with its 12 bytes of
    // framing, and 12 for IEND. The length the IDAT claims is vastly larger than that.
    ASSERT_EQ(claimsTooMuch.size(), 633u);
    // A valid JPEG whose scan names other tables for its second component.
    auto scanning = [](char tables) {
        std::string jpeg = testing_net::MakeJpeg(16, 16);
        // After the two marker bytes come a two-byte length, the component count, and an id and
        // table byte per component, so offset 8 is the second component's table byte. Its high
        // half selects the DC table and its low half the AC table: 0x21 asks for DC table 2, 0x12
        // for AC table 2.
        jpeg[jpeg.find("\xFF\xDA") + 8] = tables;
        return jpeg;
    };
    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    const Case cases[] = {
        {"huffman counts 0 x 8 and 255 x 8", testing_net::JpegWithHuffmanCounts(overfull), "huffman table counts"},
        {"empty first IDAT", testing_net::PngWithChunksAfterHeader(16, 16, PngChunk("IDAT", "")), "empty"},
        {"IDAT claiming more than the file holds", claimsTooMuch, "claims"},
        {"JPEG segment longer than the file", std::string("\xFF\xD8\xFF\xE0\x40\x00JFIF", 10), "claims"},
        {"PNG without its end", testing_net::MakePng(4, 4).substr(0, 33), "IEND"},
        {"scan with a DC table never defined", scanning('\x21'), "DC huffman table 2 before"},
        {"scan with an AC table never defined", scanning('\x12'), "AC huffman table 2 before"},
    };
    for (const Case& c : cases) {
        std::string error;
        EXPECT_FALSE(DecodeImage(AsBytes(c.bytes), {}, &error)) << c.name;
        // Checking the reason makes sure that the intended rule refused the file and not some
        // other one.
        EXPECT_NE(error.find(c.why), std::string::npos) << c.name << ": " << error;
    }
}

TEST(ImageDecoderTest, SoundStructureAtTheLimitsStillDecodes) {
    using testing_net::PngChunk;
    // 256 codes fill a table exactly; an empty IDAT after the first is harmless.
    std::array<uint8_t, 16> full{};
    full[7] = 255;
    // A count is a single byte and cannot hold 256, so the total is split over two code lengths as
    // 255 + 1.
    full[8] = 1;
    std::string error;
    EXPECT_TRUE(CheckImageStructure(AsBytes(testing_net::JpegWithHuffmanCounts(full)), &error)) << error;
    std::string png = testing_net::MakePng(6, 5);
    // IEND has no data, so it is exactly 12 bytes: length, type and checksum. Inserting at its
    // start puts the empty chunk just before it.
    const size_t iendAt = png.size() - 12;
    png.insert(iendAt, PngChunk("IDAT", ""));
    const auto image = DecodeImage(AsBytes(png), {}, &error);
    ASSERT_TRUE(image) << error;
    EXPECT_EQ(image->width, 6);
    EXPECT_TRUE(DecodeImage(AsBytes(testing_net::MakeJpeg(40, 24)), {}, &error)) << error;
}

TEST(ImageDecoderTest, APictureLargerThanTheFitSideIsScaledDownKeepingItsShape) {
    struct Case {
        const char* name;
        int width, height, fitSide;
        int expectWidth, expectHeight;
    };
    // The longer side shrinks to the fit side and the other follows: 6 x 30 fitted to 10 gives 6 *
    // 10 / 30 = 2 wide. For 200 x 1 the height would be 0.05, so it is raised to 1. Smaller
    // pictures are not enlarged, and a fit side of 0 turns scaling off.
    const Case cases[] = {
        {"square", 40, 40, 10, 10, 10},    {"wide", 40, 20, 10, 10, 5},
        {"tall", 6, 30, 10, 2, 10},        {"a thin strip keeps one pixel", 200, 1, 10, 10, 1},
        {"already small", 8, 6, 10, 8, 6}, {"no fit asked", 40, 40, 0, 40, 40},
    };
    for (const Case& c : cases) {
        const std::string png = testing_net::MakePng(c.width, c.height);
        ImageLimits limits;
        limits.fitSide = c.fitSide;
        const auto image = DecodeImage(AsBytes(png), limits);
        ASSERT_TRUE(image) << c.name;
        EXPECT_EQ(image->width, c.expectWidth) << c.name;
        EXPECT_EQ(image->height, c.expectHeight) << c.name;
        EXPECT_EQ(image->rgba.size(), static_cast<size_t>(c.expectWidth) * c.expectHeight * 4) << c.name;
    }
}

TEST(ImageDecoderTest, AScaledPixelAveragesTheSourcePixelsItCovers) {
    // 16 x 16 down to 4 x 4: target (1, 2) covers source x 4..7 and y 8..11.
    const std::string png = testing_net::MakePng(16, 16);
    ImageLimits limits;
    limits.fitSide = 4;
    const auto image = DecodeImage(AsBytes(png), limits);
    ASSERT_TRUE(image);
    const uint8_t* p = &image->rgba[(2 * 4 + 1) * 4];
    // Red in the source is x * 16, so the average over columns 4 to 7 is 22 * 16 / 4 = 88. Green
    // follows y in the same way and gives 152. Both divide evenly, so rounding plays no part.
    EXPECT_EQ(p[0], (4 + 5 + 6 + 7) * 16 / 4);
    EXPECT_EQ(p[1], (8 + 9 + 10 + 11) * 16 / 4);
    EXPECT_EQ(p[2], 200);
    EXPECT_EQ(p[3], 255);
}

TEST(ImageDecoderTest, TheSizeCapStillRefusesAHugePictureThatWouldFit) {
    const std::string png = testing_net::MakePng(64, 16);
    std::string error;
    // Fitted to 8 the picture would be only 8 x 2, but its source width of 64 exceeds the cap of
    // 32, and the cap is what decides.
    EXPECT_FALSE(DecodeImage(AsBytes(png), {32, 32, 8}, &error));
    EXPECT_FALSE(error.empty());
}

TEST(ImageDecoderTest, AcceptsAnImageExactlyAtTheLimit) {
    const std::string png = testing_net::MakePng(16, 16);
    // The limits are inclusive: a 16 x 16 picture passes a 16 x 16 cap.
    EXPECT_TRUE(DecodeImage(AsBytes(png), {16, 16}));
}

}  // namespace
}  // namespace engine
