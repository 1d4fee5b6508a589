// The authored content: every grid button filled from the list, and every challenge won by a pilot
// that only taps.

#include <set>

#include "engine/core/transform.h"
#include "engine/physics2d/body2d.h"
#include "games/skyhoop/challenges/challenge.h"
#include "games/skyhoop/data/stats.h"
#include "games/skyhoop/flight/wingball.h"
#include "games/skyhoop/screens/challenge_description_page.h"
#include "games/skyhoop/screens/continue_page.h"
#include "games/skyhoop/state/app.h"
#include "skyhoop_play.h"

namespace skyhoop::test {
namespace {

// Checks the shipped challenge list as a whole, through the running game. The first test looks at
// the filled grid: own save key, own description and at least one hoop for each button. The second
// plays the challenges in number order with a pilot that only taps, going through the same card,
// continue page and menu as a player. Each attempt has to end back in the menu before the next can
// start.
class ContentTest : public SkyhoopPlay {};

TEST_F(ContentTest, EveryGridButtonHasItsOwnEntryOfTheList) {
    Enter();
    EXPECT_EQ(capture_.Count(engine::LogLevel::Warning), 0u);
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
    std::set<std::string> ids;
    for (Challenge* c : Challenge::Enumerate()) {
        EXPECT_NE(c->SaveId(), Challenge::kDefaultSaveId) << c->Name();
        EXPECT_NE(c->description, Challenge::kDefaultDescription) << c->Name();
        EXPECT_GT(c->GetHoopCount(), 0) << c->Name();
        // The insert reports false for a key already in the set; two buttons with one key would
        // share their stored progress.
        EXPECT_TRUE(ids.insert(c->SaveId()).second) << c->Name() << " shares " << c->SaveId();
    }
    EXPECT_GE(ids.size(), 30u);
}

// A player who misses retries from the card, and takes the rewarded continue where the course
// offers one.
TEST_F(ContentTest, EveryChallengeIsWonByTaps) {
    constexpr int kAttempts = 3;
    Enter();
    for (int number = 1; number <= Challenge::GetCount(); ++number) {
        Challenge& c = ChallengeNumber(number);
        for (int attempt = 0; attempt < kAttempts && !c.IsComplete(); ++attempt) {
            // The first attempt starts the challenge by its number. After a miss its card is open
            // with a RETRY label, so later attempts press Play there and tap to take off.
            if (attempt == 0) {
                StartChallenge(number);
            } else {
                EXPECT_EQ(ChallengeDescriptionPage::i()->PlayLabel(), "RETRY");
                ASSERT_TRUE(Click("Card/Play"));
                Tap();
            }
            // A second life is flown only if the continue page came up after the first one;
            // otherwise the run is over and the loop ends.
            for (int life = 0; life < 2; ++life) {
                Fly(c.GetHoopCount(), 90);
                // Past the last hoop the pilot keeps level until the finish.
                Fly(1, 20);
                // The continue page does not show at once, so some time passes before it is looked
                // for.
                RunSeconds(1.2f);
                if (!ContinuePage::i()->IsVisible()) break;
                ContinuePage::VideoRW();
                Tap();
            }
            // If the second life failed as well and the page is offered again, it is declined so
            // that the run can end.
            if (ContinuePage::i()->IsVisible()) {
                ASSERT_TRUE(Click("NoThanks"));
            }
            RunSeconds(3.5f);
            // An assertion and not a mere expectation: with the game stuck in another state, the
            // following attempts and challenges could not start, so the test stops here with the
            // ball's position.
            ASSERT_EQ(App::GetState(), App::State::Menu)
                << "challenge " << number << " attempt " << attempt << " ball at "
                << Ball().transform().Position().x << "," << Ball().transform().Position().y << " passed "
                << Statistics().GetLastHoopsPassed() << " frozen " << Ball().Frozen() << " ctl "
                << Ball().Controlled() << " v " << Ball().Body()->Velocity().x;
        }
        EXPECT_TRUE(c.IsComplete()) << "challenge " << number << ": " << c.description << " ball at "
                                    << Ball().transform().Position().x << ","
                                    << Ball().transform().Position().y;
    }
}

}  // namespace
}  // namespace skyhoop::test
