// Difficulty parameters: the three ways of sampling, the missing name, and bad table entries.

#include <map>

#include "games/skyhoop/state/parameters.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

using Type = MinMaxParameter::Type;

// The straight curve from (0, 0) to (1, 1) makes a Score entry grow evenly over its interval, so
// expected values can be worked out by hand.
MinMaxParameter Entry(const char* name, Type type, float min, float max, int scoreMin = 0,
                      int scoreMax = 100) {
    return {name, type, min, max, scoreMin, scoreMax, engine::AnimationCurve::Linear(0, 0, 1, 1)};
}

TEST(MinMaxParameterTest, SamplesByKind) {
    struct Case {
        MinMaxParameter p;
        int score;
        float expected;
    };
    // Unique gives the minimum and ignores the maximum and the score. Score blends by progress:
    // from 2 to 6 over 10 to 20, a score of 15 is half way, 2 + 0.5 * 4 = 4. An independent entry
    // with equal ends has a single possible value, so even a random draw can be compared exactly.
    const std::vector<Case> cases{
        {Entry("u", Type::Unique, 4, 9), 0, 4},      {Entry("u", Type::Unique, 4, 9), 70, 4},
        {Entry("s", Type::Score, 2, 6), 0, 2},       {Entry("s", Type::Score, 2, 6), 50, 4},
        {Entry("s", Type::Score, 2, 6), 100, 6},     {Entry("s", Type::Score, 2, 6, 10, 20), 15, 4},
        {Entry("i", Type::Independant, 3, 3), 7, 3},
    };
    for (const Case& c : cases)
        EXPECT_FLOAT_EQ(c.p.Sample(c.score), c.expected) << c.p.name << " at " << c.score;
}

TEST(MinMaxParameterTest, AnIndependentValueStaysInItsRange) {
    MinMaxParameter p = Entry("i", Type::Independant, -2, 5);
    // Many draws, since a single one could land inside the range by luck. Both ends are allowed,
    // and the changing score must not push a value outside.
    for (int k = 0; k < 200; ++k) {
        float v = p.Sample(k);
        EXPECT_GE(v, -2);
        EXPECT_LE(v, 5);
    }
}

class ParametersTest : public SkyhoopWorld {
protected:
    Parameters* Install(std::vector<MinMaxParameter> table) {
        engine::Object* o = engine::Object::Create("Parameters");
        // The table has to be in place when the batch ends: duplicates and bad entries are judged
        // as the component loads it, not when a value is sampled.
        rt_.world().BeginBatch();
        auto* p = o->AddComponent<Parameters>();
        p->parameters = std::move(table);
        rt_.world().EndBatch();
        return p;
    }
};

TEST_F(ParametersTest, AMissingNameIsAnErrorThatQuotesIt) {
    Install({Entry("Gravity", Type::Unique, -40, -40)});
    // Shows first that the table was loaded, so that the failure below is down to the name and not
    // to an empty table.
    EXPECT_FLOAT_EQ(Parameters::SampleParameter("Gravity"), -40);
    try {
        Parameters::SampleParameter("Wind");
        // Reached only when nothing was thrown. An exception of a type other than logic_error
        // passes the handler and fails the test too.
        FAIL() << "no error";
    } catch (const std::logic_error& e) {
        EXPECT_STREQ(e.what(), "Parameter \"Wind\" does not exist !");
    }
}

TEST_F(ParametersTest, ADuplicateIsLoggedAndTheFirstKeptAndLaterEntriesStillCount) {
    Install({Entry("A", Type::Unique, 1, 1), Entry("A", Type::Unique, 2, 2), Entry("B", Type::Unique, 3, 3)});
    EXPECT_FLOAT_EQ(Parameters::SampleParameter("A"), 1);
    // This entry comes after the duplicate, so finding it shows that loading went on past the
    // error.
    EXPECT_FLOAT_EQ(Parameters::SampleParameter("B"), 3);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "\"A\""));
}

TEST_F(ParametersTest, AProgressEntryOverAnEmptyIntervalIsRejectedAtLoad) {
    // From 10 to 10 the interval has no width, so progress through it would mean dividing by zero.
    Install({Entry("Flat", Type::Score, 1, 5, 10, 10)});
    EXPECT_FALSE(Parameters::Has("Flat"));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "\"Flat\""));
}

TEST_F(ParametersTest, TheGamesTableHoldsEveryNameItAsksFor) {
    Install(Parameters::DefaultTable());
    // This list is kept by hand: a name added to Parameters is covered once it is added here as
    // well.
    for (const char* name :
         {Parameters::kGravity, Parameters::kScrollSpeed, Parameters::kFlapForce, Parameters::kHoopHeight,
          Parameters::kHoopAngle, Parameters::kHoopWidth, Parameters::kMovingHoopProbability,
          Parameters::kLateralHoopProbability, Parameters::kMovingHoopSpeed})
        EXPECT_NO_THROW(Parameters::SampleParameter(name)) << name;
    // Loading reports duplicates and rejected entries as errors, so none logged means that the
    // whole table was accepted.
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
}

// At two seconds or so a hoop, ninety hoops are a few minutes of play. The narrowing hoops are
// checked on the opening itself, with the hoops.
TEST(DifficultyTableTest, EndlessPlayStartsEasyAndIsHarderAfterAFewMinutes) {
    struct Case {
        const char* name;
        int harder;  // +1: a larger value is harder, -1: a smaller one
    };
    std::map<std::string, MinMaxParameter> table;
    // emplace keeps the first entry of a repeated name, the same choice that Parameters makes.
    for (const MinMaxParameter& p : Parameters::DefaultTable()) table.emplace(p.name, p);
    for (const Case& c : std::vector<Case>{{Parameters::kScrollSpeed, 1},
                                           {Parameters::kHoopHeight, 1},
                                           {Parameters::kHoopAngle, 1},
                                           {Parameters::kMovingHoopProbability, 1},
                                           {Parameters::kMovingHoopSpeed, 1}}) {
        const MinMaxParameter& p = table.at(c.name);
        float start = p.Sample(0), later = p.Sample(90);
        // The factor turns the comparison round for values that get harder as they shrink: a fall
        // from 1 to 0.6 with -1 gives +0.4. A value that does not change gives 0 and fails.
        EXPECT_GT(c.harder * (later - start), 0) << c.name;
    }
    // Exactly zero, since even a small chance would now and then make an opening hoop move.
    EXPECT_EQ(table.at(Parameters::kMovingHoopProbability).Sample(0), 0) << "the first hoops stand still";
}

}  // namespace
}  // namespace skyhoop::test
