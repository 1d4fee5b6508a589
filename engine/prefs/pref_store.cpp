/*
 * Serves preferences from a hash map filled once at opening and writes changes back in batches.
 * Setters and DeleteKey edit the map at once and queue a pointer to each touched entry, while
 * DeleteAll empties both and leaves a flag. Commit hands flag and queue to the database as one
 * transaction and resets them only on success, so a failed or put-off batch goes out with a later
 * commit. Without a database the same path runs and the queue is simply dropped.
 */
#include "engine/prefs/pref_store.h"

#include <cmath>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/pref_database.h"
#include "engine/prefs/pref_dump.h"

namespace engine {

std::unique_ptr<PrefStore> PrefStore::InMemory() {
    return std::unique_ptr<PrefStore>(new PrefStore(nullptr, {}));
}

std::unique_ptr<PrefStore> PrefStore::OpenFile(const std::filesystem::path& dataDirectory) {
    if (dataDirectory.empty()) {
        Log::Error("prefs: no data directory; preferences stay in memory");
        return InMemory();
    }
    std::error_code ec;
    std::filesystem::create_directories(dataDirectory, ec);
    if (ec) {
        Log::Error("prefs: cannot create data directory " + dataDirectory.string() + " (" + ec.message() +
                   "); preferences stay in memory");
        return InMemory();
    }
    PrefMap loaded;
    // A null database still gives a working store: whatever was read into `loaded` is served from
    // memory.
    auto database = PrefDatabase::Open(dataDirectory / "prefs.db", loaded);
    return std::unique_ptr<PrefStore>(new PrefStore(std::move(database), std::move(loaded)));
}

PrefStore::PrefStore(std::unique_ptr<PrefDatabase> database, PrefMap values)
    : database_(std::move(database)) {
    entries_.reserve(values.size());
    // Loaded entries start clean, so opening a store writes nothing back.
    for (auto& [key, value] : values) entries_.emplace(key, Entry{std::move(value), false});
}

PrefStore::~PrefStore() {
    Commit(true, true);
}

const PrefValue* PrefStore::Find(std::string_view key) const {
    auto it = entries_.find(key);
    return it == entries_.end() || !it->second.value ? nullptr : &*it->second.value;
}

int PrefStore::GetInt(std::string_view key, int fallback) const {
    const PrefValue* value = Find(key);
    const int* i = value ? std::get_if<int>(value) : nullptr;
    return i ? *i : fallback;
}

float PrefStore::GetFloat(std::string_view key, float fallback) const {
    const PrefValue* value = Find(key);
    const float* f = value ? std::get_if<float>(value) : nullptr;
    return f ? *f : fallback;
}

std::string PrefStore::GetString(std::string_view key, std::string_view fallback) const {
    const PrefValue* value = Find(key);
    const std::string* s = value ? std::get_if<std::string>(value) : nullptr;
    return s ? *s : std::string(fallback);
}

// The flag keeps an entry in the queue once however often it changes: setting 1, then 2, then
// deleting leaves one pending deletion. The stored pointer survives rehashing because
// unordered_map nodes do not move; only erasing the entry would leave it dangling.
void PrefStore::MarkDirty(Entries::value_type& entry) {
    if (entry.second.dirty) return;
    entry.second.dirty = true;
    dirty_.push_back(&entry);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
    auto it = entries_.find(key);
    if (it == entries_.end()) it = entries_.emplace(std::string(key), Entry{}).first;
    it->second.value = std::move(value);
    MarkDirty(*it);
}

void PrefStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PrefStore::SetFloat(std::string_view key, float value) {
    // SQLite turns NaN into NULL, so it could never be read back.
    if (std::isnan(value)) {
        Log::Warning("prefs: refusing to store NaN under key '" + std::string(key) + "'");
        return;
    }
    Set(key, value);
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PrefStore::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

void PrefStore::DeleteKey(std::string_view key) {
    auto it = entries_.find(key);
    if (it == entries_.end() || !it->second.value) return;
    // Resetting instead of erasing keeps the key for Commit to delete and any pointer already in
    // dirty_ valid.
    it->second.value.reset();
    MarkDirty(*it);
}

void PrefStore::DeleteAll() {
    // Both are cleared together because the queue points into the map. Later writes queue up anew
    // and are applied after the clear, so DeleteAll followed by one SetInt leaves just that key.
    entries_.clear();
    dirty_.clear();
    clearPending_ = true;
}

void PrefStore::CommitFrame() {
    if (HasChanges()) Commit(false, false);
}

bool PrefStore::Save() {
    return Commit(true, false);
}

bool PrefStore::Commit(bool wait, bool closing) {
    if (!HasChanges()) return true;
    if (database_) {
        std::vector<PrefChange> changes;
        changes.reserve(dirty_.size());
        // The changes point into the map rather than copy from it, so entries_ must not be
        // modified until Apply returns. Each carries the entry's present value, not its history.
        for (const auto* entry : dirty_)
            changes.push_back({&entry->first, entry->second.value ? &*entry->second.value : nullptr});
        std::string error;
        PrefDatabase::Outcome outcome = database_->Apply(
            clearPending_, changes, wait ? PrefDatabase::Wait::Yes : PrefDatabase::Wait::No, error);
        // Neither success nor failure: the queue, the clear flag and the failure streak stay as
        // they are.
        if (outcome == PrefDatabase::Outcome::PutOff) return false;
        if (outcome == PrefDatabase::Outcome::Failed) {
            // A pending clear counts as one change: DeleteAll followed by three new keys reports
            // 4.
            if (closing) {
                // The last chance: what is still pending is lost, so say how much.
                Log::Error("prefs: " + std::to_string(dirty_.size() + (clearPending_ ? 1 : 0)) +
                           " changes could not be stored in " + database_->File().string() + " (" + error +
                           ") and are lost");
                return false;
            }
            // Once per failure streak: a broken disk would otherwise log every frame.
            if (!commitFailing_)
                Log::Error("prefs: cannot write " + database_->File().string() + " (" + error +
                           "); changes kept in memory and retried");
            commitFailing_ = true;
            return false;
        }
        if (commitFailing_) Log::Info("prefs: writing " + database_->File().string() + " again");
        commitFailing_ = false;
    }
    // Reached after a successful write, or directly without a database. The flags must be reset,
    // or MarkDirty would ignore the next change to these keys.
    for (auto* entry : dirty_) {
        entry->second.dirty = false;
        if (!entry->second.value) entries_.erase(entry->first);
    }
    dirty_.clear();
    clearPending_ = false;
    return true;
}

std::string PrefStore::Dump() const {
    PrefMap live;
    // Deleted keys still awaiting a commit are left out, while uncommitted writes are included.
    for (const auto& [key, entry] : entries_)
        if (entry.value) live.emplace(key, *entry.value);
    return DumpPrefs(live);
}

std::filesystem::path PrefStore::File() const {
    return database_ ? database_->File() : std::filesystem::path();
}

}  // namespace engine
