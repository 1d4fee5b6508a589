#pragma once
// Sign-in, leaderboards and score reports. Every call is recorded and nothing is shown. Offline by
// default, answering as a device without the service does: sign-in and score reports fail.
// Results are delivered before the call returns.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class GameServiceCallKind { SignIn, ShowLeaderboard, ReportScore };

struct GameServiceCall {
    GameServiceCallKind kind;
    std::string leaderboardId;
    long long score = 0;
    friend bool operator==(const GameServiceCall&, const GameServiceCall&) = default;
};

class GameServices {
public:
    using ResultCallback = std::function<void(bool success)>;

    static void SignIn(ResultCallback onResult);
    static bool IsSignedIn();
    // An empty id shows every leaderboard.
    static void ShowLeaderboard(std::string_view leaderboardId = {});
    static void ReportScore(long long score, std::string_view leaderboardId, ResultCallback onResult = {});

    // Online, sign-in succeeds and reports from a signed-in player are accepted.
    static void SetOnline(bool online);
    static bool Online();

    static const std::vector<GameServiceCall>& Calls();
    // Signs out, goes offline and forgets the calls.
    static void Reset();
};

}  // namespace engine
