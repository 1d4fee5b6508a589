// The store on a disk that fills up during play: the failure is logged once, every frame still runs and
// reads what it wrote, what was committed before stays on disk, and the store writes again once there is
// room. Two disks: a small tmpfs of its own where the machine lets a test mount one, and everywhere a
// store file whose writes fail as a full disk's do.

#include <sched.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/component.h"
#include "engine/core/log.h"
#include "engine/core/object.h"
#include "engine/core/scene.h"
#include "engine/prefs/pref_store.h"
#include "engine/prefs/prefs.h"
#include "engine/runtime/runtime.h"
#include "temp_dir.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class Disk {
public:
    virtual ~Disk() = default;
    virtual fs::path Dir() const = 0;
    virtual void Fill() = 0;
    virtual void Free() = 0;
};

// A 1 MB tmpfs mounted over a folder, filled by a file that takes every free block.
class SmallTmpfs : public Disk {
public:
    explicit SmallTmpfs(fs::path dir) : dir_(std::move(dir)) {}
    fs::path Dir() const override { return dir_; }
    void Fill() override {
        std::ofstream filler(dir_ / "filler", std::ios::binary);
        const std::string block(4096, 'f');
        while (filler.write(block.data(), block.size()) && filler.flush()) {
        }
    }
    void Free() override { fs::remove(dir_ / "filler"); }

    // Mounts it in a mount namespace of the calling process's own (in a user namespace of its own
    // when not root); false when the machine does not allow it.
    static bool MountOver(const fs::path& dir) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (uid != 0) {
            if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
            std::ofstream("/proc/self/setgroups") << "deny";
            std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
            std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
        } else if (unshare(CLONE_NEWNS) != 0) {
            return false;
        }
        return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
               mount("tmpfs", dir.c_str(), "tmpfs", 0, "size=1m") == 0;
    }

private:
    fs::path dir_;
};

// Wraps the default SQLite file system while it lives: once full, every write to a file of the
// directory fails as it does on a full disk.
class InjectedFullDisk : public Disk {
public:
    InjectedFullDisk() {
        real_ = sqlite3_vfs_find(nullptr);
        shim_ = *real_;
        shim_.zName = "arcade-full-disk";
        shim_.szOsFile = static_cast<int>(sizeof(File)) + real_->szOsFile;
        shim_.xOpen = &Open;
        shim_.pAppData = this;
        BuildMethods();
        sqlite3_vfs_register(&shim_, 1);
    }
    ~InjectedFullDisk() override {
        sqlite3_vfs_unregister(&shim_);
        sqlite3_vfs_register(real_, 1);
    }
    fs::path Dir() const override { return dir_.Path(); }
    void Fill() override { full_ = true; }
    void Free() override { full_ = false; }

private:
    struct File {
        sqlite3_file base;
        InjectedFullDisk* disk;
        bool guarded;
        sqlite3_file* Real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
    };

    static File& Of(sqlite3_file* file) { return *reinterpret_cast<File*>(file); }
    static sqlite3_file* Real(sqlite3_file* file) { return Of(file).Real(); }

    static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* outFlags) {
        auto* disk = static_cast<InjectedFullDisk*>(vfs->pAppData);
        File& wrapped = Of(file);
        wrapped.disk = disk;
        wrapped.guarded = name && std::string_view(name).starts_with(disk->dir_.Path().string());
        int rc = disk->real_->xOpen(disk->real_, name, wrapped.Real(), flags, outFlags);
        file->pMethods = wrapped.Real()->pMethods ? &disk->methods_ : nullptr;
        return rc;
    }

    // The unix file's methods, writes checked first.
    void BuildMethods() {
        methods_.iVersion = 3;
        methods_.xClose = [](sqlite3_file* f) { return Real(f)->pMethods->xClose(Real(f)); };
        methods_.xRead = [](sqlite3_file* f, void* to, int n, sqlite3_int64 at) {
            return Real(f)->pMethods->xRead(Real(f), to, n, at);
        };
        methods_.xWrite = [](sqlite3_file* f, const void* from, int n, sqlite3_int64 at) {
            if (Of(f).guarded && Of(f).disk->full_) return SQLITE_FULL;
            return Real(f)->pMethods->xWrite(Real(f), from, n, at);
        };
        methods_.xTruncate = [](sqlite3_file* f, sqlite3_int64 size) {
            return Real(f)->pMethods->xTruncate(Real(f), size);
        };
        methods_.xSync = [](sqlite3_file* f, int flags) { return Real(f)->pMethods->xSync(Real(f), flags); };
        methods_.xFileSize = [](sqlite3_file* f, sqlite3_int64* size) {
            return Real(f)->pMethods->xFileSize(Real(f), size);
        };
        methods_.xLock = [](sqlite3_file* f, int level) { return Real(f)->pMethods->xLock(Real(f), level); };
        methods_.xUnlock = [](sqlite3_file* f, int level) {
            return Real(f)->pMethods->xUnlock(Real(f), level);
        };
        methods_.xCheckReservedLock = [](sqlite3_file* f, int* out) {
            return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
        };
        methods_.xFileControl = [](sqlite3_file* f, int op, void* arg) {
            return Real(f)->pMethods->xFileControl(Real(f), op, arg);
        };
        methods_.xSectorSize = [](sqlite3_file* f) { return Real(f)->pMethods->xSectorSize(Real(f)); };
        methods_.xDeviceCharacteristics = [](sqlite3_file* f) {
            return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
        };
        methods_.xShmMap = [](sqlite3_file* f, int page, int size, int extend, void volatile** out) {
            return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
        };
        methods_.xShmLock = [](sqlite3_file* f, int offset, int n, int flags) {
            return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
        };
        methods_.xShmBarrier = [](sqlite3_file* f) { Real(f)->pMethods->xShmBarrier(Real(f)); };
        methods_.xShmUnmap = [](sqlite3_file* f, int drop) {
            return Real(f)->pMethods->xShmUnmap(Real(f), drop);
        };
        methods_.xFetch = [](sqlite3_file* f, sqlite3_int64 at, int n, void** out) {
            return Real(f)->pMethods->xFetch(Real(f), at, n, out);
        };
        methods_.xUnfetch = [](sqlite3_file* f, sqlite3_int64 at, void* page) {
            return Real(f)->pMethods->xUnfetch(Real(f), at, page);
        };
    }

    testing::TempDir dir_;
    sqlite3_vfs* real_ = nullptr;
    sqlite3_vfs shim_{};
    sqlite3_io_methods methods_{};
    std::atomic<bool> full_{false};
};

// Stands in for a game: every frame it counts the frame under "frames" and rewrites its record.
class Player : public Component {
public:
    void OnUpdate() override {
        ++updates;
        Prefs::SetInt("frames", Prefs::GetInt("frames") + 1);
        Prefs::SetString("record", std::string(2000, static_cast<char>('a' + updates % 26)));
    }
    int updates = 0;
};

enum class Kind { Tmpfs, Injected };

// A child that cannot mount leaves with this code; the test is then skipped.
constexpr int kNoMount = 77;

class FullDiskTest : public ::testing::TestWithParam<Kind> {
protected:
    void TearDown() override {
        Prefs::Use(nullptr);
        SceneList::Clear();
    }

    // Runs the scenario on the kind of disk under test. The tmpfs is mounted by a child process in a
    // mount namespace of its own, so the scenario runs there and its failures are printed from there.
    void OnDisk(const std::function<void(Disk&)>& scenario) {
        if (GetParam() == Kind::Injected) {
            InjectedFullDisk disk;
            scenario(disk);
            // Every connection closes before the file system it was opened on goes.
            Prefs::Use(nullptr);
            return;
        }
        testing::TempDir dir;
        fflush(stdout);
        pid_t child = fork();
        ASSERT_NE(child, -1);
        if (child == 0) {
            if (!SmallTmpfs::MountOver(dir.Path())) _exit(kNoMount);
            SmallTmpfs disk(dir.Path());
            scenario(disk);
            Prefs::Use(nullptr);
            fflush(stdout);
            _exit(HasFailure() ? 1 : 0);
        }
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status)) << "the scenario on the tmpfs ended by signal " << WTERMSIG(status);
        if (WEXITSTATUS(status) == kNoMount) GTEST_SKIP() << "this machine lets no test mount a tmpfs";
        EXPECT_EQ(WEXITSTATUS(status), 0) << "the scenario failed on the tmpfs (its failures are above)";
    }
};

TEST_P(FullDiskTest, PlayGoesOnWhileTheDiskIsFullAndNothingCommittedIsLost) {
    OnDisk([](Disk& disk) {
        Prefs::Use(PrefStore::OpenFile(disk.Dir()));
        ASSERT_FALSE(Prefs::Current().File().empty());
        Prefs::SetInt("best", 41);
        Prefs::SetString("name", "ada");
        ASSERT_TRUE(Prefs::Save());

        disk.Fill();
        LogCapture log;
        Player* player = nullptr;
        SceneList::Clear();
        SceneList::Add("Play", [&player] { player = Object::Create("Player")->AddComponent<Player>(); });
        Runtime runtime;
        ASSERT_TRUE(runtime.Start("Play"));
        Prefs::SetInt("best", 42);
        runtime.RunFrames(300, 1.0f / 60);
        EXPECT_EQ(player->updates, 300);
        EXPECT_EQ(Prefs::GetInt("frames"), 300) << "play reads what it wrote";
        EXPECT_EQ(Prefs::GetInt("best"), 42);
        EXPECT_EQ(log.Count(LogLevel::Error), 1u) << "one line for the whole streak";
        EXPECT_TRUE(log.Contains(LogLevel::Error, "cannot write"));
        {
            auto committed = PrefStore::OpenFile(disk.Dir());
            EXPECT_EQ(committed->GetInt("best"), 41);
            EXPECT_EQ(committed->GetString("name"), "ada");
        }

        disk.Free();
        runtime.RunFrames(1, 1.0f / 60);
        EXPECT_TRUE(log.Contains(LogLevel::Info, "again"));
        auto written = PrefStore::OpenFile(disk.Dir());
        EXPECT_EQ(written->GetInt("frames"), 301);
        EXPECT_EQ(written->GetInt("best"), 42);
        EXPECT_EQ(written->GetString("name"), "ada");
    });
}

TEST_P(FullDiskTest, ClosingOnAFullDiskLosesOnlyWhatWasNeverCommitted) {
    OnDisk([](Disk& disk) {
        auto store = PrefStore::OpenFile(disk.Dir());
        store->SetInt("best", 41);
        ASSERT_TRUE(store->Save());
        disk.Fill();
        LogCapture log;
        store->SetInt("best", 42);
        store->SetInt("level", 3);
        EXPECT_FALSE(store->Save());
        store.reset();
        EXPECT_TRUE(log.Contains(LogLevel::Error, "2 changes could not be stored"));
        disk.Free();
        auto reopened = PrefStore::OpenFile(disk.Dir());
        EXPECT_EQ(reopened->GetInt("best"), 41);
        EXPECT_FALSE(reopened->HasKey("level"));
    });
}

INSTANTIATE_TEST_SUITE_P(Disks, FullDiskTest, ::testing::Values(Kind::Tmpfs, Kind::Injected),
                         [](const ::testing::TestParamInfo<Kind>& info) {
                             return info.param == Kind::Tmpfs ? std::string("SmallTmpfs")
                                                              : std::string("InjectedFailure");
                         });

}  // namespace
}  // namespace engine
