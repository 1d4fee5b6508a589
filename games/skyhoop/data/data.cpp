/*
 * Saves write to engine::Prefs at once and raise one flag shared by the whole class; OnLateUpdate
 * turns however many saves a frame made into one commit. Loads test for the key first, so an
 * absent key yields the caller's fallback.
 */
#include "games/skyhoop/data/data.h"

#include "engine/prefs/prefs.h"
#include "games/skyhoop/challenges/challenge.h"

namespace skyhoop {

void Data::SaveInt(const std::string& key, int value) {
    engine::Prefs::SetInt(key, value);
    needsSave_ = true;
}
void Data::SaveFloat(const std::string& key, float value) {
    engine::Prefs::SetFloat(key, value);
    needsSave_ = true;
}
void Data::SaveString(const std::string& key, const std::string& value) {
    engine::Prefs::SetString(key, value);
    needsSave_ = true;
}
void Data::SaveBool(const std::string& key, bool value) {
    SaveInt(key, value ? 1 : 0);
}

int Data::LoadInt(const std::string& key, int fallback) {
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key, fallback) : fallback;
}
float Data::LoadFloat(const std::string& key, float fallback) {
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetFloat(key, fallback) : fallback;
}
std::string Data::LoadString(const std::string& key, const std::string& fallback) {
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetString(key, fallback) : fallback;
}
bool Data::LoadBool(const std::string& key, bool fallback) {
    // The fallback counts only when the key is absent: a stored 0 or 2 reads as false even with a
    // fallback of true.
    return engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key, 0) == 1 : fallback;
}
bool Data::HasKey(const std::string& key) {
    return engine::Prefs::HasKey(key);
}

// A fixed key that is saved elsewhere but not listed here survives Reset.
const std::vector<std::string>& Data::OwnKeys() {
    static const std::vector<std::string> keys{
        "Total Hoops Passed",
        "Total Hoops In Endless",
        "Total Swishes",
        "Best Swish Count",
        "Best Non Swish Streak",
        "Highest Rotation Between Hoops",
        "Time Played",
        "Games Played",
        "Challenges Played",
        "Second Chances",
        "Best Score",
        "Last Score",
        "Highest Hoop Streak",
        "Highest Swish Streak",
        "Audio On",
        "Announced Challenges",
        "Mirror Announced",
        Challenge::kDefaultSaveId,
    };
    return keys;
}

// Deletes key by key to spare what others keep in the same store. Only the store changes; counters
// already loaded into Stats stay in memory.
void Data::Reset() {
    for (const std::string& key : OwnKeys()) engine::Prefs::DeleteKey(key);
    for (Challenge* c : Challenge::Enumerate()) engine::Prefs::DeleteKey(c->SaveId());
    // DeleteKey bypasses the Save methods, so the flag must be raised here for the deletions to be
    // committed.
    needsSave_ = true;
}

void Data::OnLateUpdate() {
    if (!needsSave_) return;
    engine::Prefs::CommitFrame();
    needsSave_ = false;
}

}  // namespace skyhoop
