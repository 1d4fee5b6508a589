/*
 * Wraps OpenSSL for key derivation, AES-256-CBC and Base64, and reports refused input or a failed
 * decode, cipher or derivation call as nullopt. Encryption and decryption share one helper, which
 * differs only by a flag. Each cipher call makes its own context, so nothing is carried from one
 * to the next.
 */
#include "engine/crypto/crypto.h"

#include <openssl/evp.h>

#include <memory>

namespace engine::crypto {

namespace {

using Context = std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)>;

std::optional<Bytes> Aes(std::span<const std::uint8_t> input, const AesKey& key, const AesIv& iv,
                         bool encrypt) {
    Context ctx(EVP_CIPHER_CTX_new(), EVP_CIPHER_CTX_free);
    if (!ctx ||
        EVP_CipherInit_ex(ctx.get(), EVP_aes_256_cbc(), nullptr, key.data(), iv.data(), encrypt ? 1 : 0) != 1)
        return std::nullopt;
    // Padding adds 1 to 16 bytes when encrypting, so one block of spare room is enough: 20 bytes
    // become 32 and 16 also become 32.
    Bytes out(input.size() + iv.size());
    int written = 0, last = 0;
    // Update writes the blocks it can finish; Final appends the padded last one or, when
    // decrypting, checks and removes the padding. Bad padding therefore ends in nullopt.
    if (EVP_CipherUpdate(ctx.get(), out.data(), &written, input.data(), static_cast<int>(input.size())) !=
            1 ||
        EVP_CipherFinal_ex(ctx.get(), out.data() + written, &last) != 1)
        return std::nullopt;
    out.resize(static_cast<size_t>(written + last));
    return out;
}

bool IsBase64Char(char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '+' || c == '/';
}

}  // namespace

std::optional<Bytes> Pbkdf2HmacSha1(std::string_view password, std::span<const std::uint8_t> salt,
                                    int iterations, int length) {
    // Checked before the cast, which would turn a negative length into a huge size.
    if (iterations <= 0 || length <= 0) return std::nullopt;
    Bytes out(static_cast<size_t>(length));
    if (PKCS5_PBKDF2_HMAC_SHA1(password.data(), static_cast<int>(password.size()), salt.data(),
                               static_cast<int>(salt.size()), iterations, length, out.data()) != 1)
        return std::nullopt;
    return out;
}

std::optional<Bytes> AesCbcEncrypt(std::span<const std::uint8_t> plain, const AesKey& key, const AesIv& iv) {
    return Aes(plain, key, iv, true);
}

std::optional<Bytes> AesCbcDecrypt(std::span<const std::uint8_t> sealed, const AesKey& key, const AesIv& iv) {
    // Padding makes even an empty plaintext one full block, so valid input is a non-zero multiple
    // of the block size.
    if (sealed.empty() || sealed.size() % iv.size() != 0) return std::nullopt;
    return Aes(sealed, key, iv, false);
}

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    // Four characters per three bytes, rounded up, plus the terminating NUL that EVP_EncodeBlock
    // writes: 5 bytes need 9, and the resize leaves 8.
    std::string text(4 * ((bytes.size() + 2) / 3) + 1, '\0');
    int length = EVP_EncodeBlock(reinterpret_cast<unsigned char*>(text.data()), bytes.data(),
                                 static_cast<int>(bytes.size()));
    text.resize(static_cast<size_t>(length));
    return text;
}

std::optional<Bytes> Base64Decode(std::string_view text) {
    if (text.size() % 4 != 0) return std::nullopt;
    size_t padding = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // '=' may stand only in the last two places, and nothing else may follow it, so "ab=c" is
        // refused.
        bool tail = i + 2 >= text.size();
        if (c == '=' && tail) {
            ++padding;
            continue;
        }
        if (!IsBase64Char(c) || padding > 0) return std::nullopt;
    }
    Bytes out(text.size() / 4 * 3);
    if (EVP_DecodeBlock(out.data(), reinterpret_cast<const unsigned char*>(text.data()),
                        static_cast<int>(text.size())) < 0)
        return std::nullopt;
    // EVP_DecodeBlock yields three bytes per group even for padding: "TQ==" gives 3, of which 2
    // are cut.
    out.resize(out.size() - padding);
    return out;
}

}  // namespace engine::crypto
