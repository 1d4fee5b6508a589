#pragma once
// Cipher primitives on OpenSSL's libcrypto: PBKDF2 with HMAC-SHA1, AES-256 in CBC mode with PKCS#7
// padding, and Base64. Pure functions of their inputs; a failure (a wrong key, bad padding, text that
// is not Base64) reads none, never a partial result. Keys and texts are never logged.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::crypto {

using Bytes = std::vector<std::uint8_t>;
using AesKey = std::array<std::uint8_t, 32>;
using AesIv = std::array<std::uint8_t, 16>;

// `length` bytes derived from the password and salt; none when `iterations` or `length` is not positive.
std::optional<Bytes> Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                    int iterations, int length);
std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv);
std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> sealed, const AesKey& key, const AesIv& iv);
std::string Base64Encode(std::span<const std::uint8_t> bytes);
// Standard alphabet with padding; white space or any other character makes it none.
std::optional<Bytes> Base64Decode(std::string_view text);

}  // namespace engine::crypto
