#pragma once
// The player profile's door to the host's preference store: typed reads with a default and writes,
// each straight through to the store (which commits at the end of every frame), and a flush.
// Booleans are the integers 1 and 0; 64-bit integers are decimal text, so no digit is lost.

#include <cstdint>
#include <string>

namespace tintroll {

class DataStorage {
public:
    std::string GetValue(const std::string& key, const std::string& val) const;
    // Without this a literal default would pick the bool reading.
    std::string GetValue(const std::string& key, const char* val) const { return GetValue(key, std::string(val)); }
    void SetValue(const std::string& key, const std::string& val);
    void SetValue(const std::string& key, const char* val) { SetValue(key, std::string(val)); }

    int GetValue(const std::string& key, int val) const;
    void SetValue(const std::string& key, int val);

    float GetValue(const std::string& v1, float v2) const;
    void SetValue(const std::string& key, float val);

    // True only when the stored integer is 1.
    bool GetValue(const std::string& key, bool val) const;
    void SetValue(const std::string& key, bool state);

    // Text that is not a whole 64-bit number reads as the default.
    std::int64_t GetValue(const std::string& v1, std::int64_t v2) const;
    void SetValue(const std::string& key, std::int64_t val);

    // Writes the store to persistent storage now.
    void SaveData();
};

}  // namespace tintroll
