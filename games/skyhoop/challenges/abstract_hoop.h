#pragma once
// One hoop of a challenge course as the list describes it, and the values it applies to the run's
// live physics when the ball passes it.

#include <string>
#include <vector>

namespace skyhoop {

// A named value; two are never the same, so a hoop keeps duplicates.
struct ChallengeVolatileProperty {
    ChallengeVolatileProperty(std::string name_, float value_) : name(std::move(name_)), value(value_) {}
    operator float() const { return value; }

    std::string name;  // "gravity", "flapForce", "scrollSpeed" or "timeScale"
    float value;
};

class AbstractHoop {
public:
    static constexpr float kRandomStart = -1000;

    void AddTrigger(ChallengeVolatileProperty property) { triggers.push_back(std::move(property)); }
    const std::vector<ChallengeVolatileProperty>& GetTriggers() const { return triggers; }

    std::string type = "static";  // "static", "vertical", "lateral" or "wtf"
    float height = 0;
    float angle = 0;
    float width = 0.8f;
    float speed = 1;
    float distance = 9;
    float bound = 2;
    float startPosition = kRandomStart;  // below -999: a random start
    std::string startDirection = "random";
    bool fromRight = false;

private:
    std::vector<ChallengeVolatileProperty> triggers;
};

}  // namespace skyhoop
