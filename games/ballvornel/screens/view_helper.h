#pragma once
// Static view helpers: the tall-screen test, moving a UI rectangle and the record texts.

#include <string>

namespace engine {
class Object;
}

namespace ballvornel::ViewHelper {

inline constexpr int IPHONE_X_OFFSET_X = 0;
inline constexpr int IPHONE_X_OFFSET_Y = -25;
inline constexpr int IPHONE_X_TOP_OFFSET_Y = -44;
inline constexpr int IPHONE_X_BOTTOM_OFFSET_Y = 70;

// The screen is exactly 1125 x 2436 pixels.
bool IsMatchedIPhoneXScreenSize();
void MoveUIRect(engine::Object* object, float x, float y);
// Milliseconds as seconds with two decimals: 12345 -> "12.34".
std::string FormatRecord(int record);
// Hundredths of a second: 1234 -> "12.34".
std::string FormatLeaderboardRecord(long long record);

}  // namespace ballvornel::ViewHelper
