#pragma once
// Twistpath on a headless runtime: a silent log, an in-memory store, a phone-sized screen, the scene
// "Twistpath" loaded, and frames at a fixed dt. Play goes only through replayed touches.

#include <gtest/gtest.h>

#include <string>

#include <glm/glm.hpp>

#include "engine/core/log.h"
#include "engine/runtime/runtime.h"

namespace engine {
class Object;
}

namespace twistpath {

class GameMgr;
class GameSystem;
class LevelMgr;
class Maze;
class Pool;
class UIMgr;

namespace test {

class TwistpathTest : public ::testing::Test {
protected:
    static constexpr float kDt = 1.0f / 60.0f;

    TwistpathTest();
    ~TwistpathTest() override;

    // Stores a level before the scene is built; call Reload after it to play that level.
    void StoreLevel(int level);
    void Reload();
    void Step(int frames = 1);
    void RunSeconds(float seconds);
    // One finger dragged round the screen centre at `radius` (fraction of the height) for `seconds`,
    // clockwise when `turnsPerSecond` is positive, then lifted.
    void Circle(float seconds, float turnsPerSecond, float radius = 0.22f);
    // A player who watches the maze turns it until the level ends (the finish menu shows) or `seconds`
    // run out.
    bool PlayLevel(float seconds);
    bool Click(const std::string& name);
    // Once its whole blob has come, moves every ball of the current maze but `keep` of them below its
    // exit line, as if they had rolled out, and runs one physics step.
    void EmptyMaze(int keep = 0);
    // Empties the current maze and waits out its end (and the pan, unless it was the last one).
    void ClearSubLevel();

    GameSystem& System() const;
    GameMgr& Manager() const;
    LevelMgr& Levels() const;
    UIMgr& Ui() const;
    Maze& MazeAt(int index) const;
    Pool& Balls() const;
    engine::Object* Find(const std::string& path) const;
    bool IsShown(const std::string& path) const;
    // The text of the text widget at that path; empty without one.
    std::string TextOf(const std::string& path) const;

    engine::LogCapture capture_;
    engine::Runtime rt_;
    float angle_ = 0;
};

}  // namespace test
}  // namespace twistpath
