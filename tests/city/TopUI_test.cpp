// The top status bar on the sample assets: every tag of "topUI.ccbi" bound, its blocks placed and
// scaled, the copper and countdown texts, the values and their escaping, the fight-power rise, the
// badges and the two buttons.
#include "activities/RechargeMgr.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "city/TopUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "resources/LanguageManager.h"
#include "support/CoreTest.h"
#include "support/TouchTap.h"
#include "ui/ExclamationBadge.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <climits>

using namespace engine;

namespace {

// The phone layout's blocks: 430 and 360 points wide.
constexpr float kPhoneLeftWidth = 430;
// The sum of the two block widths, 430 + 360. The tests use it as the width getModuleWidth() must
// report and as the exact window width at which scaling begins.
constexpr int kPhoneModules = 790;

// Each test gets a fresh fixture and calls start() first: `scene` and `bar` stay null until then.
// A test that needs another window, platform or enabled state passes it to start(), because the
// bar takes these in while it is created and not afterwards.
class TopUITest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        // Runs after the base set-up, so that the sample assets are the search path in force when
        // the bar loads its layout.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    void TearDown() override {
        // The platform is a static setting that outlives the test. Without this line the tablet
        // test would leave kTargetIpad behind for whatever runs next in the same process.
        Application::setTargetPlatform(kTargetAndroid);
        CoreTest::TearDown();
    }
    // The window and the platform come first: the style sheet reads them once.
    TopUI* start(float width = 960, float height = 640, int platform = kTargetAndroid, bool enabled = true) {
        Application::setTargetPlatform(platform);
        Director::sharedDirector()->setFrameSize(width, height);
        player()->setHeadID(2);
        scene = runEmptyScene();
        bar = TopUI::create(enabled);
        // The scene takes the bar as its child, and `bar` is only a plain pointer to it. When
        // create() fails nothing is added and null is returned, which is why the tests open with
        // ASSERT_NE on start() before they touch `bar`.
        if (bar) scene->addChild(bar);
        return bar;
    }
    // The value setters take Integer objects and not ints, so that a null can stand for "no
    // value".
    static Integer* n(int value) { return Integer::create(value); }

    Scene* scene = nullptr;
    TopUI* bar = nullptr;
};

} // namespace

// 99999 is the last amount written in full. From 100000 on the amount is divided by 10000 and the
// remainder dropped, not rounded: 123456 and 129999 both give 12, and INT_MAX, 2147483647, gives
// 214748. Negative amounts keep their digits however large they are, as -200000 shows.
TEST_F(TopUITest, CopperIsShownInTenThousandsFrom100000OnWithoutAFraction) {
    struct Case {
        int value;
        const char* text;
    };
    // "howwan" of the sample language is "{S0}万".
    const Case cases[] = {{0, "0"},         {99999, "99999"},     {100000, "10万"},
                          {123456, "12万"}, {129999, "12万"},     {130000, "13万"},
                          {-5, "-5"},       {-200000, "-200000"}, {INT_MAX, "214748万"}};
    for (const Case& c : cases)
        EXPECT_EQ(TopUI::copperText(c.value), c.text) << c.value;
}

// Needs no bar and no assets, hence the plain TEST. 3661 seconds are 1 hour, 1 minute and 1
// second. Hours do not roll over into days: 90000 / 3600 gives 25, and 360000 gives 100, so two
// digits are the least width of the hours and not a limit.
TEST(TopUITextTest, FormatTimeGivesHoursUncappedMinutesAndSeconds) {
    struct Case {
        int seconds;
        const char* text;
    };
    const Case cases[] = {{0, "00:00:00"},     {59, "00:00:59"},     {60, "00:01:00"},
                          {3599, "00:59:59"},  {3661, "01:01:01"},   {86399, "23:59:59"},
                          {90000, "25:00:00"}, {360000, "100:00:00"}};
    for (const Case& c : cases)
        EXPECT_EQ(StringUtils::formatTime(c.seconds), c.text) << c.seconds;
}

TEST_F(TopUITest, BindsEveryTagOfTheLayoutAndPlacesTheBlocksAtTheTopCorners) {
    ASSERT_NE(start(), nullptr);
    // Read after start(), which sets the frame size this depends on.
    const Size win = Director::sharedDirector()->getWinSize();
    ASSERT_NE(bar->getLeftBlock(), nullptr);
    ASSERT_NE(bar->getRightBlock(), nullptr);
    // An anchor of (0, 1) is a block's own top left corner and (1, 1) its top right one. With
    // these anchors the positions below pin each block to its window corner, and it hangs down
    // from there whatever its size.
    EXPECT_EQ(bar->getLeftBlock()->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(bar->getLeftBlock()->getPosition(), Point(0, win.height));
    EXPECT_EQ(bar->getRightBlock()->getAnchorPoint(), Point(1, 1));
    EXPECT_EQ(bar->getRightBlock()->getPosition(), Point(win.width, win.height));
    const Node* nodes[] = {bar->getNameLabel(),      bar->getGoldLabel(),    bar->getCopperLabel(),
                           bar->getJianHunLabel(),   bar->getLevelLabel(),   bar->getVipLabel(),
                           bar->getFightLabel(),     bar->getProtectLabel(), bar->getProtectBg(),
                           bar->getCampSprite(),     bar->getFightGlow(),    bar->getHeadFrame(),
                           bar->getBuffBtnPosNode(), bar->getHeadButton(),   bar->getChargeButton()};
    // The index is printed on failure, since a null pointer alone would not tell which getter
    // failed: 12, for example, is getBuffBtnPosNode().
    for (size_t i = 0; i < std::size(nodes); ++i)
        EXPECT_NE(nodes[i], nullptr) << i;
    // The left block's child with tag 9 is part of the layout, but it must be hidden once the bar
    // is built.
    EXPECT_FALSE(bar->getLeftBlock()->getChildByTag(9)->isVisible());
    // getModuleWidth() is an int, so the float sum is truncated in the same way before the two are
    // compared.
    EXPECT_EQ(TopUI::getModuleWidth(), static_cast<int>(bar->getLeftBlock()->getContentSize().width +
                                                        bar->getRightBlock()->getContentSize().width));
    EXPECT_EQ(bar->getUiBarContentSize(), Size(0, 0));
    // The buttons are attached differently. The head button is a child of the head frame, while
    // the recharge button is a child of the right block and takes the position of that block's
    // child with tag 5, which serves as its place marker.
    EXPECT_EQ(bar->getHeadButton()->getParent(), bar->getHeadFrame());
    EXPECT_FLOAT_EQ(bar->getHeadButton()->getScale(), 0.78f);
    EXPECT_EQ(bar->getChargeButton()->getParent(), bar->getRightBlock());
    EXPECT_EQ(bar->getChargeButton()->getPosition(), bar->getRightBlock()->getChildByTag(5)->getPosition());
    // The labels are styled: the gold label's shadow replaced by (0, -3).
    EXPECT_EQ(bar->getGoldLabel()->getShadowOffset(), Size(0, -3));
    EXPECT_EQ(bar->getNameLabel()->getColor(), Color3B(255, 243, 140));
    EXPECT_EQ(bar->getCopperLabel()->getColor(), Color3B(123, 255, 253));
}

// The platform and the window size are both those of a tablet. A left block wider than the phone's
// 430 points proves that another layout was read, and the head button's scale of 0.7 differs from
// the phone's 0.78.
TEST_F(TopUITest, ATabletReadsItsOwnLayoutAndScales) {
    ASSERT_NE(start(1024, 768, kTargetIpad), nullptr);
    ASSERT_NE(bar->getLeftBlock(), nullptr);
    EXPECT_GT(bar->getLeftBlock()->getContentSize().width, kPhoneLeftWidth) << "the CCB1024_768 layout";
    ASSERT_NE(bar->getHeadButton(), nullptr);
    EXPECT_FLOAT_EQ(bar->getHeadButton()->getScale(), 0.7f);
    EXPECT_FLOAT_EQ(bar->getChargeButton()->getScale(), 0.98f);
}

TEST_F(TopUITest, AWindowWiderThanBothBlocksScalesNone) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(TopUI::getModuleWidth(), kPhoneModules);
    // Checks the premise of the test: the bar leaves its blocks unscaled only if the window is
    // strictly wider than 790 points.
    ASSERT_GT(Director::sharedDirector()->getWinSize().width, static_cast<float>(kPhoneModules));
    for (Node* block : {bar->getLeftBlock(), bar->getRightBlock()}) {
        EXPECT_FLOAT_EQ(block->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(block->getScaleY(), 1.0f);
    }
    // setGlobalScaleByCCNode() is static and applies the same width rule to a node that has
    // nothing to do with the bar.
    Node* other = Node::create();
    TopUI::setGlobalScaleByCCNode(other);
    EXPECT_FLOAT_EQ(other->getScaleX(), 1.0f);
}

// The boundary case: at 790 points the window equals both blocks together, and equality already
// counts as too narrow. The blocks then take the style sheet's global scale, whose x and y are
// checked separately because they may differ.
TEST_F(TopUITest, AWindowExactlyAsWideAsBothBlocksScalesThem) {
    ASSERT_NE(start(static_cast<float>(kPhoneModules), 640), nullptr);
    ASSERT_EQ(Director::sharedDirector()->getWinSize().width, static_cast<float>(kPhoneModules));
    const Point scale = style()->getGlobalScaleSize();
    EXPECT_FLOAT_EQ(bar->getLeftBlock()->getScaleX(), scale.x);
    EXPECT_FLOAT_EQ(bar->getLeftBlock()->getScaleY(), scale.y);
    EXPECT_FLOAT_EQ(bar->getRightBlock()->getScaleX(), scale.x);
    Node* other = Node::create();
    // Starting from 3 shows that the global scale replaces a node's own scale. If the two were
    // multiplied, the result would be three times scale.x.
    other->setScale(3);
    TopUI::setGlobalScaleByCCNode(other);
    EXPECT_FLOAT_EQ(other->getScaleX(), scale.x);
}

TEST_F(TopUITest, ValuesAreShownAsTheirTextsAndNamesAsWritten) {
    ASSERT_NE(start(), nullptr);
    // Markup and the ampersand must come out as plain characters, neither interpreted nor escaped,
    // because a player's name can contain them.
    bar->setName("<font color='#ff0000'>Cao & Liu</font>");
    bar->setLevel(n(12));
    bar->setGold(n(-3));
    bar->setJianHun(n(450));
    bar->setVip(n(0));
    bar->setCopper(n(123456));
    EXPECT_STREQ(bar->getNameLabel()->getString(), "<font color='#ff0000'>Cao & Liu</font>");
    EXPECT_STREQ(bar->getLevelLabel()->getString(), "12");
    EXPECT_STREQ(bar->getGoldLabel()->getString(), "-3");
    EXPECT_STREQ(bar->getJianHunLabel()->getString(), "450");
    EXPECT_STREQ(bar->getVipLabel()->getString(), "V0");
    EXPECT_STREQ(bar->getCopperLabel()->getString(), "12万");
    // The "V" prefix belongs to the setter and is put before any level, including 0 above.
    bar->setVip(n(7));
    EXPECT_STREQ(bar->getVipLabel()->getString(), "V7");
    // Null means different things to the setters: a null name empties the label, while a null
    // number leaves the last text standing, so the gold label still reads -3.
    bar->setName(nullptr);
    EXPECT_STREQ(bar->getNameLabel()->getString(), "");
    bar->setGold(nullptr);
    EXPECT_STREQ(bar->getGoldLabel()->getString(), "-3") << "no value changes nothing";
}

TEST_F(TopUITest, TheCampPictureTakesItsFrameAndAnUnknownCampChangesNothing) {
    ASSERT_NE(start(), nullptr);
    SpriteFrameCache* frames = SpriteFrameCache::sharedSpriteFrameCache();
    // The bar shows the picture of camp 1 before setCamp() has been called.
    ASSERT_TRUE(bar->getCampSprite()->isFrameDisplayed(frames->spriteFrameByName("MainUI_Camp_1.png")));
    bar->setCamp(n(2));
    EXPECT_TRUE(bar->getCampSprite()->isFrameDisplayed(frames->spriteFrameByName("MainUI_Camp_2.png")));
    // There is no picture for camp 9, so the sprite must keep the frame of camp 2 and not go blank
    // or fall back to camp 1.
    bar->setCamp(n(9));
    EXPECT_TRUE(bar->getCampSprite()->isFrameDisplayed(frames->spriteFrameByName("MainUI_Camp_2.png")));
}

TEST_F(TopUITest, TheProtectionCountdownShowsOnlyFromOneSecondOn) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        int seconds;
        bool shown;
        const char* text;
    };
    // The rows run on one bar and their order matters: hidden values stand between shown ones, so
    // each call has to undo the state left by the one before. 0 hides what 3661 showed, and 1, the
    // smallest value shown, brings the countdown back after -5.
    const Case cases[] = {{3661, true, "01:01:01"},
                          {0, false, nullptr},
                          {360000, true, "100:00:00"},
                          {-5, false, nullptr},
                          {1, true, "00:00:01"}};
    for (const Case& c : cases) {
        bar->updataProtectTime(c.seconds);
        EXPECT_EQ(bar->getProtectLabel()->isVisible(), c.shown) << c.seconds;
        EXPECT_EQ(bar->getProtectBg()->isVisible(), c.shown) << c.seconds;
        // Hidden rows carry no text, since what a hidden label holds is left open.
        if (c.text) {
            EXPECT_STREQ(bar->getProtectLabel()->getString(), c.text) << c.seconds;
        }
    }
}

// With `enabled` false the countdown is hidden from the start, without a call to
// updataProtectTime().
TEST_F(TopUITest, ADisabledBarHasBothButtonsOffAndNoCountdown) {
    ASSERT_NE(start(960, 640, kTargetAndroid, false), nullptr);
    EXPECT_FALSE(bar->getHeadButton()->getEnabled());
    EXPECT_FALSE(bar->getChargeButton()->getEnabled());
    EXPECT_FALSE(bar->getProtectLabel()->isVisible());
    EXPECT_FALSE(bar->getProtectBg()->isVisible());
}

namespace {
// Rise numbers ("+N") the bar holds.
int riseNumbers(TopUI* bar) {
    // Looks only at the bar's direct children, where the rise numbers are added; labels inside the
    // two blocks are not visited. An empty label is no problem, as its first character is the
    // terminating zero.
    int count = 0;
    for (unsigned int i = 0; i < bar->getChildrenCount(); ++i)
        if (auto* label = dynamic_cast<LabelBMFont*>(bar->getChildren()->objectAtIndex(i)))
            count += label->getString()[0] == '+';
    return count;
}
} // namespace

TEST_F(TopUITest, OnlyARisingAnimatedFightPowerRunsTheRise) {
    ASSERT_NE(start(), nullptr);
    struct Case {
        const char* shown;
        int value;
        bool animate;
        int increase; // 0: set plainly
    };
    // The increase is the new value minus the number read from the label's current text. "100" to
    // 300 gives 200, while "" and "abc" count as 0 and give the whole value. From -2000000000 to
    // 2000000000 the difference is 4000000000, more than an int holds, so it is capped at INT_MAX.
    // Equal, lower or unanimated values are set without a rise.
    const Case cases[] = {{"100", 50, true, 0},
                          {"100", 100, true, 0},
                          {"100", 200, false, 0},
                          {"100", 300, true, 200},
                          {"", 500, true, 500},
                          {"abc", 40, true, 40},
                          {"-2000000000", 2000000000, true, INT_MAX}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.shown << " -> " << c.value);
        // The label's text is the starting value of the comparison, so writing it here chooses
        // what the bar rises from.
        bar->getFightLabel()->setString(c.shown);
        // Full opacity before each call makes sure that a 0 found afterwards was set by this call
        // and not by an earlier rise.
        bar->getFightLabel()->setOpacity(255);
        // No frame runs inside the loop, so the numbers of earlier rises are still there. Only the
        // difference tells whether this call added one.
        const int before = riseNumbers(bar);
        bar->updataFightPower(c.value, c.animate);
        // The new value is in the label at once, even when a rise keeps the label transparent for
        // the moment.
        EXPECT_STREQ(bar->getFightLabel()->getString(), std::to_string(c.value).c_str());
        EXPECT_EQ(riseNumbers(bar) - before, c.increase ? 1 : 0);
        if (c.increase) {
            EXPECT_EQ(bar->getLastFightIncrease(), c.increase);
            EXPECT_EQ(bar->getFightLabel()->getOpacity(), 0);
        } else {
            EXPECT_EQ(bar->getFightLabel()->getOpacity(), 255);
        }
    }
    // Each rise number moves for 1.41 s and then goes; the label and the glow are back.
    stepFrames(1, 0);
    // 27 steps of 0.05 s make 1.35 s, just short of 1.41, so the numbers of all four rising cases
    // are still present. The three steps below bring the time to 1.5 s, past the end.
    stepFrames(27, 0.05f);
    EXPECT_EQ(riseNumbers(bar), 4);
    stepFrames(3, 0.05f);
    EXPECT_EQ(riseNumbers(bar), 0);
    EXPECT_EQ(bar->getFightLabel()->getOpacity(), 255);
    EXPECT_EQ(bar->getFightGlow()->getOpacity(), 255);
}

TEST_F(TopUITest, TheRiseNumberStandsRightOfTheLabel) {
    ASSERT_NE(start(), nullptr);
    bar->getFightLabel()->setString("10");
    bar->updataFightPower(25, true);
    LabelBMFont* rise = nullptr;
    // Keeps the last LabelBMFont among the direct children; the check of its text, 25 - 10 = 15,
    // then confirms that it is the rise number.
    for (unsigned int i = 0; i < bar->getChildrenCount(); ++i)
        if (auto* label = dynamic_cast<LabelBMFont*>(bar->getChildren()->objectAtIndex(i))) rise = label;
    ASSERT_NE(rise, nullptr);
    EXPECT_STREQ(rise->getString(), "+15");
    LabelBMFont* label = bar->getFightLabel();
    // The label's position is relative to its parent, whereas the number is a child of the bar.
    // The position has to be converted to world space before the offsets of +10 and -22 can be
    // compared.
    const Point at = label->getParent()->convertToWorldSpace(label->getPosition());
    EXPECT_FLOAT_EQ(rise->getPositionX(), at.x + label->getContentSize().width + 10);
    EXPECT_FLOAT_EQ(rise->getPositionY(), at.y - 22);
    EXPECT_FLOAT_EQ(rise->getScale(), 0.6f);
    // No frame has run since the call, so the number is still fully transparent.
    EXPECT_EQ(rise->getOpacity(), 0);
}

TEST_F(TopUITest, TheBadgeIsAddedOnceAndRemovedByItsTag) {
    ASSERT_NE(start(), nullptr);
    Node* node = Node::create();
    // Hiding a badge that was never shown must leave the node as it is.
    showGantanhao(node, Point(4, 5), false);
    EXPECT_EQ(node->getChildrenCount(), 0u);
    showGantanhao(node, Point(4, 5), true);
    // A second show neither adds another badge nor moves the first one: the position checked below
    // is still (4, 5), not (9, 9).
    showGantanhao(node, Point(9, 9), true);
    ASSERT_EQ(node->getChildrenCount(), 1u);
    Node* badge = node->getChildByTag(TopUI::kBadgeTag);
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->getPosition(), Point(4, 5));
    EXPECT_EQ(badge->getChildrenCount(), 1u) << "the mark inside";
    showGantanhao(node, Point(), false);
    EXPECT_EQ(node->getChildByTag(TopUI::kBadgeTag), nullptr);
    // A null node is accepted, and the call only has to return.
    showGantanhao(nullptr, Point(), true);
}

TEST_F(TopUITest, TheHeadFrameCarriesTheMailBadgeWhileMailIsUnread) {
    ASSERT_NE(start(), nullptr);
    EXPECT_EQ(bar->getHeadFrame()->getChildByTag(TopUI::kBadgeTag), nullptr);
    // The count alone is not enough for the test: refreshGantanhao() is what compares it with the
    // frame's state, adding the badge at 2 and taking it away again at 0.
    global()->setUnReadMailNum(2);
    bar->refreshGantanhao();
    Node* badge = bar->getHeadFrame()->getChildByTag(TopUI::kBadgeTag);
    ASSERT_NE(badge, nullptr);
    // The bounding box includes the button's scale, so the badge sits at 40% of the size the
    // button has on the screen and not of its unscaled content size.
    const Size box = bar->getHeadButton()->boundingBox().size;
    EXPECT_EQ(badge->getPosition(), Point(box.width * 0.4f, box.height * 0.4f));
    global()->setUnReadMailNum(0);
    bar->refreshGantanhao();
    EXPECT_EQ(bar->getHeadFrame()->getChildByTag(TopUI::kBadgeTag), nullptr);
}

TEST_F(TopUITest, TheMainInterfaceOwnsTheBarAndItsNodesAreWhereGoodsFly) {
    // Called for the window, the platform and the running scene. The main interface builds a bar
    // of its own, so `own` below is not the fixture's `bar`.
    start();
    MainUI* ui = MainUI::create();
    ASSERT_NE(ui, nullptr);
    scene->addChild(ui);
    // Done before the tap, so that the button's handler has a main interface to reach.
    Singleton<CityContext>::instance()->setMainUI(ui);
    TopUI* own = ui->getTopUI();
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->getParent(), ui);
    EXPECT_EQ(ui->getGoldLabel(), own->getGoldLabel());
    EXPECT_EQ(ui->getCopperLabel(), own->getCopperLabel());
    EXPECT_EQ(ui->getUserHead(), own->getHeadButton());
    EXPECT_NE(ui->getGoldLabel(), nullptr);

    // The recharge button reaches the main interface Global holds, at the interface's priority.
    EXPECT_EQ(own->getChargeButton()->getBtnTouchPriority(), 50);
    // The key is put together from the server and user ids, so the entry holds for the current
    // player only. It has to be stored before the button is tapped.
    const std::string guideDone = texts()->getServerIdAndUserId() + "isCompleted";
    engine::UserDefault::sharedUserDefault()->setIntegerForKey(guideDone.c_str(), 1);
    // The counter is static and may already have been raised in this process, so the test compares
    // with its value before the tap and not with 1.
    const int before = RechargeMgr::entranceCallsForTests();
    stepFrames(1, 0);
    testsupport::tap(1, testsupport::centreOf(own->getChargeButton()));
    stepFrames(1, 0);
    EXPECT_EQ(RechargeMgr::entranceCallsForTests(), before + 1);
}
