#pragma once
// The save-data cipher: AES-256-CBC with PKCS#7 padding, its key and IV drawn by PBKDF2-HMAC-SHA1 (829
// rounds) from a password and a salt that come from the settings "ballvornel.cipher_password" and
// "ballvornel.cipher_salt" (no secret is built in). Two byte pairs of the salt are swapped before use.
// Nothing in the game saves with it yet. Without settings, or on bad input, the calls return none and
// log why, never the text itself.

#include <optional>
#include <string>

namespace ballvornel::Enc {

inline constexpr const char* kPasswordSetting = "ballvornel.cipher_password";
inline constexpr const char* kSaltSetting = "ballvornel.cipher_salt";
inline constexpr int kIterations = 829;

// Base64 of the encrypted UTF-8 bytes.
std::optional<std::string> EncryptString(const std::string& plain);
std::optional<std::string> DecryptString(const std::string& base64);

}  // namespace ballvornel::Enc
