#pragma once
// The process-wide preference store, reached from anywhere through static calls.

#include <memory>
#include <string>
#include <string_view>

#include "engine/prefs/pref_store.h"

namespace engine {

// Main thread only, like the frame loop that commits it.
class Prefs {
public:
    // Installs `store` as the current one; the previous store is saved and closed. Null uninstalls,
    // and the next call installs an empty store in memory.
    static void Use(std::unique_ptr<PrefStore> store);
    // The current store; an empty one in memory if none was installed.
    static PrefStore& Current();

    static int GetInt(std::string_view key, int fallback = 0) { return Current().GetInt(key, fallback); }
    static float GetFloat(std::string_view key, float fallback = 0.0f) {
        return Current().GetFloat(key, fallback);
    }
    static std::string GetString(std::string_view key, std::string_view fallback = {}) {
        return Current().GetString(key, fallback);
    }
    static void SetInt(std::string_view key, int value) { Current().SetInt(key, value); }
    static void SetFloat(std::string_view key, float value) { Current().SetFloat(key, value); }
    static void SetString(std::string_view key, std::string_view value) { Current().SetString(key, value); }
    static bool HasKey(std::string_view key) { return Current().HasKey(key); }
    static void DeleteKey(std::string_view key) { Current().DeleteKey(key); }
    static void DeleteAll() { Current().DeleteAll(); }
    static void CommitFrame() { Current().CommitFrame(); }
    static bool Save() { return Current().Save(); }
    static std::string Dump() { return Current().Dump(); }
};

}  // namespace engine
