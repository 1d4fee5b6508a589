#pragma once
// The library's test for tall screens: a screen at least as tall, relative to its width, as the
// 1125 x 2436 reference phone. The swipe recognizer, the tall-screen layout components and Tintroll's
// camera share the test and its ratio. The values are computed once, on first use, from the screen
// size at that moment; Init computes them again. Main thread only.

namespace helper {

class DeviceHelper {
public:
    static constexpr int IPHONE_X_WIDTH = 1125;
    static constexpr int IPHONE_X_HEIGHT = 2436;

    static bool IsIPhoneX();
    // This screen's height-to-width ratio relative to the reference's, both in whole hundredths:
    // 1 on the reference screen, 0.8194 on 1080 x 1920.
    static float GetActualRatioToIPhoneX();

    static void Init();
    static void TryInit();

private:
    static inline bool inited_ = false;
    static inline bool isIPhoneX_ = false;
    static inline float iPhoneXRation_ = 0;
    static inline float actualRation_ = 0;
    static inline float actualToIPhoneX_ = 0;
};

}  // namespace helper
