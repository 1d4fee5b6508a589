/*
 * Keeps one progress source it does not own, together with the lifeline of its owner; reads go
 * through Current(), which gives null once the owner is dead.
 */
#include "games/swishbolt/screens/challenge_hooks.h"

namespace swishbolt {
namespace {

ChallengeProgress* g_source = nullptr;
std::shared_ptr<engine::Lifeline> g_life;

}  // namespace

void ChallengeProgress::SetCurrent(ChallengeProgress* source, const engine::Trackable* owner) {
    // A source without an owner is refused too, as nothing would tell when it dies.
    g_source = source && owner ? source : nullptr;
    g_life = g_source ? owner->lifeline() : nullptr;
}

ChallengeProgress* ChallengeProgress::Current() {
    return g_life && g_life->alive ? g_source : nullptr;
}

float ChallengeProgress::CompletedShare() {
    ChallengeProgress* source = Current();
    if (!source) return 0;
    int all = source->GetChallengeCount();
    // The cast avoids integer division: 3 of 12 gives 0.25, not 0.
    return all > 0 ? static_cast<float>(source->GetCompleteChallengeCount()) / static_cast<float>(all) : 0.0f;
}

}  // namespace swishbolt
