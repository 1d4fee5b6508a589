#pragma once
// Install and event attribution. The desktop has no attribution network, so these calls exist for
// the games to make and do nothing.

#include <string_view>

namespace engine {

class Attribution {
public:
    static void Start(std::string_view /*appKey*/) {}
    static void TrackEvent(std::string_view /*eventName*/) {}
};

}  // namespace engine
