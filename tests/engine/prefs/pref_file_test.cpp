// What only a store on disk does: batching, crashes, broken files and directories.

#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <thread>
#include <vector>

#include "engine/core/log.h"
#include "engine/prefs/pref_store.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A file that cannot be opened reads as an empty string.
std::string ReadBytes(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteBytes(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the function returns.
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

std::vector<fs::path> MovedAside(const fs::path& dir) {
    std::vector<fs::path> found;
    for (const auto& entry : fs::directory_iterator(dir)) {
        std::string name = entry.path().filename().string();
        // A moved store may bring its "-wal" companion along; leaving that out makes one moved
        // store count as one entry.
        if (name.starts_with("prefs.db.corrupt-") && !name.ends_with("-wal")) found.push_back(entry.path());
    }
    return found;
}

// A second connection to the store file, for holding its lock or writing rows the store did not.
class RawConnection {
public:
    explicit RawConnection(const fs::path& file) { EXPECT_EQ(sqlite3_open(file.c_str(), &db_), SQLITE_OK); }
    ~RawConnection() { sqlite3_close(db_); }
    // A failed assertion here returns from Exec() only; the calling test is marked failed but runs
    // on.
    void Exec(const char* sql) {
        ASSERT_EQ(sqlite3_exec(db_, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sql;
    }

private:
    sqlite3* db_ = nullptr;
};

class PrefFileTest : public ::testing::Test {
protected:
    fs::path StoreFile() const { return dir_.Path() / "prefs.db"; }

    // Outlives the stores and connections, which are locals of the test bodies and so close before
    // the directory goes.
    testing::TempDir dir_;
};

TEST_F(PrefFileTest, CreatesAMissingDataDirectory) {
    fs::path nested = dir_.Path() / "a" / "b";
    LogCapture log;
    auto store = PrefStore::OpenFile(nested);
    EXPECT_EQ(store->File(), nested / "prefs.db");
    EXPECT_TRUE(fs::is_regular_file(nested / "prefs.db"));
    EXPECT_TRUE(log.Entries().empty());
}

TEST_F(PrefFileTest, WritesReachTheFileOnlyAtTheEndOfTheFrame) {
    auto writer = PrefStore::OpenFile(dir_.Path());
    writer->SetInt("score", 10);
    // A second store sees only what was committed. It is a temporary, so its connection is closed
    // again before the next statement.
    EXPECT_FALSE(PrefStore::OpenFile(dir_.Path())->HasKey("score"));
    writer->CommitFrame();
    EXPECT_EQ(PrefStore::OpenFile(dir_.Path())->GetInt("score"), 10);
}

TEST_F(PrefFileTest, AFailedCommitKeepsItsChangesAndRetries) {
    auto store = PrefStore::OpenFile(dir_.Path());
    auto locker = std::make_unique<RawConnection>(StoreFile());
    // IMMEDIATE takes the write lock right away instead of at the first write, so the store's
    // commits fail from here on.
    locker->Exec("BEGIN IMMEDIATE");
    LogCapture log;

    store->CommitFrame();  // nothing changed, so the lock is never met
    EXPECT_TRUE(log.Entries().empty());

    store->SetInt("score", 10);
    store->CommitFrame();
    store->CommitFrame();
    EXPECT_FALSE(store->Save());
    // Two frame commits and one Save() have failed by now, but a streak of failures logs a single
    // error.
    EXPECT_EQ(log.Count(LogLevel::Error), 1u);
    EXPECT_EQ(store->GetInt("score"), 10);

    // Closing the connection rolls its open transaction back, which releases the lock.
    locker.reset();
    EXPECT_TRUE(store->Save());
    EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));
    EXPECT_EQ(PrefStore::OpenFile(dir_.Path())->GetInt("score"), 10);
}

TEST_F(PrefFileTest, ChangesAStoreCannotWriteBeforeItClosesAreCountedInOneLine) {
    auto store = PrefStore::OpenFile(dir_.Path());
    auto locker = std::make_unique<RawConnection>(StoreFile());
    locker->Exec("BEGIN IMMEDIATE");
    LogCapture log;
    store->SetInt("score", 10);
    store->SetString("name", "ada");
    store->CommitFrame();
    // Replaces the pending write of "name", so four calls leave three changed keys (score, name,
    // level), the 3 expected in the closing message.
    store->DeleteKey("name");
    store->SetInt("level", 3);
    store.reset();
    EXPECT_EQ(log.Count(LogLevel::Error), 2u) << "the first failure and the loss at closing";
    EXPECT_TRUE(log.Contains(LogLevel::Error, "3 changes could not be stored"));
}

TEST_F(PrefFileTest, ACrashBetweenCommitsKeepsExactlyTheCommittedValues) {
    // The crash happens in a child process, so the parent survives to inspect the file it leaves
    // behind.
    pid_t child = fork();
    ASSERT_NE(child, -1);
    if (child == 0) {
        auto store = PrefStore::OpenFile(dir_.Path());
        store->SetInt("best", 1);
        store->SetString("name", "ada");
        store->CommitFrame();
        store->SetFloat("volume", 0.5f);
        store->SetInt("best", 2);
        store->CommitFrame();
        store->SetInt("best", 3);
        store->SetInt("unsaved", 4);
        store->DeleteKey("name");
        // SIGKILL cannot be caught: no destructor or exit handler runs that could still write the
        // pending changes. The _exit() is reached only if the signal could not be raised, and then
        // WIFSIGNALED fails in the parent.
        raise(SIGKILL);
        _exit(1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));
    EXPECT_EQ(WTERMSIG(status), SIGKILL);

    LogCapture log;
    auto store = PrefStore::OpenFile(dir_.Path());
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_FALSE(store->File().empty());
    // The second commit stored 2; the later 3 was never committed. The deletion of "name" was lost
    // the same way, so "ada" is still there.
    EXPECT_EQ(store->GetInt("best"), 2);
    EXPECT_EQ(store->GetString("name"), "ada");
    EXPECT_EQ(store->GetFloat("volume"), 0.5f);
    EXPECT_FALSE(store->HasKey("unsaved"));
}

TEST_F(PrefFileTest, TheLogIsCopiedIntoTheFileWhileTheStoreIsOpen) {
    auto store = PrefStore::OpenFile(dir_.Path());
    const std::string big(4000, 'x');
    // Well past the log size that triggers a copy: 1,500 rows of a page each.
    for (int frame = 0; frame < 15; ++frame) {
        for (int i = 0; i < 100; ++i) store->SetString("k" + std::to_string(frame * 100 + i), big);
        store->CommitFrame();
    }
    // The values alone come to 1,500 * 4,000 = 6,000,000 bytes, so the main file passes this mark
    // only once a large part of the log has been copied into it. The store stays open meanwhile,
    // so the copy cannot be the work of closing it.
    auto copied = [&] { return fs::file_size(StoreFile()) > 4'000'000; };
    // The copy runs alongside the test, so the size is polled for up to 500 * 10 ms = 5 seconds,
    // stopping as soon as it is reached.
    for (int wait = 0; wait < 500 && !copied(); ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_TRUE(copied()) << fs::file_size(StoreFile());
}

// Commits with no pause between them leave the worker no chance to catch up; the log must still
// start over instead of growing with every commit.
TEST_F(PrefFileTest, TheLogStaysBoundedUnderBackToBackCommits) {
    auto store = PrefStore::OpenFile(dir_.Path());
    const std::string big(4000, 'x');
    uintmax_t largest = 0;
    for (int frame = 0; frame < 80; ++frame) {  // about 10,000 pages of log in all
        // The same 100 keys are rewritten with a new suffix every frame, so each commit has real
        // changes while the database itself stays small; only the log could grow.
        for (int i = 0; i < 100; ++i) store->SetString("k" + std::to_string(i), big + std::to_string(frame));
        store->CommitFrame();
        // Measured after every commit to catch the peak, not just the size at the end.
        largest = std::max(largest, fs::file_size(dir_.Path() / "prefs.db-wal"));
    }
    // The values written total over 80 * 100 * 4,000 = 32,000,000 bytes, so a log that never
    // started over would exceed this limit.
    EXPECT_LT(largest, 20'000'000u);
    EXPECT_EQ(store->GetString("k0"), big + "79");
}

// One way to spoil a store: make() receives the path where the store file belongs, with nothing
// there yet, and name becomes the suffix of the test's name.
struct BrokenFile {
    const char* name;
    void (*make)(const fs::path& file);
};

void Garbage(const fs::path& file) {
    std::string bytes(4096, '\0');
    // A fixed formula rather than random bytes, so every run sees the same file. The first byte is
    // (0 * 131 + 7) % 251 = 7, which already differs from the 'S' that starts an SQLite file.
    for (size_t i = 0; i < bytes.size(); ++i) bytes[i] = static_cast<char>((i * 131 + 7) % 251);
    WriteBytes(file, bytes);
}

void HeaderThenGarbage(const fs::path& file) {
    // The explicit lengths here and below keep the zero bytes, at which a plain C string would
    // end. With a valid signature in place, the damage shows only beyond the first 16 bytes.
    std::string bytes("SQLite format 3\0", 16);
    bytes += std::string("\x10\x00\x01\x01\x00\x40\x20\x20", 8);
    bytes.resize(8192, '\xA5');
    WriteBytes(file, bytes);
}

void Truncated(const fs::path& file) {
    {
        // The inner scope closes the store, which writes its pending changes, before the file is
        // cut in half; OpenFile() takes the directory, hence parent_path().
        auto store = PrefStore::OpenFile(file.parent_path());
        for (int i = 0; i < 3000; ++i) store->SetString("key" + std::to_string(i), std::string(40, 'v'));
    }
    fs::resize_file(file, fs::file_size(file) / 2);
}

void ForeignTable(const fs::path& file) {
    // A sound SQLite database whose prefs table has other columns than the store's. The temporary
    // connection closes at the end of the statement.
    RawConnection(file).Exec("CREATE TABLE prefs(a, b, c)");
}

void DirectoryInItsPlace(const fs::path& file) {
    fs::create_directory(file);
}

class BrokenFileTest : public PrefFileTest, public ::testing::WithParamInterface<BrokenFile> {};

TEST_P(BrokenFileTest, IsMovedAsideWithAnErrorAndAFreshStoreWorks) {
    GetParam().make(StoreFile());
    // Recorded before the store is opened, since opening moves the entry away. A directory has no
    // bytes to compare.
    bool wasFile = fs::is_regular_file(StoreFile());
    std::string original = wasFile ? ReadBytes(StoreFile()) : "";
    {
        LogCapture log;
        auto store = PrefStore::OpenFile(dir_.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "corrupt"));
        EXPECT_EQ(store->File(), StoreFile());
        EXPECT_EQ(store->Dump(), "");
        store->SetInt("after", 7);
        EXPECT_TRUE(store->Save());
    }
    auto moved = MovedAside(dir_.Path());
    ASSERT_EQ(moved.size(), 1u);
    if (wasFile) {
        // Compared inside EXPECT_TRUE so that a failure does not print kilobytes of binary data.
        EXPECT_TRUE(ReadBytes(moved[0]) == original) << "the moved file was altered";
    }

    LogCapture log;
    auto store = PrefStore::OpenFile(dir_.Path());
    // The replacement is an ordinary store: opening it a second time logs nothing and finds the
    // value saved above.
    EXPECT_TRUE(log.Entries().empty());
    EXPECT_EQ(store->GetInt("after"), 7);
}

INSTANTIATE_TEST_SUITE_P(Files, BrokenFileTest,
                         ::testing::Values(BrokenFile{"Garbage", Garbage},
                                           BrokenFile{"HeaderThenGarbage", HeaderThenGarbage},
                                           BrokenFile{"Truncated", Truncated},
                                           BrokenFile{"ForeignTable", ForeignTable},
                                           BrokenFile{"DirectoryInItsPlace", DirectoryInItsPlace}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PrefFileTest, FilesMovedAsideInTheSameSecondGetDistinctNames) {
    Garbage(StoreFile());
    // The temporary store closes at once and leaves a fresh file, which Garbage() then overwrites.
    // Both moves normally fall within one second, so a name made from the time alone would
    // collide.
    PrefStore::OpenFile(dir_.Path());
    Garbage(StoreFile());
    PrefStore::OpenFile(dir_.Path());
    EXPECT_EQ(MovedAside(dir_.Path()).size(), 2u);
}

// Busy is not broken: a file another process holds must not be moved aside.
TEST_F(PrefFileTest, AFileLockedByAnotherProcessIsLeftAlone) {
    // No Save() is needed: the temporary store writes its change as it closes.
    PrefStore::OpenFile(dir_.Path())->SetInt("best", 1);
    auto locker = std::make_unique<RawConnection>(StoreFile());
    // With a write-ahead log, BEGIN EXCLUSIVE alone would still let others read. Exclusive locking
    // mode, set before the transaction starts, keeps them out altogether.
    locker->Exec("PRAGMA locking_mode=EXCLUSIVE");
    locker->Exec("BEGIN EXCLUSIVE");
    {
        LogCapture log;
        auto store = PrefStore::OpenFile(dir_.Path());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "in memory"));
        EXPECT_FALSE(log.Contains("corrupt"));
        EXPECT_TRUE(store->File().empty());
        store->SetInt("best", 2);
        EXPECT_TRUE(store->Save());
    }
    locker.reset();
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
    // The 2 went to the memory store only, so the file still holds 1.
    EXPECT_EQ(PrefStore::OpenFile(dir_.Path())->GetInt("best"), 1);
}

// A store that cannot be opened at all may still hold the player's progress: it stays where it is,
// untouched, and the run keeps its preferences in memory.
TEST_F(PrefFileTest, AFileThatCannotBeOpenedIsLeftAloneAndPreferencesStayInMemory) {
    PrefStore::OpenFile(dir_.Path())->SetInt("best", 7);
    const std::string original = ReadBytes(StoreFile());
    fs::permissions(StoreFile(), fs::perms::none);
    // The directory stays writable to everyone, so the child could rename the file; that it stays
    // in place is then the store's decision and not a lack of permission.
    fs::permissions(dir_.Path(), fs::perms::all);
    pid_t child = fork();
    ASSERT_NE(child, -1);
    // Test failures recorded in the child would not reach the parent, so the result travels in the
    // exit code: 0 when all checks hold, 1 when one does not, 2 when root could not switch user.
    if (child == 0) {
        // Root opens any file: the run is made by a user the mode applies to.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        LogCapture log;
        auto store = PrefStore::OpenFile(dir_.Path());
        bool ok = store->File().empty() && log.Contains(LogLevel::Error, "in memory") && !log.Contains("corrupt");
        store->SetInt("best", 9);
        ok = ok && store->Save() && store->GetInt("best") == 9;
        _exit(ok ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0);
    // Needed before the checks below, which read the file as the original user.
    fs::permissions(StoreFile(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_TRUE(MovedAside(dir_.Path()).empty());
    EXPECT_EQ(ReadBytes(StoreFile()), original);
    EXPECT_EQ(PrefStore::OpenFile(dir_.Path())->GetInt("best"), 7);
}

TEST_F(PrefFileTest, RowsOfTypesTheStoreDoesNotWriteAreSkipped) {
    PrefStore::OpenFile(dir_.Path())->SetInt("good", 1);
    // Written past the store: a blob, a NULL, and 1099511627776 (2^40), which does not fit an int.
    // Each row costs one warning, hence 3.
    RawConnection(StoreFile())
        .Exec("INSERT INTO prefs VALUES('blob', x'00ff'), ('null', NULL), ('huge', 1099511627776)");
    LogCapture log;
    auto store = PrefStore::OpenFile(dir_.Path());
    EXPECT_EQ(log.Count(LogLevel::Warning), 3u);
    EXPECT_EQ(log.Count(LogLevel::Error), 0u);
    EXPECT_EQ(store->GetInt("good"), 1);
    EXPECT_FALSE(store->HasKey("blob"));
    EXPECT_FALSE(store->HasKey("null"));
    // The fallback of -1 matters: 2^40 cut down to 32 bits is 0, which the default fallback could
    // not be told apart from.
    EXPECT_EQ(store->GetInt("huge", -1), -1);
}

TEST_F(PrefFileTest, ADataDirectoryThatCannotBeMadeFallsBackToMemory) {
    // A regular file as parent makes creating the directory fail even for root, which permissions
    // would not.
    WriteBytes(dir_.Path() / "blocker", "a file, not a directory");
    LogCapture log;
    auto store = PrefStore::OpenFile(dir_.Path() / "blocker" / "data");
    EXPECT_TRUE(log.Contains(LogLevel::Error, "data directory"));
    EXPECT_TRUE(store->File().empty());
    store->SetInt("score", 3);
    EXPECT_TRUE(store->Save());
    EXPECT_EQ(store->GetInt("score"), 3);
}

}  // namespace
}  // namespace engine
