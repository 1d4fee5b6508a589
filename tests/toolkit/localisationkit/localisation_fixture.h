#pragma once
// Localisation tests start from a new run: no language read, no code chosen, an empty store, the
// device speaking English and the assets at the given root.

#include <string>

#include "engine/platform/device_info.h"
#include "engine/prefs/prefs.h"
#include "engine/resources/resources.h"
#include "support/core_fixture.h"
#include "toolkit/localisationkit/language.h"
#include "toolkit/localisationkit/localisation.h"

namespace LocalisationKit::test {

class LocalisationKitTest : public engine::test::CoreTest {
protected:
    explicit LocalisationKitTest(const std::string& assetRoot = ARCADE_SOURCE_DIR "/assets")
        : previousRoot_(engine::Resources::AssetRoot()) {
        engine::Resources::SetAssetRoot(assetRoot);
        Localisation::Reset();
        engine::Prefs::DeleteAll();
        engine::DeviceInfo::SetLanguage("en");
    }
    ~LocalisationKitTest() override {
        Localisation::Reset();
        engine::Prefs::DeleteAll();
        engine::DeviceInfo::ResetToDefaults();
        engine::Resources::SetAssetRoot(previousRoot_);
    }

    // A Language supporting English, French and German, made as a scene makes it.
    Language* MakeLanguage(const std::string& name = "Language") {
        engine::Object* o = engine::Object::Create(name);
        o->SetActive(false);
        auto* language = o->AddComponent<Language>();
        language->supportedLanguages = {{SystemLanguage::English, "en"},
                                        {SystemLanguage::French, "fr"},
                                        {SystemLanguage::German, "de"}};
        o->SetActive(true);
        return language;
    }

private:
    std::filesystem::path previousRoot_;
};

}  // namespace LocalisationKit::test
