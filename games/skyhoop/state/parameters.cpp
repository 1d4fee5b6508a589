/*
 * Builds a lookup table of named parameters from the scene's list and samples them at the current
 * hoop count. OnCreate filters the list into a static map, and SampleParameter finds the entry
 * there and leaves the calculation to its type.
 */
#include "games/skyhoop/state/parameters.h"

#include <stdexcept>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "games/skyhoop/course/hoop_spawner.h"

namespace skyhoop {

float MinMaxParameter::Sample(int score) const {
    switch (type) {
        case Type::Unique:
            return min;
        case Type::Score: {
            // The progress is passed to the curve without clamping, so scores outside the interval
            // give t below 0 or above 1. For a width going from 1 to 0.75 over 60 hoops, score 30
            // gives t = 0.5 and, on a straight curve, 0.875.
            float t = static_cast<float>(score - scoreMin) / static_cast<float>(scoreMax - scoreMin);
            return min + minCurve.Evaluate(t) * (max - min);
        }
        case Type::Independant:
        default:
            return min + engine::Random::Value() * (max - min);
    }
}

void Parameters::OnCreate() {
    Singleton<Parameters>::OnCreate();
    // The map is static and may still hold the entries of an earlier instance.
    table_.clear();
    for (const MinMaxParameter& p : parameters) {
        if (table_.count(p.name)) {
            engine::Log::Error("Parameters: a second entry named \"" + p.name +
                               "\" is ignored; the first is kept");
            continue;
        }
        // Equal bounds would make Sample divide by zero. A rejected entry is absent from the
        // table, so asking for it throws.
        if (p.type == MinMaxParameter::Type::Score && p.scoreMax == p.scoreMin) {
            engine::Log::Error("Parameters: the entry \"" + p.name +
                               "\" follows the progress over an empty interval and is rejected");
            continue;
        }
        table_.emplace(p.name, p);
    }
}

float Parameters::SampleParameter(const std::string& name) {
    auto it = table_.find(name);
    if (it == table_.end()) throw std::logic_error("Parameter \"" + name + "\" does not exist !");
    HoopSpawner* spawner = HoopSpawner::i();
    // Without a spawner the progress counts as 0, which gives the value at the start of a run.
    return it->second.Sample(spawner ? spawner->GetHoopsSpawned() : 0);
}

std::vector<MinMaxParameter> Parameters::DefaultTable() {
    using T = MinMaxParameter::Type;
    // Despite the name, the value may also fall: the hoop width goes from 1 down to 0.75. The
    // straight curve makes the change even, so the scroll speed is 5 after 40 of its 80 hoops.
    auto rising = [](const char* name, float from, float to, int overHoops) {
        MinMaxParameter p{name, T::Score, from, to, 0, overHoops, engine::AnimationCurve::Linear(0, 0, 1, 1)};
        return p;
    };
    return {
        {kGravity, T::Unique, -40, -40, 0, 0, {}},
        rising(kScrollSpeed, 4.0f, 6.0f, 80),
        {kFlapForce, T::Unique, 12, 12, 0, 0, {}},
        rising(kHoopHeight, 0.25f, 0.85f, 40),
        rising(kHoopAngle, 0.0f, 1.0f, 50),
        rising(kHoopWidth, 1.0f, 0.75f, 60),
        rising(kMovingHoopProbability, 0.0f, 0.5f, 60),
        {kLateralHoopProbability, T::Unique, 0.5f, 0.5f, 0, 0, {}},
        rising(kMovingHoopSpeed, 1.0f, 2.5f, 80),
    };
}

}  // namespace skyhoop
