/*
 * Plays the part of an online game service with two flags and a call list in one static state.
 * Each request is recorded first, and those with a callback are then answered from the flags.
 * SetOnline has to come before SignIn for the sign-in to succeed, and a score is accepted only
 * while both flags are set.
 */
#include "engine/platform/game_services.h"

#include "engine/core/call_record.h"

namespace engine {
namespace {

struct ServicesState {
    std::vector<GameServiceCall> calls;
    bool online = false;
    bool signedIn = false;
};

ServicesState& State() {
    static ServicesState state;
    return state;
}

}  // namespace

void GameServices::SignIn(ResultCallback onResult) {
    ServicesState& state = State();
    AppendRecord(state.calls, GameServiceCall{GameServiceCallKind::SignIn, "", 0});
    // Stored before the callback runs, so IsSignedIn already agrees with the result the callback
    // receives.
    state.signedIn = state.online;
    if (onResult) onResult(state.signedIn);
}

bool GameServices::IsSignedIn() {
    return State().signedIn;
}

void GameServices::ShowLeaderboard(std::string_view leaderboardId) {
    AppendRecord(State().calls, GameServiceCall{GameServiceCallKind::ShowLeaderboard, std::string(leaderboardId), 0});
}

void GameServices::ReportScore(long long score, std::string_view leaderboardId, ResultCallback onResult) {
    ServicesState& state = State();
    AppendRecord(state.calls, GameServiceCall{GameServiceCallKind::ReportScore, std::string(leaderboardId), score});
    if (onResult) onResult(state.online && state.signedIn);
}

void GameServices::SetOnline(bool online) {
    State().online = online;
    // Coming back online does not restore the sign-in; it takes another SignIn.
    if (!online) State().signedIn = false;
}

bool GameServices::Online() {
    return State().online;
}
const std::vector<GameServiceCall>& GameServices::Calls() {
    return State().calls;
}
void GameServices::Reset() {
    State() = ServicesState{};
}

}  // namespace engine
