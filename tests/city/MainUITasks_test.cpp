// The main interface's entries: the task icon's looks, the treasure box and gift packs, the welfare
// glow and panel, and the boss and legion-war entries with their pushes.
#include "GameHooks.h"
#include "activities/UpdatePacksTime.h"
#include "boss/BossViewIds.h"
#include "city/BaoXiangIcon.h"
#include "city/CityAssetsTest.h"
#include "city/CityContext.h"
#include "city/FuLiPanel.h"
#include "city/GainGround.h"
#include "city/GetAwardPrompt.h"
#include "city/MainUI.h"
#include "core/ActivityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/GuideViewIds.h"
#include "guide/TaskView.h"
#include "legion/LegionController.h"
#include "net/base/CJsonReader.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZoomEffectButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Text whose top level is not an object gives null here, because the cast accepts nothing but a
// Dictionary.
Dictionary* json(const char* text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text));
}

// The listeners run before this returns, so the tests can check the result on the next line.
// Pushes are imitated by using their number as the event name.
void dispatch(const char* name, Object* object = nullptr) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(name, object);
}

// Counts one bus event and keeps its last object.
class EventProbe : public Object {
public:
    // The name is copied into m_name because the destructor needs it again to unsubscribe, and the
    // caller's pointer may no longer be valid by then.
    explicit EventProbe(const char* name) : m_name(name) {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(EventProbe::onEvent), name, nullptr);
    }
    // Without this the bus would keep calling a destroyed probe on the next event of that name.
    ~EventProbe() override {
        GameEventListener::shareGameEventListener()->removeEventListener(this, m_name.c_str());
    }
    void onEvent(Object* o) {
        ++count;
        // The counted reference keeps the event's object alive after the dispatch has ended, so a
        // test can still look into it.
        last = o;
    }
    int count = 0;
    RefPtr<Object> last;

private:
    std::string m_name;
};

// Unlike a test that builds its own layer, these start with one already made and registered.
// Anything the interface decides while it is created therefore needs a second MainUI, made after
// the state has been arranged.
class MainUITasksTest : public CityAssetsTest {
protected:
    void SetUp() override {
        CityAssetsTest::SetUp();
        ui = MainUI::create();
        scene->addChild(ui.get(), 3);
        Singleton<CityContext>::instance()->setMainUI(ui.get());
    }
    // The entry types are given by the test, so its result does not depend on which entries the
    // player's state would bring up.
    void withRow(const std::vector<int>& types) {
        // The interface builds its entry row in the layout's strip.
        ASSERT_NE(ui->getGainGround(), nullptr);
        ui->getGainGround()->refrechView(types);
    }
    RefPtr<MainUI> ui;
};

// The text sprite shows the task look ("chakanrenwu.png") or the reward look ("lingqujianli.png"):
// both are 40 by 10 frames at different places of the sheet.
bool showsTaskText(MainUI& ui) {
    // The task frame begins at y 0 of the sheet, so any other y counts as the reward look.
    return ui.getTaskTextSprite()->getTextureRect().origin.y == 0;
}

} // namespace

// --- the task icon -----------------------------------------------------------------------------------

TEST_F(MainUITasksTest, TheTaskIconIsBuiltWithItsPromptBoxAndText) {
    ZoomEffectButton* icon = ui->getTaskIcon();
    ASSERT_NE(icon, nullptr);
    EXPECT_EQ(icon->getParent(), ui.get());
    EXPECT_EQ(icon->getTouchPriority(), 50);
    const float width = Director::sharedDirector()->getWinSize().width;
    const float iconWidth = icon->getIconObj()->getContentSize().width;
    // The icon's centre lies three quarters of its width from the right edge. With a window of 960
    // and an icon 80 wide that is 960 - 60 = 900.
    EXPECT_FLOAT_EQ(icon->getPositionX(), width - iconWidth * 0.75f);
    ASSERT_NE(ui->getTaskPromptBox(), nullptr);
    ASSERT_NE(ui->getGetTaskSprite(), nullptr);
    ASSERT_NE(ui->getTaskTextSprite(), nullptr);
    EXPECT_TRUE(ui->getTaskPromptBox()->isVisible());
    EXPECT_FALSE(ui->getGetTaskSprite()->isVisible());
    EXPECT_TRUE(showsTaskText(*ui));
    // The text hangs below the icon by its default height divided by 2.5, which is 40 points for a
    // height of 100.
    EXPECT_FLOAT_EQ(ui->getTaskTextSprite()->getPositionY(),
                    icon->getPositionY() - icon->getDefaultContsSize().height / 2.5f);
}

TEST_F(MainUITasksTest, ShowingTheTaskIconTakesTheTaskLookBelowStateOneAndTheRewardLookFromIt) {
    struct Case {
        bool show;
        int state;
        bool prompt, getTask, text, taskText;
    };
    // States 1 and 3 give the same look, so the limit lies between 0 and 1 and larger states add
    // nothing. With show false the icon and all its parts are hidden.
    const Case cases[] = {
        {true, 0, true, false, true, true},
        {true, 1, false, true, true, false},
        {true, 3, false, true, true, false},
        {false, 0, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.show << " " << c.state);
        // Each row starts from the task look, so parts shown or hidden by the row before cannot
        // make the next one pass.
        ui->StopTaskVissual(true, 0);
        ui->StopTaskVissual(c.show, c.state);
        EXPECT_EQ(ui->getTaskPromptBox()->isVisible(), c.prompt);
        EXPECT_EQ(ui->getGetTaskSprite()->isVisible(), c.getTask);
        EXPECT_EQ(ui->getTaskTextSprite()->isVisible(), c.text);
        // The frame matters only while the text can be seen, so the hiding row leaves it out.
        if (c.show) {
            EXPECT_EQ(showsTaskText(*ui), c.taskText);
        }
        EXPECT_EQ(ui->getTaskIcon()->isVisible(), c.show);
    }
}

TEST_F(MainUITasksTest, TheAnimatedLookRunsUntilTheStillLookStopsIt) {
    // The state numbers differ from those of StopTaskVissual. Here and in removeNewTaskIcon, 1 is
    // the task look and 2 the reward look, while StopTaskVissual already takes 1 as the reward
    // look. The task look runs its frames on the prompt box and zooms the icon at the same time.
    ui->iconAction(1);
    EXPECT_EQ(ui->getTaskIconState(), 1);
    EXPECT_EQ(ui->getTaskPromptBox()->numberOfRunningActions(), 1u) << "the 14 task frames";
    EXPECT_TRUE(ui->getTaskIcon()->isRuningAct());
    EXPECT_TRUE(showsTaskText(*ui));

    // The still look must end both animations, the frames on the box and the zoom on the icon, and
    // it also switches from the task look to the reward look in the same call.
    ui->removeNewTaskIcon(2);
    EXPECT_EQ(ui->getTaskIconState(), 2);
    EXPECT_EQ(ui->getTaskPromptBox()->numberOfRunningActions(), 0u);
    EXPECT_FALSE(ui->getTaskIcon()->isRuningAct());
    EXPECT_FALSE(showsTaskText(*ui));
    EXPECT_TRUE(ui->getGetTaskSprite()->isVisible());

    ui->iconAction(2);
    EXPECT_EQ(ui->getTaskPromptBox()->numberOfRunningActions(), 0u) << "the reward look only zooms";
    EXPECT_TRUE(ui->getTaskIcon()->isRuningAct());
    ui->removeNewTaskIcon(1);
    EXPECT_TRUE(showsTaskText(*ui));
}

TEST_F(MainUITasksTest, TheTaskIconOpensTheTaskPanelOnceAndReappliesItsLook) {
    PopUpViewManager* manager = panels();
    // State 2 is set first so that the look applied after opening can be recognised. The reward
    // text further down shows that the panel's opening kept the last state and did not fall back
    // to the task look.
    ui->iconAction(2);
    ui->openTaskPanel(nullptr);
    auto* panel = dynamic_cast<TaskView*>(manager->getPanelById(ViewIds::kTask));
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(manager->getTitleById(ViewIds::kTask), "任务");
    // The panel asked for its list once it was up (no connection here: the key is empty).
    EXPECT_EQ(panel->getPendingKeys().size(), 1u);
    EXPECT_FALSE(ui->getTaskIcon()->isRuningAct()) << "the still look of the last state";
    EXPECT_FALSE(showsTaskText(*ui));
    const unsigned int views = manager->getViewCount();
    // The second click goes through the other handler. An unchanged view count together with the
    // same panel pointer rules out both an added panel and a replaced one.
    ui->clicktaskHD(nullptr);
    EXPECT_EQ(manager->getViewCount(), views);
    EXPECT_EQ(manager->getPanelById(ViewIds::kTask), panel);
}

// --- the treasure box --------------------------------------------------------------------------------

TEST_F(MainUITasksTest, TheGiftClockIsFedByThePushAndGoesWithTheInterfaceOnlyThroughTheInstalledPort) {
    for (const bool installed : {true, false}) {
        // The destructor puts the game's hooks back at the end of each pass, even if an ASSERT
        // leaves the test early, so the missing port cannot leak into other tests.
        struct Hooks {
            ~Hooks() { installGameHooks(); }
        } hooks;
        if (!installed) installActivityPort(nullptr);
        RefPtr<MainUI> other(MainUI::create());
        ASSERT_NE(other, nullptr);
        dispatch("109", json(R"({"body":{"GiftNum":1,"GiftInfo":[{"GiftId":9,"RestTime":60000}]}})"));
        // The push carries a gift with a rest time in both passes, yet the clock comes into being
        // only if the port is there to receive it.
        EXPECT_EQ(Singleton<UpdatePacksTime>::hasInstance(), installed);
        // A clock of its own, which only the activities' answer takes away with the interface.
        Singleton<UpdatePacksTime>::instance();
        WeakPtr<MainUI> gone(other.get());
        other = nullptr;
        AutoreleasePool::current().drain();
        ASSERT_EQ(gone.get(), nullptr);
        EXPECT_EQ(Singleton<UpdatePacksTime>::hasInstance(), !installed);
        // The clock that outlived the interface is released by hand, so that no later test starts
        // with it.
        if (Singleton<UpdatePacksTime>::hasInstance()) Singleton<UpdatePacksTime>::releaseInstance();
    }
}

TEST_F(MainUITasksTest, GiftPacksMarkTheChestAndTheBoxCallsAttention) {
    BaoXiangIcon* box = ui->getTreasureBox();
    ASSERT_NE(box, nullptr);
    EXPECT_TRUE(box->isVisible());
    EXPECT_FALSE(ui->getRoundPromptBox()->isVisible());
    EXPECT_FALSE(box->getAniSprite()->isVisible());

    // The two numbers differ on purpose: GiftNum sets the count to 3, while GiftInfo lists one
    // pack, which is what the clock counts further down.
    dispatch("109", json(R"({"body":{"GiftNum":3,"GiftInfo":[{"GiftId":7,"RestTime":60000}]}})"));
    EXPECT_EQ(ui->getGiftNum(), 3);
    EXPECT_EQ(global()->getUngetGiftNum(), 3);
    EXPECT_TRUE(global()->getChestMark());
    EXPECT_TRUE(ui->getRoundPromptBox()->isVisible());
    EXPECT_TRUE(box->getAniSprite()->isVisible());
    EXPECT_EQ(box->numberOfRunningActions(), 1u);
    EXPECT_EQ(Singleton<UpdatePacksTime>::instance()->getPackCount(), 1u);

    // The mark is cleared while the gift count is left as it was. The prompt disappears and the
    // box stops moving, so both follow the mark and not the number of gifts.
    global()->setChestMark(0);
    ui->UpdateGiftNum();
    EXPECT_FALSE(ui->getRoundPromptBox()->isVisible());
    EXPECT_EQ(box->numberOfRunningActions(), 0u);
    dispatch("ISCHESTMARK");
    EXPECT_TRUE(global()->getChestMark());
    EXPECT_TRUE(ui->getRoundPromptBox()->isVisible());
}

TEST_F(MainUITasksTest, AGiftPushWithoutABodyChangesNothing) {
    // The count starts at 2 because a handler that wrongly read a missing number as 0 would
    // otherwise go unnoticed.
    global()->setUnGetGiftNum(2);
    // The three shapes are a dictionary without a body, an object of another type and null. The
    // casts give the list one common pointer type.
    for (Object* push : {static_cast<Object*>(json(R"({"flag":1})")),
                         static_cast<Object*>(String::create("x")), static_cast<Object*>(nullptr)}) {
        ui->getDictionaryVal(push);
        EXPECT_EQ(global()->getUngetGiftNum(), 2);
        EXPECT_FALSE(global()->getChestMark());
    }
}

// --- the welfare entries ------------------------------------------------------------------------------

TEST_F(MainUITasksTest, TheWelfareIconGlowsWhileAnyWelfareWaits) {
    // Entry 6 is the welfare icon that should glow. Entry 3 stands beside it to show that the glow
    // does not spread to the rest of the row.
    withRow({6, 3});
    player()->setFuliCfg(
        json(R"({"6":{"OpenLv":1},"10":{"OpenLv":1},"18":{"OpenLv":1},"22":{"OpenLv":99}})"));
    // At level 5 the welfares that open at level 1 count, while the one that opens at 99 does not.
    // That is why the fortune row expects no glow although its value is set to 2.
    player()->setLevel(5);
    auto signIn = [](const char* isGet) {
        global()->setSigninInfo(json((std::string(R"({"SignInfo":{"IsGet":)") + isGet + "}}").c_str()));
    };
    struct Case {
        const char* name;
        void (*arrange)(PlayerInfo*);
        const char* isGet; // null: no sign-in record
        bool glows;
    };
    const Case cases[] = {
        {"nothing", [](PlayerInfo*) {}, nullptr, false},
        {"monthly card", [](PlayerInfo* p) { p->setFuliYueKa(true, false); }, nullptr, true},
        {"lottery", [](PlayerInfo* p) { p->setLotteryCanTime(1); }, nullptr, true},
        {"fortune of a welfare not open yet", [](PlayerInfo* p) { p->setFuliHongYun(2, false); }, nullptr,
         false},
        {"sign-in waiting", [](PlayerInfo*) {}, "0", true},
        {"sign-in taken", [](PlayerInfo*) {}, "1", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Every source of the glow is switched off before a row arranges its own, so one row
        // cannot light the icon for the next. Rows with a null isGet stay with the record set
        // here, in which the sign-in is already taken.
        player()->setFuliYueKa(false, false);
        player()->setLotteryCanTime(0);
        player()->setFuliHongYun(0, false);
        global()->setSigninInfo(json(R"({"SignInfo":{"IsGet":1}})"));
        c.arrange(player());
        if (c.isGet) signIn(c.isGet);
        // The refresh is called by hand after everything is arranged, so the result reflects the
        // complete state of the row.
        ui->refrechFuli(nullptr);
        EXPECT_EQ(ui->isGroundFlashing(6), c.glows);
        EXPECT_FALSE(ui->isGroundFlashing(3));
    }
}

TEST_F(MainUITasksTest, TheWelfarePanelStandsOnceOnThePopupLayerBesideItsIcon) {
    withRow({3, 6});
    dispatch("SHOW_FULI_PANEL");
    dispatch("SHOW_FULI_PANEL");
    int panels = 0;
    // The children are counted by type, because a lookup by tag would return one panel even if two
    // were standing there.
    for (Object* child : *popup->getChildren())
        panels += dynamic_cast<FuLiPanel*>(child) != nullptr;
    EXPECT_EQ(panels, 1);
    auto* panel = dynamic_cast<FuLiPanel*>(popup->getChildByTag(FuLiPanel::kTag));
    ASSERT_NE(panel, nullptr);
    const Point at = ui->getGainGround()->getFuLiPos();
    // The panel's place is worked out from the icon's: 118 points to the left and 152 below. An
    // icon at (500, 400) puts it at (382, 248).
    EXPECT_EQ(panel->getPosition(), Point(at.x + 2 - 120, at.y - 152));
    EXPECT_NE(panel->getIcon(2), nullptr) << "the player's welfare list fills it";
    dispatch("CLOSE_FULI_PANEL");
    EXPECT_EQ(popup->getChildByTag(FuLiPanel::kTag), nullptr);
}

// --- the boss and legion-war entries -------------------------------------------------------------------

TEST_F(MainUITasksTest, TheWorldBossPushesCreateOneButtonAndTheCloseRemovesIt) {
    dispatch("207");
    // The repeated push must find the button already there and keep it; a second one would stay
    // behind when the close removes the first.
    dispatch("207");
    XCustomButton* button = ui->getWorldBossBtn();
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(global()->getWorldBossIsOpen());
    int buttons = 0;
    for (Object* child : *button->getParent()->getChildren())
        buttons += child == button;
    EXPECT_EQ(buttons, 1);
    EXPECT_EQ(button->getNormalPic(), "worldBossLogo.png");
    EXPECT_EQ(button->getBtnTouchPriority(), ui->getBtnPriority());
    EXPECT_EQ(button->getAnchorPoint(), Point(0.5f, 0.5f));
    // The weak pointer is taken before the close, since afterwards the interface no longer gives
    // the button out. It shows that the button was really destroyed and not merely forgotten.
    WeakPtr<XCustomButton> weak(button);
    dispatch("208");
    EXPECT_FALSE(global()->getWorldBossIsOpen());
    EXPECT_EQ(ui->getWorldBossBtn(), nullptr);
    // References still waiting in the autorelease pool would keep the button alive, so the pool is
    // emptied before the check.
    AutoreleasePool::current().drain();
    EXPECT_EQ(weak.get(), nullptr);
    dispatch("208");
    EXPECT_FALSE(global()->getWorldBossIsOpen()) << "without a button only the flag";
}

TEST_F(MainUITasksTest, TheResetEventsFollowTheOpenFlags) {
    // No push is sent here. The setters are called with true as their second argument, and the
    // entries appear and disappear through the resulting events alone.
    global()->setWorldBossIsOpen(1, true);
    EXPECT_NE(ui->getWorldBossBtn(), nullptr);
    global()->setWorldBossIsOpen(0, true);
    EXPECT_EQ(ui->getWorldBossBtn(), nullptr);
    Singleton<LegionController>::instance()->setClubBossOpen(true, true);
    EXPECT_NE(ui->getLegionBossBtn(), nullptr);
    Singleton<LegionController>::instance()->setClubBossOpen(false, true);
    EXPECT_EQ(ui->getLegionBossBtn(), nullptr);
}

TEST_F(MainUITasksTest, TheLegionBossMovesTheAwardPromptAsideAndBack) {
    GetAwardPrompt* prompt = GetAwardPrompt::shareGetAwardPrompt();
    // Known and clearly different places replace those the layout gave, so the checks can tell
    // which of the two the prompt stands at.
    prompt->setTwoPointX(100, 300);
    dispatch("205");
    EXPECT_TRUE(Singleton<LegionController>::instance()->getClubBossOpen());
    ASSERT_NE(ui->getLegionBossBtn(), nullptr);
    // Aside (the first x) while the legion boss entry stands, back at its normal place (the second) after.
    EXPECT_FLOAT_EQ(prompt->getPositionX(), 100);
    const float width = Director::sharedDirector()->getWinSize().width;
    // The button's x is the window width less three quarters of the button's width, plus 4. With
    // 960 and 80 that is 960 - 60 + 4 = 904.
    EXPECT_FLOAT_EQ(ui->getLegionBossBtn()->getPositionX(),
                    width - ui->getLegionBossBtn()->getContentSize().width * 0.75f + 4);
    dispatch("206");
    EXPECT_FALSE(Singleton<LegionController>::instance()->getClubBossOpen());
    EXPECT_EQ(ui->getLegionBossBtn(), nullptr);
    EXPECT_FLOAT_EQ(prompt->getPositionX(), 300);
}

TEST_F(MainUITasksTest, TheLegionWarPushesShowAndHideOneButtonAndAnnounceIt) {
    // adopt takes over the reference that new created, so the probe is destroyed when this pointer
    // goes and unsubscribes itself then.
    RefPtr<EventProbe> open = RefPtr<EventProbe>::adopt(new EventProbe("Legion_War_Open"));
    dispatch("221");
    XCustomButton* button = ui->getLegionWarBtn();
    ASSERT_NE(button, nullptr) << "an end before any start still makes the button";
    EXPECT_FALSE(button->isVisible());
    EXPECT_FALSE(button->getEnabled());
    // The announcement is sent for the end too, with false as its value, so a listener must read
    // the object and not take the event itself as an opening.
    ASSERT_EQ(open->count, 1);
    ASSERT_NE(dynamic_cast<Bool*>(open->last.get()), nullptr);
    EXPECT_FALSE(dynamic_cast<Bool*>(open->last.get())->getValue());
    dispatch("220");
    // The start reuses the button made by the end push and just shows and enables it, so pointers
    // to it stay valid between the two.
    EXPECT_EQ(ui->getLegionWarBtn(), button);
    EXPECT_TRUE(button->isVisible());
    EXPECT_TRUE(button->getEnabled());
    EXPECT_EQ(open->count, 2);
    EXPECT_TRUE(dynamic_cast<Bool*>(open->last.get())->getValue());
}

TEST_F(MainUITasksTest, ALegionMemberGetsTheLegionWarButtonWithTheLayer) {
    // Both the open flag and the membership are set before the second interface is created,
    // because the button is decided during creation.
    global()->setLegionOpen(1);
    player()->setHasLegion(true);
    RefPtr<MainUI> other = MainUI::create();
    ASSERT_NE(other->getLegionWarBtn(), nullptr);
    EXPECT_TRUE(other->getLegionWarBtn()->isVisible());
    // The fixture's interface was built before the flags changed and still has no button: setting
    // them afterwards does not add one.
    EXPECT_EQ(ui->getLegionWarBtn(), nullptr);
}

TEST_F(MainUITasksTest, TheLegionWarButtonOpensTheCityList) {
    ui->createLegionWarBtn(true);
    // The button's handler is called directly in place of a touch, so the test covers what a press
    // opens but not the touch itself.
    ui->ResponseLegionWar();
    PopUpViewManager* manager = panels();
    ASSERT_NE(manager->getPanelById(ViewIds::kLegionFighting), nullptr);
    EXPECT_EQ(manager->getTitleById(ViewIds::kLegionFighting), "军团战");
}
