// A store killed while it writes: a child commits in a loop and is killed at random moments, over and
// over, on one store file. After every kill the file passes SQLite's integrity check, opens without
// being moved aside, and holds every commit the child reported and a whole later one at most.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKills = 200;
// Keys written round-robin, so each commit replaces one and the log keeps growing.
constexpr int kSlots = 16;
// Large enough that a few hundred commits fill the log past the size the worker copies back.
constexpr size_t kSlotBytes = 6000;

std::string SlotValue(int step) {
    std::string value = std::to_string(step) + ":";
    value.resize(kSlotBytes, static_cast<char>('a' + step % 26));
    return value;
}

// Step n writes "step" = n, slot n % 16 and "half" = n / 2 in one commit, and reports n once the commit
// returned. It goes on from what the store holds.
[[noreturn]] void WriteUntilKilled(const fs::path& dir, int report) {
    auto store = PrefStore::OpenFile(dir);
    for (int step = store->GetInt("step", 0) + 1;; ++step) {
        store->SetInt("step", step);
        store->SetString("slot" + std::to_string(step % kSlots), SlotValue(step));
        store->SetFloat("half", static_cast<float>(step) / 2);
        if (!store->Save()) _exit(3);
        if (write(report, &step, sizeof step) != sizeof step) _exit(4);
    }
}

std::string IntegrityCheck(const fs::path& file) {
    sqlite3* db = nullptr;
    std::string result = "cannot open";
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr) == SQLITE_OK) {
        sqlite3_stmt* statement = nullptr;
        if (sqlite3_prepare_v2(db, "PRAGMA integrity_check", -1, &statement, nullptr) == SQLITE_OK &&
            sqlite3_step(statement) == SQLITE_ROW)
            result = reinterpret_cast<const char*>(sqlite3_column_text(statement, 0));
        sqlite3_finalize(statement);
    }
    sqlite3_close(db);
    return result;
}

bool AnythingMovedAside(const fs::path& dir) {
    for (const auto& entry : fs::directory_iterator(dir))
        if (entry.path().filename().string().starts_with("prefs.db.corrupt-")) return true;
    return false;
}

struct Kill {
    int reported = 0;  // the last step the child said was committed
    int status = 0;
};

// Starts a writer and kills it once it has reported `commits` more steps and `delay` has passed.
Kill RunAndKill(const fs::path& dir, int commits, std::chrono::microseconds delay) {
    int pipeEnds[2];
    EXPECT_EQ(pipe(pipeEnds), 0);
    pid_t child = fork();
    if (child == 0) {
        close(pipeEnds[0]);
        WriteUntilKilled(dir, pipeEnds[1]);
    }
    close(pipeEnds[1]);
    Kill kill;
    int step = 0;
    for (int seen = 0; seen < commits && read(pipeEnds[0], &step, sizeof step) == sizeof step; ++seen)
        kill.reported = step;
    std::this_thread::sleep_for(delay);
    ::kill(child, SIGKILL);
    waitpid(child, &kill.status, 0);
    // Reports written before the kill still count: each follows a commit that returned.
    while (read(pipeEnds[0], &step, sizeof step) == sizeof step) kill.reported = step;
    close(pipeEnds[0]);
    return kill;
}

TEST(StoreKillTest, EveryCommitBeforeAKillSurvivesItAndTheFileStaysWhole) {
    testing::TempDir dir;
    const fs::path file = dir.Path() / "prefs.db";
    std::mt19937 random(36);
    int reported = 0;
    for (int round = 1; round <= kKills; ++round) {
        SCOPED_TRACE("kill " + std::to_string(round));
        const int commits = std::uniform_int_distribution<int>(1, 12)(random);
        const std::chrono::microseconds delay{std::uniform_int_distribution<int>(0, 3000)(random)};
        const Kill kill = RunAndKill(dir.Path(), commits, delay);
        ASSERT_TRUE(WIFSIGNALED(kill.status) && WTERMSIG(kill.status) == SIGKILL)
            << "the writer stopped by itself, status " << kill.status;
        ASSERT_GE(kill.reported, reported + commits) << "the writer did not commit as often as asked";
        reported = kill.reported;

        ASSERT_EQ(IntegrityCheck(file), "ok");
        LogCapture log;
        auto store = PrefStore::OpenFile(dir.Path());
        ASSERT_FALSE(AnythingMovedAside(dir.Path()));
        ASSERT_EQ(log.Count(LogLevel::Error), 0u);
        // At most one commit past the last report: the one the kill met before its report.
        const int step = store->GetInt("step");
        ASSERT_TRUE(step == reported || step == reported + 1) << step << " after report " << reported;
        ASSERT_EQ(store->GetFloat("half"), static_cast<float>(step) / 2);
        for (int back = 0; back < kSlots && back < step; ++back)
            ASSERT_EQ(store->GetString("slot" + std::to_string((step - back) % kSlots)), SlotValue(step - back))
                << "slot of step " << step - back;
        reported = step;
    }
}

}  // namespace
}  // namespace engine
