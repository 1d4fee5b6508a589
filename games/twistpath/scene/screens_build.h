#pragma once
// The game's canvas: the always-on bar (back, level, progress dots), the start, game and finish menus,
// the perfect banner, the score pop-ups, the confetti and the settings panel.

namespace engine {
class Object;
}

namespace twistpath {

class FinishAnimationMgr;
class LevelMgr;
class ScoreIncrementDisplayMgr;
class UIMgr;

struct Screens {
    UIMgr* uiMgr = nullptr;
    ScoreIncrementDisplayMgr* scoreIncrements = nullptr;
    FinishAnimationMgr* finishAnimation = nullptr;
    engine::Object* continueButton = nullptr;
    engine::Object* additionalBallsOutput = nullptr;
};

// Wires the level manager's texts and dots and returns what the level run needs.
Screens BuildScreens(LevelMgr& levelMgr);

}  // namespace twistpath
