#pragma once
// A reference to a sound: an asset, or a name that the audio manager knows.

#include <memory>
#include <string>

namespace AudioKit {

class SoundAsset;

enum class EPropertyType { Asset = 0, ByName = 1 };

struct SoundProperty {
    EPropertyType type = EPropertyType::Asset;
    std::shared_ptr<SoundAsset> soundAsset;
    std::string soundName;

    // A name is always valid (the manager says when it knows none); an asset must be set.
    bool Valid() const { return type == EPropertyType::ByName || soundAsset != nullptr; }
    // "[SoundProperty] Type : ByName Sound Name : click", or with " Sound Asset : " and the asset.
    std::string ToString() const;
};

}  // namespace AudioKit
