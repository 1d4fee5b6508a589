#pragma once
// The SQLite file behind a preference store: one table of key and value, written in batches.

#include <filesystem>
#include <memory>
#include <span>
#include <string>

#include "engine/prefs/pref_value.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class PrefCheckpointer;

class PrefDatabase {
public:
    // Opens or creates the file and reads every stored value into `loaded`. A file that cannot be
    // read as a store is renamed to "<file>.corrupt-<timestamp>" (logged) and an empty one is made.
    // Null (logged) when no usable file can be had, e.g. the file is locked, read-only or cannot be
    // opened at all (no permission); `loaded` then holds whatever could still be read, and the file is
    // left as it is.
    static std::unique_ptr<PrefDatabase> Open(const std::filesystem::path& file, PrefMap& loaded);

    ~PrefDatabase();
    PrefDatabase(const PrefDatabase&) = delete;
    PrefDatabase& operator=(const PrefDatabase&) = delete;

    enum class Wait { Yes, No };
    enum class Outcome { Done, Failed, PutOff };
    // Applies a batch in one transaction, in order: all of it or, on failure, none (the reason goes to
    // `error`). `clearFirst` deletes every stored key before the changes. Without waiting, a batch that
    // meets the log being started over is put off, untouched, for a later call.
    Outcome Apply(bool clearFirst, std::span<const PrefChange> changes, Wait wait, std::string& error);

    const std::filesystem::path& File() const { return file_; }

private:
    PrefDatabase(std::filesystem::path file, sqlite3* db);
    bool Prepare(std::string& error);
    bool Run(sqlite3_stmt* statement, std::string& error);
    bool ApplyNow(bool clearFirst, std::span<const PrefChange> changes, std::string& error);
    bool ApplyInTransaction(bool clearFirst, std::span<const PrefChange> changes, std::string& error);
    static int OnLogCommitted(void* self, sqlite3* db, const char* schema, int pages);

    std::filesystem::path file_;
    sqlite3* db_ = nullptr;
    sqlite3_stmt* begin_ = nullptr;
    sqlite3_stmt* commit_ = nullptr;
    sqlite3_stmt* rollback_ = nullptr;
    sqlite3_stmt* upsert_ = nullptr;
    sqlite3_stmt* erase_ = nullptr;
    sqlite3_stmt* clear_ = nullptr;
    std::unique_ptr<PrefCheckpointer> checkpointer_;
};

}  // namespace engine
