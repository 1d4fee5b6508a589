// The toolkit's stored choices, "Mute" and "SelectedLanguageCode", as any value a store may hold: the
// mute reads as a yes or no that reads the same once stored back, and the language picked is one whose
// code can name a table folder.
// Seeds: fuzz/seeds/toolkit_stored_choices/*
// Smoke mutations: 200000

#include <cstring>

#include "engine/core/object.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "fuzz/support/fuzz_support.h"
#include "toolkit/audiokit/audio_manager.h"
#include "toolkit/localisationkit/language.h"
#include "toolkit/localisationkit/localisation.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    using AudioKit::AudioManager;
    using LocalisationKit::Language;
    using LocalisationKit::Localisation;
    engine::Runtime& world = fuzz::EmptyWorld();
    if (size == 0) return 0;
    // The first byte picks the kind the store holds: text, an int or a float of the next bytes.
    const std::string_view rest = fuzz::AsText(data + 1, size - 1);
    const std::string& muteKey = AudioManager::lastLaunchMuteSaveKey;
    const std::string& codeKey = Language::mc_oSelectedLanguageCodeSaveKey;
    engine::Prefs::DeleteAll();
    if (data[0] % 3 == 0 || rest.size() < 4) {
        engine::Prefs::SetString(muteKey, rest);
        engine::Prefs::SetString(codeKey, rest);
    } else if (data[0] % 3 == 1) {
        int value = 0;
        std::memcpy(&value, rest.data(), sizeof value);
        engine::Prefs::SetInt(muteKey, value);
        engine::Prefs::SetInt(codeKey, value);
    } else {
        float value = 0;
        std::memcpy(&value, rest.data(), sizeof value);
        engine::Prefs::SetFloat(muteKey, value);
        engine::Prefs::SetFloat(codeKey, value);
    }

    const bool mute = AudioManager::LastLaunchMute();
    AudioManager::SetLastLaunchMute(mute);
    FUZZ_CHECK(AudioManager::LastLaunchMute() == mute);

    engine::Object* holder = engine::Object::Create("Language");
    const Language* language = holder->AddComponent<Language>();
    FUZZ_CHECK(Localisation::IsValidLanguageCode(language->SelectedLanguageCode()));
    engine::DestroyImmediate(holder);
    world.Step(0);
    return 0;
}
