#include "engine/prefs/pref_database.h"

#include <sqlite3.h>

#include <climits>
#include <cstring>
#include <ctime>
#include <mutex>
#include <system_error>

#include "engine/core/log.h"
#include "engine/prefs/pref_checkpointer.h"

namespace engine {
namespace {

// Long enough to ride out another process's commit, short enough not to stall a frame for long.
constexpr int kBusyTimeoutMs = 20;
// Log sizes, in pages. Past the first the worker copies the log back into the file and starts it over.
// Past the second the commit does the copy itself, whatever it costs, so that the log stays bounded
// however far behind the worker is scheduled.
constexpr int kCheckpointPages = 1000;
constexpr int kForcedCheckpointPages = 4000;
// What the log shrinks back to when it starts over after a burst of writes.
constexpr const char* kLogSizeLimit = "PRAGMA journal_size_limit=4194304";

enum class Failure { None, UnusableFile, Unavailable };

struct Attempt {
    sqlite3* db = nullptr;
    Failure failure = Failure::None;
    std::string reason;
};

// Busy, locked, full or read-only say nothing against the file itself, so it must not be moved.
bool MeansUnusableFile(int code) {
    switch (code & 0xff) {
        case SQLITE_BUSY:
        case SQLITE_LOCKED:
        case SQLITE_NOMEM:
        case SQLITE_FULL:
        case SQLITE_READONLY:
        case SQLITE_PERM:
        case SQLITE_INTERRUPT:
            return false;
        default:
            return true;
    }
}

Attempt Fail(sqlite3* db, Failure failure, std::string reason) {
    sqlite3_close(db);
    return {nullptr, failure, std::move(reason)};
}

Attempt FailWithCode(sqlite3* db, int code, const char* step) {
    std::string reason = std::string(step) + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code));
    return Fail(db, MeansUnusableFile(code) ? Failure::UnusableFile : Failure::Unavailable,
                std::move(reason));
}

// Runs a statement that yields one text row (a pragma) and returns its result code.
int QueryText(sqlite3* db, const char* sql, std::string& text) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, sql, -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    rc = sqlite3_step(statement);
    if (rc == SQLITE_ROW) {
        const unsigned char* value = sqlite3_column_text(statement, 0);
        text = value ? reinterpret_cast<const char*>(value) : "";
        rc = SQLITE_OK;
    } else if (rc == SQLITE_DONE) {
        rc = SQLITE_OK;
    }
    sqlite3_finalize(statement);
    return rc;
}

std::string ColumnText(sqlite3_stmt* statement, int column) {
    const unsigned char* text = sqlite3_column_text(statement, column);
    if (!text) return {};
    return std::string(reinterpret_cast<const char*>(text), sqlite3_column_bytes(statement, column));
}

// Rows another writer left with a type we do not store are skipped: they read as absent.
int LoadAll(sqlite3* db, PrefMap& loaded, const std::filesystem::path& file) {
    sqlite3_stmt* statement = nullptr;
    int rc = sqlite3_prepare_v2(db, "SELECT key, value FROM prefs", -1, &statement, nullptr);
    if (rc != SQLITE_OK) return rc;
    while ((rc = sqlite3_step(statement)) == SQLITE_ROW) {
        std::string key = ColumnText(statement, 0);
        switch (sqlite3_column_type(statement, 1)) {
            case SQLITE_INTEGER: {
                sqlite3_int64 value = sqlite3_column_int64(statement, 1);
                if (value < INT_MIN || value > INT_MAX) {
                    Log::Warning("prefs: skipping out-of-range integer under key '" + key + "' in " +
                                 file.string());
                    break;
                }
                loaded.insert_or_assign(std::move(key), PrefValue(static_cast<int>(value)));
                break;
            }
            case SQLITE_FLOAT:
                loaded.insert_or_assign(std::move(key),
                                        PrefValue(static_cast<float>(sqlite3_column_double(statement, 1))));
                break;
            case SQLITE_TEXT:
                loaded.insert_or_assign(std::move(key), PrefValue(ColumnText(statement, 1)));
                break;
            default:
                Log::Warning("prefs: skipping value of unknown type under key '" + key + "' in " +
                             file.string());
        }
    }
    sqlite3_finalize(statement);
    return rc == SQLITE_DONE ? SQLITE_OK : rc;
}

Attempt TryOpen(const std::filesystem::path& file, PrefMap& loaded) {
    loaded.clear();
    sqlite3* db = nullptr;
    int rc = sqlite3_open_v2(file.c_str(), &db,
                             SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOMUTEX, nullptr);
    if (rc != SQLITE_OK) {
        std::error_code ec;
        // Nothing there to move aside: the directory itself is the problem.
        if (!std::filesystem::exists(std::filesystem::symlink_status(file, ec)))
            return Fail(db, Failure::Unavailable, std::string("open: ") + sqlite3_errstr(rc));
        // A file that cannot be opened (no permission, a link that leads nowhere) may still hold the
        // player's progress; only a directory in its place is surely not a store.
        if (!std::filesystem::is_directory(file, ec)) {
            const int osError = db ? sqlite3_system_errno(db) : 0;
            return Fail(db, Failure::Unavailable,
                        std::string("open: ") + sqlite3_errstr(rc) +
                            (osError ? std::string(" (") + std::strerror(osError) + ")" : std::string()));
        }
        return FailWithCode(db, rc, "open");
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);

    // Everything up to the load only reads, so a file that proves not to be ours is moved aside untouched.
    std::string text;
    if ((rc = QueryText(db, "PRAGMA quick_check", text)) != SQLITE_OK) return FailWithCode(db, rc, "check");
    if (text != "ok") return Fail(db, Failure::UnusableFile, "check: " + text);
    rc = QueryText(db, "SELECT count(*) FROM sqlite_master WHERE type = 'table' AND name = 'prefs'", text);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "schema");
    if (text != "0" && (rc = LoadAll(db, loaded, file)) != SQLITE_OK) {
        loaded.clear();
        return FailWithCode(db, rc, "read");
    }
    if (sqlite3_db_readonly(db, "main") == 1) return Fail(db, Failure::Unavailable, "the file is read-only");

    if ((rc = QueryText(db, "PRAGMA journal_mode=WAL", text)) != SQLITE_OK)
        return FailWithCode(db, rc, "journal mode");
    if (text != "wal")
        Log::Warning("prefs: write-ahead log unavailable for " + file.string() + ", using " + text);
    // With the write-ahead log this still survives a process crash; only power loss can drop a commit.
    if ((rc = sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr)) != SQLITE_OK)
        return FailWithCode(db, rc, "synchronous mode");
    if ((rc = sqlite3_exec(db, kLogSizeLimit, nullptr, nullptr, nullptr)) != SQLITE_OK)
        return FailWithCode(db, rc, "log size limit");
    rc = sqlite3_exec(db,
                      "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID",
                      nullptr, nullptr, nullptr);
    if (rc != SQLITE_OK) return FailWithCode(db, rc, "create table");
    return {db, Failure::None, {}};
}

std::string UtcTimestamp() {
    std::time_t now = std::time(nullptr);
    std::tm parts{};
    gmtime_r(&now, &parts);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &parts);
    return text;
}

std::filesystem::path WithSuffix(const std::filesystem::path& file, const std::string& suffix) {
    std::filesystem::path result = file;
    result += suffix;
    return result;
}

// Renames rather than deletes, so whatever the file still holds can be recovered by hand.
bool MoveAside(const std::filesystem::path& file, std::filesystem::path& target, std::string& error) {
    std::error_code ec;
    std::string suffix = ".corrupt-" + UtcTimestamp();
    target = WithSuffix(file, suffix);
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(target, ec)); ++n)
        target = WithSuffix(file, suffix + "-" + std::to_string(n));
    std::filesystem::rename(file, target, ec);
    if (ec) {
        error = ec.message();
        return false;
    }
    // A stale log beside a replaced file must not be replayed into the fresh one.
    auto wal = WithSuffix(file, "-wal");
    if (std::filesystem::exists(std::filesystem::symlink_status(wal, ec)))
        std::filesystem::rename(wal, WithSuffix(target, "-wal"), ec);
    std::filesystem::remove(WithSuffix(file, "-shm"), ec);
    return true;
}

}  // namespace

std::unique_ptr<PrefDatabase> PrefDatabase::Open(const std::filesystem::path& file, PrefMap& loaded) {
    Attempt attempt = TryOpen(file, loaded);
    if (attempt.failure == Failure::UnusableFile) {
        std::filesystem::path target;
        std::string error;
        if (!MoveAside(file, target, error)) {
            Log::Error("prefs: store file " + file.string() + " is unreadable or corrupt (" + attempt.reason +
                       ") and cannot be moved aside (" + error + "); preferences stay in memory");
            return nullptr;
        }
        Log::Error("prefs: store file " + file.string() + " is unreadable or corrupt (" + attempt.reason +
                   "); moved to " + target.string() + ", starting a fresh store");
        attempt = TryOpen(file, loaded);
    }
    if (attempt.failure != Failure::None) {
        Log::Error("prefs: cannot use store file " + file.string() + " (" + attempt.reason +
                   "); preferences stay in memory");
        return nullptr;
    }
    std::unique_ptr<PrefDatabase> database(new PrefDatabase(file, attempt.db));
    std::string error;
    if (!database->Prepare(error)) {
        Log::Error("prefs: cannot use store file " + file.string() + " (" + error +
                   "); preferences stay in memory");
        return nullptr;
    }
    database->checkpointer_ = std::make_unique<PrefCheckpointer>(file);
    sqlite3_wal_hook(database->db_, &PrefDatabase::OnLogCommitted, database.get());
    return database;
}

PrefDatabase::PrefDatabase(std::filesystem::path file, sqlite3* db) : file_(std::move(file)), db_(db) {}

// Takes the place of SQLite's own checkpoint after a commit, which would copy the whole log inside the
// frame.
int PrefDatabase::OnLogCommitted(void* self, sqlite3* db, const char*, int pages) {
    if (pages < kCheckpointPages) return SQLITE_OK;
    PrefCheckpointer* checkpointer = static_cast<PrefDatabase*>(self)->checkpointer_.get();
    if (checkpointer && checkpointer->Working() && pages < kForcedCheckpointPages) {
        checkpointer->Request();
        return SQLITE_OK;
    }
    // With the worker held, nothing else in the process copies the log and no reader keeps an old
    // snapshot: this copies all of it, and the next commit starts it over.
    std::unique_lock<std::mutex> held;
    if (checkpointer) held = checkpointer->HoldCopies();
    sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
    return SQLITE_OK;
}

PrefDatabase::~PrefDatabase() {
    checkpointer_.reset();
    for (sqlite3_stmt* statement : {begin_, commit_, rollback_, upsert_, erase_, clear_})
        sqlite3_finalize(statement);
    sqlite3_close(db_);
}

bool PrefDatabase::Prepare(std::string& error) {
    struct Entry {
        sqlite3_stmt** statement;
        const char* sql;
    };
    const Entry entries[] = {
        // Immediate: take the write lock up front, so a busy file fails here and not halfway through.
        {&begin_, "BEGIN IMMEDIATE"},
        {&commit_, "COMMIT"},
        {&rollback_, "ROLLBACK"},
        {&upsert_, "INSERT INTO prefs(key, value) VALUES(?1, ?2) ON CONFLICT(key) DO UPDATE SET value = ?2"},
        {&erase_, "DELETE FROM prefs WHERE key = ?1"},
        {&clear_, "DELETE FROM prefs"},
    };
    for (const Entry& entry : entries) {
        if (sqlite3_prepare_v3(db_, entry.sql, -1, SQLITE_PREPARE_PERSISTENT, entry.statement, nullptr) !=
            SQLITE_OK) {
            error = sqlite3_errmsg(db_);
            return false;
        }
    }
    return true;
}

bool PrefDatabase::Run(sqlite3_stmt* statement, std::string& error) {
    int rc = sqlite3_step(statement);
    if (rc != SQLITE_DONE) error = sqlite3_errmsg(db_);
    sqlite3_reset(statement);
    return rc == SQLITE_DONE;
}

bool PrefDatabase::ApplyInTransaction(bool clearFirst, std::span<const PrefChange> changes,
                                      std::string& error) {
    if (clearFirst && !Run(clear_, error)) return false;
    for (const PrefChange& change : changes) {
        sqlite3_stmt* statement = change.value ? upsert_ : erase_;
        const std::string& key = *change.key;
        sqlite3_bind_text(statement, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
        if (change.value) {
            if (const int* i = std::get_if<int>(change.value)) {
                sqlite3_bind_int(statement, 2, *i);
            } else if (const float* f = std::get_if<float>(change.value)) {
                sqlite3_bind_double(statement, 2, *f);
            } else {
                const std::string& s = std::get<std::string>(*change.value);
                sqlite3_bind_text(statement, 2, s.data(), static_cast<int>(s.size()), SQLITE_STATIC);
            }
        }
        if (!Run(statement, error)) return false;
    }
    return true;
}

PrefDatabase::Outcome PrefDatabase::Apply(bool clearFirst, std::span<const PrefChange> changes, Wait wait,
                                          std::string& error) {
    // The worker closes the gate for the few milliseconds it takes to start the log over.
    std::unique_lock<std::mutex> gate;
    if (checkpointer_) {
        gate = wait == Wait::Yes ? checkpointer_->PassGate() : checkpointer_->TryPassGate();
        if (!gate.owns_lock()) return Outcome::PutOff;
    }
    return ApplyNow(clearFirst, changes, error) ? Outcome::Done : Outcome::Failed;
}

bool PrefDatabase::ApplyNow(bool clearFirst, std::span<const PrefChange> changes, std::string& error) {
    if (!Run(begin_, error)) return false;
    if (ApplyInTransaction(clearFirst, changes, error) && Run(commit_, error)) return true;
    if (!sqlite3_get_autocommit(db_)) {
        std::string ignored;
        Run(rollback_, ignored);
    }
    return false;
}

}  // namespace engine
