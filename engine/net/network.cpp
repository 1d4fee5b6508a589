/*
 * Keeps one process-wide flag, true until set otherwise; being atomic, it needs no lock.
 */
#include "engine/net/network.h"

#include <atomic>

namespace engine {
namespace {
std::atomic<bool> g_reachable{true};
}  // namespace

bool Network::Reachable() {
    return g_reachable.load();
}
void Network::SetReachable(bool reachable) {
    g_reachable.store(reachable);
}

}  // namespace engine
