#pragma once
// Whether the device says it has a network. A setting, not a probe: the desktop always could reach
// the network, so tests and replays decide what games see.

namespace engine {

class Network {
public:
    static bool Reachable();
    static void SetReachable(bool reachable);
};

}  // namespace engine
