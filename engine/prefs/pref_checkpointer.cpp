#include "engine/prefs/pref_checkpointer.h"

#include <sqlite3.h>

#include <string>

namespace engine {
namespace {

// Long enough to ride out another process's commit.
constexpr int kBusyTimeoutMs = 20;

// Passive: never waits for or blocks a writer.
int CopyLog(sqlite3* db) {
    return sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace

PrefCheckpointer::PrefCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), worker_([this](std::stop_token stop) { Run(stop); }) {}

void PrefCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
}

bool PrefCheckpointer::CopyAndStartOver(sqlite3* db) {
    {
        std::lock_guard copying(copying_);
        int rc = CopyLog(db);
        if (rc != SQLITE_OK) return rc == SQLITE_BUSY;
    }
    std::lock_guard gate(gate_);
    std::lock_guard copying(copying_);
    int rc = CopyLog(db);
    if (rc != SQLITE_OK) return rc == SQLITE_BUSY;
    // With the whole log copied, the next write starts it over: rewriting the schema counter it already
    // holds is that write, and leaves the store as it was.
    std::string version;
    sqlite3_stmt* read = nullptr;
    if (sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &read, nullptr) != SQLITE_OK) return false;
    if (sqlite3_step(read) == SQLITE_ROW) version = std::to_string(sqlite3_column_int(read, 0));
    sqlite3_finalize(read);
    if (version.empty()) return false;
    rc = sqlite3_exec(db, ("BEGIN IMMEDIATE; PRAGMA user_version=" + version + "; COMMIT").c_str(), nullptr,
                      nullptr, nullptr);
    if (rc != SQLITE_OK) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    return rc == SQLITE_OK || rc == SQLITE_BUSY;
}

void PrefCheckpointer::Run(std::stop_token stop) {
    sqlite3* db = nullptr;
    // A connection learns that the file uses a write-ahead log only by reading it; until then a
    // checkpoint does nothing.
    if (sqlite3_open_v2(file_.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX, nullptr) !=
            SQLITE_OK ||
        sqlite3_exec(db, "SELECT count(*) FROM sqlite_master", nullptr, nullptr, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        working_ = false;
        return;
    }
    sqlite3_busy_timeout(db, kBusyTimeoutMs);
    // The same durability as the store's own connection: a commit survives a process crash.
    sqlite3_exec(db, "PRAGMA synchronous=NORMAL", nullptr, nullptr, nullptr);
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return requested_; })) break;
            requested_ = false;
        }
        if (!CopyAndStartOver(db)) {
            working_ = false;
            break;
        }
    }
    sqlite3_close(db);
}

}  // namespace engine
