/*
 * Splits a packed integer by shift and mask: 0xFF8000 gives 1, about 0.502 and 0, and bits above
 * the low 24 are ignored.
 */
#include "games/swishbolt/util/color_utils.h"

namespace swishbolt {

engine::Color ColorUtils::HexToColor(std::uint32_t hexVal, float alpha) {
    return {((hexVal >> 16) & 0xffu) / 255.0f, ((hexVal >> 8) & 0xffu) / 255.0f, (hexVal & 0xffu) / 255.0f,
            alpha};
}

}  // namespace swishbolt
