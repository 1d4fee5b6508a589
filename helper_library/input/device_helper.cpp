#include "helper_library/input/device_helper.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/render/screen.h"

namespace helper {
namespace {

// A ratio in whole hundredths, cut towards zero.
int Hundredths(float ratio) {
    constexpr float kMax = static_cast<float>(std::numeric_limits<int>::max() / 2);
    return static_cast<int>(std::trunc(std::clamp(ratio * 100, -kMax, kMax)));
}

}  // namespace

bool DeviceHelper::IsIPhoneX() {
    TryInit();
    return isIPhoneX_;
}

float DeviceHelper::GetActualRatioToIPhoneX() {
    TryInit();
    return actualToIPhoneX_;
}

void DeviceHelper::Init() {
    iPhoneXRation_ = static_cast<float>(IPHONE_X_HEIGHT) / static_cast<float>(IPHONE_X_WIDTH);
    int width = engine::Screen::Width();
    // The screen has a size by the time anything asks; a width of 0 reads as no tall screen.
    actualRation_ = width > 0 ? static_cast<float>(engine::Screen::Height()) / static_cast<float>(width) : 0;
    int actual = Hundredths(actualRation_);
    int reference = Hundredths(iPhoneXRation_);
    isIPhoneX_ = actual >= reference;
    actualToIPhoneX_ = static_cast<float>(actual) / static_cast<float>(reference);
    inited_ = true;
}

void DeviceHelper::TryInit() {
    if (!inited_) Init();
}

}  // namespace helper
