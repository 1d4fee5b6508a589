#pragma once
// Named difficulty parameters of the endless game: a fixed value, a uniform value in a range, or a
// value that follows a curve over the number of hoops spawned in the run.

#include <map>
#include <string>
#include <vector>

#include "engine/core/animation_curve.h"
#include "games/skyhoop/bases/singleton.h"

namespace skyhoop {

struct MinMaxParameter {
    enum class Type : int { Independant = 0, Score = 1, Unique = 2 };

    std::string name;
    Type type = Type::Independant;
    float min = 0;
    float max = 0;
    int scoreMin = 0;
    int scoreMax = 0;
    // Fraction of the range for a fraction of the progress interval.
    engine::AnimationCurve minCurve;

    float Sample(int score) const;
};

class Parameters : public Singleton<Parameters> {
public:
    // The names the game asks for.
    static constexpr const char* kGravity = "Gravity";
    static constexpr const char* kScrollSpeed = "Scroll Speed";
    static constexpr const char* kFlapForce = "Flap Force";
    static constexpr const char* kHoopHeight = "Hoop Height";
    static constexpr const char* kHoopAngle = "Hoop Angle";
    static constexpr const char* kHoopWidth = "Hoop Width";
    static constexpr const char* kMovingHoopProbability = "Moving Hoop Probability";
    static constexpr const char* kLateralHoopProbability = "Lateral Hoop Probability";
    static constexpr const char* kMovingHoopSpeed = "Moving Hoop Speed";

    // The table, set by the scene before creation.
    std::vector<MinMaxParameter> parameters;

    void OnCreate() override;

    // At the current progress (the spawner's count of hoops). Throws std::logic_error for a name the
    // table does not hold: Parameter "name" does not exist !
    static float SampleParameter(const std::string& name);
    static bool Has(const std::string& name) { return table_.count(name) != 0; }

    // The game's own tuning of the endless run.
    static std::vector<MinMaxParameter> DefaultTable();

private:
    static inline std::map<std::string, MinMaxParameter> table_;
};

}  // namespace skyhoop
