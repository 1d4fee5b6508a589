/*
 * Seals text into Base64 and opens it again with a key and IV derived afresh from the settings on
 * each call. Both directions share Derive, so text opens only under the password and salt it was
 * sealed with. A failure at any stage ends the call with an empty optional.
 */
#include "games/ballvornel/data/enc.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/settings.h"
#include "engine/crypto/crypto.h"

namespace ballvornel::Enc {

namespace {

namespace crypto = engine::crypto;

// Salt byte positions swapped before use; a pair past the salt's end is left alone.
constexpr std::array<std::array<int, 2>, 2> kSaltSwaps{{{2, 13}, {5, 17}}};

struct KeyAndIv {
    crypto::AesKey key{};
    crypto::AesIv iv{};
};

// The same settings give the same key and IV every time, which is why the sealed text need not
// carry an IV.
std::optional<KeyAndIv> Derive() {
    std::string password = engine::Settings::GetString(kPasswordSetting);
    std::string salt = engine::Settings::GetString(kSaltSetting);
    if (password.empty() || salt.empty()) {
        engine::Log::Warning(std::string("Save cipher is not configured: set ") + kPasswordSetting + " and " +
                             kSaltSetting);
        return std::nullopt;
    }
    // Must run before the derivation, as it changes the result. A 14-byte salt gets only the first
    // swap; both need at least 18 bytes.
    for (const auto& pair : kSaltSwaps)
        if (pair[0] < static_cast<int>(salt.size()) && pair[1] < static_cast<int>(salt.size()))
            std::swap(salt[pair[0]], salt[pair[1]]);
    KeyAndIv k;
    // One request covers key and IV together: 32 + 16 = 48 bytes.
    std::optional<crypto::Bytes> bytes =
        crypto::Pbkdf2HmacSha1(password, crypto::Bytes(salt.begin(), salt.end()), kIterations,
                               static_cast<int>(k.key.size() + k.iv.size()));
    if (!bytes) {
        engine::Log::Error("Save cipher: the key cannot be derived");
        return std::nullopt;
    }
    // The key takes the first bytes and the IV the rest; changing this split would make existing
    // text unreadable.
    std::copy_n(bytes->begin(), k.key.size(), k.key.begin());
    std::copy_n(bytes->begin() + static_cast<long>(k.key.size()), k.iv.size(), k.iv.begin());
    return k;
}

}  // namespace

std::optional<std::string> EncryptString(const std::string& plain) {
    std::optional<KeyAndIv> k = Derive();
    if (!k) return std::nullopt;
    std::optional<crypto::Bytes> sealed =
        crypto::AesCbcEncrypt(crypto::Bytes(plain.begin(), plain.end()), k->key, k->iv);
    if (!sealed) {
        engine::Log::Error("Save cipher: the text cannot be encrypted");
        return std::nullopt;
    }
    return crypto::Base64Encode(*sealed);
}

// Base64 is checked first, so malformed text is reported even when the cipher is not configured.
std::optional<std::string> DecryptString(const std::string& base64) {
    std::optional<crypto::Bytes> sealed = crypto::Base64Decode(base64);
    if (!sealed) {
        engine::Log::Error("Save cipher: the text is not Base64");
        return std::nullopt;
    }
    std::optional<KeyAndIv> k = Derive();
    if (!k) return std::nullopt;
    std::optional<crypto::Bytes> plain = crypto::AesCbcDecrypt(*sealed, k->key, k->iv);
    if (!plain) {
        engine::Log::Error("Save cipher: the text does not decrypt with this key");
        return std::nullopt;
    }
    return std::string(plain->begin(), plain->end());
}

}  // namespace ballvornel::Enc
