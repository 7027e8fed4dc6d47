// The guide's dialogues, spotlight and pointer cell on the sample assets: the typewriter's one UTF-8
// character a frame, the touch rules of the adviser's, the guide step's and the city dialogues, a
// replaced dialogue still reporting its end, the spotlight passing touches inside its hole only, the
// glow's pictures, the pointer cell's placements and the text tip's box.
#include "config/TaskcfgInfo.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/AssetMisses.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/ClipLayer.h"
#include "guide/GeneralDialog.h"
#include "guide/GuideViewIds.h"
#include "guide/NewBottom.h"
#include "guide/NewCityDialog.h"
#include "guide/NewIndexCell.h"
#include "guide/NewIndexController.h"
#include "guide/NewIndexDialog.h"
#include "guide/NewIndexTip.h"
#include "guide/NewTaskDialog.h"
#include "guide/TaskDialog.h"
#include "guide/model/TaskListModel.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/PanelNetTest.h"
#include "support/Touches.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"
#include "widgets/XScrollView.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace engine;

namespace {
constexpr float kFrame = 1.0f / 60;

// Counts the touches that reach it: the lowest handler, served after every dialogue.
class Below : public Layer {
public:
    // The scene holds the layer after addChild(), so the fixture can keep a plain pointer. Mode
    // and priority are set before touches are switched on, so that the layer is registered with
    // both.
    static Below* create() {
        Below* b = new Below();
        b->init();
        b->autorelease();
        b->setTouchMode(kTouchesOneByOne);
        b->setTouchPriority(1000);
        b->setTouchEnabled(true);
        return b;
    }
    // Counts the start of a touch only. Claiming it does no harm, because nothing in these cases
    // is served after this layer.
    bool ccTouchBegan(Touch*, Event*) override {
        ++touches;
        return true;
    }
    int touches = 0;
};

// Receives the end callback of the dialogues and keeps the values in the order they came. It is an
// engine Object because callbacks of this kind need one as their target.
class EndLog : public Object {
public:
    void onEnd(Object* value) {
        auto* n = dynamic_cast<Integer*>(value);
        // Anything but an Integer, null included, is logged as -1, so a wrong value shows up in
        // the comparison and does not crash here.
        ends.push_back(n ? n->getValue() : -1);
    }
    std::vector<int> ends;
};

// Counts characters by skipping the continuation bytes, whose top two bits are 10. "引导3" has 7
// bytes, two characters of three bytes and one of a single byte, and gives 3.
std::size_t utf8Count(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

class GuideDialogsTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        Scene* scene = Director::sharedDirector()->getRunningScene();
        below = Below::create();
        scene->addChild(below, 1);
        dialogs = Layer::create();
        scene->addChild(dialogs, 9);
        guide = Layer::create();
        scene->addChild(guide, 10);
        // The dialogues attach themselves to these two layers, so both must be known before a case
        // creates one. The task, guide step and general dialogues go to the first, the city
        // dialogues and the spotlight to the second.
        global()->setDialogLayer(dialogs);
        global()->setGuideLayer(guide);
        // adopt() takes over the reference that new gave, with no further one, so the log goes
        // with the fixture.
        log = RefPtr<EndLog>::adopt(new EndLog());
    }
    void TearDown() override {
        global()->setDialogLayer(nullptr);
        global()->setGuideLayer(nullptr);
        PanelNetTest::TearDown();
    }
    // The middle of a dialogue's box, in the window.
    static Point inside(GuideDialogue* d) {
        const Size win = Director::sharedDirector()->getWinSize();
        (void)d;
        // The same point serves for every dialogue; the argument just shows at the call whose box
        // is meant. A dialogue tapped this way has to cover the middle of the window.
        return Point(win.width / 2, win.height / 2);
    }
    static Point outside() { return Point(2, 2); }
    void slideIn() { stepFrames(20, kFrame); } // 0.33 s: the slide-in is over, the typewriter runs
    Below* below = nullptr;
    Layer* dialogs = nullptr;
    Layer* guide = nullptr;
    RefPtr<EndLog> log;
};
} // namespace

TEST_F(GuideDialogsTest, TheTypewriterAddsOneWholeCharacterAFrame) {
    // create() takes no arguments: the dialogue gets its rows by way of this shared list, so the
    // list is filled first.
    Singleton<TaskListModel>::instance()->setnewTasklistArr(
        Array::createWithObjects(String::create("1001"), nullptr));
    TaskDialog* dialog = TaskDialog::create();
    ASSERT_NE(dialog, nullptr);
    // The guide step's and the general's dialogues are looked up under the same tag, which is how
    // one of them takes the place of another.
    EXPECT_EQ(dialog->getTag(), 163);
    EXPECT_EQ(dialog->getParent(), dialogs);
    const std::string line = dialog->getFullLine();
    ASSERT_FALSE(line.empty());
    EXPECT_TRUE(dialog->getShownText().empty()) << "nothing is typed during the slide-in";
    // Steps singly to stop on the very frame that types the first character. The limit of 60
    // frames, one second, ends the loop if nothing is ever typed.
    for (int i = 0; i < 60 && dialog->getShownText().empty(); ++i)
        stepFrames(1, kFrame);
    ASSERT_EQ(utf8Count(dialog->getShownText()), 1u) << "the first character, once the slide-in is over";
    std::size_t before = 1;
    const std::size_t total = utf8Count(line);
    for (int i = 0; i < 3; ++i) {
        stepFrames(1, kFrame);
        const std::string shown = dialog->getShownText();
        EXPECT_EQ(utf8Count(shown), before + 1) << "one character a frame";
        EXPECT_EQ(line.compare(0, shown.size(), shown), 0) << "whole characters only";
        before = utf8Count(shown);
    }
    // Four characters are out by now, so this many more frames are more than enough; the checks
    // below look at the state after the end.
    stepFrames(static_cast<int>(total), kFrame);
    EXPECT_EQ(dialog->getShownText(), line);
    EXPECT_TRUE(dialog->isFinished());
    EXPECT_FALSE(dialog->isTyping());
}

TEST_F(GuideDialogsTest, ATwoRowTaskDialogueStartsTheNextRowThenLetsTheLastTouchThrough) {
    Singleton<TaskListModel>::instance()->setnewTasklistArr(
        Array::createWithObjects(String::create("1001"), nullptr));
    // Held by reference because the dialogue is still questioned after it has left its layer.
    RefPtr<TaskDialog> dialog(TaskDialog::create());
    ASSERT_NE(dialog.get(), nullptr);
    Array* rows = dialog->getRows();
    ASSERT_EQ(rows->count(), 2u);
    const std::string second = static_cast<TaskcfgInfo*>(rows->objectAtIndex(1))->getDlgStr();
    slideIn();
    testsupport::tap(1, outside());
    EXPECT_EQ(below->touches, 0) << "a touch outside the box is swallowed";
    EXPECT_EQ(dialog->getLineCounter(), 1);
    // The first row is still being typed, and the touch goes straight on to the second. The guide
    // step's dialogue behaves differently: there the first touch completes the line.
    testsupport::tap(2, inside(dialog.get()));
    EXPECT_EQ(dialog->getLineCounter(), 2);
    EXPECT_EQ(dialog->getFullLine(), second) << "the row being typed is not completed first";
    EXPECT_EQ(below->touches, 0);
    // A panel is open: the task panel does not follow.
    panels()->open(ViewIds::kSelectMilitary);
    // With the panel count kept from before the closing touch, a task panel opened on top would
    // show as one more.
    const unsigned int open = panels()->getViewCount();
    testsupport::tap(3, inside(dialog.get()));
    EXPECT_EQ(dialogs->getChildByTag(TaskDialog::kTag), nullptr);
    EXPECT_EQ(dialog->getParent(), nullptr);
    EXPECT_EQ(panels()->getViewCount(), open);
    EXPECT_EQ(panels()->getPanelById(ViewIds::kTask), nullptr);
}

TEST_F(GuideDialogsTest, AOneRowGuideStepDialogueShowsItsLineThenReportsTheStep) {
    // Precondition: with a second row the second touch below would not have to end the dialogue.
    ASSERT_EQ(Singleton<TaskListModel>::instance()->getNewIndexDlgById(6)->count(), 1u);
    RefPtr<NewTaskDialog> dialog(NewTaskDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 6, 0));
    ASSERT_NE(dialog.get(), nullptr);
    slideIn();
    // The line must be long enough to be still typing after the slide-in; otherwise the first
    // touch would close the dialogue and not complete its text.
    ASSERT_TRUE(dialog->isTyping());
    testsupport::tap(1, inside(dialog.get()));
    EXPECT_EQ(dialog->getShownText(), dialog->getFullLine()) << "the whole line at once";
    EXPECT_TRUE(log->ends.empty());
    testsupport::tap(2, inside(dialog.get()));
    // The value handed back is the step, 6, and it comes once, with the second touch.
    EXPECT_EQ(log->ends, std::vector<int>{6});
    EXPECT_EQ(dialogs->getChildByTag(163), nullptr);
    EXPECT_EQ(below->touches, 0) << "every touch is claimed";
}

TEST_F(GuideDialogsTest, StepFiveIsAConversationOfOneRowAWindow) {
    player()->setUserCamp(2);
    EXPECT_EQ(NewTaskDialog::portraitFile(5, 1), Singleton<PathManager>::instance()->getGeneralTalkLogo(4));
    player()->setUserCamp(1);
    EXPECT_EQ(NewTaskDialog::portraitFile(5, 1), Singleton<PathManager>::instance()->getGeneralTalkLogo(9));
    player()->setUserCamp(3);
    EXPECT_EQ(NewTaskDialog::portraitFile(5, 1), Singleton<PathManager>::instance()->getGeneralTalkLogo(15));
    player()->setHeadID(7);
    EXPECT_EQ(NewTaskDialog::portraitFile(5, 2),
              std::string(ResourcePath::getResourcePath("logo/player/playerHalf_7.png")));
    EXPECT_EQ(NewTaskDialog::portraitFile(4, 1),
              std::string(ResourcePath::getResourcePath("logo/player/MilitaryAdviserBust.png")));

    RefPtr<NewTaskDialog> dialog(NewTaskDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 5, 1));
    ASSERT_NE(dialog.get(), nullptr);
    auto* row = static_cast<TaskcfgInfo*>(
        Singleton<TaskListModel>::instance()->getNewIndexDlgById(5)->objectAtIndex(1));
    EXPECT_EQ(dialog->getFullLine(), row->getDlgStr()) << "the window opens on its first line's row";
    slideIn();
    testsupport::tap(1, inside(dialog.get()));
    testsupport::tap(2, inside(dialog.get()));
    // A step 5 window reports its line plus one, here 1 + 1 = 2, and not the step number as step 6
    // does. The opener can go on from that value to the next window.
    EXPECT_EQ(log->ends, std::vector<int>{2}) << "the next window's first line";
}

TEST_F(GuideDialogsTest, TheCityDialogueCompletesThenClosesAndReportsItsIndex) {
    // For indexes 7 and 8 the touch that closes the dialogue also reaches what lies below; for 3
    // it is swallowed.
    const struct {
        int index;
        bool closingTouchGoesOn;
    } cases[] = {{3, false}, {7, true}, {8, true}};
    for (const auto& c : cases) {
        log->ends.clear();
        below->touches = 0;
        // The last three arguments are the dialogue's index, its level and the general it speaks
        // of, with 0 where the text names none.
        RefPtr<NewCityDialog> dialog(
            NewCityDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), c.index, 1, 0));
        ASSERT_NE(dialog.get(), nullptr) << c.index;
        EXPECT_EQ(guide->getChildByTag(NewCityDialog::kTag), dialog.get());
        EXPECT_EQ(dialog->getFullLine(), "引导" + std::to_string(c.index));
        slideIn();
        testsupport::tap(1, inside(dialog.get()));
        EXPECT_EQ(dialog->getShownText(), dialog->getFullLine()) << c.index;
        EXPECT_TRUE(dialog->isPromptShown()) << c.index;
        // State 2 is the line standing complete, waiting for the touch that closes it.
        EXPECT_EQ(dialog->getState(), 2);
        testsupport::tap(2, inside(dialog.get()));
        EXPECT_EQ(log->ends, std::vector<int>{c.index});
        EXPECT_EQ(guide->getChildByTag(NewCityDialog::kTag), nullptr);
        // Both taps are counted, so a 1 means that exactly one of the two went through.
        EXPECT_EQ(below->touches, c.closingTouchGoesOn ? 1 : 0) << c.index;
    }
}

TEST_F(GuideDialogsTest, TheCityDialogueOfAGeneralNamesHimTwice) {
    RefPtr<NewCityDialog> dialog(
        NewCityDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 6, 2, 101));
    ASSERT_NE(dialog.get(), nullptr);
    const std::string name = texts()->getGeneralNameByType(101);
    // With an empty name the comparison would still hold for a text without any name in it.
    ASSERT_FALSE(name.empty());
    EXPECT_EQ(dialog->getFullLine(), name + "来了，" + name + "愿随主公征战。");
}

TEST_F(GuideDialogsTest, AnotherIndexOfTheSameLevelTakesTheDialoguesPlaceAndItsEnd) {
    RefPtr<NewCityDialog> dialog(
        NewCityDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 2, 1, 0));
    ASSERT_NE(dialog.get(), nullptr);
    // The level is compared first: 2 is not the dialogue's level 1, so nothing happens although
    // the index is its own.
    dialog->removedlgbyLevelAndDlgindex(2, 2);
    EXPECT_EQ(guide->getChildByTag(NewCityDialog::kTag), dialog.get()) << "another level does nothing";
    // Level 1 fits and index 4 is another one, so a new dialogue takes over the place along with
    // the first one's callback. Nothing is reported at the change; the single end comes with 4
    // when the new one closes.
    dialog->removedlgbyLevelAndDlgindex(1, 4);
    auto* next = dynamic_cast<NewCityDialog*>(guide->getChildByTag(NewCityDialog::kTag));
    ASSERT_NE(next, nullptr);
    EXPECT_NE(next, dialog.get());
    EXPECT_EQ(next->getValue(0), 4);
    EXPECT_TRUE(log->ends.empty());
    next->closeDialog();
    EXPECT_EQ(log->ends, std::vector<int>{4}) << "the end reaches the first opener";
}

TEST_F(GuideDialogsTest, AReplacedDialogueStillReportsItsEnd) {
    RefPtr<NewTaskDialog> first(NewTaskDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 6, 0));
    ASSERT_NE(first.get(), nullptr);
    RefPtr<GeneralDialog> second(
        GeneralDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 101, 42));
    ASSERT_NE(second.get(), nullptr);
    // The first dialogue reports its 6 although nobody touched it, merely because the second took
    // its place. Without that the opener would wait for an end that never comes.
    EXPECT_EQ(log->ends, std::vector<int>{6}) << "the guide chain goes on";
    EXPECT_EQ(dialogs->getChildByTag(163), second.get());
    EXPECT_EQ(first->getParent(), nullptr);
    RefPtr<NewCityDialog> city(NewCityDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 3, 1, 0));
    // City dialogues have a place of their own on the guide layer, so they replace each other and
    // leave the general's dialogue alone: 3 is added to the log and 42 is not. The layer keeps
    // this last one, so its pointer is not needed.
    NewCityDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 5, 1, 0);
    EXPECT_EQ(log->ends, (std::vector<int>{6, 3}));
}

TEST_F(GuideDialogsTest, AGeneralWithoutATalkTextSaysCityTextFourteen) {
    // General 103 has no talk text of his own and gets the common line. Both dialogues are opened
    // with the value 9, so the log at the end holds it twice.
    RefPtr<GeneralDialog> dialog(GeneralDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 103, 9));
    ASSERT_NE(dialog.get(), nullptr);
    EXPECT_EQ(dialog->getFullLine(), texts()->getNewcityLanguageByKey(14));
    RefPtr<GeneralDialog> speaking(
        GeneralDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 101, 9));
    EXPECT_EQ(speaking->getFullLine(), texts()->getGeneralDialogByKey(101));
    slideIn();
    testsupport::tap(1, inside(speaking.get()));
    testsupport::tap(2, inside(speaking.get()));
    EXPECT_EQ(log->ends, (std::vector<int>{9, 9})) << "the replaced one, then the one closed";
}

// The sample talk-sound table gives the generals of the sample roster their voices by head id (the
// male sound 17, the female 18); general 103 has none, and says nothing.
TEST_F(GuideDialogsTest, AGeneralsDialogueFindsItsVoiceInTheSampleTable) {
    const struct {
        int generalType;
        const char* sound; // null: no voice
    } cases[] = {{101, "music/S_017.Ogg"}, {102, "music/S_018.Ogg"}, {104, "music/S_018.Ogg"},
                 {105, "music/S_017.Ogg"}, {106, "music/S_018.Ogg"}, {103, nullptr}};
    // Created before the first dialogue, so it is there when the voices are looked up; its list is
    // read after the loop.
    AssetMisses misses;
    AudioEngine* audio = AudioEngine::sharedEngine();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.generalType);
        // Requests of the row before are dropped, so that those read below belong to this
        // general's dialogue.
        audio->clearRequests();
        RefPtr<GeneralDialog> dialog(
            GeneralDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), c.generalType, 0));
        ASSERT_NE(dialog.get(), nullptr);
        std::vector<std::string> played;
        // Just the played effects count; other requests to the engine are passed over.
        for (const AudioEngine::Request& r : audio->getRequests())
            if (r.op == AudioEngine::Op::PlayEffect) played.push_back(r.path);
        if (!c.sound) {
            EXPECT_TRUE(played.empty());
            continue;
        }
        ASSERT_EQ(played.size(), 1u);
        // The engine is given a longer path, so the table's name is searched within it.
        EXPECT_NE(played[0].find(c.sound), std::string::npos) << played[0];
        EXPECT_TRUE(FileUtils::sharedFileUtils()->isFileExist(played[0])) << played[0];
    }
    // (The sample assets hold the talk portrait of general 101 alone: the others' misses are not asked
    // about here.)
    for (const AssetMisses::Miss& m : misses.list()) {
        // Without this, the silence of general 103 could also come from a voice table that was not
        // found.
        EXPECT_EQ(m.name.find("general_sound_cn"), std::string::npos) << m.name;
        EXPECT_EQ(m.name.find("music/"), std::string::npos) << m.name;
    }
}

TEST_F(GuideDialogsTest, TheSpotlightPassesTouchesInsideItsHoleOnly) {
    ClipLayer* clip = ClipLayer::create(Point(300, 200), Size(40, 20), nullptr);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(guide->getChildByTag(ClipLayer::kTag), clip);
    // The point is the hole's centre: 300 - 40/2 = 280 and 200 - 20/2 = 190.
    EXPECT_EQ(clip->getHole(), Rect(280, 190, 40, 20));
    // The border belongs to the hole: the corners (280, 190) and (320, 210) pass, while x = 279
    // and y = 211, one unit outside, do not.
    const struct {
        Point at;
        bool reaches;
    } cases[] = {{Point(300, 200), true},  {Point(280, 190), true},  {Point(320, 210), true},
                 {Point(279, 200), false}, {Point(300, 211), false}, {Point(10, 10), false}};
    int id = 1;
    for (const auto& c : cases) {
        below->touches = 0;
        testsupport::tap(id++, c.at);
        EXPECT_EQ(below->touches, c.reaches ? 1 : 0) << c.at.x << "," << c.at.y;
    }
    ClipLayer* second = ClipLayer::create(Point(10, 10), Size(4, 4), nullptr);
    EXPECT_EQ(guide->getChildByTag(ClipLayer::kTag), second);
    EXPECT_EQ(clip->getParent(), nullptr) << "one spotlight at a time";
}

TEST_F(GuideDialogsTest, TheGlowCyclesThroughTwelvePictures) {
    ClipLayer* clip = ClipLayer::create(Point(300, 200), Size(40, 20), nullptr);
    ASSERT_NE(clip, nullptr);
    ASSERT_NE(clip->getFrame(), nullptr);
    // The frame is 70 larger than the hole each way, 40 + 70 by 20 + 70, which leaves 35 on each
    // side for the glow.
    EXPECT_EQ(clip->getFrame()->getContentSize(), Size(110, 90)) << "the hole plus 70";
    std::vector<int> seen;
    // The index is read before each change, so the thirteenth reading shows the return from 12 to
    // 1. The last call then leaves it at 2.
    for (int i = 0; i < 13; ++i) {
        seen.push_back(clip->getFrameIndex());
        clip->refreshTime(0.1f);
    }
    EXPECT_EQ(seen, (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 1}));
    EXPECT_EQ(clip->getFrame()->getContentSize(), Size(110, 90)) << "each picture keeps the frame's size";
    // 15 steps of 0.01 s make 0.15 s, enough for one change and too little for a second, so 2
    // becomes 3. Stopping midway keeps rounding from deciding the result.
    stepFrames(15, 0.01f);
    EXPECT_EQ(clip->getFrameIndex(), 3) << "the scheduler moves it every 0.1 s";
}

TEST_F(GuideDialogsTest, WithoutOwnerOrGuideLayerTheSpotlightIsHandedBackUnattached) {
    global()->setGuideLayer(nullptr);
    // With neither an owner nor a guide layer there is no parent to hold the spotlight, so the
    // reference here keeps it alive.
    RefPtr<ClipLayer> clip(ClipLayer::create(Point(5, 5), Size(2, 2), nullptr));
    ASSERT_NE(clip.get(), nullptr);
    EXPECT_EQ(clip->getParent(), nullptr);
    EXPECT_EQ(clip->getTag(), 999);
    RefPtr<Node> owner(Node::create());
    // An owner given by the caller is enough: the spotlight goes onto it although the guide layer
    // is still missing.
    ClipLayer* onOwner = ClipLayer::create(Point(5, 5), Size(2, 2), owner.get());
    EXPECT_EQ(owner->getChildByTag(999), onOwner);
    EXPECT_EQ(onOwner->getZOrder(), 100);
}

TEST_F(GuideDialogsTest, TheUpRightHandOnLayoutOneBecomesTheUpwardHandUnderTheRing) {
    // Asked for kind 7 on layout 1, the cell turns itself into kind 6. By the table below that is
    // hand 2 instead of hand 15, so the one must be visible and the other hidden.
    RefPtr<NewIndexCell> cell(NewIndexCell::create(80, 7, 1, 0, 0));
    ASSERT_NE(cell.get(), nullptr);
    EXPECT_EQ(cell->getKind(), 6);
    ASSERT_NE(cell->getHand(2), nullptr);
    ASSERT_NE(cell->getRing(12), nullptr);
    EXPECT_TRUE(cell->getHand(2)->isVisible());
    EXPECT_FALSE(cell->getHand(15)->isVisible());
    EXPECT_FLOAT_EQ(cell->getHand(2)->getPosition().x, 150) << "under ring 12";
    EXPECT_LT(cell->getBubbleAnchor().x, 150) << "the bubble at the hand's left";
    NewIndexCell::HandRow row{};
    // Each kind has its hand, its turn in degrees and the way it bobs. Kind 5, for one, is hand 3
    // turned by 90 and moving by (0, -30); the slanted kinds 3, 4 and 7 move along both axes.
    const struct {
        int kind, hand;
        float rotation;
        Point bob;
    } hands[] = {{1, 4, -180, Point(-30, 0)}, {2, 5, 0, Point(30, 0)},   {3, 6, 135, Point(-30, -30)},
                 {4, 7, 45, Point(30, -30)},  {5, 3, 90, Point(0, -30)}, {6, 2, -90, Point(0, 30)},
                 {7, 15, -45, Point(30, 30)}};
    for (const auto& h : hands) {
        ASSERT_TRUE(NewIndexCell::handOf(h.kind, row));
        EXPECT_EQ(row.handTag, h.hand);
        EXPECT_FLOAT_EQ(row.rotation, h.rotation);
        EXPECT_EQ(row.bob, h.bob);
    }
    // Kinds 1 to 7 have a row. For 8 the function returns false, so a caller has to look at the
    // result before using the row.
    EXPECT_FALSE(NewIndexCell::handOf(8, row));
}

TEST_F(GuideDialogsTest, TheBubbleTypesItsGuideTextAndStops) {
    RefPtr<NewIndexCell> cell(NewIndexCell::create(16, 5, 0, 0, 1));
    ASSERT_NE(cell.get(), nullptr);
    // Typing goes on with the frames, and scheduled work runs just for nodes in the running scene,
    // so the cell is put there before stepping.
    guide->addChild(cell.get());
    ASSERT_TRUE(cell->hasBubble());
    const std::string text = texts()->getNewIndexLanguageByKey(16);
    EXPECT_EQ(cell->getTypingState(), 1);
    // Allows five steps of 0.01 s for each character: a text of 10 characters gets 50 steps, half
    // a second. The typing state goes from 1 while it types to 2 when it is done.
    stepFrames(static_cast<int>(utf8Count(text)) * 5, 0.01f);
    EXPECT_EQ(cell->getTypedText(), text);
    EXPECT_EQ(cell->getTypingState(), 2);
}

TEST_F(GuideDialogsTest, TheTextTipClampsItsWidthAndScrollsOnlyWhenItMust) {
    auto lines = [](int n) {
        Array* a = Array::create();
        for (int i = 0; i < n; ++i)
            a->addObject(String::create("一行提示文字"));
        return a;
    };
    // The width is kept between 200 and 600. Zero and negative widths do not go to the lower limit
    // but give the full 600.
    const struct { float asked, width; } widths[] = {{100, 200}, {700, 600}, {0, 600}, {-5, 600}, {450, 450}};
    for (const auto& w : widths) {
        NewIndexTip* tip = NewIndexTip::create(lines(2), Size(w.asked, 400));
        ASSERT_NE(tip, nullptr);
        EXPECT_FLOAT_EQ(tip->getBoxWidth(), w.width) << w.asked;
    }
    EXPECT_EQ(NewIndexTip::create(Array::create(), Size(300, 300)), nullptr) << "no lines, no tip";
    NewIndexTip* fits = NewIndexTip::create(lines(2), Size(400, 400));
    EXPECT_FALSE(fits->getScroll()->isTouchEnabled());
    NewIndexTip* tall = NewIndexTip::create(lines(40), Size(400, 300));
    EXPECT_FLOAT_EQ(tall->getContentSize().height, 300);
    // The content's offset counts from its lower edge, so showing the top of a taller content
    // needs a negative offset: 1000 high in a box of 300 would start at -700.
    EXPECT_LT(tall->getScroll()->getContentOffset().y, 0) << "starts at the first line";
}

TEST_F(GuideDialogsTest, ThePointerCellsAnchorByKindAndStayOne) {
    // The :: reaches the controller; the plain name is the fixture's layer.
    NewIndexController* controller = ::guide();
    controller->setNewIndexPos(Point(100, 100), nullptr, nullptr, 3, 80);
    auto* first = dynamic_cast<NewIndexCell*>(guide->getChildByTag(111));
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getAnchorPoint(), Point(0.08f, 0));
    // The same kind 3 is anchored at (0.08, 0) by the first call and at (0, 0) by this one, so the
    // two placements cannot stand in for each other.
    controller->setNewIndexPos1(Point(100, 100), nullptr, nullptr, 3, 80, 0, 0);
    auto* second = dynamic_cast<NewIndexCell*>(guide->getChildByTag(111));
    ASSERT_NE(second, nullptr);
    EXPECT_NE(second, first);
    EXPECT_EQ(second->getAnchorPoint(), Point(0, 0));
    EXPECT_EQ(second->getZOrder(), 11000);
    // getChildByTag() gives one child only, so a second pointer with that tag would go unseen; the
    // children are therefore counted.
    int pointers = 0;
    for (unsigned int i = 0; i < guide->getChildrenCount(); ++i)
        if (static_cast<Node*>(guide->getChildren()->objectAtIndex(i))->getTag() == 111) ++pointers;
    EXPECT_EQ(pointers, 1);
    controller->CreateClipNewindexCell(Point(60, 60), Size(20, 20), 5, 80, 0);
    EXPECT_NE(dynamic_cast<ClipLayer*>(guide->getChildByTag(999)), nullptr);
    auto* third = dynamic_cast<NewIndexCell*>(guide->getChildByTag(111));
    ASSERT_NE(third, nullptr);
    EXPECT_EQ(third->getAnchorPoint(), Point(0.5f, 0));
    // The controller outlives the case, so it takes its marks away while the guide layer is still
    // set.
    controller->removeClipAndNewindexCell();
}

TEST_F(GuideDialogsTest, APlacementTakesOnlyThePointerAndTheTabletKeepsTheCellsOwnAnchor) {
    NewIndexController* controller = ::guide();
    const struct {
        const char* name;
        std::function<void()> place;
    } placements[] = {
        {"setNewIndexPos", [&] { controller->setNewIndexPos(Point(100, 100), nullptr, nullptr, 3, 80); }},
        {"setNewIndexPos1",
         [&] { controller->setNewIndexPos1(Point(100, 100), nullptr, nullptr, 3, 80, 0, 0); }},
        {"setTaskIndexPos", [&] { controller->setTaskIndexPos(2, 54, Point(100, 100)); }},
    };
    for (const auto& p : placements) {
        SCOPED_TRACE(p.name);
        // Every placement starts with a pointer already standing, so that its replacement can be
        // seen.
        controller->setNewIndexPos1(Point(10, 10), nullptr, nullptr, 1, 80, 0, 0);
        // A plain node under the text tip's tag is enough here, since the placements have to leave
        // whatever carries it. Clearing through the controller at the end of the row does take it
        // away.
        Node* tip = Node::create();
        guide->addChild(tip, 0, NewIndexController::kGuidePointerTextTag);
        Node* old = guide->getChildByTag(NewIndexController::kGuidePointerTag);
        p.place();
        EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTextTag), tip);
        ASSERT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
        EXPECT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), old);
        controller->removeClipAndNewindexCell();
        EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTextTag), nullptr);
    }
    // On the tablet setNewIndexPos leaves the cell as it is made; setNewIndexPos1 anchors it everywhere.
    const int platform = Application::getTargetPlatform();
    Application::setTargetPlatform(SystemStyle::kIPad);
    // Made with the same tip and kind but never placed, this cell shows the anchor a cell has by
    // itself, to compare with the placed one.
    RefPtr<NewIndexCell> plain = NewIndexCell::create(80, 3, 0, 0, 0);
    ASSERT_NE(plain, nullptr);
    controller->setNewIndexPos(Point(100, 100), nullptr, nullptr, 3, 80);
    auto* pad = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->getAnchorPoint(), plain->getAnchorPoint());
    EXPECT_EQ(pad->isIgnoreAnchorPointForPosition(), plain->isIgnoreAnchorPointForPosition());
    // Makes sure that the cell's own anchor is not by chance the one the placement sets elsewhere;
    // the comparison with the plain cell would otherwise prove nothing.
    EXPECT_NE(pad->getAnchorPoint(), Point(0.08f, 0));
    controller->setNewIndexPos1(Point(100, 100), nullptr, nullptr, 3, 80, 0, 0);
    auto* padOne = dynamic_cast<NewIndexCell*>(guide->getChildByTag(NewIndexController::kGuidePointerTag));
    ASSERT_NE(padOne, nullptr);
    EXPECT_EQ(padOne->getAnchorPoint(), Point(0, 0));
    Application::setTargetPlatform(platform);
    controller->removeClipAndNewindexCell();
}

TEST_F(GuideDialogsTest, AClipMasksAllButTheRectangleAndReplacesTheMaskAndPointer) {
    engine::Layer* layer = guide;
    // A plain node takes the mask's tag first. The cast to ClipLayer further down fails on it, so
    // a mask that was not replaced shows as null.
    layer->addChild(engine::Node::create(), 0, NewIndexController::kGuideMaskTag);
    NewIndexController* controller = ::guide();
    controller->CreateClipNewindexCell(engine::Point(200, 100), engine::Size(40, 20), 1, 82, 0);
    auto* mask = dynamic_cast<ClipLayer*>(layer->getChildByTag(NewIndexController::kGuideMaskTag));
    ASSERT_NE(mask, nullptr) << "the old mask is replaced by the spotlight";
    // Centred on the point: 200 - 20 = 180 and 100 - 10 = 90.
    EXPECT_EQ(mask->getHole(), engine::Rect(180, 90, 40, 20));
    engine::Node* pointer = layer->getChildByTag(NewIndexController::kGuidePointerTag);
    ASSERT_NE(pointer, nullptr);
    EXPECT_EQ(pointer->getPosition(), engine::Point(200, 100));
    EXPECT_EQ(controller->getPointerKind(), 1);
    EXPECT_EQ(controller->getPointerTipId(), 82);
    controller->CreateClipNewindexCell(engine::Point(10, 10), engine::Size(4, 4), 2, 3, 0);
    // The children are counted because a look-up by tag would not show a second mask.
    int masks = 0;
    for (unsigned int i = 0; i < layer->getChildrenCount(); ++i)
        if (static_cast<engine::Node*>(layer->getChildren()->objectAtIndex(i))->getTag() ==
            NewIndexController::kGuideMaskTag)
            ++masks;
    EXPECT_EQ(masks, 1) << "one mask at a time";
    // No check follows the last call: without a guide layer it has to return without touching
    // anything.
    global()->setGuideLayer(nullptr);
    controller->CreateClipNewindexCell(engine::Point(10, 10), engine::Size(4, 4), 2, 3,
                                       0); // no layer: nothing
}

TEST_F(GuideDialogsTest, TheBottomStripTypesItsTextThenLoopsItsEffect) {
    RefPtr<NewBottom> strip(NewBottom::create(54));
    ASSERT_NE(strip.get(), nullptr);
    guide->addChild(strip.get());
    EXPECT_EQ(std::string(strip->getLabel()->getString()), "");
    const std::string text = strip->getFullText();
    ASSERT_FALSE(text.empty());
    // The label stays empty until this call starts the typing; creating the strip and adding it to
    // the layer is not enough.
    strip->InitAction();
    stepFrames(1, kFrame);
    EXPECT_EQ(utf8Count(strip->getTypedText()), 1u);
    // One character is out already, so this allows one frame more than the rest of the text needs
    // and the end of the typing is reached.
    stepFrames(static_cast<int>(utf8Count(text)), kFrame);
    EXPECT_EQ(strip->getTypedText(), text);
    EXPECT_FALSE(strip->isTyping());
    EXPECT_EQ(strip->getLabel()->getAnchorPoint(), Point(0.25f, 0.25f));
    // Once the text is complete, both the effect and the label must have actions running; before
    // that there is only the typing.
    EXPECT_GT(strip->getEffect()->numberOfRunningActions(), 0u);
    EXPECT_GT(strip->getLabel()->numberOfRunningActions(), 0u);
    RefPtr<NewBottom> other(NewBottom::create(NewBottom::kOtherLabelText));
    ASSERT_NE(other.get(), nullptr);
    EXPECT_EQ(other->getLabel()->getTag(), 3) << "text 63 speaks through label 3";
}

TEST_F(GuideDialogsTest, TheConversationsSecondLineIsTheGeneralsOnTheOtherSide) {
    // Zero is a real speaker, the player, so a number without a line has to be told by -1 and not
    // by zero.
    EXPECT_EQ(NewIndexDialog::speakerOf(1), 1010);
    EXPECT_EQ(NewIndexDialog::speakerOf(2), 0) << "the player";
    EXPECT_EQ(NewIndexDialog::speakerOf(9), -1);
    RefPtr<NewIndexDialog> first(
        NewIndexDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 0, "刘备"));
    RefPtr<NewIndexDialog> second(
        NewIndexDialog::create(log.get(), callfuncO_selector(EndLog::onEnd), 1, "刘备"));
    ASSERT_NE(first.get(), nullptr);
    ASSERT_NE(second.get(), nullptr);
    EXPECT_EQ(second->getParent(), nullptr) << "the opener places it";
    // The line index 1 leads to the text NewNpc_105; it is already there before the dialogue has a
    // parent.
    EXPECT_EQ(second->getFullLine(), texts()->getNewNpcLanguageByKey("NewNpc_105", nullptr, nullptr));
    // Sliding in, typing and touches start to work with the dialogue in the scene, so it is added
    // before the frames are run.
    guide->addChild(second.get());
    slideIn();
    // Every touch is claimed: the first completes the line, the next ends it with the line index.
    testsupport::tap(1, inside(second.get()));
    EXPECT_EQ(second->getState(), 2);
    EXPECT_EQ(second->getShownText(), second->getFullLine());
    testsupport::tap(2, inside(second.get()));
    // This dialogue reports its own line, 1, whereas a step 5 window reports the line after it. An
    // opener has to add the one itself here.
    EXPECT_EQ(log->ends, std::vector<int>{1});
    EXPECT_EQ(second->getParent(), nullptr);
    EXPECT_EQ(below->touches, 0);
}
