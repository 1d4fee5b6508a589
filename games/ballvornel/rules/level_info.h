#pragma once
// A level and its difficulty, as the older whole-stage design passed them around.

namespace ballvornel {

enum class Difficulty { Normal = 1, Hard = 2, Expert = 3 };

class LevelInfo {
public:
    LevelInfo(int level, Difficulty difficulty) : level(level), difficulty(difficulty) {}

    bool HasPrev() const { return level > 1; }
    bool HasNext() const { return level < 999; }
    void Increment() {
        if (level < 999) ++level;
    }
    void Decrement() {
        if (level > 1) --level;
    }

    int level;
    Difficulty difficulty;
};

}  // namespace ballvornel
