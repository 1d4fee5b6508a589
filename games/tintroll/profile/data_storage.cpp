/*
 * Maps each typed read and write onto the string, integer or float calls of the preference store.
 * The argument's type picks the overload, and a key must be read with the type it was written
 * with, since booleans share the integer form and 64-bit integers share the string form.
 */
#include "games/tintroll/profile/data_storage.h"

#include <charconv>

#include "engine/prefs/prefs.h"

namespace tintroll {

std::string DataStorage::GetValue(const std::string& key, const std::string& val) const {
    return engine::Prefs::GetString(key, val);
}
void DataStorage::SetValue(const std::string& key, const std::string& val) {
    engine::Prefs::SetString(key, val);
}

int DataStorage::GetValue(const std::string& key, int val) const {
    return engine::Prefs::GetInt(key, val);
}
void DataStorage::SetValue(const std::string& key, int val) {
    engine::Prefs::SetInt(key, val);
}

float DataStorage::GetValue(const std::string& v1, float v2) const {
    return engine::Prefs::GetFloat(v1, v2);
}
void DataStorage::SetValue(const std::string& key, float val) {
    engine::Prefs::SetFloat(key, val);
}

bool DataStorage::GetValue(const std::string& key, bool val) const {
    // A stored 2 reads as false even when the default is true; the default counts only through the
    // 1 or 0 passed on.
    return engine::Prefs::GetInt(key, val ? 1 : 0) == 1;
}
void DataStorage::SetValue(const std::string& key, bool state) {
    engine::Prefs::SetInt(key, state ? 1 : 0);
}

std::int64_t DataStorage::GetValue(const std::string& v1, std::int64_t v2) const {
    const std::string text = engine::Prefs::GetString(v1);
    std::int64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    // All three checks are needed: "12x" parses as 12 but stops short of the end, a number past 64
    // bits sets ec, and an empty text holds no number.
    return ec == std::errc() && ptr == end && !text.empty() ? value : v2;
}
void DataStorage::SetValue(const std::string& key, std::int64_t val) {
    engine::Prefs::SetString(key, std::to_string(val));
}

void DataStorage::SaveData() {
    engine::Prefs::Save();
}

}  // namespace tintroll
