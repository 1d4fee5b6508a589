#include "engine/prefs/pref_checkpointer.h"

#include <sqlite3.h>

namespace engine {

PrefCheckpointer::PrefCheckpointer(std::filesystem::path file)
    : file_(std::move(file)), worker_([this](std::stop_token stop) { Run(stop); }) {}

void PrefCheckpointer::Request() {
    {
        std::lock_guard lock(mutex_);
        requested_ = true;
    }
    wake_.notify_one();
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
    while (true) {
        {
            std::unique_lock lock(mutex_);
            if (!wake_.wait(lock, stop, [this] { return requested_; })) break;
            requested_ = false;
        }
        // Passive: never waits for or blocks the writer; what it cannot copy now is copied next time.
        int rc = sqlite3_wal_checkpoint_v2(db, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
        if (rc != SQLITE_OK && rc != SQLITE_BUSY) {
            working_ = false;
            break;
        }
    }
    sqlite3_close(db);
}

}  // namespace engine
