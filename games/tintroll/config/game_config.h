#pragma once
// The game's switches and tuning values, set by the scene on the object "_GameConfig". The first one
// of the app registers and outlives every reload of the game scene, so values changed on it (by a
// debug menu) survive level reloads; the scene's later copies destroy themselves. The launcher's back
// action destroys it by name, and the next visit starts from the scene's values again.

#include "helper_library/singletons/component_singleton.h"

namespace tintroll {

class GameConfig : public helper::ComponentSingleton<GameConfig> {
public:
    static constexpr const char* kObjectName = "_GameConfig";

    bool DebugEnabledInReleaseMode = false;
    bool GemEnabled = false;
    int ReviewRequestStart = 10;
    int ReviewRequestStep = 30;
    int CollisionHapticPower = 1;
    int PaintTileHapticPower = 2;
    bool DEBUG_UsePredefinedColorScheme = false;
    int DEBUG_PredefinedColorScheme = 0;
    bool VictoryAnimationSwapColorEnabled = true;
    bool RandomFloorColor = true;
    bool BlockTilesEnabled = false;
    bool PaintTileAnimationEnabled = false;
    int ColorSchemeStepMin = 3;
    int ColorSchemeStepMax = 8;
    float slowWaveSpeed = 0.5f;
    float expandAnimTime = 0.1f;
    float shrinkAnimTime = 0.3f;

    bool PersistsAcrossScenes() const override { return true; }

    // Whether the rate prompt belongs to this stored level value: every ReviewRequestStep levels
    // from ReviewRequestStart (10, 40, 70... with the defaults). A step of 0 or less is a
    // configuration error: it is logged and only the start level matches.
    bool IsRatePopupLevel(int levelNum) const;

    void OnStart() override;

protected:
    void OnSetUp() override;
};

}  // namespace tintroll
