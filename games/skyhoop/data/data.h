#pragma once
// The game's wrapper around the preference store; what it writes in a frame is saved at the frame's
// end, once.

#include <string>
#include <vector>

#include "games/skyhoop/bases/singleton.h"

namespace skyhoop {

class Data : public Singleton<Data> {
public:
    static void SaveInt(const std::string& key, int value);
    static void SaveFloat(const std::string& key, float value);
    static void SaveString(const std::string& key, const std::string& value);
    // Stored as 1 or 0.
    static void SaveBool(const std::string& key, bool value);

    static int LoadInt(const std::string& key, int fallback);
    static float LoadFloat(const std::string& key, float fallback);
    static std::string LoadString(const std::string& key, const std::string& fallback);
    // True exactly when the stored integer is 1.
    static bool LoadBool(const std::string& key, bool fallback);
    static bool HasKey(const std::string& key);

    // Deletes the game's own keys (statistics, scores, challenge states), never another game's.
    static void Reset();
    // The fixed keys of the game; challenge states add one key per challenge.
    static const std::vector<std::string>& OwnKeys();

    static bool NeedsSave() { return needsSave_; }

    void OnLateUpdate() override;

private:
    static inline bool needsSave_ = false;
};

}  // namespace skyhoop
