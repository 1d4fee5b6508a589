#pragma once
// A draw source that answers from a script, records every draw, and falls back to a seeded generator
// once the script runs out, so long searches still end.

#include <utility>
#include <vector>

#include "games/twistpath/layout/draw_source.h"

namespace twistpath {

class ScriptedDraws final : public DrawSource {
public:
    explicit ScriptedDraws(std::vector<int> script = {}) : script_(std::move(script)) {}

    void Seed(uint32_t seed) override {
        seeds.push_back(seed);
        fallback_.Seed(seed);
    }
    int Range(int lo, int hi) override {
        ranges.emplace_back(lo, hi);
        if (next_ < script_.size()) {
            // A real source never answers outside the range; a script that no longer fits the
            // draws answers lo, so the test fails on its checks instead of indexing out of range.
            const int answer = script_[next_++];
            return answer >= lo && answer < hi ? answer : lo;
        }
        return fallback_.Range(lo, hi);
    }

    std::vector<uint32_t> seeds;
    std::vector<std::pair<int, int>> ranges;

private:
    std::vector<int> script_;
    size_t next_ = 0;
    SeededDraws fallback_;
};

}  // namespace twistpath
