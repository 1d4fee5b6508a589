#pragma once
// The colour of a block by its number: the hue runs from hBegin (red) at blockValueBegin to hEnd
// (cyan) at blockValueEnd and beyond, at one saturation and brightness (0..255 scales).

#include "engine/core/color.h"
#include "engine/core/single_instance.h"

namespace coilrun {

class BlockColorManager : public engine::SingleInstance<BlockColorManager> {
public:
    float a = 1;
    float hBegin = 0;    // degrees
    float hEnd = 180;    // degrees
    float s = 210;       // of 255
    float b = 210;       // of 255
    int blockValueBegin = 1;
    int blockValueEnd = 50;

    int BlockValueBegin() const { return blockValueBegin; }
    int BlockValueEnd() const { return blockValueEnd; }
    engine::Color GetBlockColor(int blockValue) const;

    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace coilrun
