/*
 * Builds the text that describes a sound reference in logs.
 */
#include "toolkit/audiokit/sound_property.h"

#include "toolkit/audiokit/sound_asset.h"

namespace AudioKit {

std::string SoundProperty::ToString() const {
    std::string text = "[SoundProperty] Type : ";
    if (type == EPropertyType::ByName) return text + "ByName Sound Name : " + soundName;
    // An unset asset prints as "null", so invalid references can be described too.
    return text + "Asset Sound Asset : " + (soundAsset ? soundAsset->name : std::string("null"));
}

}  // namespace AudioKit
