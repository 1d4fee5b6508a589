/*
 * Names a value's type by variant index, so the cases must follow PrefValue's alternative order.
 */
#include "engine/prefs/pref_value.h"

namespace engine {

const char* PrefTypeName(const PrefValue& value) {
    switch (value.index()) {
        case 0:
            return "int";
        case 1:
            return "float";
        default:
            return "string";
    }
}

}  // namespace engine
