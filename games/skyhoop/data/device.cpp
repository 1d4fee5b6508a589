/*
 * Judges the screen's shape, asks the engine about the network and turns hexadecimal text into
 * colours.
 */
#include "games/skyhoop/data/device.h"

#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/render/screen.h"

namespace skyhoop {

// A ratio of 0 means not yet measured; while the width is 0 the answer is false and the next call
// tries again. 2400 by 1080 gives 2.22, so true.
bool Device::IsIPhoneX() {
    if (ratio == 0 && engine::Screen::Width() > 0)
        ratio = static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    return ratio > 2.1f;
}

bool Device::HasInternet() {
    return engine::Network::Reachable();
}

int Utility::HexToInt(char c) {
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    if (c >= '0' && c <= '9') return c - '0';
    engine::Log::Warning(std::string("Utility: '") + c + "' is not a hexadecimal digit; read as 0");
    return 0;
}

engine::Color Utility::HexToColor(const std::string& hex) {
    std::string s = hex;
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    while (s.size() < 7) s += '0';
    // Character 0 is skipped. In "#ff8000" channel(3) reads "80": 8 * 16 + 0 = 128, about 0.502.
    auto channel = [&s](int at) { return (HexToInt(s[at]) * 16 + HexToInt(s[at + 1])) / 255.0f; };
    return {channel(1), channel(3), channel(5), 1};
}

}  // namespace skyhoop
