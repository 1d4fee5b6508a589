#pragma once
// Colours from packed 0xRRGGBB values.

#include <cstdint>

#include "engine/core/color.h"

namespace swishbolt {

class ColorUtils {
public:
    static engine::Color HexToColor(std::uint32_t hexVal, float alpha);
};

}  // namespace swishbolt
