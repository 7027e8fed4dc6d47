// The battle's dialog and toast, the result panel (groups, stars, buttons by type, the ways out) and
// its boxes (the player's share in the array's order, the 7 s auto-open, the free-box pick).
#include "battle/BattleTest.h"
#include "battle/hud/BRRewardItem.h"
#include "battle/hud/BattleCustomTip.h"
#include "battle/hud/BattleResultBox.h"
#include "battle/hud/BattleResultView.h"
#include "battle/hud/BattleTip.h"
#include "battle/hud/GeneralBattleRewardCell.h"
#include "battle/rules/RewardModel.h"
#include "battle/scenes/BattleGlobal.h"
#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Camera.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/TextureCache.h"
#include "engine/UserDefault.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexCell.h"
#include "guide/TaskHand.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/Touches.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace {

// The parse result goes through a dynamic cast, so text whose root is something other than an
// object, such as a JSON array, gives null here rather than a pointer of the wrong type.
engine::Dictionary* json(const std::string& text) {
    return dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
}

// A callback target that only counts. It derives from engine::Object because the selectors passed
// to the dialog and the event listener are bound to an engine object. The dialog's two selectors
// take no argument, while the listener's takes the object sent with the event, hence the different
// signature of onEvent.
class Calls : public engine::Object {
public:
    void sure() { ++sures; }
    void cancel() { ++cancels; }
    void onEvent(engine::Object*) { ++events; }
    int sures = 0, cancels = 0, events = 0;
};

// Shared ground for the tests below: an empty running scene with a top layer registered in the
// global state. Dialogs opened without a parent land on that layer, while toasts and result views
// hang directly on the scene.
class BattleHudTest : public BattleTest {
protected:
    // The base set-up runs first. The layer joins the scene before it is registered as the top
    // layer, so a dialog shown with a null parent already has a live layer to stand on.
    void SetUp() override {
        BattleTest::SetUp();
        scene = runEmptyScene();
        top = engine::Layer::create();
        scene->addChild(top);
        global()->setTopLayer(top);
    }
    // Looks at the scene's direct children and no deeper, picking them by dynamic type. The toast
    // test depends on this: it counts toasts that are added straight to the scene and sees them
    // vanish when they remove themselves.
    template <class T> std::vector<T*> onScene() const {
        std::vector<T*> out;
        for (engine::Object* o : *scene->getChildren())
            if (auto* t = dynamic_cast<T*>(o)) out.push_back(t);
        return out;
    }
    // Builds a result panel from a reply text. The view is on the scene before initData runs, and
    // the scene is what keeps it alive, so the returned pointer is good until the view is removed.
    // The parsed reply is held only for the duration of this helper, so later checks go through
    // the view.
    BattleResultView* result(const std::string& body, int type) {
        engine::RefPtr<engine::Dictionary> reply(json(body));
        BattleResultView* view = BattleResultView::create();
        scene->addChild(view);
        view->initData(reply.get(), type);
        return view;
    }
    // Writes the reply of a victory. The extra text is pasted right after the star count, so it
    // has to begin with its own comma; rewards has to be a complete JSON array. For example won(2)
    // gives {"flag":"1","body":{"0":{"Result":"1","Star":"2","Reward":[]}}}.
    static std::string won(int stars, const std::string& extra = "", const std::string& rewards = "[]") {
        return "{\"flag\":\"1\",\"body\":{\"0\":{\"Result\":\"1\",\"Star\":\"" + std::to_string(stars) +
               "\"" + extra + ",\"Reward\":" + rewards + "}}}";
    }
    engine::Scene* scene = nullptr;
    engine::Layer* top = nullptr;
};

// --- the dialog ------------------------------------------------------------------------------------

TEST_F(BattleHudTest, TheDialogWithoutAParentIsTag103OnTheTopLayerAndRunsItsCallbackOnce) {
    engine::RefPtr<Calls> calls(new Calls());
    // The RefPtr took its own reference on top of the one from new. Dropping the first one leaves
    // the RefPtr as sole owner, the same result that RefPtr::adopt gives in a single step further
    // down.
    calls->release();
    BattleTip* tip = BattleTip::showTip("sure?", calls.get(), callfunc_selector(Calls::sure),
                                        callfunc_selector(Calls::cancel), nullptr, false);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), top);
    EXPECT_EQ(tip->getTag(), BattleTip::kTopTag);
    ASSERT_NE(tip->getTextLabel(), nullptr);
    EXPECT_STREQ(tip->getTextLabel()->getString(), "sure?");
    ASSERT_NE(tip->getSureButton(), nullptr);
    ASSERT_NE(tip->getCancelButton(), nullptr);
    EXPECT_EQ(tip->getPanelTouch(), PanelTouchMode::Modal);
    // The handler is called directly instead of through a touch on the button. The dialog removes
    // itself in the process, so from here on the checks use the counters and the layer, not the
    // tip pointer.
    tip->sureHandler();
    EXPECT_EQ(calls->sures, 1);
    EXPECT_EQ(calls->cancels, 0);
    EXPECT_EQ(top->getChildrenCount(), 0u) << "the dialog goes after its callback";
}

TEST_F(BattleHudTest, TheDialogsButtonsWithoutATargetOnlyClose) {
    engine::Layer* parent = engine::Layer::create();
    scene->addChild(parent);
    BattleTip* tip = BattleTip::showTip("x", nullptr, nullptr, nullptr, parent, false);
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->getParent(), parent);
    // The special tag belongs to dialogs that fall back to the top layer; one with an explicit
    // parent must not carry it.
    EXPECT_NE(tip->getTag(), BattleTip::kTopTag);
    // Target and selectors are all null here, so the handler has nothing to call and must still
    // get as far as removing the dialog from its parent.
    tip->cancelHandler();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
}

TEST_F(BattleHudTest, ADialogWhoseSheetDoesNotLoadIsNotShown) {
    shadow("1024_768/skin1024_768/battle_ui.plist", "not a sheet");
    // The capture has to exist before showTip runs, because the failure is reported during that
    // call. The test wants three things together: a null result, nothing left behind on the top
    // layer, and a log line naming the dialog.
    engine::LogCapture log;
    EXPECT_EQ(BattleTip::showTip("x", nullptr, nullptr, nullptr, nullptr, false), nullptr);
    EXPECT_EQ(top->getChildrenCount(), 0u);
    EXPECT_TRUE(log.contains("BattleTip"));
}

// --- the toast ---------------------------------------------------------------------------------------

TEST_F(BattleHudTest, TheToastWithAFadeOfPointTwoIsGoneAfterOnePointSeven) {
    BattleCustomTip* tip = BattleCustomTip::showTip("no", engine::Point(480, 320), 0.2f, 0);
    ASSERT_NE(tip, nullptr);
    // An extra reference, so the pointer stays usable whatever moment the toast picks to leave the
    // scene.
    engine::RefPtr<BattleCustomTip> keep(tip);
    // The first step starts the clocks of the actions; the durations below are counted from it.
    // After the next 100 frames of 0.01 s the toast has gone from y 320 to 352.
    stepFrames(1, 0.01f);
    stepFrames(100, 0.01f);
    EXPECT_FLOAT_EQ(tip->getPositionY(), 352) << "it climbed 32 in 1 s";
    // 67 more frames bring the total just under 1.7 s and the following 4 just over it. Whether or
    // not the starting frame is counted (1.67 or 1.68, then 1.71 or 1.72), the end of the toast
    // lies between the two checks, so rounding of the frame times can't tip the result.
    stepFrames(67, 0.01f);
    EXPECT_EQ(onScene<BattleCustomTip>().size(), 1u) << "1.68 s";
    stepFrames(4, 0.01f);
    EXPECT_TRUE(onScene<BattleCustomTip>().empty()) << "1.72 s";
}

TEST_F(BattleHudTest, TheToastsPlateIsTheTextPlusFiftyBySixteenAndItsSizeDefaultsToTwenty) {
    // A size of 0 asks for the default, which is the style's size 20; 24 is taken as given. The
    // two toasts are otherwise the same.
    BattleCustomTip* plain = BattleCustomTip::showTip("abc", engine::Point(10, 10), 0.2f, 0);
    BattleCustomTip* big = BattleCustomTip::showTip("abc", engine::Point(10, 10), 0.2f, 24);
    ASSERT_NE(plain, nullptr);
    ASSERT_NE(big, nullptr);
    auto* label = dynamic_cast<engine::LabelTTF*>(plain->getChildByTag(CustomTip::kLabelTag));
    auto* bigLabel = dynamic_cast<engine::LabelTTF*>(big->getChildByTag(CustomTip::kLabelTag));
    ASSERT_NE(label, nullptr);
    EXPECT_FLOAT_EQ(label->getFontSize(), static_cast<float>(style()->getFontSize20()));
    EXPECT_FLOAT_EQ(bigLabel->getFontSize(), 24);
    // The plate is compared with the label as measured, not with fixed numbers, so the check holds
    // for whatever font the platform supplies. The extra 50 and 16 are the totals over both sides.
    EXPECT_FLOAT_EQ(plain->getContentSize().width, label->getContentSize().width + 50);
    EXPECT_FLOAT_EQ(plain->getContentSize().height, label->getContentSize().height + 16);
    // An empty text makes no toast at all, so callers of showTip have to be ready for null.
    EXPECT_EQ(BattleCustomTip::showTip("", engine::Point(10, 10), 0.2f, 0), nullptr);
}

// --- the result panel ------------------------------------------------------------------------------

TEST_F(BattleHudTest, StarsLightByTheCount) {
    // The last two cases lie outside the range: a count above three lights all three stars, and a
    // negative one lights none. Without that clamp a reply with an odd count would index past the
    // three flags or light a wrong number.
    const struct {
        int stars;
        std::array<int, 3> flags;
    } cases[] = {{0, {0, 0, 0}}, {1, {1, 0, 0}}, {2, {1, 1, 0}},
                 {3, {1, 1, 1}}, {7, {1, 1, 1}}, {-1, {0, 0, 0}}};
    for (const auto& c : cases)
        EXPECT_EQ(BattleResultView::starFlagsOf(c.stars), c.flags) << c.stars;
    // The same rule once more, through a whole panel: the count comes out of the reply as text and
    // ends up in the view's flags.
    BattleResultView* view = result(won(2), 4);
    stepFrames(1, 0.01f);
    stepFrames(60, 0.01f);
    EXPECT_EQ(view->getStarCount(), 2);
    EXPECT_EQ(view->getStarFlags(), (std::array<int, 3>{1, 1, 0}));
}

// Each star takes its frame and pops only when the one before it starts it, 0.325 s into that one's pop
// (0.405 s in all); the banner's own pop takes the first 0.405 s. Star i pops from 0.405 + 0.325 i s.
TEST_F(BattleHudTest, EachStarStartsWhenTheOneBeforeItIsHalfwayThroughItsPop) {
    BattleResultView* view = result(won(2), 4);
    // The banner is the child tagged 2 of the root's child tagged 9, and its own children tagged 0
    // to 2 are the stars from first to last. A change of these layout tags breaks this lookup
    // before any timing is tested.
    engine::Node* banner = view->getRoot()->getChildByTag(9)->getChildByTag(2);
    ASSERT_NE(banner, nullptr);
    engine::Node* stars[3];
    for (int i = 0; i < 3; ++i) {
        stars[i] = banner->getChildByTag(i);
        ASSERT_NE(stars[i], nullptr);
        ASSERT_FLOAT_EQ(stars[i]->getScale(), 1.0f);
    }
    // From the formula above, the pops run over 0.405 to 0.81 s, 0.73 to 1.135 s and 1.055 to 1.46
    // s. So at 0.70 only the first star moves, at 0.85 the first is done and the second is under
    // way, and at 1.10 the second and third overlap. The marks keep clear of the borders by at
    // least 0.03 s.
    const struct {
        float at;        // seconds after the panel opened
        bool popping[3]; // off its resting scale 1, in its pop
    } marks[] = {{0.30f, {false, false, false}}, {0.50f, {true, false, false}}, {0.70f, {true, false, false}},
                 {0.85f, {false, true, false}},  {1.10f, {false, true, true}},  {1.30f, {false, false, true}},
                 {1.60f, {false, false, false}}};
    stepFrames(1, 0.01f); // starts the clocks
    float now = 0;
    for (const auto& m : marks) {
        // The running time is a sum of 0.01f steps and drifts a little from the exact decimal. The
        // small tolerance prevents that drift from adding one frame too many before a mark.
        while (now < m.at - 1e-4f) {
            stepFrames(1, 0.01f);
            now += 0.01f;
        }
        for (int i = 0; i < 3; ++i) {
            const float scale = stars[i]->getScale();
            // The third star is expected to pop too, although this result has two stars: the flags
            // choose how a star looks, not whether it is animated. The upper bound of 1.87 catches
            // a pop that overshoots its largest scale.
            if (m.popping[i]) {
                EXPECT_NE(scale, 1.0f) << "star " << i << " at " << m.at;
                EXPECT_LE(scale, 1.87f) << "star " << i << " at " << m.at;
            } else {
                EXPECT_FLOAT_EQ(scale, 1.0f) << "star " << i << " at " << m.at;
            }
        }
    }
    EXPECT_EQ(view->getStarFlags(), (std::array<int, 3>{1, 1, 0}));
}

TEST_F(BattleHudTest, AResultWithoutItsEntryShowsTheDefeatWithTheWayBack) {
    // Four ways for the entry "0" to be absent: no body, an empty body, a body with a different
    // key, and a body that is an array instead of an object. All of them must end in a usable
    // defeat panel, or the player would have no way out of the battle.
    for (const char* text : {R"({"flag":1})", R"({"flag":1,"body":{}})",
                             R"({"flag":1,"body":{"3":{"Result":1}}})", R"({"flag":1,"body":[1]})"}) {
        BattleResultView* view = result(text, 1);
        EXPECT_FALSE(view->isVictory()) << text;
        ASSERT_NE(view->getGotoCityButton(), nullptr) << text;
        EXPECT_TRUE(view->getGotoCityButton()->isVisible()) << text;
        // Standing alone on a defeat, the button takes the position of the layout's node tagged
        // 16; on a victory it uses other place nodes, as the next test shows.
        EXPECT_EQ(view->getGotoCityButton()->getPosition(), view->getRoot()->getChildByTag(16)->getPosition())
            << text;
        EXPECT_TRUE(view->getRoot()->getChildByTag(14)->isVisible()) << text;
        // The view goes before the next reply is tried, so that panels do not pile up on the
        // scene.
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleHudTest, TheButtonsOfAVictoryFollowTheType) {
    const float w = engine::Director::sharedDirector()->getWinSize().width;
    // What is expected for one type of battle. The place tag counts only when the button stands
    // alone, so rows leave it at 0. Types 1 and 3 wait for their boxes and start hidden. The extra
    // fields decide the row within a type: type 1 needs ShowWarMap to be 1, and type 3 needs
    // CanProceed, with an absent field counting as no.
    struct Case {
        int type;
        std::string extra;
        bool row;
        int aloneTag; // when not in the row
        bool hidden;  // until the boxes are open
    } cases[] = {
        {1, ",\"ShowWarMap\":\"1\"", true, 0, true},
        {1, ",\"ShowWarMap\":\"0\"", false, 0, true},
        {3, ",\"CanProceed\":\"1\"", true, 0, true},
        {3, "", false, 0, true},
        {4, "", true, 0, false},
        {2, "", true, 0, false},
        {6, "", false, 13, false},
        {8, "", false, 13, false},
    };
    for (const Case& c : cases) {
        BattleResultView* view = result(won(3, c.extra), c.type);
        ASSERT_TRUE(view->isVictory());
        XCustomButton* city = view->getGotoCityButton();
        ASSERT_NE(city, nullptr);
        // In a row the two buttons stand at 35 and 65 percent of the window width, for instance x
        // 336 and 624 in a window 960 wide. Without the row there is no continue button at all, so
        // getContinueButton returns null and code using it has to check first.
        if (c.row) {
            ASSERT_NE(view->getContinueButton(), nullptr) << c.type << c.extra;
            EXPECT_FLOAT_EQ(city->getPositionX(), w * 0.35f) << c.type;
            EXPECT_FLOAT_EQ(view->getContinueButton()->getPositionX(), w * 0.65f) << c.type;
        } else {
            EXPECT_EQ(view->getContinueButton(), nullptr) << c.type << c.extra;
            EXPECT_EQ(city->getPosition(), view->getRoot()->getChildByTag(c.aloneTag)->getPosition())
                << c.type;
        }
        EXPECT_EQ(city->isVisible(), !c.hidden) << c.type << c.extra;
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleHudTest, ContinuingDropsThePicturesNothingUsesAndKeepsTheOnesInUse) {
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    engine::TextureCache* textures = engine::TextureCache::sharedTextureCache();
    BattleResultView* view = result(won(3), 6);
    frames->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("legionInfo.plist"));
    ASSERT_NE(frames->spriteFrameByName("legionTech_1.png"), nullptr);
    const std::string loose = Singleton<PathManager>::instance()->getPlayerIconFile(2);
    ASSERT_NE(textures->addImage(loose), nullptr);
    // This second frame of the same sheet gets an owner outside the cache before the clean-up
    // runs; the first one has none. That difference alone decides which of the two survives.
    engine::RefPtr<engine::SpriteFrame> held(frames->spriteFrameByName("legionTech_2.png"));
    view->toBeContinue();
    EXPECT_EQ(frames->spriteFrameByName("legionTech_1.png"), nullptr);
    EXPECT_EQ(textures->textureForKey(loose), nullptr);
    // Comparing with the held pointer proves that the very same frame stayed in the cache. A frame
    // dropped and loaded again would have the right name but a different address.
    EXPECT_EQ(frames->spriteFrameByName("legionTech_2.png"), held.get());
}

TEST_F(BattleHudTest, ADefeatOffersTheRowOnlyForASiegeOrARankFightThatCanProceed) {
    // Type 3 is tried with both values since the field decides there. Type 2 gets the row even
    // with "0", and type 1 does not get it even with "1", so for those two the field must have no
    // influence after a defeat.
    const struct {
        int type;
        const char* proceed;
        bool row;
    } cases[] = {{3, "0", false}, {3, "1", true}, {2, "0", true}, {1, "1", false}};
    for (const auto& c : cases) {
        BattleResultView* view =
            result(std::string("{\"flag\":1,\"body\":{\"0\":{\"Result\":\"0\",\"CanProceed\":\"") +
                       c.proceed + "\"}}}",
                   c.type);
        EXPECT_FALSE(view->isVictory());
        EXPECT_EQ(view->getContinueButton() != nullptr, c.row) << c.type << " " << c.proceed;
        if (!c.row) {
            EXPECT_EQ(view->getGotoCityButton()->getPosition(),
                      view->getRoot()->getChildByTag(16)->getPosition());
        }
        view->removeFromParentAndCleanup(true);
    }
}

TEST_F(BattleHudTest, AGridShowsAtMostFiveRewards) {
    // Seven rewards with the amounts 10 to 16, so that each can be told from its neighbours by its
    // count label alone.
    std::string rewards;
    for (int i = 0; i < 7; ++i)
        rewards += std::string(i ? "," : "") + "{\"RewardType\":\"3\",\"GoodsId\":\"2\",\"GoodsNum\":\"" +
                   std::to_string(10 + i) + "\"}";
    // This type takes its rewards from bReward and lists them in the grid, unlike the Reward array
    // that fills the boxes of types 1 and 3.
    BattleResultView* view = result(
        "{\"flag\":1,\"body\":{\"0\":{\"Result\":\"1\",\"Star\":\"3\",\"bReward\":[" + rewards + "]}}}", 8);
    engine::Node* cells = view->getRewardGrid()->getChildByTag(1);
    // The five cells are tagged 21 to 25 and take the rewards from the front of the array, so
    // their labels read X10 to X14.
    for (int i = 0; i < 5; ++i) {
        auto* count = dynamic_cast<engine::LabelTTF*>(cells->getChildByTag(21 + i)->getChildByTag(2));
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(std::string(count->getString()), "X" + std::to_string(10 + i));
    }
}

TEST_F(BattleHudTest, AGridCellShowsTheIconOnItsFrameAndTheLabelsInTheAwardsColour) {
    BattleResultView* view =
        result("{\"flag\":1,\"body\":{\"0\":{\"Result\":\"1\",\"Star\":\"3\",\"bReward\":["
               "{\"RewardType\":\"3\",\"GoodsId\":\"3\",\"GoodsNum\":\"12\"}]}}}",
               8);
    engine::Node* cell = view->getRewardGrid()->getChildByTag(1)->getChildByTag(21);
    ASSERT_NE(cell, nullptr);
    engine::Node* icon = cell->getChildByTag(1);
    engine::Node* frame = cell->getChildByTag(3);
    // A picture that fails to load has no width, and the scale checks below would then say nothing
    // useful, so the test stops here in that case.
    ASSERT_GT(icon->getContentSize().width, 0) << "the coin picture loaded";
    // The icon is scaled by one factor taken from the width, so that its drawn width equals the
    // frame's and its proportions stay. A picture twice as wide as the frame would get the scale
    // 0.5 on both axes. With both placed at the same position, the anchor at the corner makes the
    // icon start where the frame is.
    EXPECT_NEAR(icon->getContentSize().width * icon->getScaleX(), frame->getContentSize().width, 1e-3);
    EXPECT_FLOAT_EQ(icon->getScaleY(), icon->getScaleX());
    EXPECT_EQ(icon->getAnchorPoint(), engine::Point(0, 0));
    EXPECT_EQ(icon->getPosition(), frame->getPosition());
    // The local variable has the same name as the function and hides it, so the call needs the
    // leading scope operator.
    SystemStyle* style = ::style();
    auto* count = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(2));
    auto* name = dynamic_cast<engine::LabelTTF*>(cell->getChildByTag(4));
    ASSERT_NE(count, nullptr);
    ASSERT_NE(name, nullptr);
    EXPECT_FLOAT_EQ(count->getFontSize(), static_cast<float>(style->getFontSizeOf(16)));
    EXPECT_FLOAT_EQ(name->getFontSize(), static_cast<float>(style->getFontSizeOf(20)));
    // The expected name is looked up by the reward's type and id, here 3 and 3, so the test
    // follows the configuration instead of repeating its text.
    EXPECT_EQ(std::string(name->getString()), goods()->getAwardConfigByClassAndType(3, 3)->getAwardName());
    EXPECT_EQ(std::string(count->getFontName()), SystemStyle::kDefFontName);
}

TEST_F(BattleHudTest, AVictoryLoopsTheParticlesAndADefeatDoesNot) {
    BattleResultView* view = result(won(3), 8);
    engine::Node* particles = view->getParticles();
    ASSERT_NE(particles, nullptr);
    EXPECT_FLOAT_EQ(particles->getScale(), 1.3f);
    auto* sprite = dynamic_cast<engine::Sprite*>(particles);
    ASSERT_NE(sprite, nullptr);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // Finds which picture of the animation the sprite shows now, by asking it about the twelve
    // frames in turn. It answers 1 to 12, or 0 when it shows something else, which the check after
    // the loop treats as a failure.
    auto shown = [&] {
        for (int k = 1; k <= 12; ++k)
            if (engine::SpriteFrame* f = cache->spriteFrameByName("BR_lizi_" + std::to_string(k) + ".png");
                f && sprite->isFrameDisplayed(f))
                return k;
        return 0;
    };
    stepFrames(1, 0.01f);
    // One sample per animation frame: at 0.05 s a step, the 30 samples cover two loops of 0.6 s
    // and half of a third.
    std::vector<int> seen;
    for (int i = 0; i < 30; ++i) { // 1.5 s: past two loops of 12 frames at 0.05 s
        stepFrames(1, 0.05f);
        seen.push_back(shown());
    }
    EXPECT_EQ(std::count(seen.begin(), seen.end(), 0), 0) << "always one of the twelve";
    for (int k = 1; k <= 12; ++k)
        EXPECT_NE(std::find(seen.begin(), seen.end(), k), seen.end()) << "BR_lizi_" << k;
    EXPECT_LT(*std::max_element(seen.begin() + 12, seen.end()), 13);
    // The search starts at sample 12, after a full loop of twelve pictures, so finding picture 1
    // there means that the animation began again instead of stopping on its last picture.
    EXPECT_NE(std::find(seen.begin() + 12, seen.end(), 1), seen.end()) << "it loops back to the first";
    EXPECT_EQ(particles->numberOfRunningActions(), 1u) << "for ever";

    // A defeat still has the particles node, so getParticles is not null, but nothing runs on it.
    BattleResultView* lost = result("{\"flag\":1,\"body\":{\"0\":{\"Result\":\"0\"}}}", 8);
    EXPECT_EQ(lost->getParticles()->numberOfRunningActions(), 0u);
}

TEST_F(BattleHudTest, TheRewardItemsPartsFollowEachOther) {
    // The places build on one another: 40 plus a gap of 5 puts the icon at 45, its 30 plus a gap
    // of 3 puts the count at 78, and the count's 20 brings the whole width to 98. A change to one
    // part therefore moves all that follow it.
    const BRRewardItem::Places at = BRRewardItem::placesFor(40, 30, 20);
    EXPECT_FLOAT_EQ(at.icon, 45);
    EXPECT_FLOAT_EQ(at.count, 78);
    EXPECT_FLOAT_EQ(at.width, 98);
}

TEST_F(BattleHudTest, GoingBackToTheCityResetsTheNewTaskMarkOnlyUpToLevelTen) {
    engine::RefPtr<Calls> calls(new Calls());
    calls->release();
    // The listener is shared by the whole process and outlives this test, so the registration is
    // undone at the end; the counter object dies with the test.
    GameEventListener::shareGameEventListener()->addEventListener(
        calls.get(), callfuncO_selector(Calls::onEvent), "CHANGE_SCENE_EX", nullptr);
    const std::string key = texts()->getServerIdAndUserId() + "newTask3";
    // The two levels on either side of the limit. The stored mark is set back to "1" in each pass
    // because the pass at level 10 has turned it into "0".
    for (int level : {10, 11}) {
        engine::UserDefault::sharedUserDefault()->setStringForKey(key.c_str(), "1");
        player()->setLevel(level);
        BattleResultView* view = result(won(3), 8);
        // A bare node with the tag of the guide's mask plays its part here, so the clean-up can be
        // seen without running the guide itself.
        engine::Node* mark = engine::Node::create();
        view->getRoot()->addChild(mark, 0, 999);
        // Holds the button across the call. Should the clean-up take it off the root, its parent
        // could still be asked for and the check below would fail cleanly instead of reading a
        // freed object.
        engine::RefPtr<XCustomButton> button(view->getGotoCityButton());
        view->toTouchGotoCity();
        EXPECT_EQ(engine::UserDefault::sharedUserDefault()->getStringForKey(key.c_str()),
                  level <= 10 ? "0" : "1")
            << level;
        EXPECT_EQ(mark->getParent() != nullptr, level > 10) << "the guide's mask goes up to level 10";
        EXPECT_EQ(button->getParent(), view->getRoot()) << "the way back (tag 201) is not a guide mark";
        view->removeFromParentAndCleanup(true);
    }
    // One scene change per level: the event goes out whether or not the mark was reset.
    EXPECT_EQ(calls->events, 2);
    GameEventListener::shareGameEventListener()->removeEventListener(calls.get(), "CHANGE_SCENE_EX");
}

// --- the boxes -------------------------------------------------------------------------------------

class BattleBoxTest : public BattleHudTest {
protected:
    // Rewards with GoodsNum 1..n, the won ones marked.
    static std::string rewards(int n, std::vector<int> wonAt) {
        std::string out = "[";
        // The won places are indices from 0, while the amounts start at 1, which matters for
        // reading the tests below: rewards(6, {2, 4}) marks the rewards with the amounts 3 and 5.
        // The amount also identifies a reward wherever it turns up later.
        for (int i = 0; i < n; ++i) {
            bool w = std::find(wonAt.begin(), wonAt.end(), i) != wonAt.end();
            out += std::string(i ? "," : "") + "{\"RewardType\":\"3\",\"GoodsId\":\"2\",\"GoodsNum\":\"" +
                   std::to_string(i + 1) + "\",\"WillGet\":\"" + (w ? "1" : "0") + "\"}";
        }
        return out + "]";
    }
    BattleResultBox* boxes(BattleResultView* view) { return view->getBox(); }
};

// The row's table: cells a third of the strip (600 wide at x 180 in a 960 window) wide, tag 1, each with
// its card at tag 999; up to three boxes centred and still, four or more scrolling.
TEST_F(BattleBoxTest, TheRowIsATableOfThreeInViewThatScrollsFromFourBoxes) {
    // Fewer than three boxes move the strip right by half of the free room: one box leaves 400 of
    // the 600 free, so x is 180 + 200 = 380, and two leave 200, so x is 280. From three boxes on
    // the strip is full and stays at 180.
    const struct {
        int boxes;
        bool scrolls;
        float stripX;
    } cases[] = {{1, false, 380}, {2, false, 280}, {3, false, 180}, {4, true, 180}, {6, true, 180}};
    for (const auto& c : cases) {
        BattleResultView* view = result(won(3, "", rewards(c.boxes, {0})), 1);
        BattleResultBox* box = boxes(view);
        ASSERT_NE(box, nullptr);
        ZZ_TableView* table = box->getTable();
        ASSERT_NE(table, nullptr) << c.boxes;
        engine::Node* strip = view->getRoot()->getChildByTag(4);
        EXPECT_EQ(table->getParent(), strip);
        EXPECT_EQ(table->getIsScroll(), c.scrolls) << c.boxes;
        EXPECT_FLOAT_EQ(strip->getPositionX(), c.stripX) << c.boxes;
        EXPECT_EQ(table->getRowNumber(), c.boxes);
        EXPECT_EQ(table->getRowHeight(), 200) << "a third of the strip";
        engine::TableViewCell* first = table->cellAtIndex(0);
        ASSERT_NE(first, nullptr);
        EXPECT_EQ(first->getTag(), 1);
        EXPECT_NE(dynamic_cast<GeneralBattleBonusCell*>(first->getChildByTag(999)), nullptr);
        int inView = 0;
        // cardOf gives null for a box that has no card at the moment, which is the normal state
        // for boxes scrolled out of view. Counting the cards it does return gives the number in
        // view, never more than three while the row rests.
        for (int i = 0; i < c.boxes; ++i)
            if (box->cardOf(i)) ++inView;
        EXPECT_EQ(inView, std::min(c.boxes, 3)) << c.boxes;
        view->removeFromParentAndCleanup(true);
    }
}

class BattleBoxRowTest : public BattleBoxTest {
protected:
    // Past the guide's levels: no spotlight over the result for a young player.
    void SetUp() override {
        BattleBoxTest::SetUp();
        player()->setLevel(30);
    }
    // A finger drawn along the strip by dx, stopping before it lifts (no glide); a frame to settle. The
    // row is 6 x 200 wide in a 600 view: 600 is from one end to the other.
    void drag(BattleResultBox* box, float dx) {
        // The finger starts inside the strip, at a point given in the strip's own space and turned
        // into the world coordinates that touches use.
        engine::Node* strip = box->getTable()->getParent();
        const engine::Point from = strip->convertToWorldSpace(engine::Point(300, 80));
        // The way is split into twenty moves, 30 points each for a drag of 600, so the table sees
        // a finger moving and not a single jump.
        const int steps = 20;
        testsupport::touchBegan(1, from);
        for (int i = 1; i <= steps; ++i)
            testsupport::touchMoved(1, from + engine::Point(dx * static_cast<float>(i) / steps, 0));
        testsupport::touchMoved(1, from + engine::Point(dx, 0));
        testsupport::touchEnded(1, from + engine::Point(dx, 0));
        stepFrames(1, 0.01f);
    }
    // A tap on the card of box index, which must be in view.
    void tapBox(BattleResultBox* box, int index) {
        // The assertion leaves only this helper, not the test that called it, so a box out of view
        // is reported here and the caller carries on with its own checks.
        GeneralBattleBonusCell* card = box->cardOf(index);
        ASSERT_NE(card, nullptr) << "box " << index << " is in view";
        const engine::Size size = card->getContentSize();
        testsupport::tap(1, card->convertToWorldSpace(engine::Point(size.width / 2, size.height / 2)));
    }
    // The amount the row has assigned to a box, whether or not that box is in view. Zero means
    // nothing is shown there yet, which can't be mistaken for a reward as the amounts start at 1.
    static int shownNum(BattleResultBox* box, int index) {
        return box->shownAt(index) ? box->shownAt(index)->getGoodesNum() : 0;
    }
    // The amount on the card that stands for a box right now. Comparing it with shownNum reveals a
    // reused card that still carries the reward of the box it served before. It is also zero when
    // the box is out of view.
    static int cardNum(BattleResultBox* box, int index) {
        GeneralBattleBonusCell* card = box->cardOf(index);
        return card && card->getReward() ? card->getReward()->getGoodesNum() : 0;
    }
};

TEST_F(BattleBoxRowTest, TappedBoxesOpenAndRecycledCardsShowTheirOwnBoxes) {
    // Six boxes with two won rewards, amounts 3 and 5. The player may open two boxes, and the won
    // rewards come up in the array's order whichever boxes are chosen.
    BattleResultView* view = result(won(3, ",\"ShowWarMap\":\"1\"", rewards(6, {2, 4})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    ASSERT_TRUE(box->getTable()->getIsScroll());
    stepFrames(1, 0.01f);
    tapBox(box, 1);
    EXPECT_EQ(box->getOpened(), (std::vector<int>{1})) << "the tapped box";
    EXPECT_EQ(shownNum(box, 1), 3) << "the first won reward";
    tapBox(box, 1);
    EXPECT_EQ(box->getOpened(), (std::vector<int>{1})) << "an open box does nothing";
    // A turn lasts 1 s, so 1.2 s are enough for it to end. The buttons stay away because the
    // player's share is not used up yet.
    stepFrames(120, 0.01f);
    EXPECT_TRUE(box->cardOf(1)->getFront()->isVisible());
    EXPECT_FALSE(box->buttonsShown()) << "one of two open";

    // At the far end, boxes 3 to 5 are in view and must look untouched, although some of them are
    // drawn on cards that served the first boxes, one of which was open. A card that kept its old
    // face, label or reward would fail here.
    drag(box, -600);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(box->cardOf(i), nullptr) << "box " << i << " scrolled away";
    for (int i = 3; i < 6; ++i) {
        GeneralBattleBonusCell* card = box->cardOf(i);
        ASSERT_NE(card, nullptr) << "box " << i << " in view";
        EXPECT_FALSE(card->isOpen()) << "box " << i << " is still face-down";
        EXPECT_TRUE(card->getBack()->isVisible()) << i;
        EXPECT_FALSE(card->getFront()->isVisible()) << i;
        EXPECT_EQ(std::string(card->getLabel()->getString()), "") << i;
    }
    EXPECT_LT(box->getCells().size(), 6u) << "the cards of boxes scrolled away were reused";

    tapBox(box, 5);
    EXPECT_EQ(box->getOpened(), (std::vector<int>{1, 5}));
    EXPECT_EQ(shownNum(box, 5), 5) << "the second won reward";
    // Two turns follow one another: box 5 for 1 s, and after it the remaining four together for
    // another second. The two steps make 2.4 s and cover both.
    stepFrames(120, 0.01f); // box 5 turns, then the rest
    stepFrames(120, 0.01f);
    EXPECT_TRUE(box->buttonsShown());
    tapBox(box, 4);
    EXPECT_EQ(box->getOpened(), (std::vector<int>{1, 5})) << "past the share nothing opens";
    // The rest show the other rewards in array order, box by box.
    std::vector<int> shown;
    // Boxes 1 and 5 hold the won amounts 3 and 5. The others, 1, 2, 4 and 6, fill the free boxes
    // 0, 2, 3 and 4 from left to right, which gives 1, 3, 2, 4, 6, 5.
    for (int i = 0; i < 6; ++i)
        shown.push_back(shownNum(box, i));
    EXPECT_EQ(shown, (std::vector<int>{1, 3, 2, 4, 6, 5}));
    for (int i = 3; i < 6; ++i)
        EXPECT_EQ(cardNum(box, i), shown[static_cast<std::size_t>(i)]) << "card of box " << i;
    EXPECT_TRUE(box->cardOf(5)->getMarker()->isVisible()) << "won";
    EXPECT_FALSE(box->cardOf(4)->getMarker()->isVisible()) << "not won";

    // Back at the start, boxes 0 and 2 have turned while they were out of view. Their cards have
    // to take the open state and the reward from the row, since no card was there to play the
    // turn.
    drag(box, 600);
    for (int i = 0; i < 3; ++i) {
        GeneralBattleBonusCell* card = box->cardOf(i);
        ASSERT_NE(card, nullptr) << "box " << i << " back in view";
        EXPECT_TRUE(card->isOpen()) << i;
        EXPECT_TRUE(card->getFront()->isVisible()) << i;
        EXPECT_EQ(cardNum(box, i), shown[static_cast<std::size_t>(i)]) << "card of box " << i;
    }
    EXPECT_TRUE(box->cardOf(1)->getMarker()->isVisible()) << "won";
}

TEST_F(BattleBoxRowTest, TheSevenSecondOpeningReachesABoxOutOfView) {
    // Four won rewards but three boxes in view: after the three taps one opening is left, and just
    // boxes 3 to 5 are still free for it.
    BattleResultView* view = result(won(3, "", rewards(6, {0, 1, 2, 3})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    stepFrames(1, 0.01f);
    for (int i = 0; i < 3; ++i)
        tapBox(box, i);
    ASSERT_EQ(box->getOpened(), (std::vector<int>{0, 1, 2})) << "every box in view";
    stepFrames(720, 0.01f);
    ASSERT_EQ(box->getOpened().size(), 4u) << "one more of the four won, whatever the draw";
    // The box is drawn at random, so the test reads which one it was and makes no guess. Its
    // reward does not depend on the draw: it is the fourth one won, with the amount 4.
    const int reached = box->getOpened()[3];
    EXPECT_GE(reached, 3) << "a box out of view";
    EXPECT_EQ(box->cardOf(reached), nullptr);
    EXPECT_EQ(shownNum(box, reached), 4) << "the fourth won reward";
    // The box opened at about 7 s and its turn needs 1 s; at 7.2 s plus 1.1 s it is over. With no
    // card in view to play it, the row's own clock must finish the turn, or the buttons would
    // never come.
    stepFrames(110, 0.01f);
    EXPECT_TRUE(box->buttonsShown()) << "its turn ended out of view";
    drag(box, -600);
    ASSERT_NE(box->cardOf(reached), nullptr);
    EXPECT_TRUE(box->cardOf(reached)->getFront()->isVisible());
    EXPECT_EQ(cardNum(box, reached), 4);
}

TEST_F(BattleBoxRowTest, ATurnEndsOnTheRowsClockInOrOutOfViewAndIsAnnouncedOnce) {
    engine::RefPtr<Calls> calls = engine::RefPtr<Calls>::adopt(new Calls());
    GameEventListener::shareGameEventListener()->addEventListener(
        calls.get(), callfuncO_selector(Calls::onEvent), "BOX_OPEN_EVENT", nullptr);
    BattleResultView* view = result(won(3, "", rewards(6, {0})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    stepFrames(1, 0.01f);
    drag(box, -600);
    // The one won reward goes to box 5, so this single tap uses up the share and the other five
    // boxes are due as soon as its turn ends.
    tapBox(box, 5);
    ASSERT_EQ(box->getOpened(), (std::vector<int>{5}));
    // 0.6 s of the turn pass before the box is dragged away, so its faces are already swapped but
    // the turn is not over. The 45 frames after the drag take it just past 1 s.
    stepFrames(60, 0.01f);
    drag(box, 600); // box 5 leaves mid-turn; its card goes to another box
    ASSERT_EQ(box->cardOf(5), nullptr);
    EXPECT_EQ(calls->events, 0) << "1.0 s have not passed";
    stepFrames(45, 0.01f);
    EXPECT_EQ(calls->events, 1) << "the turn ended out of view";
    EXPECT_TRUE(box->buttonsShown());
    // The other five now turn; boxes 3 and 4 come into view a third of the way, on reused cards.
    stepFrames(30, 0.01f);
    // A card given to a box that is already turning has to join the turn where it stands. At about
    // a third of a second the back still shows and one action is running; a card that started
    // afresh or jumped to the end would show a different state.
    drag(box, -600);
    for (int i : {3, 4}) {
        GeneralBattleBonusCell* card = box->cardOf(i);
        ASSERT_NE(card, nullptr) << i;
        EXPECT_TRUE(card->isOpen()) << i;
        EXPECT_TRUE(card->getBack()->isVisible()) << "before the swap: " << i;
        EXPECT_EQ(card->getRoot()->numberOfRunningActions(), 1u) << "turning: " << i;
        EXPECT_EQ(cardNum(box, i), i + 2) << "the rest in array order: 2 to 6 on boxes 0 to 4";
    }
    // This brings the second turn past its middle at 0.5 s, where the faces swap, yet not to its
    // end, so the front is visible while the event count stays at 1.
    stepFrames(25, 0.01f);
    EXPECT_TRUE(box->cardOf(3)->getFront()->isVisible()) << "past the swap";
    const std::string text = box->cardOf(3)->getLabel()->getString();
    ASSERT_GT(text.size(), 2u);
    EXPECT_EQ(text.substr(text.size() - 2), "X5");
    EXPECT_EQ(calls->events, 1);
    // The remaining five turns end together and add five events to the first. If the cards
    // announced their turns as well as the row, the boxes in view would be counted twice.
    stepFrames(60, 0.01f);
    EXPECT_EQ(calls->events, 6) << "one announcement per box, none from the cards";
    for (int i = 3; i < 6; ++i) {
        ASSERT_NE(box->cardOf(i), nullptr);
        EXPECT_TRUE(box->cardOf(i)->getFront()->isVisible()) << i;
        EXPECT_EQ(box->cardOf(i)->getRoot()->numberOfRunningActions(), 0u) << "the turn is over: " << i;
        // The camera may be absent once a card is at rest, so flatness is checked only when there
        // is one.
        engine::Camera* camera = box->cardOf(i)->getRoot()->findCamera();
        if (camera) {
            EXPECT_NEAR(camera->getViewScaleX(), 1, 1e-4) << "flat again: " << i;
        }
    }
    GameEventListener::shareGameEventListener()->removeEventListener(calls.get(), "BOX_OPEN_EVENT");
}

TEST_F(BattleBoxTest, ThePlayersShareShowsTheWonRewardsInOrderThenTheRestTurnAndTheButtonsAppear) {
    BattleResultView* view = result(won(3, ",\"ShowWarMap\":\"1\"", rewards(5, {1, 3})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    ASSERT_EQ(box->getBoxNum(), 5);
    ASSERT_EQ(box->getAllowed(), 2);
    ASSERT_NE(box->getTable(), nullptr);
    ASSERT_EQ(box->getTable()->getRowNumber(), 5) << "a row per box";
    // The row's selection method is called directly, so boxes out of view can be chosen too. Box 3
    // opens, the repeat is ignored, box 0 takes the second and last opening, and box 4 comes too
    // late. The won amounts 2 and 4 follow this order, not the order of the boxes.
    box->TableListCellWithSelected(3);
    box->TableListCellWithSelected(3);
    box->TableListCellWithSelected(0);
    box->TableListCellWithSelected(4);
    EXPECT_EQ(box->getOpened(), (std::vector<int>{3, 0}));
    ASSERT_NE(box->shownAt(3), nullptr);
    ASSERT_NE(box->shownAt(0), nullptr);
    EXPECT_EQ(box->shownAt(3)->getGoodesNum(), 2) << "the first won reward";
    EXPECT_EQ(box->shownAt(0)->getGoodesNum(), 4) << "the second won reward";
    ASSERT_NE(box->cardOf(0), nullptr);
    EXPECT_EQ(box->cardOf(0)->getReward(), box->shownAt(0)) << "its card shows it";
    EXPECT_FALSE(view->getGotoCityButton()->isVisible());
    stepFrames(1, 0.01f);
    stepFrames(110, 0.01f); // both cards have turned
    EXPECT_TRUE(box->buttonsShown());
    EXPECT_TRUE(view->getGotoCityButton()->isVisible());
    EXPECT_TRUE(view->getGotoCityButton()->getEnabled());
    EXPECT_TRUE(view->getContinueButton()->isVisible());
    std::vector<int> shown;
    for (int i = 0; i < box->getBoxNum(); ++i) {
        // A box counts as open from the start of its turn. The last three have only just begun
        // theirs, yet their rewards are already assigned: 1, 3 and 5 go to boxes 1, 2 and 4.
        ASSERT_TRUE(box->isBoxOpen(i)) << i;
        shown.push_back(box->shownAt(i)->getGoodesNum());
    }
    EXPECT_EQ(shown, (std::vector<int>{4, 1, 3, 2, 5})) << "the others in array order";
    stepFrames(110, 0.01f);
    ASSERT_NE(box->cardOf(1), nullptr);
    EXPECT_TRUE(box->cardOf(1)->getFront()->isVisible());
    EXPECT_FALSE(box->cardOf(1)->getMarker()->isVisible()) << "not won";
    // Moves the row to its far end at once, without an animation, so the cards for the last boxes
    // can be checked with no further frames.
    box->getTable()->setContentOffset(box->getTable()->minContainerOffset(), false); // the last three
    ASSERT_NE(box->cardOf(3), nullptr);
    EXPECT_TRUE(box->cardOf(3)->getFront()->isVisible());
    EXPECT_TRUE(box->cardOf(3)->getMarker()->isVisible()) << "won";
}

TEST_F(BattleBoxTest, ACardTurnsOnItsRootsCameraAndSwapsFacesEdgeOn) {
    engine::RefPtr<GeneralBattleBonusCell> card(GeneralBattleBonusCell::create());
    ASSERT_NE(card.get(), nullptr);
    scene->addChild(card.get());
    engine::RefPtr<RewardModel> reward(RewardModel::create());
    reward->setGoodesType(3);
    reward->setGoodesId(3);
    reward->setGoodesNum(7);
    reward->setWillGet(1);
    engine::RefPtr<Calls> calls = engine::RefPtr<Calls>::adopt(new Calls());
    GameEventListener::shareGameEventListener()->addEventListener(
        calls.get(), callfuncO_selector(Calls::onEvent), "BOX_OPEN_EVENT", nullptr);
    // A card on its own, without a row behind it, plays the whole turn itself and sends the event
    // as well. In a row that announcement comes once per box, as the test of the row's clock
    // shows.
    card->toTouchCell(reward.get());
    card->toTouchCell(reward.get()); // a card turns once
    stepFrames(1, 0.01f);            // the turn's clock starts
    engine::Camera* camera = card->getRoot()->findCamera();
    ASSERT_NE(camera, nullptr) << "the turn runs on the layout root's camera";
    EXPECT_NEAR(camera->getViewScaleX(), 1, 1e-5);
    // The visible width follows the cosine of the angle: 45 degrees at 0.25 s gives 0.7071, and 90
    // degrees at 0.5 s gives 0. The faces swap at that moment because the card is then too thin
    // for the change to be seen.
    stepFrames(25, 0.01f);
    EXPECT_NEAR(camera->getViewScaleX(), 0.70710678f, 1e-3) << "a quarter of the way at 0.25 s";
    EXPECT_TRUE(card->getBack()->isVisible()) << "the back until edge-on";
    stepFrames(25, 0.01f);
    EXPECT_NEAR(camera->getViewScaleX(), 0, 1e-4) << "edge-on at 0.5 s";
    EXPECT_FALSE(card->getBack()->isVisible());
    EXPECT_TRUE(card->getFront()->isVisible());
    EXPECT_EQ(calls->events, 0);
    stepFrames(50, 0.01f);
    EXPECT_NEAR(camera->getViewScaleX(), 1, 1e-4) << "flat again at 1 s";
    EXPECT_EQ(calls->events, 1) << "one event when the second half ends";
    EXPECT_EQ(card->getRoot()->numberOfRunningActions(), 0u);
    // The narrowing comes from the camera alone. Code that reads or sets the root's scale during a
    // turn is therefore not disturbed by it.
    EXPECT_FLOAT_EQ(card->getRoot()->getScaleX(), 1) << "the root's own scale stays";
    // The front: the award's text, the icon over the icon area (110 x 110), the marker of a won reward.
    const std::string text = card->getLabel()->getString();
    ASSERT_GT(text.size(), 2u) << "the award's name, then X7";
    EXPECT_EQ(text.substr(text.size() - 2), "X7");
    engine::Node* icon = card->getFront()->getChildByTag(2);
    ASSERT_NE(icon, nullptr);
    ASSERT_GT(icon->getContentSize().width, 0) << "the coin picture loaded";
    // Here the two axes are scaled separately, so the picture fills the whole 110 by 110 area even
    // when it is not square. The reward row in the next test keeps the proportions instead.
    EXPECT_NEAR(icon->getContentSize().width * icon->getScaleX(), 110, 1e-3);
    EXPECT_NEAR(icon->getContentSize().height * icon->getScaleY(), 110, 1e-3);
    EXPECT_EQ(card->getFront()->getChildByTag(0)->getContentSize().width, 110) << "the frame keeps its size";
    EXPECT_TRUE(card->getMarker()->isVisible());
    GameEventListener::shareGameEventListener()->removeEventListener(calls.get(), "BOX_OPEN_EVENT");
    card->removeFromParentAndCleanup(true);
}

TEST_F(BattleBoxTest, ARewardRowReadsNameThenXAndNumberOrTheNegativeNumberDirectly) {
    const std::string name = goods()->getAwardConfigByClassAndType(3, 3)->getAwardName();
    ASSERT_FALSE(name.empty());
    // The X stands before zero and positive amounts. A negative amount brings its own minus sign
    // and follows the name directly, so -5 reads as the name and "-5", without an X between them.
    const struct {
        const char* num;
        std::string text;
    } cases[] = {{"-5", name + "-5"}, {"5", name + "X5"}, {"0", name + "X0"}};
    for (const auto& c : cases) {
        engine::RefPtr<GeneralBattleRewardCell> cell(GeneralBattleRewardCell::create());
        ASSERT_NE(cell.get(), nullptr);
        EXPECT_EQ(cell->getContentSize(), engine::Size(130, 150)) << "the layout's size";
        EXPECT_EQ(std::string(cell->getLabel()->getString()), "") << "empty at first";
        engine::RefPtr<engine::Dictionary> reward(
            json(std::string("{\"RewardType\":\"3\",\"GoodsId\":\"3\",\"GoodsNum\":\"") + c.num + "\"}"));
        cell->updataCell(reward.get());
        EXPECT_EQ(std::string(cell->getLabel()->getString()), c.text) << c.num;
        EXPECT_FLOAT_EQ(cell->getLabel()->getFontSize(), static_cast<float>(style()->getFontSizeOf(15)));
        ASSERT_GT(cell->getIcon()->getContentSize().width, 0) << "the coin picture loaded";
        // Only the width is fitted to 110, and the same factor is used for the height, so a
        // picture that is not square keeps its shape.
        EXPECT_NEAR(cell->getIcon()->getContentSize().width * cell->getIcon()->getScaleX(), 110, 1e-3);
        EXPECT_FLOAT_EQ(cell->getIcon()->getScaleY(), cell->getIcon()->getScaleX()) << "uniform";
        EXPECT_EQ(cell->getFrame()->getContentSize(), engine::Size(110, 110)) << "the frame keeps its size";
    }
}

namespace {
// The first node of class T tagged tag under root, breadth first.
template <class T> T* findTagged(engine::Node* root, int tag) {
    // The search keeps one level of the tree at a time and moves down when that level has no
    // match. The root itself is not tested, only what hangs below it.
    std::vector<engine::Node*> level{root};
    while (!level.empty()) {
        std::vector<engine::Node*> next;
        for (engine::Node* n : level) {
            if (!n || !n->getChildren()) continue;
            for (unsigned int i = 0; i < n->getChildrenCount(); ++i) {
                auto* child = static_cast<engine::Node*>(n->getChildren()->objectAtIndex(i));
                // Type and tag must both fit. A node with the right tag but another type does not
                // end the search; it joins the next level, so its children are still looked at.
                if (auto* found = dynamic_cast<T*>(child); found && child->getTag() == tag) return found;
                next.push_back(child);
            }
        }
        level = std::move(next);
    }
    return nullptr;
}
} // namespace

TEST_F(BattleBoxTest, WhenTheBoxesAreDoneTheGuidePointsAtTheWayBackByLevel) {
    // Levels 1 and 5 get the spotlight and the pointer, and the continue button is switched off so
    // that the way back is the one choice. Level 8 gets the task hand with both buttons usable,
    // and level 11 gets no guide.
    const struct {
        int level;
        bool mask, hand, continueOn, shown;
    } cases[] = {{1, true, false, false, true},
                 {5, true, false, false, true},
                 {8, false, true, true, true},
                 {11, false, false, true, false}};
    for (const auto& c : cases) {
        engine::Layer* guide = engine::Layer::create();
        scene->addChild(guide);
        // The guide layer is made anew for each level and taken out of the global state at the end
        // of the pass, since the layer has been removed from the scene by then.
        global()->setGuideLayer(guide);
        player()->setLevel(c.level);
        // A single box that is also won: one selection uses up the share and leaves no others to
        // turn, so the buttons and the guide are due after one turn of 1 s.
        BattleResultView* view = result(won(3, ",\"ShowWarMap\":\"1\"", rewards(1, {0})), 1);
        BattleResultBox* box = boxes(view);
        ASSERT_NE(box, nullptr);
        box->TableListCellWithSelected(0);
        stepFrames(1, 0.01f);
        stepFrames(110, 0.01f);
        ASSERT_TRUE(box->buttonsShown()) << c.level;
        // The spotlight and the pointer stand on the box's root.
        EXPECT_EQ(findTagged<ClipLayer>(view, 999) != nullptr, c.mask) << c.level;
        EXPECT_EQ(findTagged<NewIndexCell>(view, 111) != nullptr, c.mask) << c.level;
        // The task hand stands on the box's root too.
        EXPECT_EQ(findTagged<TaskHand>(view, 201) != nullptr, c.hand) << c.level;
        EXPECT_EQ(guide->getChildByTag(201), nullptr) << c.level;
        EXPECT_EQ(view->getContinueButton()->getEnabled(), c.continueOn) << c.level;
        EXPECT_EQ(box->guideShown(), c.shown) << c.level;
        if (c.mask) {
            auto* mask = findTagged<ClipLayer>(view, 999);
            ASSERT_NE(mask, nullptr);
            // The button's position is in its parent's space. It is turned into world coordinates
            // before it is compared with the spotlight's hole, as the mask and the button have
            // different parents.
            const engine::Point at = view->getGotoCityButton()->getParent()->convertToWorldSpace(
                view->getGotoCityButton()->getPosition());
            EXPECT_TRUE(mask->getHole().containsPoint(at)) << "the hole is over the way back";
        }
        view->removeFromParentAndCleanup(true);
        guide->removeFromParentAndCleanup(true);
        global()->setGuideLayer(nullptr);
    }
}

TEST_F(BattleBoxTest, UntouchedBoxesOpenAfterSevenSeconds) {
    BattleResultView* view = result(won(3, "", rewards(2, {1})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    stepFrames(1, 0.01f);
    // Nothing may open at 6.9 s; 20 more frames pass the 7 s. One reward is won, so the row opens
    // one box in the player's place.
    stepFrames(690, 0.01f);
    EXPECT_TRUE(box->getOpened().empty()) << "6.9 s";
    stepFrames(20, 0.01f);
    EXPECT_EQ(box->getOpened().size(), 1u) << "the second draw changes nothing";
    // The drawn box ends its turn at about 8 s and the other one starts then. At 8.3 s that second
    // turn is still running, but its box already counts as open.
    stepFrames(120, 0.01f);
    EXPECT_TRUE(box->isBoxOpen(0));
    EXPECT_TRUE(box->isBoxOpen(1));
    ASSERT_NE(box->cardOf(0), nullptr);
    ASSERT_NE(box->cardOf(1), nullptr);
    EXPECT_TRUE(box->cardOf(0)->isOpen());
    EXPECT_TRUE(box->cardOf(1)->isOpen());
    EXPECT_TRUE(view->getGotoCityButton()->isVisible());
}

TEST_F(BattleBoxTest, WithNothingWonTheButtonsAppearWhenTheSevenSecondsAreUp) {
    // With no won reward there is no opening to make and no turn whose end could bring the
    // buttons. The 7 s timer has to do it, or this type's hidden way back would stay hidden.
    BattleResultView* view = result(won(3, "", rewards(3, {})), 3);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->getAllowed(), 0);
    stepFrames(1, 0.01f);
    stepFrames(690, 0.01f);
    EXPECT_FALSE(view->getGotoCityButton()->isVisible());
    stepFrames(20, 0.01f);
    EXPECT_TRUE(view->getGotoCityButton()->isVisible());
    EXPECT_TRUE(box->buttonsShown());
}

TEST_F(BattleBoxTest, AVictoryWithoutBoxesStillEndsWithTheButtons) {
    // The reward array is empty, yet this type still starts with its button hidden, so the panel
    // must bring it up without any box to wait for.
    BattleResultView* view = result(won(3), 1);
    stepFrames(1, 0.01f);
    stepFrames(710, 0.01f);
    EXPECT_TRUE(view->getGotoCityButton()->isVisible());
}

TEST_F(BattleBoxTest, AFreeBoxIsFoundFromTheDraw) {
    BattleResultView* view = result(won(3, "", rewards(3, {0, 1, 2})), 1);
    BattleResultBox* box = boxes(view);
    ASSERT_NE(box, nullptr);
    // With three boxes, the draw 5 is no valid index and falls back to 0.
    EXPECT_EQ(box->getRandIndex(5), 0) << "past the end";
    box->TableListCellWithSelected(0);
    box->TableListCellWithSelected(1);
    // The draw names box 0, which is open, as is box 1, so the search walks on to box 2.
    EXPECT_EQ(box->getRandIndex(0), 2);
    BattleResultView* other = result(won(3, "", rewards(3, {0, 1, 2})), 1);
    BattleResultBox* second = boxes(other);
    second->TableListCellWithSelected(1);
    second->TableListCellWithSelected(2);
    // Starting at 1, boxes 1 and 2 are open and the end is reached; the search goes on from the
    // front and finds box 0.
    EXPECT_EQ(second->getRandIndex(1), 0) << "moves on and wraps";
    second->TableListCellWithSelected(0);
    // With no free box left the draw comes back as it was, so a result from here does not prove
    // that the box is free.
    EXPECT_EQ(second->getRandIndex(2), 2) << "every box open: unchanged";
}

} // namespace
