// BallVornel's save cipher on stored text: text that is not Base64 of whole cipher blocks, or does not
// decrypt with the key, reads as none; whatever it seals opens to the same text.
// Seeds: fuzz/seeds/ballvornel_save_cipher/*
// Smoke mutations: 1500

#include "engine/core/settings.h"
#include "fuzz/support/fuzz_support.h"
#include "games/ballvornel/data/enc.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    namespace Enc = ballvornel::Enc;
    fuzz::QuietEngine();
    // The key the sealed seeds were made with.
    static const bool keyed = [] {
        engine::Settings::Set(Enc::kPasswordSetting, "fuzz-password");
        engine::Settings::Set(Enc::kSaltSetting, "fuzz-salt-of-twenty-bytes");
        return true;
    }();
    (void)keyed;
    const std::string text(fuzz::AsText(data, size));
    if (std::optional<std::string> opened = Enc::DecryptString(text)) {
        std::optional<std::string> sealed = Enc::EncryptString(*opened);
        FUZZ_CHECK(sealed && Enc::DecryptString(*sealed) == opened);
    }
    std::optional<std::string> sealed = Enc::EncryptString(text);
    FUZZ_CHECK(sealed && Enc::DecryptString(*sealed) == text);
    return 0;
}
