/*
 * Drives the generals window through its control against a scripted server and checks what the
 * pages, the shared roster, the purse and the guide show afterwards. A test seeds the roster,
 * opens a layout, waits for the request to be counted, then pumps until the reply has reached the
 * roster and pages. Replies can be refused, accepted from a file, or held back and released, which
 * lets a close, a time-out or another choice fall between request and answer. The roster, player,
 * skill table and global state are singletons, so the order of seeding, opening and closing
 * matters, and loops must undo or count past what an earlier pass left.
 */
#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "config/SkillCfg.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "generals/GeneralDetailsInfo.h"
#include "generals/GeneralExclusiveSkill.h"
#include "generals/GeneralStrip.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/GeneralsViewIds.h"
#include "generals/TrGeneral.h"
#include "generals/model/GeneralListModel.h"
#include "guide/ClipLayer.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "recruit/UserSkill.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "support/PanelNetTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/ZoomTip.h"
#include "widgets/XCustomButton.h"
#include "widgets/xTab.h"
#include <fstream>
#include <limits>
#include <sstream>

#include <string>
#include <utility>
#include <vector>

namespace {
// Reads a reply body whole from the test data. A file that cannot be opened gives an empty string
// here, so the failure shows up later, in the test that scripted the reply.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/generals/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}
} // namespace

class GeneralsInfoControlTest : public PanelNetTest {
protected:
    // The base fixture goes first because it sets up the game server used on the next line. A
    // fatal assertion here keeps the test body from running without its replies.
    void SetUp() override {
        PanelNetTest::SetUp();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
    }
    // One roster serves the windows and the tests alike, so generals inserted here are what a
    // window finds, and what one pass leaves is there for the next.
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    GeneralsInfoControl* control() { return GeneralsInfoControl::instance(); }
    // The player holds one general before the window opens.
    void holdOne() {
        // Id 500 is in neither player's sample list, so finding it or not tells whether the roster
        // has been replaced since.
        GeneralModel* own = GeneralModel::create();
        own->setGeneralId(500);
        own->setGeneralType(101);
        roster()->insertGeneralInfo(own);
    }
    // The own roster's window on its exclusive skill page, general 1 shown.
    GeneralExclusiveSkill* openSkillPanel() {
        // Opening returns before the generals arrive, so two waits follow: one for the request,
        // one for the page to show its general. The first is met at once when the same test opened
        // this window before, and then the second does the real waiting.
        control()->openPanel(kOpenPanelDetailAndSkill, 0, false);
        if (!waitFor(GeneralsInfoControl::kOwnType)) return nullptr;
        // The page exists before its general does, so the predicate tests each pointer in turn
        // before reading the id.
        if (!pumpUntil([&] {
                GeneralExclusiveSkill* s = control()->getSkillPanel();
                return s && s->getCurrentGeneral() && s->getCurrentGeneral()->getGeneralId() == 1;
            }))
            return nullptr;
        return control()->getSkillPanel();
    }
    // Counts requests that reached the server, not replies handled: it succeeds even while replies
    // are held. The count runs on from earlier requests, so a caller that repeats a request passes
    // its earlier count plus one.
    bool waitFor(long long type, std::size_t count = 1) {
        return pumpUntil([&] { return game.countOf(type) >= count; });
    }
};

TEST_F(GeneralsInfoControlTest, LayoutFourSetsTheRecruitsSpecialistSkillsLoadedBesideTheSkillPage) {
    ASSERT_NE(openSkillPanel(), nullptr);
    // The window is looked up through the panel manager, and the cast proves that this layout is a
    // tabbed one before its pages are taken by index.
    auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kGeneralsInfoControl));
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->getViewByIndex(0), control()->getSkillPanel());
    auto* skills = dynamic_cast<UserSkill*>(window->getViewByIndex(1));
    ASSERT_NE(skills, nullptr);
    EXPECT_EQ(skills->getType(), 3);
    // Loaded once the window is up: its list stands in its area (the sample table has no rows of type 3).
    EXPECT_NE(skills->getTable(), nullptr);
    // Compared with the configuration instead of a fixed number, so rows of this type added to the
    // sample table later do not break the test.
    EXPECT_EQ(skills->getRows()->count(), Singleton<SkillCfg>::instance()->getUserSkillByType(3)->count());
}

TEST_F(GeneralsInfoControlTest, AnotherPlayersGeneralsReplaceTheRosterUntilTheWindowClosesAndLockIt) {
    // Without a general of the player's own beforehand, the check below that id 500 is gone would
    // prove nothing.
    holdOne();
    control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
    ASSERT_TRUE(waitFor(GeneralsInfoControl::kOtherType));
    const auto sent = game.messagesOfType(GeneralsInfoControl::kOtherType);
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].paraNumber("UserId"), 9001);
    // Naming a player takes the other request in place of the own one; the two are not sent
    // together.
    EXPECT_EQ(game.countOf(GeneralsInfoControl::kOwnType), 0u);
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(71) != nullptr; }));
    // The roster is the named player's two generals.
    EXPECT_EQ(roster()->getGeneralSum(), 2);
    EXPECT_NE(roster()->getGeneralFromID(72), nullptr);
    EXPECT_EQ(roster()->getGeneralFromID(500), nullptr);
    GeneralDetailsInfo* details = control()->getDetailsPanel();
    ASSERT_NE(details, nullptr);
    // Locking reaches both pages in its own way: the details hide the rising star button, the
    // skill page refuses re-rolls and shows no pills.
    EXPECT_TRUE(details->isLocked());
    ASSERT_NE(details->getSelectedGeneral(), nullptr);
    EXPECT_EQ(details->getSelectedGeneral()->getGeneralId(), 71); // the one in the formation first
    ASSERT_NE(details->getRisingStarButton(), nullptr);
    EXPECT_FALSE(details->getRisingStarButton()->isVisible());
    GeneralExclusiveSkill* skill = control()->getSkillPanel();
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(skill->rerollAllowed());
    EXPECT_EQ(skill->getPills(), 0);
    ASSERT_NE(skill->getCurrentGeneral(), nullptr);
    EXPECT_EQ(skill->getCurrentGeneral()->getGeneralId(), 71);

    // Closed, the window asks the player's own roster again (15013 naming nobody).
    const std::size_t asked = game.countOf(GeneralListModel::kListType);
    panels()->removeViewById(ViewIds::kGeneralsInfoControl, false, false, true);
    ASSERT_TRUE(waitFor(GeneralListModel::kListType, asked + 1));
    // A parameter that the request does not carry reads as -1, so this tells a reload for the
    // player himself from one naming somebody.
    EXPECT_EQ(game.messagesOfType(GeneralListModel::kListType).back().paraNumber("UserId"), -1);
    // The sample list of the player's own has three generals, against two for the named player, so
    // the sum alone shows which list is in place.
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralSum() == 3; }));
    EXPECT_EQ(roster()->getGeneralFromID(71), nullptr);
    EXPECT_NE(roster()->getGeneralFromID(1), nullptr);
}

// The player's own generals are kept when another player's first replace them (layout 3 replaces them
// twice per reply) and come back at the close, whatever becomes of the reload that follows.
TEST_F(GeneralsInfoControlTest, TheOwnGeneralsComeBackAtTheCloseWhenTheReloadIsRefusedOrUnanswered) {
    for (const bool refused : {true, false}) {
        SCOPED_TRACE(refused ? "refused" : "unanswered");
        // Passing null empties the list. The first pass ends with general 500 back in the roster,
        // and a second one beside him would make the sum 2 instead of 1.
        roster()->updateGeneralListInfo(nullptr);
        holdOne();
        // The pointer is kept so that the check after the close can tell the very same record
        // coming back from a new one with the same id.
        GeneralModel* own = roster()->getGeneralFromID(500);
        const std::size_t asked = game.countOf(GeneralListModel::kListType);
        control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
        ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(71) != nullptr; }));
        ASSERT_EQ(roster()->getGeneralFromID(500), nullptr);
        // Lets both replacements of the one reply happen before the close. The second finds the
        // named player's generals already in place and must not take them for the ones to keep.
        settle();
        // Scripted after the opening because both requests have the same message type: set any
        // earlier, the refusal or the hold would hit the named player's list instead of the
        // reload.
        if (refused)
            game.refuseWith(GeneralListModel::kListType, 2, R"({"-15013001":"No"})");
        else
            game.holdReplies(true);
        panels()->removeViewById(ViewIds::kGeneralsInfoControl, false, false, true);
        // Two more than before the opening: the request naming player 9001 and the reload sent at
        // the close.
        ASSERT_TRUE(waitFor(GeneralListModel::kListType, asked + 2));
        EXPECT_EQ(game.messagesOfType(GeneralListModel::kListType).back().paraNumber("UserId"), -1);
        // One second past the limit makes the unanswered request time out, so the restored list is
        // checked after the failure has been dealt with too.
        if (!refused) stepSeconds(BaseView::requestTimeout() + 1);
        settle();
        EXPECT_EQ(roster()->getGeneralSum(), 1);
        EXPECT_EQ(roster()->getGeneralFromID(500), own);
        EXPECT_EQ(roster()->getGeneralFromID(71), nullptr);
        EXPECT_EQ(roster()->getGeneralFromID(72), nullptr);
        if (!refused) {
            // The late reload still brings the roster as the server has it.
            game.holdReplies(false);
            // One held reply means that the time-out did not make the window ask a second time.
            EXPECT_EQ(game.releaseHeld(), 1u);
            ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralSum() == 3; }));
            EXPECT_NE(roster()->getGeneralFromID(1), nullptr);
        }
        // A refusal left in the script would answer the second pass's opening request, which has
        // the same type, and general 71 would not arrive.
        game.clearScript(GeneralListModel::kListType);
    }
}

TEST_F(GeneralsInfoControlTest, TheSkillIconButtonShowsTheSkillInItsQualityFrameAndItsCard) {
    holdOne();
    control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(71) != nullptr; }));
    GeneralDetailsInfo* details = control()->getDetailsPanel();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->getSelectedGeneral(), nullptr);
    // Everything below is compared with this skill's own table entries, so a general without a
    // skill would leave nothing to check.
    const int skill = details->getSkillId();
    ASSERT_GT(skill, 0);
    XCustomButton* icon = details->getSkillButton();
    ASSERT_NE(icon, nullptr);
    EXPECT_GT(icon->getContentSize().width, 0) << "the skill's picture loaded";
    // The holder is scaled so that the icon takes the reference's width (50 in the layout).
    ASSERT_NE(icon->getParent(), nullptr);
    // The width on screen is the picture's own width times the holder's scale; a picture 100 wide,
    // for example, needs a scale of 0.5 to come out at 50.
    EXPECT_NEAR(icon->getContentSize().width * icon->getParent()->getScale(), 50, 0.01);
    // The expected frame is found from the skill's quality through the same path helper and frame
    // cache, so the check follows the table when a quality changes there.
    engine::SpriteFrame* frame = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(
        PathManager::getPropQualityUnselected(Singleton<SkillCfg>::instance()->getSkillQuality(skill)));
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(details->getSkillFrame()->isFrameDisplayed(frame));
    // Another general shows his own skill's button.
    details->showSkillTip(icon);
    // The call above hands nothing back, so the tip is looked for among the children. The
    // assignment inside the condition leaves null when no child is a tip, which the assertion
    // after the loop catches.
    ZoomTip* tip = nullptr;
    for (engine::Object* child : *details->getChildren())
        if ((tip = dynamic_cast<ZoomTip*>(child))) break;
    ASSERT_NE(tip, nullptr);
    EXPECT_STREQ(tip->getNameLabel()->getString(), texts()->getSkillNameByType(skill).c_str());
}

// The details' strip cells stand at int(placeholder width) / 3 - int(cell width) - 5: the sample
// placeholder is 460 wide and a portrait cell 90, so at 153 - 90 - 5 = 58.
TEST_F(GeneralsInfoControlTest, TheDetailsStripCellsStandAThirdOfThePlaceholderInLessTheirWidthAndFive) {
    holdOne();
    control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(71) != nullptr; }));
    GeneralDetailsInfo* details = control()->getDetailsPanel();
    ASSERT_NE(details, nullptr);
    ASSERT_NE(details->getStrip(), nullptr);
    // The named player has two generals, so two cells exist. Both expect the same x, as the
    // formula does not depend on the cell's index.
    for (int i = 0; i < 2; ++i) {
        TrGeneral* cell = details->getStrip()->cellAt(i);
        ASSERT_NE(cell, nullptr) << i;
        // The expected 58 is worked out from a cell 90 wide; a different width must stop the test
        // here and not show up as a wrong position.
        ASSERT_FLOAT_EQ(cell->getContentSize().width, 90);
        EXPECT_FLOAT_EQ(cell->getPositionX(), 58) << i;
    }
}

TEST_F(GeneralsInfoControlTest, TheDetailsAndTheSkillCardNameTheSkillsAttackTypeAlike) {
    // Every skill of the sample table attacks from afar (type 2) here.
    for (engine::DictElement* entry : *Singleton<SkillCfg>::instance()->getSkillCfg())
        if (auto* row = dynamic_cast<engine::Dictionary*>(entry->getObject()))
            row->setObject(engine::Integer::create(2), "AttackType");
    holdOne();
    control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(71) != nullptr; }));
    GeneralDetailsInfo* details = control()->getDetailsPanel();
    ASSERT_NE(details, nullptr);
    ASSERT_GT(details->getSkillId(), 0);
    ASSERT_NE(details->getSkillTypeLabel(), nullptr);
    // The details and the card fill their labels separately; testing both against the same text
    // keeps the two from drifting apart.
    EXPECT_STREQ(details->getSkillTypeLabel()->getString(), "远程技能");
    details->showSkillTip(details->getSkillButton());
    ZoomTip* tip = nullptr;
    for (engine::Object* child : *details->getChildren())
        if ((tip = dynamic_cast<ZoomTip*>(child))) break;
    ASSERT_NE(tip, nullptr);
    ASSERT_NE(tip->getTypeLabel(), nullptr);
    EXPECT_STREQ(tip->getTypeLabel()->getString(), "远程技能");
}

// The player's own id is a player named like any other: 15013 with it, and the pages locked.
TEST_F(GeneralsInfoControlTest, ThePlayersOwnIdIsNamedAndLocksThePages) {
    // The id is held as text here and passed as a number below. What locks the pages is that an id
    // other than 0 is named, not whose it is.
    player()->setUserId("812");
    holdOne();
    control()->openPanel(kOpenPanelInfoAndSkill, 812, false);
    ASSERT_TRUE(waitFor(GeneralsInfoControl::kOtherType));
    EXPECT_EQ(game.messagesOfType(GeneralsInfoControl::kOtherType)[0].paraNumber("UserId"), 812);
    EXPECT_EQ(game.countOf(GeneralsInfoControl::kOwnType), 0u);
    // General 500 disappearing is the sign that the reply has been taken in; the lock checks that
    // follow would say little before that.
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralFromID(500) == nullptr; }));
    ASSERT_NE(control()->getDetailsPanel(), nullptr);
    EXPECT_TRUE(control()->getDetailsPanel()->isLocked());
    ASSERT_NE(control()->getSkillPanel(), nullptr);
    EXPECT_FALSE(control()->getSkillPanel()->rerollAllowed());
}

// With user id 0 layouts 2 and 4 ask 15017 without parameters; the reply makes the roster and fills
// the exclusive skill page, unlocked.
TEST_F(GeneralsInfoControlTest, TheOwnGeneralsFillTheSkillPageUnlocked) {
    for (eOpenPanelType layout : {kOpenPanelSkill, kOpenPanelDetailAndSkill}) {
        SCOPED_TRACE(static_cast<int>(layout));
        // In the second pass the roster still has the three generals of the first, and this makes
        // it four. The wait for a sum of 3 therefore cannot succeed until the new reply has
        // replaced the list.
        holdOne();
        const std::size_t before = game.countOf(GeneralsInfoControl::kOwnType);
        control()->openPanel(layout, 0, false);
        ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType, before + 1));
        // No user id goes with this request, which reads as -1; a 0 sent along would show up here
        // as 0.
        EXPECT_EQ(game.messagesOfType(GeneralsInfoControl::kOwnType).back().paraNumber("UserId"), -1);
        EXPECT_EQ(game.countOf(GeneralsInfoControl::kOtherType), 0u);
        ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralSum() == 3; }));
        GeneralExclusiveSkill* skill = control()->getSkillPanel();
        ASSERT_NE(skill, nullptr);
        // The roster is filled before the page is known to show a general, so the page gets a wait
        // of its own.
        ASSERT_TRUE(pumpUntil([&] { return skill->getCurrentGeneral() != nullptr; }));
        EXPECT_TRUE(skill->rerollAllowed());
        EXPECT_EQ(skill->getPills(), 3);
        // Read just before the close, so a reload sent by the close itself would raise the count.
        const std::size_t reloads = game.countOf(GeneralListModel::kListType);
        panels()->removeAllView();
        stepSeconds(0.1);
        // The player's own generals: nothing to ask again on closing.
        EXPECT_EQ(game.countOf(GeneralListModel::kListType), reloads);
    }
}

TEST_F(GeneralsInfoControlTest, ARefusedListChangesNothing) {
    holdOne();
    game.refuseWith(GeneralsInfoControl::kOwnType, 2, R"({"-15017001":"No"})");
    control()->openPanel(kOpenPanelSkill, 0, false);
    ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType));
    // A change that should not happen cannot be waited for, so some time passes for the refusal to
    // be handled before the state is read.
    stepSeconds(0.2);
    EXPECT_EQ(roster()->getGeneralSum(), 1);
    ASSERT_NE(control()->getSkillPanel(), nullptr);
    // The page is up although its list was refused: the window does not depend on the reply, just
    // its contents do.
    EXPECT_EQ(control()->getSkillPanel()->getStrip()->getCount(), 0);
    // Handed a refusal directly, neither page's feed touches the roster or the page.
    engine::RefPtr<engine::Object> refused = CJsonReader::CJsonToObject(
        R"({"flag":2,"message":{"-15017001":"No"},"body":{"Generals":[{"GeneralId":"9","GeneralType":"101"}]}})");
    control()->setGeneralInfo(refused.get());
    control()->setGeneralSkill(refused.get());
    EXPECT_EQ(roster()->getGeneralSum(), 1);
    EXPECT_EQ(control()->getSkillPanel()->getStrip()->getCount(), 0);
}

TEST_F(GeneralsInfoControlTest, AReplyAfterTheWindowClosedReachesNoPage) {
    holdOne();
    // Holding the reply puts the close between the request and its answer.
    game.holdReplies(true);
    control()->openPanel(kOpenPanelSkill, 0, false);
    ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType));
    // Layout 2 shows the skill page as a window with its own id, unlike layouts 3 and 4, which are
    // closed under the control's id.
    panels()->removeViewById(ViewIds::kGeneralExclusiveSkill, false, false, true);
    // The control lets go of its page at the close, so the late reply finds no page to fill.
    EXPECT_EQ(control()->getSkillPanel(), nullptr);
    game.releaseHeld();
    stepSeconds(0.3);
    EXPECT_EQ(roster()->getGeneralSum(), 1); // the own list would have replaced it
}

TEST_F(GeneralsInfoControlTest, TheReloadEventAsksTheRosterAgain) {
    holdOne();
    // No window is opened in this test: registering is enough for the event to be turned into a
    // request.
    control()->registerReload();
    GameEventListener::shareGameEventListener()->dispatcherEvent(GeneralListModel::kReloadEvent, nullptr);
    ASSERT_TRUE(waitFor(GeneralListModel::kListType));
    ASSERT_TRUE(pumpUntil([&] { return roster()->getGeneralSum() == 3; }));
    game.refuseWith(GeneralListModel::kListType, 2, R"({"-15013001":"No"})");
    // The same event a second time also shows that the listener stays registered after it has been
    // used once.
    GameEventListener::shareGameEventListener()->dispatcherEvent(GeneralListModel::kReloadEvent, nullptr);
    ASSERT_TRUE(waitFor(GeneralListModel::kListType, 2));
    stepSeconds(0.2);
    // The refused reload leaves the list of the accepted one standing and does not empty it.
    EXPECT_EQ(roster()->getGeneralSum(), 3);
}

TEST_F(GeneralsInfoControlTest, TheMasteryTablePricesTheOrdinaryReroll) {
    // The page is used without a window, since these prices come from the tables. Adopting takes
    // over the reference that new gives, so the page is freed with the pointer.
    engine::RefPtr<GeneralExclusiveSkill> skill =
        engine::RefPtr<GeneralExclusiveSkill>::adopt(new GeneralExclusiveSkill());
    // Skill 1003 is at level 3 of the mastery table: 300 Scoin, a share of 0.1, one level lost on failure.
    EXPECT_EQ(skill->getScoinCostBySkillLv(1003), 300);
    EXPECT_EQ(skill->getSubLevel(1003), 1);
    EXPECT_EQ(skill->getSubLevel(1001), 0);
    // The table's share of 0.1 becomes 10 percent; with the login chance at 0 nothing is added to
    // it.
    EXPECT_EQ(skill->chanceOf(1003), 10);
    // A login chance ("SKillCRatio") past any range keeps the chance a percentage.
    for (const auto& [ratio, chance] : {std::pair{std::numeric_limits<float>::infinity(), 100},
                                        {-std::numeric_limits<float>::infinity(), 0},
                                        {std::numeric_limits<float>::quiet_NaN(), 0},
                                        {3e9f, 100}}) {
        // 3e9 is above the largest 32-bit int, 2147483647, so the value has to be limited before
        // it is turned into an integer. NaN compares false with any number, which makes it a case
        // apart from the two infinities.
        global()->setSkillUpProbability(ratio);
        EXPECT_EQ(skill->chanceOf(1003), chance) << ratio;
    }
    // The login chance is global state, so it is put back to 0 for whatever reads it next.
    global()->setSkillUpProbability(0);
    // The first argument is the skill before the re-roll, the second the one after it. The result
    // names the message to show, and is empty where the panel takes its place.
    EXPECT_EQ(GeneralExclusiveSkill::outcomeOf(1003, 1003), std::string("LevelUnchanged"));
    EXPECT_EQ(GeneralExclusiveSkill::outcomeOf(1003, 1002), std::string("LevelDown"));
    EXPECT_EQ(GeneralExclusiveSkill::outcomeOf(1002, 1003), std::string("LevelUp")); // quality 3
    EXPECT_EQ(GeneralExclusiveSkill::outcomeOf(1003, 1004), std::string(""));        // quality 4: the panel
    GeneralModel* g = GeneralModel::create();
    g->setSkillC(0, 1001);
    g->setSkillC(1, 1002);
    // Records count slots from 0 and the page from 1: indices 0 and 1 are filled, so slots 1 and 2
    // are open and the first locked one is 3.
    EXPECT_EQ(GeneralExclusiveSkill::firstLockedSlot(g), 3);
}

TEST_F(GeneralsInfoControlTest, ACountdownStopsAtZero) {
    GeneralModel* g = GeneralModel::create();
    g->setTrainingState(1);
    g->setCompleteTime(1000);
    // 3661 seconds remain, which is 1 hour, 1 minute and 1 second: 3600 + 60 + 1.
    EXPECT_EQ(TrGeneral::countdownOf(g, 1000 - 3661), "01:01:01");
    // Five seconds past the completion time the difference is -5, which is shown as zero and not
    // as a negative time.
    EXPECT_EQ(TrGeneral::countdownOf(g, 1005), "00:00:00");
    g->setTrainingState(0);
    // With the training state at 0 the text is empty, even though 1000 seconds would remain by the
    // times alone.
    EXPECT_EQ(TrGeneral::countdownOf(g, 0), "");
}

TEST_F(GeneralsInfoControlTest, TheRisingStarStepShowsTheFirstGeneralOfQualityFourOrLessAndPointsOnItsTab) {
    // The guide draws its hand into this layer, which has to be in the global state before the
    // window opens.
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    // The general in front (type 101) above quality 4: the next one in strip order (general 3) is shown.
    Singleton<GeneralConfigList>::instance()->getGeneralFromType(101)->setQuality(5);
    // The qualified name is needed because the local variable hides the function of the same name
    // within its own initialiser.
    TaskIndexController* tasks = ::tasks();
    for (const int tabtag : {1, 2}) {
        // The layer outlives the window, so the hand of the first pass would still be there in the
        // second, where none is expected.
        if (guide->getChildByTag(TaskIndexController::kTaskHandTag))
            guide->removeChildByTag(TaskIndexController::kTaskHandTag, true);
        // The step is set before the opening because the pages act on it as their generals come
        // in.
        tasks->updateTaskData(0, 0, 1, tabtag, 101, 0, 0);
        const std::size_t before = game.countOf(GeneralsInfoControl::kOwnType);
        control()->openPanel(kOpenPanelInfoAndSkill, 0, false);
        ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType, before + 1));
        // The roster already has three generals when the second pass starts, so there it is the
        // page's own selection that shows the reply has come.
        ASSERT_TRUE(pumpUntil([&] {
            GeneralDetailsInfo* details = control()->getDetailsPanel();
            return details && details->getSelectedGeneral() && roster()->getGeneralSum() == 3;
        }));
        GeneralDetailsInfo* details = control()->getDetailsPanel();
        // The choice of general is the same for both tabs; the hand, tested next, depends on the
        // tab.
        EXPECT_EQ(details->getSelectedGeneral()->getGeneralId(), 3) << tabtag;
        engine::Node* hand = guide->getChildByTag(TaskIndexController::kTaskHandTag);
        EXPECT_EQ(hand != nullptr, tabtag == 1);
        if (hand) {
            EXPECT_EQ(tasks->getHandKind(), 6);
            EXPECT_EQ(tasks->getNumbyTag("markflag"), 0); // the step's state is cleared
        }
        panels()->removeAllView();
        stepSeconds(0.1);
    }
    // The global pointer would otherwise go on naming this test's layer after the test has ended.
    global()->setGuideLayer(nullptr);
}

TEST_F(GeneralsInfoControlTest, TheChosenSlotAloneShowsItsEffectAndTheHelpButtonShowsTheRules) {
    GeneralExclusiveSkill* skill = openSkillPanel();
    ASSERT_NE(skill, nullptr);
    // Gathers the visible effects as slot numbers from 1, so one comparison covers both the slot
    // that should show and those that should not. A missing effect is reported without ending the
    // loop.
    auto shown = [&] {
        std::vector<int> slots;
        for (int slot = 1; slot <= GeneralExclusiveSkill::kSlots; ++slot) {
            engine::Sprite* effect = skill->getSlotEffect(slot);
            if (!effect) ADD_FAILURE() << "no effect on slot " << slot;
            if (effect && effect->isVisible()) slots.push_back(slot);
        }
        return slots;
    };
    // Slot 1 holds a skill: it is chosen on showing the general.
    ASSERT_GE(skill->getCurrentGeneral()->getSkillC(0), 1);
    EXPECT_EQ(shown(), std::vector<int>{1});
    // A locked slot asks to open the first locked one, the effect staying where it was; cancelled, the
    // choice goes back.
    skill->touchSlot(4);
    // General 1 has a skill in slot 1 alone, so the first locked slot is 2 and the touch on slot 4
    // ends up there.
    EXPECT_EQ(skill->getSelectedSlot(), 2);
    EXPECT_EQ(shown(), std::vector<int>{1});
    // The tip's callback is called directly, without a press on its button, so the tip has to be
    // closed by hand afterwards.
    skill->CanceSkill();
    Tip::closTip();
    EXPECT_EQ(shown(), std::vector<int>{1});
    skill->RestoreState();
    EXPECT_EQ(shown(), std::vector<int>{});
    // The help button's tip holds the three rule texts.
    ASSERT_NE(skill->getHelpButton(), nullptr);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    // The rule tip goes onto the running scene and not onto the page. One child more proves it was
    // added, and makes the last child the tip.
    const unsigned before = scene->getChildrenCount();
    skill->showRuleTip();
    ASSERT_EQ(scene->getChildrenCount(), before + 1);
    std::string all;
    // Walks the tip's whole tree with a stack and joins the label texts. The visiting order does
    // not matter, as each rule is searched for separately.
    std::vector<engine::Node*> stack{static_cast<engine::Node*>(scene->getChildren()->lastObject())};
    while (!stack.empty()) {
        engine::Node* n = stack.back();
        stack.pop_back();
        if (auto* label = dynamic_cast<engine::LabelTTF*>(n)) all += label->getString();
        if (n->getChildren())
            for (engine::Object* c : *n->getChildren())
                stack.push_back(static_cast<engine::Node*>(c));
    }
    for (int i = 1; i <= 3; ++i)
        EXPECT_NE(all.find(texts()->getLanguageByKey(("GeneralExclusiveSkillTip" + std::to_string(i)).c_str(),
                                                     nullptr, nullptr)),
                  std::string::npos)
            << i;
}

TEST_F(GeneralsInfoControlTest, ASlotOpensAndASkillRerollsOnlyOnAnAcceptedReplyAndTheGuideFollows) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    // Set before the window opens, so that the page already finds the guided step when it shows
    // its first general.
    tasks()->updateTaskData(0, 0, 11, 0, 100, 0, 0);
    PlayerInfo* player = ::player();
    player->setGold(100000);
    player->setScoin(100000);
    GeneralExclusiveSkill* skill = openSkillPanel();
    ASSERT_NE(skill, nullptr);
    GeneralModel* general = skill->getCurrentGeneral();
    // The rest of the test depends on this: had slot 2 been open, touching it would just choose it
    // and no opening would be asked for.
    ASSERT_EQ(general->getSkillC(1), 0); // slot 2 locked
    // Opening slot 2: refused first, then accepted.
    game.refuseWith(GeneralExclusiveSkill::kOpenType, 2, R"({"-17003001":"No"})");
    skill->touchSlot(2);
    ASSERT_EQ(skill->getSelectedSlot(), 2);
    // The guided step masks all but the tip's confirm button.
    EXPECT_NE(guide->getChildByTag(NewIndexController::kGuideMaskTag), nullptr);
    Tip::closTip();
    // Does what the tip's confirm button would do, using the slot chosen by the touch above.
    skill->OpenSkill();
    ASSERT_TRUE(waitFor(GeneralExclusiveSkill::kOpenType));
    // The page stops being pending once the refusal is handled, so the skill and the gold are read
    // after that and not while the request is still out.
    ASSERT_TRUE(pumpUntil([&] { return !skill->isRequestPending(); }));
    stepSeconds(0.3);
    EXPECT_EQ(general->getSkillC(1), 0);
    EXPECT_EQ(player->getGold(), 100000);
    EXPECT_EQ(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    game.accept(GeneralExclusiveSkill::kOpenType, fileText("17003.json"));
    // Sent again without another touch: the refusal has left slot 2 chosen.
    skill->OpenSkill();
    ASSERT_TRUE(pumpUntil([&] { return general->getSkillC(1) == 1001; }));
    // The price is a pair whose second part is the amount; for slot 2 it is 200 gold, which leaves
    // 99800.
    EXPECT_EQ(player->getGold(), 100000 - GeneralExclusiveSkill::openPriceOf(2).second);
    // Opened under the guide: the pointer goes to the window's close button.
    EXPECT_NE(guide->getChildByTag(NewIndexController::kGuidePointerTag), nullptr);
    EXPECT_EQ(::guide()->getPointerTipId(), 81);
    // An ordinary re-roll of slot 1: refused, then accepted with skill 1002.
    skill->touchSlot(1);
    // Read before the re-roll, because the cost follows the skill in the slot, and that changes
    // from 1001 to 1002 once the reply is accepted.
    const int cost = skill->getOrdinaryCost();
    ASSERT_GT(cost, 0);
    game.refuseWith(GeneralExclusiveSkill::kRerollType, 2, R"({"-17001001":"No"})");
    skill->callOrdinarySuccinct();
    ASSERT_TRUE(waitFor(GeneralExclusiveSkill::kRerollType));
    ASSERT_TRUE(pumpUntil([&] { return !skill->isRequestPending(); }));
    stepSeconds(0.3);
    EXPECT_EQ(general->getSkillC(0), 1001);
    // Nothing is paid on sending; the Scoin goes down when an accepted reply comes in.
    EXPECT_EQ(player->getScoin(), 100000);
    game.accept(GeneralExclusiveSkill::kRerollType, fileText("17001.json"));
    skill->callOrdinarySuccinct();
    ASSERT_TRUE(pumpUntil([&] { return general->getSkillC(0) == 1002; }));
    EXPECT_EQ(player->getScoin(), 100000 - cost);
    // Closing the window of layout 4 ends the guided step and points on at the task icon.
    const int pointings = ::guide()->getTaskIconPointings();
    panels()->removeViewById(ViewIds::kGeneralsInfoControl, false, false, false);
    stepSeconds(0.1);
    EXPECT_EQ(tasks()->getNumbyTag("markflag"), 0);
    EXPECT_EQ(::guide()->getTaskIconPointings(), pointings + 1);
    global()->setGuideLayer(nullptr);
}

namespace {
// The slots whose selection effect shows.
std::vector<int> effectsShown(const GeneralExclusiveSkill* skill) {
    // Passes silently over a slot without an effect, so a missing one looks the same as a hidden
    // one here.
    std::vector<int> slots;
    for (int slot = 1; slot <= GeneralExclusiveSkill::kSlots; ++slot)
        if (engine::Sprite* effect = skill->getSlotEffect(slot); effect && effect->isVisible())
            slots.push_back(slot);
    return slots;
}

std::vector<int> slotsOf(const GeneralModel* general) {
    // Copies the skills out by value, so a list taken before a reply stays as it was while the
    // record changes. Index 0 is slot 1.
    std::vector<int> slots;
    for (int i = 0; i < GeneralExclusiveSkill::kSlots; ++i)
        slots.push_back(general->getSkillC(i));
    return slots;
}
} // namespace

// A slot request (opening slot 2 of general 1 at its price, an ordinary re-roll of his slot 1 at its
// Scoin cost, an advanced one for a pill) answered after the player chose general 2 or touched slot 4
// (while it is out, or after its time-out): the reply writes into general 1's slot, takes that price,
// and the other record stays as it was; a refusal leaves both as they were.
TEST_F(GeneralsInfoControlTest, ASlotReplyLandsOnTheGeneralAndTheSlotItWasSentForAtItsPrice) {
    enum Kind { kOpen, kOrdinary, kAdvanced };
    enum Move { kOtherGeneral, kOtherSlot };
    const struct {
        const char* name;
        Kind kind;
        Move move;
        bool afterTimeOut;
        bool accepted;
    } cases[] = {
        {"opening, another general while out", kOpen, kOtherGeneral, false, true},
        {"opening, another slot while out", kOpen, kOtherSlot, false, true},
        {"opening, another general after the time-out", kOpen, kOtherGeneral, true, true},
        {"opening, another slot after the time-out", kOpen, kOtherSlot, true, true},
        {"ordinary, another general while out", kOrdinary, kOtherGeneral, false, true},
        {"ordinary, another slot after the time-out", kOrdinary, kOtherSlot, true, true},
        {"ordinary, another general after the time-out", kOrdinary, kOtherGeneral, true, true},
        {"advanced, another slot while out", kAdvanced, kOtherSlot, false, true},
        {"advanced, another general after the time-out", kAdvanced, kOtherGeneral, true, true},
        {"opening refused", kOpen, kOtherSlot, false, false},
        {"ordinary refused after the time-out", kOrdinary, kOtherGeneral, true, false},
        {"advanced refused", kAdvanced, kOtherGeneral, false, false},
    };
    // Each case opens a fresh window with a refilled purse, so the sums expected below do not
    // depend on the cases before it.
    PlayerInfo* player = ::player();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Ordinary and advanced re-rolls go out under the same message type; what tells them apart
        // below is whether Scoin or a pill is paid.
        const long long type =
            c.kind == kOpen ? GeneralExclusiveSkill::kOpenType : GeneralExclusiveSkill::kRerollType;
        if (c.accepted)
            game.accept(type, fileText(c.kind == kOpen ? "17003.json" : "17001.json"));
        else
            game.refuseWith(type, 2, R"({"-1":"No"})");
        player->setGold(100000);
        player->setScoin(100000);
        const std::size_t asked = game.countOf(GeneralsInfoControl::kOwnType);
        control()->openPanel(kOpenPanelDetailAndSkill, 0, false);
        ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType, asked + 1));
        GeneralExclusiveSkill* skill = nullptr;
        ASSERT_TRUE(pumpUntil([&] {
            skill = control()->getSkillPanel();
            return skill && skill->getCurrentGeneral() && !skill->isRequestPending();
        }));
        GeneralModel* first = skill->getCurrentGeneral();
        ASSERT_EQ(first->getGeneralId(), 1);
        GeneralModel* second = skill->getStrip()->generalAt(1);
        ASSERT_NE(second, nullptr);
        // Slot 4 of general 1 and slot 1 of general 2 hold a level-3 skill: 300 Scoin a re-roll.
        first->setSkillC(3, 1003);
        second->setSkillC(0, 1003);
        // The records were changed behind the page's back, so it has to read them again before its
        // costs are compared.
        skill->updateSkillInfo(0);
        // Taken after the two skills have been planted, so that they count as the state to be
        // kept.
        const std::vector<int> firstBefore = slotsOf(first), secondBefore = slotsOf(second);
        const int pills = skill->getPills();
        const int slot = c.kind == kOpen ? 2 : 1;
        skill->touchSlot(slot);
        // Touching the locked slot 2 brings up the question whether to open it; closing the tip
        // leaves the slot chosen.
        Tip::closTip();
        ASSERT_EQ(skill->getSelectedSlot(), slot);
        const int cost = skill->getOrdinaryCost();
        // The cost at the time of sending is 100, while the slot chosen later costs 300. A reply
        // charged at the later price would leave 99700 Scoin instead of 99900.
        ASSERT_EQ(cost, 100);
        const std::size_t sent = game.countOf(type);
        // Held from here on, so that the move below happens before the answer arrives in all
        // cases.
        game.holdReplies(true);
        if (c.kind == kOpen) skill->OpenSkill();
        if (c.kind == kOrdinary) skill->callOrdinarySuccinct();
        if (c.kind == kAdvanced) skill->OkReconfirmedByAdvanced();
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == sent + 1; }));
        EXPECT_EQ(game.messagesOfType(type).back().paraNumber("SkillPos"), slot);
        if (c.afterTimeOut) {
            // The time-out ends the page's waiting, but the server still has the reply, which is
            // released further down.
            stepSeconds(BaseView::requestTimeout() + 1);
            ASSERT_FALSE(skill->isRequestPending());
        }
        if (c.move == kOtherGeneral) {
            skill->getStrip()->choose(1);
            ASSERT_EQ(skill->getCurrentGeneral(), second);
        } else {
            skill->touchSlot(4);
            ASSERT_EQ(skill->getSelectedSlot(), 4);
            ASSERT_EQ(skill->getOrdinaryCost(), 300);
        }
        game.holdReplies(false);
        EXPECT_EQ(game.releaseHeld(), 1u);
        settle();
        EXPECT_FALSE(skill->isRequestPending());
        EXPECT_EQ(slotsOf(second), secondBefore);
        // The expected slots are the earlier ones with a single change: the opening reply puts
        // 1001 into slot 2, the re-roll reply 1002 into slot 1.
        std::vector<int> firstAfter = firstBefore;
        if (c.accepted) firstAfter[static_cast<std::size_t>(slot - 1)] = c.kind == kOpen ? 1001 : 1002;
        EXPECT_EQ(slotsOf(first), firstAfter);
        const bool paid = c.accepted;
        // A case pays in one currency at most: 200 gold for the opening, the 100 Scoin read
        // earlier for an ordinary re-roll, one pill for an advanced one, and nothing when refused.
        EXPECT_EQ(player->getGold(), 100000 - (paid && c.kind == kOpen ? 200 : 0));
        EXPECT_EQ(player->getScoin(), 100000 - (paid && c.kind == kOrdinary ? cost : 0));
        EXPECT_EQ(skill->getPills(), pills - (paid && c.kind == kAdvanced ? 1 : 0));
        // What the player sees: general 2 as he was, or general 1 with the slot the reply changed.
        if (c.move == kOtherGeneral) {
            EXPECT_EQ(skill->getCurrentGeneral(), second);
            // Choosing general 2 puts the choice on his slot 1, and the late reply for general 1
            // must not move it.
            EXPECT_EQ(skill->getSelectedSlot(), 1);
            EXPECT_EQ(effectsShown(skill), std::vector<int>{1});
        } else {
            // An accepted reply brings the choice back to the slot it was sent for; a refusal
            // leaves it on slot 4, the last one touched.
            const int chosen = c.accepted ? slot : 4;
            EXPECT_EQ(skill->getSelectedSlot(), chosen);
            EXPECT_EQ(effectsShown(skill), std::vector<int>{chosen});
        }
        panels()->removeAllView();
        settle();
    }
}

// Touching a locked slot only changes the chosen slot (with re-rolls allowed it asks to open the first
// locked one): the effect stays on the slot shown; an opening accepted shows the opened slot's effect.
TEST_F(GeneralsInfoControlTest, ALockedSlotTouchedMovesNoEffectAndTheOpenedSlotShowsIt) {
    player()->setGold(100000);
    for (const bool allowed : {true, false}) {
        SCOPED_TRACE(allowed);
        GeneralExclusiveSkill* skill = openSkillPanel();
        ASSERT_NE(skill, nullptr);
        GeneralModel* general = skill->getCurrentGeneral();
        // Slots 3 to 5 locked.
        general->setSkillC(1, 1002);
        // Shows the record again now that slot 2 is filled, which makes 3 the first locked slot.
        skill->updateSkillInfo(0);
        ASSERT_EQ(effectsShown(skill), std::vector<int>{1});
        // False puts the page into the state it has for another player's generals, without a
        // second player being loaded.
        skill->setSuccinctBtnByEnabled(allowed);
        const std::size_t sent = game.countOf(GeneralExclusiveSkill::kOpenType);
        skill->touchSlot(4);
        Tip::closTip();
        EXPECT_EQ(effectsShown(skill), std::vector<int>{1});
        // With re-rolls allowed the touch on 4 is led to the first locked slot, 3; without them
        // the choice stays where it was touched.
        EXPECT_EQ(skill->getSelectedSlot(), allowed ? 3 : 4);
        if (allowed) {
            skill->OpenSkill();
            ASSERT_TRUE(pumpUntil([&] { return general->getSkillC(2) == 1001; }));
            EXPECT_EQ(game.messagesOfType(GeneralExclusiveSkill::kOpenType).back().paraNumber("SkillPos"), 3);
            EXPECT_EQ(effectsShown(skill), std::vector<int>{3});
            EXPECT_EQ(skill->getSelectedSlot(), 3);
        } else {
            // Another player's generals: nothing is asked.
            EXPECT_EQ(game.countOf(GeneralExclusiveSkill::kOpenType), sent);
        }
        panels()->removeAllView();
        settle();
    }
}

// The exclusive-skill step lights slot 1's quality frame: the spotlight's hole is the frame's size,
// centred on the frame's place in the world.
TEST_F(GeneralsInfoControlTest, TheSkillStepLightsTheFirstSlotsQualityFrame) {
    engine::Layer* guide = engine::Layer::create();
    popup->addChild(guide);
    global()->setGuideLayer(guide);
    // The step has to be known before the page comes up, since the mask is laid when the general
    // is shown.
    tasks()->updateTaskData(0, 0, 11, 0, 100, 0, 0);
    GeneralExclusiveSkill* skill = openSkillPanel();
    ASSERT_NE(skill, nullptr);
    auto* mask = dynamic_cast<ClipLayer*>(guide->getChildByTag(NewIndexController::kGuideMaskTag));
    ASSERT_NE(mask, nullptr);
    engine::Sprite* frame = skill->getSlotFrame(1);
    ASSERT_NE(frame, nullptr);
    // The frame's position is relative to its parent, so the parent does the conversion to world
    // coordinates.
    const engine::Point at = frame->getParent()->convertToWorldSpace(frame->getPosition());
    const engine::Size size = frame->getContentSize();
    // A rectangle starts at its lower left corner, so half the size is taken off the centre: a
    // frame of 80 by 80 centred on (200, 300) gives a hole from (160, 260).
    EXPECT_EQ(mask->getHole(),
              engine::Rect(at.x - size.width / 2, at.y - size.height / 2, size.width, size.height));
    global()->setGuideLayer(nullptr);
}

// A window for another player is asked for; before the reply (while it is out, or after its time-out)
// the player opens the exclusive skill window of his own. The named player's generals go to the first
// window's pages, locked; the own window shows only what its own request brings (nothing when it could
// not go while the first was out).
TEST_F(GeneralsInfoControlTest, TheGeneralsGoToTheWindowTheyWereAskedForWhateverWindowOpensSince) {
    for (const bool afterTimeOut : {false, true}) {
        SCOPED_TRACE(afterTimeOut ? "after the time-out" : "while out");
        holdOne();
        const std::size_t named = game.countOf(GeneralsInfoControl::kOtherType);
        const std::size_t own = game.countOf(GeneralsInfoControl::kOwnType);
        game.holdReplies(true);
        control()->openPanel(kOpenPanelInfoAndSkill, 9001, false);
        ASSERT_TRUE(waitFor(GeneralsInfoControl::kOtherType, named + 1));
        // References are held because the control's getters give the second window's page after
        // the next opening, and the first window's pages are still examined then.
        const engine::RefPtr<GeneralDetailsInfo> firstDetails(control()->getDetailsPanel());
        const engine::RefPtr<GeneralExclusiveSkill> firstSkill(control()->getSkillPanel());
        ASSERT_NE(firstDetails, nullptr);
        ASSERT_NE(firstSkill, nullptr);
        if (afterTimeOut) stepSeconds(BaseView::requestTimeout() + 1);
        control()->openPanel(kOpenPanelSkill, 0, false);
        GeneralExclusiveSkill* ownSkill = control()->getSkillPanel();
        ASSERT_NE(ownSkill, nullptr);
        // If the control reused the first page, the checks on the two windows below would look at
        // one and the same object.
        ASSERT_NE(ownSkill, firstSkill.get());
        if (afterTimeOut) {
            ASSERT_TRUE(waitFor(GeneralsInfoControl::kOwnType, own + 1));
        }
        settle();
        game.holdReplies(false);
        // After the time-out two replies wait, the named player's and that of the own window.
        // While the first request was still out, the own one did not go, so one waits.
        EXPECT_EQ(game.releaseHeld(), afterTimeOut ? 2u : 1u);
        settle();
        ASSERT_NE(firstDetails->getSelectedGeneral(), nullptr);
        EXPECT_EQ(firstDetails->getSelectedGeneral()->getGeneralId(), 71);
        EXPECT_TRUE(firstDetails->isLocked());
        ASSERT_NE(firstSkill->getCurrentGeneral(), nullptr);
        EXPECT_EQ(firstSkill->getCurrentGeneral()->getGeneralId(), 71);
        EXPECT_FALSE(firstSkill->rerollAllowed());
        if (afterTimeOut) {
            ASSERT_NE(ownSkill->getCurrentGeneral(), nullptr);
            EXPECT_EQ(ownSkill->getCurrentGeneral()->getGeneralId(), 1);
            EXPECT_TRUE(ownSkill->rerollAllowed());
        } else {
            // The named player's generals reach the shared roster, but this window did not ask for
            // them and its strip stays empty.
            EXPECT_EQ(ownSkill->getStrip()->getCount(), 0);
        }
        panels()->removeAllView();
        settle();
        // Clears what the closed windows left in the roster, so the second pass starts from one
        // general like the first.
        roster()->updateGeneralListInfo(nullptr);
    }
}
