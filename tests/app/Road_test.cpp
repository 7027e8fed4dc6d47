// The road format: a table of lines that read and of lines that do not, with the reason's line number,
// and how a host line meets a waiting step.
#include "app/Road.h"
#include "app/RoadPlayer.h"
#include "support/TempDir.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>

namespace {

// Runs short road texts through Road::parse and Road::readFile and compares the steps or the error
// text, then hands parsed roads to RoadPlayer. The parse tables hold one step line per row, and
// their loops put it third in a small road, so the line number to expect is 3. The player tests
// have no clock of their own: note() hands over a host line, and advance() takes a time chosen by
// the test and answers Playing, Done or Failed. Their stage is a stub that shows nothing, so the
// waits there pass through noted lines.
TEST(RoadTest, GoodLinesReadIntoTheirSteps) {
    // One row holds the line and the step fields it must fill. A field the kind does not use is
    // expected at 0 or "", so a value put in the wrong field shows up too.
    struct Case {
        const char* line;
        Road::Kind kind;
        const char* name;
        long number;
        const char* flag;
        double seconds;
        double timeout;
    };
    // Expected for steps without "within". The wait rows differ: their time-out equals their own
    // seconds, so "wait 0.5" gives 0.5 in both fields.
    const double d = Road::kDefaultTimeout;
    // The second value of tcp and http is kept as text, which lets "-" stand beside numbers such
    // as "-3". "open 280 JubaoPanel" fills both number and name, while a touch path stays whole in
    // name. The "\r" row stands for a file with Windows line ends.
    const Case cases[] = {
        {"scene CityScene", Road::Kind::Scene, "CityScene", 0, "", 0, d},
        {"scene engine::Scene within 2.5", Road::Kind::Scene, "engine::Scene", 0, "", 0, 2.5},
        {"  view   QuickLoginView   # the login screen", Road::Kind::View, "QuickLoginView", 0, "", 0, d},
        {"panel 349", Road::Kind::Panel, "", 349, "", 0, d},
        {"closed 600 within 1", Road::Kind::Closed, "", 600, "", 0, 1},
        {"tcp 10009 1", Road::Kind::Tcp, "", 10009, "1", 0, d},
        {"tcp 15004 -3 within 20", Road::Kind::Tcp, "", 15004, "-3", 0, 20},
        {"http LoginUI.MoveLoginUser 10000", Road::Kind::Http, "LoginUI.MoveLoginUser", 0, "10000", 0, d},
        {"http LoginUI.MoveLoginUser -", Road::Kind::Http, "LoginUI.MoveLoginUser", 0, "-", 0, d},
        {"event GAME_START_EVENT within 60", Road::Kind::Event, "GAME_START_EVENT", 0, "", 0, 60},
        {"touch login", Road::Kind::Touch, "login", 0, "", 0, d},
        {"touch MainUI/8/-3", Road::Kind::Touch, "MainUI/8/-3", 0, "", 0, d},
        {"touch scene/5", Road::Kind::Touch, "scene/5", 0, "", 0, d},
        {"touch MainUI/7/XCustomButton", Road::Kind::Touch, "MainUI/7/XCustomButton", 0, "", 0, d},
        {"touch QuickFunCell[1]/1/2", Road::Kind::Touch, "QuickFunCell[1]/1/2", 0, "", 0, d},
        {"touch scene/engine::Node[0]/XButton[12]", Road::Kind::Touch, "scene/engine::Node[0]/XButton[12]", 0,
         "", 0, d},
        {"open 161", Road::Kind::Open, "", 161, "", 0, d},
        {"open 280 JubaoPanel within 5", Road::Kind::Open, "JubaoPanel", 280, "", 0, 5},
        {"close 161\r", Road::Kind::Close, "", 161, "", 0, d},
        {"text errorInUnZiping within 60", Road::Kind::Text, "errorInUnZiping", 0, "", 0, 60},
        {"wait 0.5", Road::Kind::Wait, "", 0, "", 0.5, 0.5},
        {"wait 0", Road::Kind::Wait, "", 0, "", 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Road road;
        std::string error;
        ASSERT_TRUE(Road::parse(std::string("# a road\n\n") + c.line + "\n", road, error)) << error;
        // Stops this test before steps()[0] could read from an empty list.
        ASSERT_EQ(road.steps().size(), 1u);
        const Road::Step& step = road.steps()[0];
        EXPECT_EQ(step.kind, c.kind);
        EXPECT_EQ(step.name, c.name);
        EXPECT_EQ(step.number, c.number);
        EXPECT_EQ(step.flag, c.flag);
        EXPECT_DOUBLE_EQ(step.seconds, c.seconds);
        EXPECT_DOUBLE_EQ(step.timeout, c.timeout);
        EXPECT_EQ(step.line, 3);
        // The text for reports: the line without its comment and its outer blanks.
        EXPECT_EQ(step.text.find('#'), std::string::npos);
        // The view row starts with two blanks, so this fails if the text is kept untrimmed.
        EXPECT_NE(step.text.front(), ' ');
        // isspace also counts "\r" as blank, which makes the "close 161\r" row meaningful here.
        // The cast is needed because passing a negative char to isspace is undefined.
        EXPECT_FALSE(std::isspace(static_cast<unsigned char>(step.text.back())));
    }
}

// A refused line must give three things: a false result, a message that starts with its line
// number, and an empty road. Rows cover a wrong word count, bad characters, ids out of range and
// bad times.
TEST(RoadTest, BadLinesAreRefusedNamingTheirLine) {
    // The reason is a fragment of the message, so a row need not repeat the full wording.
    struct Case {
        const char* line;
        const char* reason;
    };
    // Some rows pin less obvious rules. Step words are case-sensitive, an id too large for a
    // 64-bit number is refused, and "within" has an upper limit below 1e9. A "within" with nothing
    // after it is reported as a fault of the scene's name, not of the time.
    const Case cases[] = {
        {"walk 3", "unknown step \"walk\""},
        {"Scene CityScene", "unknown step"},
        {"scene", "scene needs one class name"},
        {"scene City Scene", "scene needs one class name"},
        {"scene 9Lives", "scene needs one class name"},
        {"view Quick-Login", "view needs one class name"},
        {"panel", "panel needs one view id"},
        {"panel 0", "panel needs one view id"},
        {"panel -4", "panel needs one view id"},
        {"panel 34x", "panel needs one view id"},
        {"open 99999999999999999999", "open needs one view id"},
        {"close", "close needs one view id"},
        {"open 280 Jubao-Panel", "open needs one view id"},
        {"open x JubaoPanel", "open needs one view id"},
        {"open 280 JubaoPanel PlayerInfoPanel", "open needs one view id"},
        {"close 280 JubaoPanel", "close needs one view id"},
        {"tcp 10009", "tcp needs a reply type"},
        {"tcp 10009 one", "tcp needs a reply type"},
        {"tcp 0 1", "tcp needs a reply type"},
        {"http LoginUI.MoveLoginUser", "http needs a function"},
        {"http LoginUI.MoveLoginUser ok", "http needs a function"},
        {"event", "event needs one event name"},
        {"touch", "touch needs a control"},
        {"touch MainUI/", "a tag path"},
        {"touch MainUI/x-1", "a tag path"},
        {"touch MainUI/3.5", "a tag path"},
        {"touch /3", "a tag path"},
        {"touch MainUI//3", "a tag path"},
        {"touch MainUI[]/3", "a tag path"},
        {"touch MainUI[-1]/3", "a tag path"},
        {"touch MainUI[x]/3", "a tag path"},
        {"touch MainUI[1]x/3", "a tag path"},
        {"touch MainUI/XButton[1][2]", "a tag path"},
        {"touch [1]/3", "a tag path"},
        {"touch MainUI/XButton[99999999999999999999]", "a tag path"},
        {"type", "type needs a tag path"},
        {"type MailWriteBox/3", "type needs a tag path"},
        {"type login Zhao", "type needs a tag path"},
        {"type MailWriteBox//3 Zhao", "type needs a tag path"},
        {"type MailWriteBox/3 Zhao Yun", "type needs a tag path"},
        {"text", "text needs one language key"},
        {"text errorInUnZiping initDataUnZipDescr", "text needs one language key"},
        {"wait", "wait needs seconds"},
        {"wait -1", "wait needs seconds"},
        {"wait soon", "wait needs seconds"},
        {"wait 1 within 2", "wait takes no time-out"},
        {"scene CityScene within 0", "within needs seconds"},
        {"scene CityScene within -2", "within needs seconds"},
        {"scene CityScene within nan", "within needs seconds"},
        {"scene CityScene within 1e9", "within needs seconds"},
        {"scene CityScene within", "scene needs one class name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        Road road;
        std::string error;
        // The valid view line in front matters: a parser that kept what it had read before the
        // fault would leave one step behind, and the check for an empty road would fail.
        EXPECT_FALSE(
            Road::parse(std::string("view QuickLoginView\n# two\n") + c.line + "\nwait 1\n", road, error));
        // rfind with position 0 can match at the start only, so this is a "starts with" test; "13:
        // " would not pass.
        EXPECT_EQ(error.rfind("3: ", 0), 0u) << error;
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        // A road that does not read is not half kept.
        EXPECT_TRUE(road.steps().empty());
    }
}

// The tag path goes to name and the word to typed, and the "within 5" after the word is still read
// as the time-out rather than as more text.
TEST(RoadTest, ATypeStepKeepsItsFieldAndItsWord) {
    Road road;
    std::string error;
    ASSERT_TRUE(
        Road::parse("type MailWriteBox/engine::Node/xTextField[2] Hello,Zhao! within 5\n", road, error))
        << error;
    ASSERT_EQ(road.steps().size(), 1u);
    const Road::Step& step = road.steps()[0];
    EXPECT_EQ(step.kind, Road::Kind::Type);
    EXPECT_EQ(step.name, "MailWriteBox/engine::Node/xTextField[2]");
    EXPECT_EQ(step.typed, "Hello,Zhao!");
    EXPECT_DOUBLE_EQ(step.timeout, 5);
}

// The path given to readFile becomes the road's name and also the prefix of its error messages, in
// the form path:line: reason.
TEST(RoadTest, AFileReadsWithItsNameAndAMissingOneSaysSo) {
    testsupport::TempDir dir;
    ASSERT_TRUE(dir.ok());
    Road road;
    std::string error;
    const std::string path = dir.write("login.road", "view QuickLoginView\ntouch login within 30\n");
    ASSERT_TRUE(Road::readFile(path, road, error)) << error;
    EXPECT_EQ(road.name(), path);
    ASSERT_EQ(road.steps().size(), 2u);
    EXPECT_EQ(road.steps()[1].line, 2);
    // The report text keeps the "within" part, although its value is also stored as the time-out.
    EXPECT_EQ(road.steps()[1].text, "touch login within 30");

    const std::string bad = dir.write("bad.road", "touch login\nopen three\n");
    EXPECT_FALSE(Road::readFile(bad, road, error));
    EXPECT_EQ(error, bad + ":2: open needs one view id above 0");
    // This name was never written to the folder, so the failure comes from opening the file and
    // not from its content.
    EXPECT_FALSE(Road::readFile(dir.file("none.road"), road, error));
    EXPECT_NE(error.find("cannot read"), std::string::npos);
}

// Pins the built-in road by its first and last kinds only: it starts by waiting for a view and
// ends by waiting for an event. The steps between can change without touching this test.
TEST(RoadTest, TheAutoLoginRoadReads) {
    Road road;
    std::string error;
    ASSERT_TRUE(Road::parse(Road::autoLoginText(), road, error)) << error;
    // front() and back() below are undefined on an empty list, hence the ASSERT.
    ASSERT_FALSE(road.steps().empty());
    EXPECT_EQ(road.steps().front().kind, Road::Kind::View);
    EXPECT_EQ(road.steps().back().kind, Road::Kind::Event);
}

// RoadPlayer::matches compares one step with one printed line, without a player or a stage. Names
// and numbers must agree as whole words: "panel 34" does not meet "panel: 349 xTab", nor "tcp
// 10009 1" the line "tcp: 100091 1".
TEST(RoadTest, AHostLineMeetsOnlyItsStep) {
    struct Case {
        const char* step;
        const char* line;
        bool meets;
    };
    // An open step is met by a "panel:" line and a close step by a "closed:" line. For http the
    // number in the middle of the line (200, 502) is not part of the step, so just the function
    // and the last value decide. The touch and text rows are not met even by a line that repeats
    // their own words.
    const Case cases[] = {
        {"scene LoginLayer", "scene: LoginLayer", true},
        {"scene LoginLayer", "scene: LoginLayerX", false},
        {"scene LoginLayer", "view: LoginLayer", false},
        {"view CityScene", "view: CityScene", true},
        {"panel 349", "panel: 349 xTab", true},
        {"panel 34", "panel: 349 xTab", false},
        {"open 349", "panel: 349 xTab", true},
        {"closed 349", "closed: 349", true},
        {"close 349", "closed: 349", true},
        {"closed 349", "panel: 349 xTab", false},
        {"tcp 10009 1", "tcp: 10009 1", true},
        {"tcp 10009 1", "tcp: 10009 0", false},
        {"tcp 10009 1", "tcp: 100091 1", false},
        {"http LoginUI.MoveLoginUser 10000", "http: LoginUI.MoveLoginUser 200 10000", true},
        {"http LoginUI.MoveLoginUser 10000", "http: LoginUI.MoveLoginUser 200 -10001", false},
        {"http LoginUI.MoveLoginUser -", "http: LoginUI.MoveLoginUser 502 -", true},
        {"http LoginUI.Other 10000", "http: LoginUI.MoveLoginUser 200 10000", false},
        {"event GAME_START_EVENT", "event: GAME_START_EVENT", true},
        {"event GAME_START", "event: GAME_START_EVENT", false},
        {"touch login", "touch: login (XCustomButton)", false},
        {"text errorInUnZiping", "text: errorInUnZiping", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.step) + " / " + c.line);
        Road road;
        std::string error;
        // The step text has no line end here, so a last line without one must read as well.
        ASSERT_TRUE(Road::parse(c.step, road, error)) << error;
        EXPECT_EQ(RoadPlayer::matches(road.steps()[0], c.line), c.meets);
    }
}

} // namespace

namespace {
// A stage that shows nothing and takes every action.
struct BlankStage : RoadPlayer::Stage {
    // Counts the calls of act, so a test can see that an action ran once and was not repeated
    // while its wait goes on.
    int actions = 0;
    // With false here a wait gets no help from the stage and depends on the noted lines.
    bool holds(const Road::Step&) override { return false; }
    // Done lets the player go on at once; the error string is left untouched.
    RoadPlayer::Act act(const Road::Step&, std::string&) override {
        ++actions;
        return RoadPlayer::Act::Done;
    }
};

// ASSERT cannot be used in a function that returns a value, so a text that does not read is
// recorded by EXPECT and the player is still built, from an empty road.
RoadPlayer playerFor(const char* text) {
    Road road;
    std::string error;
    EXPECT_TRUE(Road::parse(text, road, error)) << error;
    return RoadPlayer(road);
}
} // namespace

TEST(RoadPlayerTest, WaitsAfterOneActionAreMetByItsLinesInAnyOrder) {
    // The reply is printed in the same frame as its panel, just before it.
    RoadPlayer player = playerFor("open 172\ntcp 15111 1\nevent DONE\n");
    BlankStage stage;
    // The first call performs the open and then waits for its panel line.
    EXPECT_EQ(player.advance(0, stage), RoadPlayer::State::Playing);
    EXPECT_EQ(stage.actions, 1);
    // The steps want panel, tcp, event, but the panel line comes last here. The two earlier lines
    // must therefore be kept until their steps are reached.
    for (const char* line : {"tcp: 15111 1", "event: DONE", "panel: 172 Achievement"})
        player.note(line);
    // One call passes all the remaining waits, since nothing between them is an action.
    EXPECT_EQ(player.advance(0.1, stage), RoadPlayer::State::Done) << player.failure();
}

TEST(RoadPlayerTest, EachLineMeetsOneWaitAndAnActionForgetsTheLinesBeforeIt) {
    // Two equal waits but one line: the first wait uses the line up, and the second must run into
    // its limit of 1.
    RoadPlayer twice = playerFor("tcp 15017 1\ntcp 15017 1 within 1\n");
    BlankStage stage;
    twice.note("tcp: 15017 1");
    EXPECT_EQ(twice.advance(0, stage), RoadPlayer::State::Playing);
    // The index counts from 0, so 1 means the second step is now waiting.
    EXPECT_EQ(twice.stepIndex(), 1u);
    EXPECT_EQ(twice.advance(2, stage), RoadPlayer::State::Failed);
    // The message counts steps from 1, so index 1 reads as "step 2/2".
    EXPECT_NE(twice.failure().find("step 2/2"), std::string::npos) << twice.failure();

    // A line printed before a touch does not meet the wait after it.
    RoadPlayer after = playerFor("touch login\ntcp 10009 1 within 1\n");
    after.note("tcp: 10009 1");
    EXPECT_EQ(after.advance(0, stage), RoadPlayer::State::Playing);
    EXPECT_EQ(after.advance(0.1, stage), RoadPlayer::State::Playing);
    // No new line was noted since the touch, so at 2 the limit of 1 is past and the wait fails.
    EXPECT_EQ(after.advance(2, stage), RoadPlayer::State::Failed);
    // The same road again on a fresh player, with the line noted after the touch this time; now it
    // meets the wait.
    after = playerFor("touch login\ntcp 10009 1 within 1\n");
    EXPECT_EQ(after.advance(0, stage), RoadPlayer::State::Playing);
    after.note("tcp: 10009 1");
    EXPECT_EQ(after.advance(0.5, stage), RoadPlayer::State::Done) << after.failure();
}
