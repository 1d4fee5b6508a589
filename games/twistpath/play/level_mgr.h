#pragma once
// The stored level, the progress through the three mazes, this visit's score and the stored best,
// and the texts and progress dots that show them.

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ref.h"

namespace engine::ui {
class Image;
class Text;
}  // namespace engine::ui

namespace twistpath {

class LevelMgr : public engine::Component {
public:
    static constexpr int kDots = 4;  // progress 0 to 3

    struct Wiring {
        std::vector<engine::Ref<engine::ui::Image>> subLevelProgressPoints;
        engine::Ref<engine::ui::Text> levelOutput;
        engine::Ref<engine::ui::Text> startMenuScoreOutput;
        engine::Ref<engine::ui::Text> gameMenuScoreOutput;
        engine::Ref<engine::ui::Text> finishMenuScoreOutput;
        engine::Ref<engine::ui::Text> finishMenuBestScoreOutput;
    };
    void Wire(Wiring wiring) { wiring_ = std::move(wiring); }

    int GetLevel() const { return level_; }
    int GetProgress() const { return progress_; }
    void IncLevel();
    void IncProgress() { ++progress_; }
    void Init();
    void AddScore(int64_t value) { score_ += value; }
    int64_t GetScore() const { return score_; }
    int64_t GetBestScore() const { return bestScore_; }

    void OnCreate() override;
    void OnUpdate() override;

private:
    // Each text at the size the scene gave it, or smaller where that would run past its box.
    void Show(const engine::Ref<engine::ui::Text>& text, const std::string& value);

    Wiring wiring_;
    std::unordered_map<const engine::ui::Text*, int> designedSizes_;
    int level_ = 1;
    int progress_ = 0;
    int64_t score_ = 0;
    int64_t bestScore_ = 0;
};

}  // namespace twistpath
