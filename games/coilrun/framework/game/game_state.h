#pragma once
// The states of a game and how it starts over.

namespace coilrun::GameFramework {

enum class EGameState { Cover = 0, Play = 1, GameOver = 2 };

enum class EGameRestartMode {
    HardSceneReload = 0,  // the active scene is loaded again, Game included
    ManagedRestart = 1,   // the load ends and a new one runs in the same scene
};

}  // namespace coilrun::GameFramework
