// The feature tip against the loopback game server: asked for by the main interface (13011 accepted,
// refused or empty), its texts by kind and id, what its button does for each tip id, the drill-ground
// request (24001), outside and inside touches, and the WeChat share report (23027).
#include "arena/ArenaViewIds.h"
#include "buildings/BuildLayerController.h"
#include "buildings/TrainingPanel.h"
#include "campaign/WorldMapView.h"
#include "city/CityContext.h"
#include "city/FunctionTip.h"
#include "city/FunctionTipCallFunc.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/model/RankFightModel.h"
#include "core/views/CustomTip.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "friends/InteractionPanel.h"
#include "generals/GeneralTrain.h"
#include "generals/GeneralsViewIds.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/CJsonReader.h"
#include "resources/LanguageManager.h"
#include "rewards/Gallery.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/XmyButton.h"
#include "widgets/xTab.h"

#include "ui/PanelCatalog.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives a feature tip from its request to its closing against a scripted server, with a main
// interface and a building hub registered in the city context. A tip arrives by one of two paths:
// the main interface asks the server and fills the tip from the reply, or a test puts one up
// directly with a kind and an id. Either way the tip holds a dialog whose button or outside touch
// ends it, and some ids send a further request first. Tests therefore script the server's answer
// before the step that asks, then pump until the visible state changes.
class FunctionTipTest : public PanelNetTest {
protected:
    void SetUp() override {
        PanelNetTest::SetUp();
        player()->setLevel(30);
        ui = MainUI::create();
        Director::sharedDirector()->getRunningScene()->addChild(ui.get());
        Singleton<CityContext>::instance()->setMainUI(ui.get());
        hub = BuildLayerController::create();
        Director::sharedDirector()->getRunningScene()->addChild(hub.get());
        Singleton<CityContext>::instance()->setBuildLayerController(hub.get());
    }
    static PopUpViewManager* manager() { return panels(); }
    static std::string text(const char* key) { return texts()->getLanguageByKey(key, nullptr, nullptr); }
    // The tip is found by its tag on the popup layer; a missing child and a child of another type
    // both come back as null.
    FunctionTip* shownTip() const {
        return dynamic_cast<FunctionTip*>(popup->getChildByTag(PopUpViewManager::kFunctionTipTag));
    }
    // Null covers both no tip and a tip whose dialog is not built yet, so this can be polled while
    // a reply is on its way.
    static FunctionTipCallFunc* dialogOf(FunctionTip* tip) {
        return tip ? dynamic_cast<FunctionTipCallFunc*>(tip->getChildByTag(FunctionTip::kDialogTag))
                   : nullptr;
    }
    // A tip as the city scene puts one up: no main interface, the tip of kind and id.
    FunctionTip* cityTip(int kind, int id) {
        FunctionTip* tip = FunctionTip::create(nullptr);
        // The text is set before the tip joins the popup layer, so no server request is needed to
        // name it.
        tip->setMsg(kind, id);
        popup->addChild(tip, 0, PopUpViewManager::kFunctionTipTag);
        // This path bypasses the main interface, so the flag is raised by hand; otherwise
        // expectGone could not tell whether closing had cleared it.
        manager()->setShowFunTip(true);
        stepFrames(1, 0);
        return tip;
    }
    // The node and the manager's flag are separate records, and a tip that left the layer with its
    // flag still up would pass a check of the node alone.
    void expectGone() {
        EXPECT_EQ(shownTip(), nullptr);
        EXPECT_FALSE(manager()->getShowFunTip());
    }
    RefPtr<MainUI> ui;
    RefPtr<BuildLayerController> hub;
};

} // namespace

TEST_F(FunctionTipTest, TipTextsComeFromTheSectionOfTheirKindByDecimalId) {
    Dictionary* language = texts()->getLanguageDict();
    ASSERT_NE(language, nullptr);
    // The expected text is read from the loaded language table, so a change of wording does not
    // break the test. The section is cast without a check and must exist.
    auto entry = [&](const char* section, const char* id) {
        return static_cast<Dictionary*>(language->objectForKey(section))->valueForKey(id)->getString();
    };
    struct Case {
        int kind, id;
        std::string text;
    };
    // Kind 1 reads tips_dialog_cn and kind 2 common_dialog_cn, so {1, 5} looks up key "5" in the
    // first. An id without an entry, a negative id and the kinds 0 and 3 all give an empty string.
    const Case cases[] = {{1, 5, entry("tips_dialog_cn", "5")},
                          {2, 1, entry("common_dialog_cn", "1")},
                          {1, 99, ""},
                          {2, 99, ""},
                          {3, 1, ""},
                          {0, 1, ""},
                          {1, -1, ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(FunctionTip::tipText(c.kind, c.id), c.text) << c.kind << "/" << c.id;
        // Were both sides empty the comparison above would still hold, so one known entry must
        // have real text.
        if (c.kind == 1 && c.id == 5) {
            EXPECT_FALSE(c.text.empty());
        }
    }
}

TEST_F(FunctionTipTest, TheMainInterfaceAsksTheServerAndShowsTheTipItNames) {
    // The announced id 3 differs from the 4 in the reply on purpose: the text checked below is
    // that of 4, which proves the server's answer decides.
    global()->setTipsId(3);
    game.accept(FunctionTip::kAskType, "{\"TipsId\":4,\"TipsType\":1}");
    ui->callfunctionTips();
    FunctionTip* tip = shownTip();
    ASSERT_NE(tip, nullptr);
    EXPECT_TRUE(manager()->getShowFunTip());
    EXPECT_FALSE(ui->getCanShowFunTip());
    EXPECT_EQ(tasks()->getFistDlalogue(), 1);
    // The tip is up as soon as the call returns, but its dialog appears only once the reply has
    // been handled.
    ASSERT_TRUE(pumpUntil([&] { return dialogOf(tip) != nullptr; }));
    EXPECT_EQ(game.countOf(FunctionTip::kAskType), 1u);
    FunctionTipCallFunc* dialog = dialogOf(tip);
    auto* message = dynamic_cast<LabelTTF*>(dialog->getRoot()->getChildByTag(1));
    ASSERT_NE(message, nullptr);
    EXPECT_EQ(message->getString(), FunctionTip::tipText(1, 4));
    ASSERT_NE(dialog->getButton(), nullptr);
    EXPECT_EQ(dialog->getButton()->getButtonText()->getString(), text("goto"));
    EXPECT_EQ(dialog->getRoot()->getChildByTag(4)->getParent(), dialog->getRoot());
}

TEST_F(FunctionTipTest, WithoutAnAnnouncedTipNothingIsAsked) {
    global()->setTipsId(0);
    ui->callfunctionTips();
    EXPECT_EQ(shownTip(), nullptr);
    EXPECT_TRUE(ui->getCanShowFunTip());
    // Counting after things settle gives a request sent by mistake the time to reach the server.
    settle();
    EXPECT_EQ(game.countOf(FunctionTip::kAskType), 0u);
}

TEST_F(FunctionTipTest, ARefusedOrEmptyAnswerLeavesNoEmptyTipBehind) {
    struct Case {
        bool refused;
        const char* body;
        size_t toasts;
    };
    // A refusal shows its "m" text as one toast; an accepted reply with TipsId 0 counts as empty
    // and closes the tip without a word.
    const Case cases[] = {{true, "{\"m\":\"no tip today\"}", 1}, {false, "{\"TipsId\":0,\"TipsType\":1}", 0}};
    global()->setTipsId(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.body);
        if (c.refused)
            game.refuse(FunctionTip::kAskType, c.body);
        else
            game.accept(FunctionTip::kAskType, c.body);
        // Toasts of the earlier case may still be running, so only the difference is compared.
        const size_t before = runningToasts().size();
        ui->callfunctionTips();
        // The tip has to be seen first, or the wait for its disappearance would succeed at once
        // without testing anything.
        ASSERT_NE(shownTip(), nullptr);
        ASSERT_TRUE(pumpUntil([&] { return shownTip() == nullptr; }));
        expectGone();
        EXPECT_EQ(runningToasts().size() - before, c.toasts);
        if (c.toasts) {
            EXPECT_EQ(runningToasts().back()->getText(), "no tip today");
            // The refusal stays up longer than the usual toast.
            EXPECT_EQ(runningToasts().back()->getFadeTime(), 2.0f);
        }
    }
}

namespace {
// One row of the button test: the kind and id given to the tip, and what pressing its button must
// lead to.
struct ActionCase {
    int kind, id;
    int viewId;   // the panel opened (the task panel 162, the activities hub 330), 0: none
    int roleMenu; // lord's bottom menu shown again
};
} // namespace

TEST_F(FunctionTipTest, TheButtonLeadsToTheFeatureOfTheTipId) {
    const ActionCase cases[] = {
        {1, 6, 330, 0}, {1, 4, 562, 0}, {1, 7, 170, 0}, {1, 8, 170, 0}, {1, 9, 346, 0},
        {1, 10, 0, 0},  {2, 4, 0, 1},   {2, 1, 0, 1},   {1, 1, 162, 0},
    };
    for (const ActionCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "kind " << c.kind << " id " << c.id);
        // Ids 7 and 8 both open panel 170, so a panel left from the row before would satisfy the
        // wait below without the button doing anything.
        manager()->removeAllView();
        // A non-zero selection is planted so that the rows opening 170 can show it being reset to
        // 0.
        global()->setSelectGenInfo(5);
        const int roleMenu = hub->getRoleMenuShows();
        FunctionTip* tip = cityTip(c.kind, c.id);
        FunctionTipCallFunc* dialog = dialogOf(tip);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->getButton()->getButtonText()->getString(), text(c.kind == 2 ? "IKnow" : "goto"));
        // The press destroys the dialog, after which the raw pointer must not be used; the weak
        // pointer turns null and can still be asked.
        WeakPtr<FunctionTipCallFunc> weakDialog(dialog);
        testsupport::tap(1, testsupport::centreOf(dialog->getButton()));
        stepFrames(1, 0);
        EXPECT_EQ(weakDialog.get(), nullptr) << "the dialog went in its own callback";
        expectGone();
        EXPECT_EQ(hub->getRoleMenuShows() - roleMenu, c.roleMenu);
        // Some panels open on a reply from the loopback peer (the activities hub on the treasure reply).
        EXPECT_TRUE(driveUntil([&] { return manager()->getIsShowView() == c.viewId; }));
        // Repeats the wait's condition so that a failure prints the id actually shown.
        EXPECT_EQ(manager()->getIsShowView(), c.viewId);
        if (c.viewId == 562) {
            EXPECT_NE(dynamic_cast<InteractionPanel*>(manager()->getPanelById(562)), nullptr);
        }
        if (c.viewId == 346) {
            EXPECT_NE(dynamic_cast<Gallery*>(manager()->getPanelById(346)), nullptr);
        }
        if (c.viewId == 170) {
            auto* training = dynamic_cast<TrainingPanel*>(manager()->getPanelById(170));
            ASSERT_NE(training, nullptr);
            // Exactly one refresh: the panel is filled on opening, and not a second time.
            EXPECT_EQ(training->getRefreshes(), 1);
            EXPECT_EQ(global()->getSelectGenInfo(), 0);
        }
    }
}

TEST_F(FunctionTipTest, TheCampaignTipOpensTheWorldMapThroughTheHub) {
    FunctionTip* tip = cityTip(1, 3);
    // The callback is run directly, without a touch, since only where it leads matters here.
    dialogOf(tip)->runCallBack();
    // The hub's map window for map 1, story 1, without a return.
    auto* window = dynamic_cast<xTab*>(manager()->getPanelById(241));
    ASSERT_NE(window, nullptr);
    auto* map = dynamic_cast<WorldMapView*>(window->getViewByIndex(0));
    ASSERT_NE(map, nullptr);
    EXPECT_EQ(map->getMapId(), 1);
    EXPECT_EQ(map->getStoryId(), 1);
    EXPECT_LT(window->getReturnViewId(), 1);
    manager()->close(241);
    expectGone();
}

TEST_F(FunctionTipTest, TheDrillGroundTipOpensItsRankingOnlyOnASuccessfulReply) {
    game.accept(FunctionTip::kRankFightType, "{\"Rank\":12}");
    FunctionTip* tip = cityTip(1, 5);
    dialogOf(tip)->runCallBack();
    EXPECT_NE(shownTip(), nullptr) << "the tip waits for its reply";
    ASSERT_TRUE(pumpUntil([&] { return manager()->getPanelById(ViewIds::kPlayPorce) != nullptr; }));
    auto* tab = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kPlayPorce));
    ASSERT_NE(tab, nullptr);
    // The drill ground's one framing: its three pages full screen, on the arena.
    EXPECT_EQ(manager()->getStyleById(ViewIds::kPlayPorce), 7);
    EXPECT_EQ(tab->getCurrentIndex(), 0);
    EXPECT_NE(tab->getViewByIndex(0), nullptr);
    EXPECT_NE(tab->getViewByIndex(1), nullptr);
    EXPECT_NE(tab->getViewByIndex(2), nullptr);
    // The ranking page needs the reply's data, so the model must have been filled by the time the
    // panel is up.
    ASSERT_NE(Singleton<RankFightModel>::instance()->getInfo(), nullptr);
    EXPECT_EQ(game.countOf(FunctionTip::kRankFightType), 1u);
    expectGone();

    // The ranking opened by the first half has to go, or the check that a refusal opens nothing
    // would find it.
    manager()->removeAllView();
    game.refuse(FunctionTip::kRankFightType, "{\"m\":\"closed\"}");
    const size_t toasts = runningToasts().size();
    tip = cityTip(1, 5);
    dialogOf(tip)->runCallBack();
    ASSERT_TRUE(pumpUntil([&] { return shownTip() == nullptr; }));
    EXPECT_EQ(manager()->getPanelById(ViewIds::kPlayPorce), nullptr);
    EXPECT_EQ(runningToasts().size(), toasts + 1);
    expectGone();
}

TEST_F(FunctionTipTest, AnUnansweredAskOrRankingLeavesNoEmptyTipBehindAtTheTimeOut) {
    const int types[] = {FunctionTip::kAskType, FunctionTip::kRankFightType};
    for (const int type : types) {
        SCOPED_TRACE(type);
        // The server still counts a silenced request but never answers it, which leaves the
        // time-out as the only way for the tip to end.
        game.setSilent(type);
        // The count before the step is kept so that the wait below looks for one request more,
        // whatever came earlier.
        const std::size_t asked = game.countOf(type);
        if (type == FunctionTip::kAskType) {
            global()->setTipsId(3);
            ui->callfunctionTips();
        } else {
            dialogOf(cityTip(1, 5))->runCallBack();
        }
        // Time is moved on only after the request has arrived, so the closing is due to the
        // missing answer and not to a request that never left.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(type) == asked + 1; }));
        EXPECT_NE(shownTip(), nullptr) << "the tip waits for its reply";
        // One second beyond the limit, so the time-out has surely passed.
        stepSeconds(BaseView::requestTimeout() + 1);
        expectGone();
        manager()->removeAllView();
    }
}

TEST_F(FunctionTipTest, ATouchOutsideTheBoxClosesWithoutTheActionAndOneInsideDoesNothing) {
    global()->setTipsId(3);
    game.accept(FunctionTip::kAskType, "{\"TipsId\":4,\"TipsType\":1}");
    ui->callfunctionTips();
    FunctionTip* tip = shownTip();
    ASSERT_TRUE(pumpUntil([&] { return dialogOf(tip) != nullptr; }));
    stepFrames(1, 0);
    FunctionTipCallFunc* dialog = dialogOf(tip);
    // Node coordinates start at the lower left, so the point tapped next lies five units from the
    // left edge and five below the top: (5, 195) for a box 200 high.
    Node* box = dialog->getRoot()->getChildByTag(3);
    ASSERT_NE(box, nullptr);
    // Inside the box, away from the button.
    testsupport::tap(1, box->convertToWorldSpace(Point(5, box->getContentSize().height - 5)));
    EXPECT_TRUE(dialog->isInside());
    EXPECT_EQ(dialogOf(shownTip()), dialog);
    EXPECT_FALSE(ui->getCanShowFunTip());

    // The level drops from the 30 of SetUp and the first-dialogue value, which showing the tip set
    // to 1, goes back to 0 before the closing touch. In this state closing must also point at the
    // task icon once.
    player()->setLevel(10);
    const int roleMenu = hub->getRoleMenuShows();
    const int pointings = guide()->getTaskIconPointings();
    tasks()->setFistDlalogue(0);
    // A point in the screen's corner, clear of the box.
    testsupport::tap(1, Point(2, 2));
    stepFrames(1, 0);
    expectGone();
    EXPECT_TRUE(ui->getCanShowFunTip());
    EXPECT_EQ(hub->getRoleMenuShows(), roleMenu + 1);
    EXPECT_EQ(guide()->getTaskIconPointings(), pointings + 1);
    EXPECT_EQ(manager()->getIsShowView(), 0) << "no action ran";
}

TEST_F(FunctionTipTest, TheButtonIsServedBeforeTheDialog) {
    // The priority is read when the dialog is built, before the tip joins the popup layer.
    const int menu = PanelTouch::priority();
    FunctionTip* tip = cityTip(1, 4);
    FunctionTipCallFunc* dialog = dialogOf(tip);
    EXPECT_EQ(dialog->getButton()->getButtonPriority(), menu + FunctionTipCallFunc::kButtonPriorityOffset);
    // A lower value is served first. Both sides share the same base, so this holds only while the
    // button's offset stays below the layer's; equal offsets would fail too.
    EXPECT_LT(dialog->getButton()->getButtonPriority(), menu + FunctionTipCallFunc::kLayerPriorityOffset);
}

TEST_F(FunctionTipTest, APendingWeChatShareIsReportedUntilTheServerTakesIt) {
    // The leading :: is needed because the new variable already hides the function of the same
    // name inside its own initializer.
    PlayerInfo* player = ::player();
    cityTip(2, 1);
    settle();
    EXPECT_EQ(game.countOf(FunctionTipCallFunc::kShareType), 0u) << "no share waits";
    manager()->removeAllView();
    // No button was pressed, so the tip is still up; it is removed to leave the next one alone
    // under the shared tag.
    popup->removeAllChildrenWithCleanup(true);

    player->setWXShaerState(true);
    game.refuse(FunctionTipCallFunc::kShareType, "{\"m\":\"later\"}");
    cityTip(2, 1);
    ASSERT_TRUE(pumpUntil([&] { return game.countOf(FunctionTipCallFunc::kShareType) == 1; }));
    settle();
    // A refusal keeps the share pending, which is why the next tip reports it again and the final
    // count is 2.
    EXPECT_TRUE(player->getWXShaerState());
    popup->removeAllChildrenWithCleanup(true);

    game.accept(FunctionTipCallFunc::kShareType, "{}");
    const size_t toasts = runningToasts().size();
    cityTip(2, 1);
    // The wait is on the state and not on the count, because the request is counted before its
    // reply has been handled here.
    ASSERT_TRUE(pumpUntil([&] { return !player->getWXShaerState(); }));
    EXPECT_EQ(game.countOf(FunctionTipCallFunc::kShareType), 2u);
    ASSERT_EQ(runningToasts().size(), toasts + 1);
    EXPECT_EQ(runningToasts().back()->getText(), text("shareSuccess"));
    EXPECT_EQ(runningToasts().back()->getFadeTime(), 10.0f);
}

TEST_F(FunctionTipTest, AnAcceptedRosterReplyReplacesTheRosterAndOpensTheTrainingHallsWindow) {
    auto* hall = new BuildingModel();
    hall->autorelease();
    // The id 64 is what both training pages must report below, which shows that the hall is found
    // in the building list by its type.
    hall->setBuildId(64);
    hall->setBuildType(static_cast<BuildType>(FunctionTip::kTrainingHallType));
    Singleton<BuildListModel>::instance()->insertBuildInfo(hall);
    GeneralListModel* roster = Singleton<GeneralListModel>::instance();
    FunctionTip* tip = FunctionTip::create(nullptr);
    ASSERT_NE(tip, nullptr);
    // The tip never joins a parent, so this reference keeps it alive while its reply handler is
    // called directly.
    RefPtr<FunctionTip> held(tip);

    // The body holds a valid general although the flag is 2, so an unchanged roster shows that the
    // flag alone decides.
    tip->toGetOwnUserGeneralMess(
        CJsonReader::CJsonToObject(R"({"flag":2,"body":{"Generals":[{"GeneralId":5,"GeneralType":103}]}})"));
    EXPECT_EQ(roster->getGeneralSum(), 0);
    EXPECT_EQ(manager()->getPanelById(ViewIds::kGeneralTrain), nullptr);

    tip->toGetOwnUserGeneralMess(CJsonReader::CJsonToObject(
        R"({"flag":1,"body":{"Generals":[{"GeneralId":5,"GeneralType":103},
                                                                   {"GeneralId":6,"GeneralType":104}]}})"));
    EXPECT_EQ(roster->getGeneralSum(), 2);
    EXPECT_NE(roster->getGeneralInfo(6), nullptr);
    auto* window = dynamic_cast<xTab*>(manager()->getPanelById(ViewIds::kGeneralTrain));
    ASSERT_NE(window, nullptr);
    // The mode is not the page index: page 0 trains in mode 1 and page 1 in mode 3, each under its
    // own tab title.
    const struct {
        int page;
        int mode;
        const char* title;
    } pages[] = {{0, 1, "普通训练"}, {1, 3, "突飞训练"}};
    for (const auto& p : pages) {
        SCOPED_TRACE(p.page);
        auto* train = dynamic_cast<GeneralTrain*>(window->getViewByIndex(p.page));
        ASSERT_NE(train, nullptr);
        EXPECT_EQ(train->getMode(), p.mode);
        EXPECT_EQ(train->getBuildingId(), 64);
        ASSERT_NE(window->getTabBtnByIndex(p.page), nullptr);
        EXPECT_EQ(std::string(window->getTabBtnByIndex(p.page)->getLabel()->getString()), p.title);
    }
    manager()->removeAllView();
}
