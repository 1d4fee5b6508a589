#pragma once
// A preference store: typed values by key, read from memory, written to disk once per frame.

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/prefs/pref_value.h"

namespace engine {

class PrefDatabase;

class PrefStore {
public:
    // Keeps everything in memory; same behaviour as a file store, minus the file.
    static std::unique_ptr<PrefStore> InMemory();
    // Opens "prefs.db" in `dataDirectory`, creating the directory when missing. When no file can be
    // used (the error is logged), the store keeps working in memory.
    static std::unique_ptr<PrefStore> OpenFile(const std::filesystem::path& dataDirectory);

    // Commits what is still pending; what cannot be stored is counted in one log line.
    ~PrefStore();
    PrefStore(const PrefStore&) = delete;
    PrefStore& operator=(const PrefStore&) = delete;

    // A missing key, or a key holding another type, reads as `fallback`.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;

    // Setting a key replaces its value whatever type it held.
    void SetInt(std::string_view key, int value);
    // NaN cannot be stored: it is refused with a warning and the key keeps its value.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);

    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // The end-of-frame commit: one transaction for everything changed since the last one; free when
    // nothing changed. A failed commit is logged and its changes are kept for the next one. It never
    // waits: changes that meet the log being started over go with the next frame's.
    void CommitFrame();
    // Commits now; false when the file could not be written.
    bool Save();

    // Every key, type and value, sorted by key (see DumpPrefs).
    std::string Dump() const;
    // The backing file; empty for a store in memory.
    std::filesystem::path File() const;

private:
    struct Entry {
        // Empty once deleted: the key stays until the deletion is committed.
        std::optional<PrefValue> value;
        bool dirty = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const noexcept { return std::hash<std::string_view>{}(key); }
    };
    using Entries = std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>>;

    PrefStore(std::unique_ptr<PrefDatabase> database, PrefMap values);
    // Without waiting, a commit that meets the log being started over is put off to the next frame.
    // Closing: the store's last commit, whose failure loses the changes.
    bool Commit(bool wait, bool closing);
    void Set(std::string_view key, PrefValue value);
    void MarkDirty(Entries::value_type& entry);
    const PrefValue* Find(std::string_view key) const;
    bool HasChanges() const { return clearPending_ || !dirty_.empty(); }

    std::unique_ptr<PrefDatabase> database_;
    Entries entries_;
    // Entries changed since the last commit, each once.
    std::vector<Entries::value_type*> dirty_;
    bool clearPending_ = false;
    bool commitFailing_ = false;
};

}  // namespace engine
