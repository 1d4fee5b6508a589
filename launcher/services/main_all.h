#pragma once
// The launcher menu's entries: each sets the game index, applies the physics the game needs, loads the
// game's scene and places the cross-promotion panel; BackMM is the way back from every game.
// The entries are static so that any scene's buttons can be bound to them. What a game needs comes
// from its registration (GameRegistry); the launcher itself knows each entry's name, the game's name
// and where the entry puts the panel.

#include <string>

#include "engine/core/component.h"

namespace launcher {

class MainAll : public engine::Component {
public:
    static constexpr int kPlaySkyhoop = 0;
    static constexpr int kPlaySwishbolt = 1;
    static constexpr int kPlayTwistpath = 2;
    static constexpr int kPlayBallVornel = 3;
    static constexpr int kPlayFloatara = 4;
    static constexpr int kPlayTintrollBall = 5;
    static constexpr int kPlaySnake = 6;
    static constexpr int kGameCount = 7;

    // The game last started from the launcher; 0 until an entry runs, and kept after BackMM.
    static int IndexGame() { return indexGame_; }

    static void PlaySkyhoop();
    static void PlaySwishbolt();
    static void PlayTwistpath();
    static void PlayBallVornel();
    static void PlayFloatara();
    static void PlayTintrollBallp();
    static void PlaySnake();
    // Runs the entry of a game index (the menu's buttons); an unknown index is logged.
    static void Play(int index);

    // The scene an entry opens: the game's registered scene, else its "coming soon" scene.
    static std::string SceneOf(int index);
    // The launcher's screen for a game that is not in this build ("ComingSoonTintroll"...).
    static std::string ComingSoonScene(int index);
    // The entry's name, which is also the name of its menu button ("PlaySkyhoop"...).
    static const char* EntryName(int index);
    static const char* GameName(int index);

    static void BackMM();
    static void Rating();
    static void Rating2();
    static void GoToFacebook();

private:
    static inline int indexGame_ = 0;
};

}  // namespace launcher
