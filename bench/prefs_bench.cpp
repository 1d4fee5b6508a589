// The cost of preference writes in a frame and of the end-of-frame commit, on a real file.

#include <benchmark/benchmark.h>
#include <stdlib.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <system_error>
#include <vector>

#include "engine/prefs/pref_store.h"

namespace {

// Times writes and commits on a store opened in a temporary directory. Each bench makes the
// directory before the store, so the store is destroyed first and the directory deleted after it.
// One bench rewrites a thousand keys and commits in every iteration; the other commits a single
// value up front, then times commits with nothing new to write.
class ScratchDir {
public:
    ScratchDir() {
        std::string pattern = (std::filesystem::temp_directory_path() / "arcade-prefs-bench-XXXXXX").string();
        // mkdtemp replaces the X's in the string's own buffer, so pattern holds the real name only
        // after this call.
        if (!mkdtemp(pattern.data())) throw std::runtime_error("mkdtemp failed");
        path_ = pattern;
    }
    ~ScratchDir() {
        std::error_code ec;
        // Passing ec keeps a failed removal from throwing out of the destructor.
        std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& Path() const { return path_; }

private:
    std::filesystem::path path_;
};

constexpr int kWritesPerFrame = 1000;

std::vector<std::string> Keys() {
    std::vector<std::string> keys;
    for (int i = 0; i < kWritesPerFrame; ++i)
        keys.push_back("game" + std::to_string(i % 7) + ".key" + std::to_string(i));
    return keys;
}

// A frame that writes 1,000 preferences of all three types, then commits them.
void BM_ThousandWritesThenCommit(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefStore::OpenFile(dir.Path());
    const auto keys = Keys();
    const std::string texts[] = {"level-1", "level-2", "a somewhat longer string value"};
    int frame = 0;
    double worstMs = 0.0;
    for (auto _ : state) {
        auto start = std::chrono::steady_clock::now();
        ++frame;
        for (int i = 0; i < kWritesPerFrame; ++i) {
            // The type depends on i alone, so a key keeps its type from frame to frame while its
            // value changes.
            switch (i % 3) {
                case 0:
                    store->SetInt(keys[i], frame + i);
                    break;
                case 1:
                    store->SetFloat(keys[i], static_cast<float>(frame) * 0.5f + static_cast<float>(i));
                    break;
                default:
                    // Here i % 3 is 2, so all string keys of a frame get the same text: index 0 in
                    // frame 1, index 1 in frame 2.
                    store->SetString(keys[i], texts[(frame + i) % 3]);
            }
        }
        store->CommitFrame();
        std::chrono::duration<double, std::milli> took = std::chrono::steady_clock::now() - start;
        worstMs = std::max(worstMs, took.count());
    }
    state.counters["worst_frame_ms"] = worstMs;
    state.SetItemsProcessed(state.iterations() * kWritesPerFrame);
}
BENCHMARK(BM_ThousandWritesThenCommit)->Unit(benchmark::kMillisecond);

// The commit every frame pays when nothing was written.
void BM_CommitWithNothingChanged(benchmark::State& state) {
    ScratchDir dir;
    auto store = engine::PrefStore::OpenFile(dir.Path());
    store->SetInt("best", 1);
    store->CommitFrame();
    for (auto _ : state) store->CommitFrame();
}
BENCHMARK(BM_CommitWithNothingChanged);

}  // namespace
