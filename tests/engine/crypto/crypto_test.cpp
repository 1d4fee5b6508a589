/*
 * Checks password-based key derivation, AES-CBC encryption and Base64 through their public
 * functions. Text goes in as Bytes through Of, and binary results are compared as readable digits
 * through Hex. Published vectors pin exact output, while a round trip under a fixed key and IV
 * covers padding and a changed key. A refused input shows up as an empty optional.
 */
#include <gtest/gtest.h>

#include "engine/crypto/crypto.h"

namespace engine::crypto {
namespace {

Bytes Of(std::string_view text) {
    return Bytes(text.begin(), text.end());
}

// Writes two lowercase digits per byte, high half first, so 0x0c becomes "0c" and keeps its
// leading zero as the expected strings do.
std::string Hex(const Bytes& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string out;
    for (std::uint8_t b : bytes) {
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// length counts bytes, so hex holds twice as many characters: 20 bytes against 40 digits.
struct Pbkdf2Case {
    const char* password;
    const char* salt;
    int iterations;
    int length;
    const char* hex;
};

class Pbkdf2Test : public testing::TestWithParam<Pbkdf2Case> {};

TEST_P(Pbkdf2Test, MatchesThePublishedVectors) {
    const Pbkdf2Case& c = GetParam();
    std::optional<Bytes> key = Pbkdf2HmacSha1(c.password, Of(c.salt), c.iterations, c.length);
    // Has to be an ASSERT: the next line dereferences the optional, which must not happen when it
    // is empty.
    ASSERT_TRUE(key.has_value());
    EXPECT_EQ(Hex(*key), c.hex);
}

// RFC 6070.
INSTANTIATE_TEST_SUITE_P(
    Rfc6070, Pbkdf2Test,
    testing::Values(Pbkdf2Case{"password", "salt", 1, 20, "0c0420aeb2698345cf5eac70bf2d83c965ad8ee6"},
                    Pbkdf2Case{"password", "salt", 2, 20, "ea600e44311f192490414fa62d3027f05da0c066"},
                    Pbkdf2Case{"password", "salt", 4096, 20, "4b26e5f19ecd8cad1b1bff6b7839d8b12183b633"}));

TEST(Pbkdf2Test, RefusesNonsenseSizes) {
    EXPECT_FALSE(Pbkdf2HmacSha1("p", Of("s"), 0, 16).has_value());
    EXPECT_FALSE(Pbkdf2HmacSha1("p", Of("s"), 1, 0).has_value());
}

TEST(AesTest, SealsWithPaddingAndOpensOnlyWithTheSameKey) {
    AesKey key{};
    AesIv iv{};
    for (int i = 0; i < 32; ++i) key[i] = static_cast<std::uint8_t>(i);
    for (int i = 0; i < 16; ++i) iv[i] = static_cast<std::uint8_t>(100 + i);
    for (std::string text : {"", "sixteen bytes!!!", "a longer record of the player"}) {
        std::optional<Bytes> sealed = AesCbcEncrypt(Of(text), key, iv);
        ASSERT_TRUE(sealed.has_value());
        // Padding is added even after a full block: 0 bytes seal to 16, 16 to 32 and 29 to 32.
        EXPECT_EQ(sealed->size(), (text.size() / 16 + 1) * 16);
        EXPECT_EQ(AesCbcDecrypt(*sealed, key, iv), Of(text));
        AesKey other = key;
        other[0] ^= 1;
        // One flipped key bit is enough. Garbage can end in valid padding by chance, so the check
        // accepts either no value or different bytes, as long as the text does not come back.
        std::optional<Bytes> wrong = AesCbcDecrypt(*sealed, other, iv);
        EXPECT_NE(wrong, std::optional<Bytes>(Of(text)));
    }
    // Five bytes are not a whole number of 16-byte blocks.
    EXPECT_FALSE(AesCbcDecrypt(Of("short"), key, iv).has_value());
}

TEST(AesTest, MatchesAKnownCipherText) {
    // NIST SP 800-38A F.2.5, first block, with the padding block after it.
    AesKey key{};
    AesIv iv{};
    const char* keyHex = "603deb1015ca71be2b73aef0857d77811f352c073b6108d72d9810a30914dff4";
    for (int i = 0; i < 32; ++i)
        key[i] = static_cast<std::uint8_t>(std::stoi(std::string(keyHex + 2 * i, 2), nullptr, 16));
    for (int i = 0; i < 16; ++i) iv[i] = static_cast<std::uint8_t>(i);
    Bytes plain;
    const char* plainHex = "6bc1bee22e409f96e93d7e117393172a";
    for (int i = 0; i < 16; ++i)
        plain.push_back(static_cast<std::uint8_t>(std::stoi(std::string(plainHex + 2 * i, 2), nullptr, 16)));
    std::optional<Bytes> sealed = AesCbcEncrypt(plain, key, iv);
    ASSERT_TRUE(sealed.has_value());
    // 32 digits are the first 16 bytes, the part the published vector covers.
    EXPECT_EQ(Hex(*sealed).substr(0, 32), "f58c4c04d6e5f1ba779eabfb5f7bfbd6");
}

struct Base64Case {
    const char* plain;
    const char* text;
};

class Base64Test : public testing::TestWithParam<Base64Case> {};

TEST_P(Base64Test, EncodesAndDecodesTheRfcVectors) {
    EXPECT_EQ(Base64Encode(Of(GetParam().plain)), GetParam().text);
    // An empty text must decode to empty Bytes, which is not the same as no value.
    EXPECT_EQ(Base64Decode(GetParam().text), Of(GetParam().plain));
}

// RFC 4648.
INSTANTIATE_TEST_SUITE_P(Rfc4648, Base64Test,
                         testing::Values(Base64Case{"", ""}, Base64Case{"f", "Zg=="},
                                         Base64Case{"fo", "Zm8="}, Base64Case{"foo", "Zm9v"},
                                         Base64Case{"foob", "Zm9vYg=="}, Base64Case{"fooba", "Zm9vYmE="},
                                         Base64Case{"foobar", "Zm9vYmFy"}));

TEST(Base64Test, RefusesWhatIsNotBase64) {
    // In order: a length that is not a multiple of four, a character outside the alphabet, data
    // after padding, padding in front, and a space.
    for (const char* bad : {"Zm9", "Zm9v!A==", "Zg=a", "=Zg=", "Zm 9v"})
        EXPECT_FALSE(Base64Decode(bad).has_value()) << bad;
}

}  // namespace
}  // namespace engine::crypto
