#pragma once
// The game's only access to the preference store: three integer keys. "best" is shared with the
// hoop-shooting game, which reads and writes the same key.

namespace floatara {

class PrefsManager {
public:
    static constexpr const char* kBestKey = "best";
    static constexpr const char* kAttemptKey = "attempt";
    static constexpr const char* kMusicKey = "music";

    static int getBest();
    // Stores score when it beats the best.
    static void checkBest(int score);
    static int getAttempt();
    static void increaseAttempt();
    // On exactly when the stored value is 1; off on a first launch.
    static bool getMusic();
    static void setMusic(bool music);
};

}  // namespace floatara
