// The challenge list reader: document shape, value syntax, and what a bad value stops.

#include "games/skyhoop/challenges/challenge_parser.h"
#include "games/skyhoop/challenges/challenge.h"
#include "skyhoop_world.h"

namespace skyhoop::test {
namespace {

// Feeds XML text to the challenge reader and inspects the Challenge components it fills. A test
// first creates its numbered buttons, then loads a list, then looks the buttons up by number,
// because the reader writes into buttons that already exist and creates none. The return value
// tells whether the whole list was read, and capture_ holds the log lines by which errors and
// adjusted values are recognised. Later tests cover number syntax, limits, the hoop cap and where
// a load stops.
class ParserTest : public SkyhoopWorld {
protected:
    // The object's name is the number alone; the component registers itself as "Challenge " plus
    // that number, the key C looks up.
    void Buttons(std::initializer_list<const char*> numbers) {
        for (const char* n : numbers) Make(n)->AddComponent<Challenge>();
    }
    // The result of Get is dereferenced directly, so button k must have been made first.
    static Challenge& C(int k) { return *Challenge::Get("Challenge " + std::to_string(k)); }
};

TEST_F(ParserTest, ReadsEveryRuleOfAChallenge) {
    Buttons({"1"});
    // Numbers are written in several accepted forms here: a plain decimal, a negative, an exponent
    // and a leading plus. The unknown element at the end must be passed over without failing the
    // load.
    ASSERT_TRUE(ChallengeParser::LoadFromText(R"(<list>
      <challenge>
        <scrollSpeed value="5.5"/><gravity value="-30"/><flapForce value="1.2e1"/><timeScale value="+1.5"/>
        <finishDistance value="12"/><description value="Fly &amp; swish"/><saveID value="alpha"/>
        <winSwishes value="=3"/><continue value="true"/><pixel value="true"/><narrow value="True"/>
        <gravityCentered value="true"/><flapCentered value="true"/><invisible value="true"/>
        <mirror value="vertical"/><unknown/>
      </challenge></list>)"));
    Challenge& c = C(1);
    EXPECT_FLOAT_EQ(c.defaultScrollSpeed, 5.5f);
    EXPECT_FLOAT_EQ(c.defaultGravity, -30);
    EXPECT_FLOAT_EQ(c.defaultFlapForce, 12);
    EXPECT_FLOAT_EQ(c.defaultTimeScale, 1.5f);
    EXPECT_FLOAT_EQ(c.finishDistance, 12);
    EXPECT_EQ(c.description, "Fly & swish");
    // The reader puts "Challenge " in front of the listed id, so value alpha is stored under
    // "Challenge alpha".
    EXPECT_EQ(c.saveID, "Challenge alpha");
    // The single value "=3" fills two fields: the sign gives the condition and the rest gives the
    // amount.
    EXPECT_EQ(c.testCondition, Challenge::Condition::Equal);
    EXPECT_EQ(c.swishAmount, 3);
    EXPECT_TRUE(c.hasContinue && c.pixel && c.gravityCentered && c.flapCentered && c.invisible);
    EXPECT_FALSE(c.narrow) << "only exactly true is true";
    EXPECT_EQ(c.mirror, Challenge::MirrorMode::Vertical);
}

TEST_F(ParserTest, AbsentRulesKeepTheirDefaults) {
    Buttons({"1"});
    // An empty challenge element still counts as read, so the load succeeds and the fields keep
    // what the component was built with.
    ASSERT_TRUE(ChallengeParser::LoadFromText("<list><challenge/></list>"));
    Challenge& c = C(1);
    EXPECT_FLOAT_EQ(c.defaultScrollSpeed, 4);
    EXPECT_FLOAT_EQ(c.defaultGravity, -40);
    EXPECT_FLOAT_EQ(c.defaultFlapForce, 12);
    EXPECT_FLOAT_EQ(c.defaultTimeScale, 1);
    EXPECT_FLOAT_EQ(c.finishDistance, 9);
    EXPECT_EQ(c.description, "ERROR_CHALLENGE");
    EXPECT_EQ(c.saveID, "default_save_id");
    EXPECT_EQ(c.testCondition, Challenge::Condition::Greater);
    EXPECT_EQ(c.swishAmount, 0);
    EXPECT_EQ(c.GetHoopCount(), 0);
}

TEST_F(ParserTest, ReadsHoopsWithTheirTriggersInOrder) {
    Buttons({"1"});
    // The first hoop sets each of its fields away from the defaults and carries three triggers.
    // The other two have only a type, so the last one shows the defaults.
    ASSERT_TRUE(ChallengeParser::LoadFromText(R"(<list><challenge>
      <hoop value="lateral"><height value="2"/><angle value="30"/><width value="0.6"/><speed value="3"/>
        <distance value="7"/><bound value="1.5"/><startPosition value="-0.5"/><startDirection value="up"/>
        <fromRight value="true"/><gravity value="-20"/><gravity value="-60"/><timeScale value="1.2"/></hoop>
      <hoop value="moving"/><hoop value="static"/>
    </challenge></list>)"));
    Challenge& c = C(1);
    ASSERT_EQ(c.GetHoopCount(), 3);
    const AbstractHoop& h = c.hoops()[0];
    EXPECT_EQ(h.type, "lateral");
    EXPECT_FLOAT_EQ(h.height, 2);
    EXPECT_FLOAT_EQ(h.angle, 30);
    EXPECT_FLOAT_EQ(h.width, 0.6f);
    EXPECT_FLOAT_EQ(h.speed, 3);
    EXPECT_FLOAT_EQ(h.distance, 7);
    EXPECT_FLOAT_EQ(h.bound, 1.5f);
    EXPECT_FLOAT_EQ(h.startPosition, -0.5f);
    EXPECT_EQ(h.startDirection, "up");
    EXPECT_TRUE(h.fromRight);
    // Both gravity elements are kept as separate triggers and not merged; with timeScale that
    // makes three. Their order matters because a later trigger of the same name overrides an
    // earlier one when they are applied.
    ASSERT_EQ(h.GetTriggers().size(), 3u);
    EXPECT_EQ(h.GetTriggers()[1].name, "gravity");
    EXPECT_FLOAT_EQ(h.GetTriggers()[1], -60);
    EXPECT_EQ(c.hoops()[1].type, "moving");
    const AbstractHoop& plain = c.hoops()[2];
    EXPECT_FLOAT_EQ(plain.width, 0.8f);
    // A hoop with no startPosition holds this marker value instead of a real position.
    EXPECT_FLOAT_EQ(plain.startPosition, AbstractHoop::kRandomStart);
    EXPECT_EQ(plain.startDirection, "random");
}

TEST_F(ParserTest, TheKthChallengeElementFillsButtonKAndMissingButtonsAreSkipped) {
    // Button 2 is left out on purpose. The second challenge element must still use up number 2,
    // otherwise "two" would land in button 3.
    Buttons({"1", "3"});
    // Only challenge elements advance the count: the comment and the other element stand between
    // them without shifting the numbers.
    ASSERT_TRUE(ChallengeParser::LoadFromText(R"(<list>
      <!-- first -->
      <challenge><description value="one"/></challenge>
      <other/>
      <challenge><description value="two"/></challenge>
      <challenge><description value="three"/></challenge>
    </list>)"));
    EXPECT_EQ(C(1).description, "one");
    EXPECT_EQ(C(3).description, "three");
}

TEST_F(ParserTest, AListThatStartsWithADeclarationIsRead) {
    Buttons({"1"});
    // The declaration comes before the root element, so the reader has to step past it to find the
    // list.
    ASSERT_TRUE(ChallengeParser::LoadFromText(
        "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<list><challenge><description "
        "value=\"d\"/></challenge></list>"));
    EXPECT_EQ(C(1).description, "d");
}

TEST_F(ParserTest, ValueSyntax) {
    struct Case {
        const char* win;
        bool ok;
        Challenge::Condition condition;
        int amount;
    };
    // The first character selects the condition, "=" for Equal and the other signs tried here for
    // Greater, and the rest must be a whole number. "3" fails because its only character is taken
    // as the sign, which leaves no digits, just as with "=". In "=3.5" the fraction is refused.
    const std::vector<Case> cases{
        {"=3", true, Challenge::Condition::Equal, 3},
        {">3", true, Challenge::Condition::Greater, 3},
        {"x12", true, Challenge::Condition::Greater, 12},
        {"3", false, {}, 0},
        {"=", false, {}, 0},
        {"=3.5", false, {}, 0},
    };
    Buttons({"1"});
    for (const Case& k : cases) {
        Challenge& c = C(1);
        // The same button serves all the cases, so the amount is cleared to keep an earlier case
        // from passing for this one.
        c.swishAmount = 0;
        std::string text = std::string("<l><challenge><winSwishes value=\"") + k.win + "\"/></challenge></l>";
        EXPECT_EQ(ChallengeParser::LoadFromText(text), k.ok) << k.win;
        if (k.ok) {
            EXPECT_EQ(c.testCondition, k.condition) << k.win;
            EXPECT_EQ(c.swishAmount, k.amount) << k.win;
        }
    }
    // The words are case-sensitive, and an unknown or empty word means None without failing the
    // load. "Both" runs straight after "both" on the same button, so the reader must actively set
    // None and not just leave the old mode.
    const std::vector<std::pair<const char*, Challenge::MirrorMode>> mirrors{
        {"horizontal", Challenge::MirrorMode::Horizontal},
        {"both", Challenge::MirrorMode::Both},
        {"Both", Challenge::MirrorMode::None},
        {"", Challenge::MirrorMode::None}};
    for (const auto& [word, mode] : mirrors) {
        ASSERT_TRUE(ChallengeParser::LoadFromText(std::string("<l><challenge><mirror value=\"") + word +
                                                  "\"/></challenge></l>"));
        EXPECT_EQ(C(1).mirror, mode) << word;
    }
}

TEST_F(ParserTest, NumbersIgnoreTheLocaleAndRefuseWhatIsNotANumber) {
    struct Case {
        const char* text;
        bool ok;
        float value;
    };
    // Spaces around a number are allowed, but anything left over after it is not, as in "1.5x".
    // "2,5" is refused whatever the locale's decimal sign, and nan and inf are refused although
    // common number parsers accept them.
    const std::vector<Case> cases{{"2.5", true, 2.5f}, {"-1e-1", true, -0.1f}, {" 7 ", true, 7},
                                  {"2,5", false, 0},   {"", false, 0},         {"abc", false, 0},
                                  {"1.5x", false, 0},  {"nan", false, 0},      {"inf", false, 0}};
    for (const Case& k : cases) {
        if (k.ok)
            EXPECT_FLOAT_EQ(ChallengeParser::ParseNumber(k.text, "gravity"), k.value) << k.text;
        else
            EXPECT_THROW(ChallengeParser::ParseNumber(k.text, "gravity"), ChallengeParser::BadValue)
                << k.text;
    }
}

TEST_F(ParserTest, PhysicsOutsideWhatCanBeFlownIsLoggedAndBroughtWithinBounds) {
    struct Case {
        const char* element;
        const char* value;
        float read;
    };
    // The values run from far outside the limits to well inside. A timeScale of 1e8 comes down to
    // 4 and one of 0 or -1 goes up to 0.25, while gravity is limited on both sides, to -500 and
    // 500. The last entries lie within bounds and must come through unchanged.
    const std::vector<Case> cases{
        {"timeScale", "1e8", 4},       {"timeScale", "0", 0.25f},      {"timeScale", "-1", 0.25f},
        {"scrollSpeed", "0", 0.5f},    {"scrollSpeed", "-3", 0.5f},    {"gravity", "1e30", 500},
        {"gravity", "-1e30", -500},    {"flapForce", "1e30", 500},     {"timeScale", "1.5", 1.5f},
        {"scrollSpeed", "5.5", 5.5f},  {"gravity", "-60", -60},
    };
    Buttons({"1"});
    for (const Case& k : cases) {
        SCOPED_TRACE(std::string(k.element) + "=" + k.value);
        // Warnings are counted per case below, so those of the previous case have to go first.
        capture_.Clear();
        // The same rule is placed once in the challenge and once in its hoop, so both reading
        // paths get the same value.
        const std::string rule = std::string("<") + k.element + " value=\"" + k.value + "\"/>";
        ASSERT_TRUE(ChallengeParser::LoadFromText("<l><challenge><saveID value=\"b\"/>" + rule +
                                                  "<hoop value=\"static\">" + rule + "</hoop></challenge></l>"));
        Challenge& c = C(1);
        // Reset copies the default values that the reader filled into the live fields, which are
        // the ones compared here.
        c.Reset();
        const float rules[] = {c.scrollSpeed, c.gravity, c.flapForce, c.timeScale};
        const char* names[] = {"scrollSpeed", "gravity", "flapForce", "timeScale"};
        for (int i = 0; i < 4; ++i)
            if (std::string(names[i]) == k.element) EXPECT_FLOAT_EQ(rules[i], k.read);
        // The button is reused and its hoops are not cleared by this test, so the hoop just read
        // is looked up at the end of the list.
        ASSERT_EQ(c.hoops().back().GetTriggers().size(), 1u);
        EXPECT_FLOAT_EQ(c.hoops().back().GetTriggers()[0], k.read) << "the hoop's trigger too";
        // A value was adjusted exactly when the expected result differs from the plain number.
        // Each of the two places then logs its own warning, hence 2, and an accepted value logs
        // none.
        const bool bounded = k.read != std::stof(k.value);
        EXPECT_EQ(capture_.Count(engine::LogLevel::Warning), bounded ? 2u : 0u);
        if (bounded) EXPECT_TRUE(capture_.Contains(std::string("<") + k.element + "> value " + k.value));
    }
}

TEST_F(ParserTest, HoopsPastTheCapAreLoggedOnceAndLeftOut) {
    Buttons({"1"});
    std::string hoops;
    // The count is far above the cap, so a warning for each dropped hoop would show up clearly in
    // the count below.
    for (int i = 0; i < 100000; ++i) hoops += "<hoop value=\"static\"/>";
    ASSERT_TRUE(ChallengeParser::LoadFromText("<l><challenge><saveID value=\"h\"/>" + hoops +
                                              "<description value=\"long\"/></challenge></l>"));
    EXPECT_EQ(C(1).GetHoopCount(), ChallengeParser::kMaxHoops);
    EXPECT_EQ(C(1).description, "long") << "the rules after the hoops are still read";
    EXPECT_EQ(capture_.Count(engine::LogLevel::Warning), 1u);
    EXPECT_TRUE(capture_.Contains("has more than"));
}

TEST_F(ParserTest, ABadValueStopsTheLoadAndKeepsWhatWasReadBefore) {
    Buttons({"1", "2", "3"});
    // Reading goes strictly in document order and stops at "heavy". The description ahead of it in
    // challenge 2 is kept, flapForce 20 after it is not reached and stays at 12, and challenge 3
    // is untouched. Nothing is rolled back.
    EXPECT_FALSE(ChallengeParser::LoadFromText(R"(<l>
      <challenge><description value="first"/></challenge>
      <challenge><description value="second"/><gravity value="heavy"/><flapForce value="20"/></challenge>
      <challenge><description value="third"/></challenge></l>)"));
    EXPECT_EQ(C(1).description, "first");
    EXPECT_EQ(C(2).description, "second");
    EXPECT_FLOAT_EQ(C(2).defaultFlapForce, 12);
    EXPECT_EQ(C(3).description, "ERROR_CHALLENGE");
    // The error names both the element and the number of the challenge, so an author can find the
    // bad entry in a long list.
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "gravity"));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "challenge 2"));
}

TEST_F(ParserTest, AnElementWithoutItsValueIsABadValue) {
    Buttons({"1"});
    // The hoop has a child but no type of its own. A missing attribute is handled like an
    // unreadable value and ends the load.
    EXPECT_FALSE(
        ChallengeParser::LoadFromText("<l><challenge><hoop><height value=\"1\"/></hoop></challenge></l>"));
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Error, "<hoop> has no attribute \"value\""));
}

TEST_F(ParserTest, TextWithoutAnElementOrNotWellFormedIsLogged) {
    // Three ways to have no usable document: no text, a comment with no root element, and tags
    // that do not match. Each must give exactly one error.
    for (const char* text : {"", "<!-- nothing -->", "<l><challenge></l>"}) {
        capture_.Clear();
        EXPECT_FALSE(ChallengeParser::LoadFromText(text)) << text;
        EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 1u) << text;
    }
}

TEST_F(ParserTest, TheShippedListLoadsOncePerVisit) {
    // The buttons must exist before the shipped list is loaded, as a challenge without a button is
    // skipped.
    for (int k = 1; k <= 12; ++k) Make(std::to_string(k))->AddComponent<Challenge>();
    ChallengeParser::LoadChallenges();
    ASSERT_TRUE(ChallengeParser::IsLoaded());
    EXPECT_EQ(capture_.Count(engine::LogLevel::Error), 0u);
    std::string first = C(1).description;
    EXPECT_NE(first, "ERROR_CHALLENGE");
    EXPECT_GT(C(1).GetHoopCount(), 0);
    // The description is overwritten as a marker: if the second call read the list again, the
    // authored text would replace it.
    C(1).description = "changed";
    ChallengeParser::LoadChallenges();
    EXPECT_EQ(C(1).description, "changed") << "a second load in the same visit reads nothing";
}

TEST_F(ParserTest, AButtonTheListDoesNotReachIsLoggedAndKeepsTheSharedKey) {
    Buttons({"1", "2", "3"});
    // Two entries for three buttons. The load succeeds, since the text itself is sound, but button
    // 3 gets no id of its own and would store its progress under the default key, hence the
    // warning.
    ASSERT_TRUE(ChallengeParser::LoadFromText(
        R"(<challenges><challenge><saveID value="a"/></challenge><challenge><saveID value="b"/></challenge></challenges>)"));
    EXPECT_EQ(C(2).SaveId(), "Challenge b");
    EXPECT_EQ(C(3).SaveId(), Challenge::kDefaultSaveId);
    EXPECT_TRUE(capture_.Contains(engine::LogLevel::Warning, "Challenge 3"));
    EXPECT_FALSE(capture_.Contains(engine::LogLevel::Warning, "Challenge 2"));
}

}  // namespace
}  // namespace skyhoop::test
