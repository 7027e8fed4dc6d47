// The first battle and the battle dialogues: the typewriter's pace and touches, the dialogue's turns and
// portraits, the subtitles' wipes and skip area, and the first battle from the opening subtitles
// through its dialogues, waves, scripted win and closing subtitles to the request for the city.
#include "battle/BattleTest.h"
#include "battle/hud/BattleDialog.h"
#include "battle/hud/BattleSubtitle.h"
#include "battle/hud/DialogText.h"
#include "battle/hud/PlotSprite.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/scenes/BattleNewIndexScene.h"
#include "battle/scenes/BattleSubtitleScene.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/TransitionScene.h"
#include "net/base/CJsonReader.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <string>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// The cast gives null when the parsed root is not an object, such as an array, so the literals
// passed here have to be JSON objects.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

// One recorder stands in for the owner of a text, of a dialogue and of a plot sprite, and also
// hears a game event. Each source has its own counter, so a test can tell a finished text from a
// finished dialogue.
class Told : public engine::Object,
             public DialogTextDelegate,
             public BattleDialogDelegate,
             public PlotSpriteDelegate {
public:
    void overDialog() override { ++texts; }
    void overBattleDialog() override { ++dialogs; }
    // The types are kept in order of arrival, so a second report for the same sprite shows up as a
    // second entry.
    void plotShowFinish(int type) override { finished.push_back(type); }
    void onChange(engine::Object*) { ++changes; }
    int texts = 0, dialogs = 0, changes = 0;
    std::vector<int> finished;
};

class FirstBattleTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        scene = runEmptyScene();
        told = engine::RefPtr<Told>::adopt(new Told());
    }
    static engine::Scene* running() { return engine::Director::sharedDirector()->getRunningScene(); }
    // A plain pointer to the empty scene set running by SetUp. Tests that call replaceScene put
    // another scene in its place and ask running() from then on.
    engine::Scene* scene = nullptr;
    engine::RefPtr<Told> told;
};

// --- the typewriter ----------------------------------------------------------------------------------

TEST_F(FirstBattleTest, AtSixtyFramesACharacterComesEveryFourthFrame) {
    engine::LabelTTF* label = engine::LabelTTF::create("", SystemStyle::kDefFontName, 20);
    scene->addChild(label);
    DialogText* text = DialogText::create(label);
    ASSERT_NE(text, nullptr);
    scene->addChild(text);
    // 0.05 s is three frames of 1/60, yet growth is expected on 4, 8, 12, 16 and 20. Each
    // character comes on the frame after the three, and the count then starts from zero. If the
    // surplus were carried over, the fifth character would already be there on frame 16.
    text->setPlaySpeed(0.05f);
    text->insertDialog("主公abc");
    text->setDelegate(told.get());
    text->setFinishDelay(-1);
    text->startDialog();
    std::vector<int> grownAt;
    std::size_t last = 0;
    // Four frames more than the fifth character needs, so a sixth growth on frame 24 would be
    // recorded and fail the comparison.
    for (int frame = 1; frame <= 24; ++frame) {
        stepFrames(1, 1.0f / 60);
        // The size is in bytes and a wide character takes three in UTF-8, so the frames of growth
        // are noted and not the amounts. A text cut byte by byte would grow nine times instead of
        // five.
        if (text->getShown().size() != last) {
            grownAt.push_back(frame);
            last = text->getShown().size();
        }
    }
    EXPECT_EQ(grownAt, (std::vector<int>{4, 8, 12, 16, 20})) << "five characters, two of them wide";
    EXPECT_EQ(std::string(label->getString()), "主公abc");
}

TEST_F(FirstBattleTest, ATouchShowsTheWholeLineAndAfterTheLastLineOnlyATouchFinishesOnce) {
    engine::LabelTTF* label = engine::LabelTTF::create("", SystemStyle::kDefFontName, 20);
    scene->addChild(label);
    DialogText* text = DialogText::create(label);
    scene->addChild(text);
    text->setPlaySpeed(0.05f);
    text->insertDialog("first");
    text->insertDialog("second");
    text->setDelegate(told.get());
    text->setFinishDelay(-1);
    text->startDialog();
    // The touch fills in the line but does not move on: the current line is still 0 afterwards.
    text->onTouch(); // before the first character
    EXPECT_EQ(text->getShown(), "first");
    EXPECT_EQ(text->getCurrentLine(), 0);
    stepFrames(4, 1.0f / 60);
    EXPECT_EQ(text->getCurrentLine(), 1) << "the next line on the next character step";
    // Two character steps leave the six letters of "second" partly typed, so the next touch has
    // something to complete.
    stepFrames(8, 1.0f / 60);
    text->onTouch();
    EXPECT_EQ(text->getShown(), "second");
    // One second is far more than a character step. The text counts as finished by then, but with
    // a finish delay of -1 time alone does not tell the delegate.
    stepFrames(60, 1.0f / 60);
    EXPECT_TRUE(text->isFinished());
    EXPECT_EQ(told->texts, 0) << "waits for a touch";
    text->onTouch();
    EXPECT_EQ(told->texts, 1);
    // With the delegate taken away the count cannot rise, so this touch exercises a finished text
    // that has nobody to tell.
    text->setDelegate(nullptr);
    text->onTouch();
    EXPECT_EQ(told->texts, 1);
}

TEST_F(FirstBattleTest, ATextWithoutALabelIsAnAssertion) {
    // The assertion is announced before the call that raises it; create is then expected to return
    // null rather than a text with no label.
    expectAssertions(1);
    EXPECT_EQ(DialogText::create(nullptr), nullptr);
}

// --- the dialogue --------------------------------------------------------------------------------

TEST_F(FirstBattleTest, TurnsAndLinesAreReadUntilTheFirstMissingNumber) {
    engine::RefPtr<engine::Dictionary> dialog(
        json(R"({"1":{"playerID":"0","dialog":{"1":"a","3":"c"}},"2":{"playerID":"101","dialog":{"1":"b"}},)"
             R"("4":{"playerID":"0","dialog":{"1":"d"}}})"));
    BattleDialog* panel = BattleDialog::create();
    ASSERT_NE(panel, nullptr);
    panel->initDialogContent(dialog.get());
    const auto& turns = panel->getTurns();
    ASSERT_EQ(turns.size(), 2u);
    EXPECT_EQ(turns[0]->getLines(), (std::vector<std::string>{"a"}));
    // The id arrives as the string "101" and is compared as a number.
    EXPECT_EQ(turns[1]->getPlayerID(), 101);
}

TEST_F(FirstBattleTest, AGeneralsTurnShowsTheRightPortraitAndMovesTheTextTheLastTouchTellsTheOwnerOnce) {
    BattleDialog* dialog = BattleDialog::create();
    ASSERT_NE(dialog, nullptr);
    scene->addChild(dialog);
    dialog->setDelegate(told.get());
    // Player 101 is a general and speaks from the right; player 0 speaks from the left. The order
    // is general first, so the second turn has to undo both the portrait and the text shift of the
    // first.
    engine::RefPtr<engine::Dictionary> lines(
        json(R"({"1":{"playerID":"101","dialog":{"1":"x"}},"2":{"playerID":"0","dialog":{"1":"y"}}})"));
    // These are checked before startDialog because the layout's parts must be bound as soon as the
    // dialogue is created.
    EXPECT_NE(dialog->getContentBackground(), nullptr) << "the text box's background binds by name";
    EXPECT_NE(dialog->getDivider(), nullptr);
    dialog->startDialog(lines.get());
    EXPECT_TRUE(dialog->getRightPortrait()->isVisible());
    EXPECT_FALSE(dialog->getLeftPortrait()->isVisible());
    // A general's turn puts the text group 180 points left of its place for the player's turns.
    // The check after the touch expects exactly that place again, so the shift must not add up
    // from turn to turn.
    EXPECT_FLOAT_EQ(dialog->getTextGroup()->getPositionX(), dialog->getTextPointWithPlayer().x - 180);
    stepFrames(60, 1.0f / 60); // 0.5 s delay, then the one character
    dialog->getDialogText()->onTouch();
    EXPECT_EQ(dialog->getCurrentTurn(), 1);
    EXPECT_TRUE(dialog->getLeftPortrait()->isVisible());
    EXPECT_FALSE(dialog->getRightPortrait()->isVisible());
    EXPECT_FLOAT_EQ(dialog->getTextGroup()->getPositionX(), dialog->getTextPointWithPlayer().x);
    // The last line is complete after this second, but the owner hears nothing until it is
    // touched.
    stepFrames(60, 1.0f / 60);
    EXPECT_EQ(told->dialogs, 0);
    dialog->getDialogText()->onTouch();
    EXPECT_EQ(told->dialogs, 1);
    dialog->getDialogText()->onTouch();
    EXPECT_EQ(told->dialogs, 1);
}

TEST_F(FirstBattleTest, ACampaignDialogueShowsAfterPointEight) {
    BattleDialog* dialog = BattleDialog::create();
    scene->addChild(dialog);
    dialog->startDialogWithPVE(1);
    EXPECT_EQ(dialog->getTurnCount(), 2);
    // A frame of zero length adds no time, so the seven after it stand at 0.7 s, short of the 0.8
    // s delay, and the two after those at 0.9 s, past it.
    stepFrames(1, 0.0f);
    stepFrames(7, 0.1f);
    EXPECT_EQ(dialog->getCurrentTurn(), 0);
    EXPECT_FALSE(dialog->isShown());
    stepFrames(2, 0.1f);
    EXPECT_TRUE(dialog->isShown());
    EXPECT_TRUE(dialog->getLeftPortrait()->isVisible()) << "the player speaks first";
    EXPECT_FALSE(dialog->getRightPortrait()->isVisible());
}

// --- the subtitles ---------------------------------------------------------------------------------

TEST_F(FirstBattleTest, APlotSpriteGrowsFromTheLeftThenPausesAndTells) {
    engine::Sprite* sprite =
        engine::Sprite::create(std::string(VELMO_ASSETS) + "/1024_768/battle/new_index/plot_content_1_1.png");
    ASSERT_NE(sprite, nullptr);
    scene->addChild(sprite);
    PlotSprite* plot = PlotSprite::create();
    scene->addChild(plot);
    plot->setDelegate(told.get());
    plot->setSprite(sprite, 1);
    // Handing over the sprite already narrows its texture rectangle to nothing, so the picture
    // does not flash up whole before the wipe starts.
    EXPECT_FLOAT_EQ(sprite->getTextureRect().size.width, 0);
    // The speed is 350 points a second and the pause 0.5 s. After 50 frames of 0.01 s the width
    // should be 175, and the tolerance of 4 covers one frame's 3.5 points. At 1.02 s the full 350
    // is reached but the pause still runs; at 1.57 s it is over and type 1 is reported.
    plot->start(350, 0.5f);
    stepFrames(50, 0.01f);
    EXPECT_NEAR(sprite->getTextureRect().size.width, 175, 4);
    stepFrames(52, 0.01f);
    EXPECT_FLOAT_EQ(sprite->getTextureRect().size.width, 350);
    EXPECT_TRUE(told->finished.empty());
    stepFrames(55, 0.01f);
    EXPECT_EQ(told->finished, (std::vector<int>{1}));
}

TEST_F(FirstBattleTest, OnlyATouchInTheSkipAreaEndsTheSubtitles) {
    BattleSubtitle* subtitle = BattleSubtitle::create();
    ASSERT_TRUE(subtitle->initWithCCB("battle/battle_subtitle_1.ccbi"));
    scene->addChild(subtitle);
    subtitle->addPlotContent(1);
    subtitle->startPlot();
    const engine::Rect skip = subtitle->getSkipRect();
    // This point is outside by its x alone, five points left of the area. The refused touch must
    // also leave the subtitles running.
    EXPECT_FALSE(subtitle->touchAt(engine::Point(skip.getMinX() - 5, skip.getMinY())));
    EXPECT_FALSE(subtitle->isFinished());
    EXPECT_TRUE(subtitle->touchAt(engine::Point(skip.getMidX(), skip.getMidY())));
    EXPECT_TRUE(subtitle->isFinished());
}

TEST_F(FirstBattleTest, TheClosingLayoutFor960OnAnIPhoneOnly) {
    // Platform and size both count: the special layout needs the iPhone and 960 together, and
    // changing either one gives the ordinary layout.
    EXPECT_STREQ(BattleSubtitleScene::closingLayoutFor(SystemStyle::kIPhone, 960),
                 "battle/battle_subtitle_2_1.ccbi");
    EXPECT_STREQ(BattleSubtitleScene::closingLayoutFor(SystemStyle::kIPhone, 1136),
                 "battle/battle_subtitle_2.ccbi");
    EXPECT_STREQ(BattleSubtitleScene::closingLayoutFor(SystemStyle::kAndroid, 960),
                 "battle/battle_subtitle_2.ccbi");
}

// --- the first battle ----------------------------------------------------------------------------

class FirstBattleRoadTest : public FirstBattleTest {
protected:
    // A scene still in transition does not count as arrived, so the frame budget has to cover the
    // fade too. At least one frame is stepped before the first look. A false result means the
    // budget ran out, which one caller expects.
    template <class T> bool stepUntilRunning(int frames, float dt = 0.1f) {
        for (int i = 0; i < frames; ++i) {
            stepFrames(1, dt);
            if (dynamic_cast<T*>(running()) && !engine::TransitionScene::isTransition(running())) return true;
        }
        return false;
    }
    // Touches the running dialogue's text until its dialogue number passes n or the fight starts.
    void touchThrough(BattleNewIndexScene* scene, int n) {
        // A step can replace the battle scene and destroy it, as after the last dialogue. The weak
        // pointer turns null then, and it is asked again after the step before the dialogue is
        // touched.
        engine::WeakPtr<BattleNewIndexScene> battle(scene);
        // The cap of 400 frames is 40 s, so a dialogue that hangs ends the loop and fails the
        // caller's next check instead of blocking the run.
        for (int i = 0;
             i < 400 && battle.get() && battle.get()->getDialogNumber() <= n && !controller()->isFighting();
             ++i) {
            stepFrames(1, 0.1f);
            if (!battle.get()) break;
            if (BattleDialog* dialog = battle.get()->getDialog()) dialog->getDialogText()->onTouch();
        }
    }
};

TEST_F(FirstBattleRoadTest, WithoutTouchesTheOpeningPlaysItsFourContentsThenTheBattle) {
    engine::Scene* start = BattleNewIndexScene::startWithStory();
    ASSERT_NE(start, nullptr);
    auto* opening = dynamic_cast<BattleSubtitleScene*>(start);
    ASSERT_NE(opening, nullptr);
    engine::Director::sharedDirector()->replaceScene(start);
    // A step of zero length lets the director switch scenes without using up any of the subtitles'
    // time.
    stepFrames(1, 0);
    // Ink 960/1300 + 0.2; per content 1 + 0.5 + 0.5 + 1.0 (lines of 350 and 175 points at 350 a second).
    EXPECT_FALSE(stepUntilRunning<BattleNewIndexScene>(110, 0.1f)) << "11 s: still the subtitles";
    // The ink takes about 0.94 s and each content 3 s, so the fourth begins near 9.94 s and ends
    // near 12.94 s. At 11 s it is the one showing.
    EXPECT_EQ(opening->getSubtitle()->getContentIndex(), 4);
    EXPECT_TRUE(stepUntilRunning<BattleNewIndexScene>(60, 0.1f))
        << "1 s after the fourth content, then the fade";
}

TEST_F(FirstBattleRoadTest, TheFirstBattleRunsThroughItsDialoguesWavesAndWinIntoTheClosingAndTheCity) {
    // This event is how the closing subtitles ask for the city. It is registered before the
    // opening, so a request made too early would be counted as well.
    GameEventListener::shareGameEventListener()->addEventListener(
        told.get(), callfuncO_selector(Told::onChange), "CHANGE_SCENE_EX", nullptr);
    engine::Scene* start = BattleNewIndexScene::startWithStory();
    ASSERT_NE(start, nullptr);
    engine::Director::sharedDirector()->replaceScene(start);
    stepFrames(1, 0);
    auto* opening = dynamic_cast<BattleSubtitleScene*>(start);
    const engine::Rect skip = opening->getSubtitle()->getSkipRect();
    ASSERT_TRUE(opening->getSubtitle()->touchAt(engine::Point(skip.getMidX(), skip.getMidY())));
    ASSERT_TRUE(stepUntilRunning<BattleNewIndexScene>(20));
    auto* battle = dynamic_cast<BattleNewIndexScene*>(running());
    EXPECT_FALSE(controller()->getShowBtnExit());
    EXPECT_TRUE(controller()->getShowBtnSkip());
    // Taken before the first dialogue is touched, so the wave that dialogue brings shows as
    // exactly one army more.
    const std::size_t armies = controller()->armyList().size();
    touchThrough(battle, 1);
    EXPECT_EQ(battle->getDialogNumber(), 2);
    EXPECT_EQ(controller()->armyList().size(), armies + 1) << "dialogue 1 brought a wave";
    touchThrough(battle, 3);
    EXPECT_EQ(battle->getDialogNumber(), 4);
    // This call can end with the number still at 4: the start of the fight stops the loop, not the
    // next dialogue.
    touchThrough(battle, 4);
    ASSERT_TRUE(controller()->isFighting()) << "dialogue 4 starts the fight";
    // A lord skill's cast pauses the fight (and its clock) on the way; the script's tick comes at 15 s
    // of fight.
    int frames = 0;
    while (controller()->isFighting() && frames < 300) {
        stepFrames(1, 0.1f);
        ++frames;
    }
    EXPECT_FALSE(controller()->isFighting()) << "won by script within the first 15 s tick";
    // 15 s take 150 frames of 0.1 s. The bound of 140 leaves a second of slack and still rules out
    // a battle won early by ordinary fighting, while pauses for casts can only add frames.
    EXPECT_GE(frames, 140);
    EXPECT_TRUE(controller()->isWin());
    for (int i = 0; i < 30 && battle->getDialogNumber() != 5; ++i)
        stepFrames(1, 0.1f);
    EXPECT_EQ(battle->getDialogNumber(), 5);
    touchThrough(battle, 5);
    ASSERT_TRUE(stepUntilRunning<BattleSubtitleScene>(20));
    auto* closing = dynamic_cast<BattleSubtitleScene*>(running());
    EXPECT_EQ(closing->getStage(), 2);
    // The loop stops at the first request, so the check for 1 also fails if the same frame sends
    // two.
    for (int i = 0; i < 400 && told->changes == 0; ++i)
        stepFrames(1, 0.1f);
    EXPECT_EQ(told->changes, 1) << "the closing subtitles end in the city";
    // The listener is shared beyond this test, so the entry is taken out before the fixture lets
    // go of its recorder.
    GameEventListener::shareGameEventListener()->removeEventListener(told.get(), "CHANGE_SCENE_EX");
}

TEST_F(FirstBattleRoadTest, SkippingTheBattleTwiceChangesTheSceneOnce) {
    engine::Scene* start = BattleNewIndexScene::startWithStory();
    engine::Director::sharedDirector()->replaceScene(start);
    stepFrames(1, 0);
    auto* opening = dynamic_cast<BattleSubtitleScene*>(start);
    const engine::Rect skip = opening->getSubtitle()->getSkipRect();
    opening->getSubtitle()->touchAt(engine::Point(skip.getMidX(), skip.getMidY()));
    ASSERT_TRUE(stepUntilRunning<BattleNewIndexScene>(20));
    auto* battle = dynamic_cast<BattleNewIndexScene*>(running());
    EXPECT_TRUE(battle->handelBtn(0));
    stepFrames(1, 0.1f);
    // Remembered after one frame, when the change of scene is under way. The second press is still
    // accepted, but a second change would put a different scene in this place.
    engine::Scene* first = running();
    EXPECT_TRUE(battle->handelBtn(0));
    stepFrames(1, 0.1f);
    EXPECT_EQ(running(), first);
    // Button 2 is not one this scene handles, which the false result tells the caller.
    EXPECT_FALSE(battle->handelBtn(2));
    ASSERT_TRUE(stepUntilRunning<BattleSubtitleScene>(20));
}

} // namespace
