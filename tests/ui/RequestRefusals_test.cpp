// What a refused request shows, and whether the loading spinner stands while it is out, request by
// request over the loopback game peer: the panel opened with its answers flowing, the request refused
// and its reply held, the spinner looked at, the reply let go, the toasts looked at.
#include "GameHooks.h"
#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityPacks.h"
#include "activities/CombatPackage.h"
#include "activities/CombatPackageCell.h"
#include "arena/ArenaRank.h"
#include "arena/ArenaShop.h"
#include "arena/ArenaViewIds.h"
#include "arena/ContactReception.h"
#include "arena/DefeatedGeneral.h"
#include "arena/MyVassal.h"
#include "arena/PeriodReward.h"
#include "arena/PlayPorceView.h"
#include "arena/RankRewardView.h"
#include "arena/Revenge.h"
#include "arena/WeekReward.h"
#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/UpGrading.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/model/LegionModel.h"
#include "core/model/RankFightModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/VisitsController.h"
#include "generals/GeneralTrain.h"
#include "generals/model/GeneralListModel.h"
#include "guide/DailyTask.h"
#include "guide/GuideViewIds.h"
#include "inventory/ChangeEquip.h"
#include "inventory/EquipDecoption.h"
#include "inventory/EquipForge.h"
#include "inventory/EquipForgeDexterous.h"
#include "inventory/EquipNetTest.h"
#include "inventory/model/EquipPosModel.h"
#include "legion/LegionApplyPanel.h"
#include "legion/LegionController.h"
#include "legion/LegionInfoPanel.h"
#include "legion/LegionManagementPanel.h"
#include "legion/LegionMemberPanel.h"
#include "legion/LegionViewIds.h"
#include "legionhall/LegionBoss1.h"
#include "legionhall/LegionContributionGold.h"
#include "legionhall/LegionHallViewIds.h"
#include "legionhall/LegionOverall.h"
#include "net/base/CJsonReader.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RecruitgView.h"
#include "rewards/Fortune.h"
#include "rewards/GoodLuck.h"
#include "rewards/LoginReward.h"
#include "rewards/RewardsViewIds.h"
#include "smithy/DexterousEquip.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

namespace {
// The refusal every request of the table gets, and the text it shows.
constexpr const char* kRefusal = R"({"-1":"Not now"})";
// The value under "-1" in the refusal above; the two have to be changed together.
constexpr const char* kRefusalText = "Not now";
// A fade of 0: the refusal shows nothing.
constexpr float kNothing = 0;
// The refusal is not what the row looks at (only its spinner).
constexpr float kUnread = -1;

// A file that cannot be opened gives an empty string and no error, so a wrong name shows up later,
// where the text is parsed.
std::string fileText(const std::string& name) {
    std::ifstream in(std::string(VELMO_TEST_DATA) + "/" + name);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

LegionController* legion() {
    return Singleton<LegionController>::instance();
}

// Whole seconds by the server's clock, not the machine's. Rows that set finishing times count from
// it, and one row moves it forward.
int now() {
    return static_cast<int>(Singleton<TimerManager>::instance()->getServerTime());
}

// Adds to the equipment peer's fixture the recorded replies of the other features, a player with
// means and a legion, and helpers that open a panel by whichever road it needs: laid by hand, by
// view id, or as a page of a tab window.
class RequestRefusalsTest : public EquipNetTest {
protected:
    void SetUp() override {
        EquipNetTest::SetUp();
        installGameHooks();
        ASSERT_TRUE(game.loadFeatureReplies(std::string(VELMO_TEST_DATA)));
        // The leading colons are needed: the variable's own name already hides the function within
        // its initializer.
        PlayerInfo* player = ::player();
        player->setJCoin(50000);
        player->setGold(100000);
        player->setCopper(5000);
        player->setShugunLevel(3);
        legion()->initialization();
        // Set after initialization(), so that nothing done there can overwrite it.
        legion()->setLegionID(7);
    }
    // The panels go first, while the scene, the peer and the singletons they lean on are still
    // standing.
    void TearDown() override {
        clear();
        EquipNetTest::TearDown();
    }
    // Every panel of a row gone.
    void clear() {
        // Panels laid by hand are unknown to the panel manager, so removeAllView() cannot reach
        // them. They are detached while kept still holds them, and released afterwards.
        for (const engine::RefPtr<engine::Node>& panel : kept)
            panel->removeFromParentAndCleanup(true);
        kept.clear();
        panels()->removeAllView();
    }
    static bool spinning() { return Singleton<LoadingView>::instance()->isLoading(); }
    // A panel laid on the popup layer by hand, kept until the row ends.
    template <class P> P* lay(P* panel) {
        // A create() that failed passes through as null, so a row that returns the result directly
        // is stopped by the loop's null check.
        if (!panel) return nullptr;
        kept.emplace_back(panel);
        popup->addChild(panel);
        return panel;
    }
    // A panel opened by view id; its answers in unless asked to wait for none.
    template <class P> P* byId(int viewId, PanelArgs args = {}, bool answered = true) {
        // The result is null when no panel opened or when it is of another type. The wait is not
        // checked here; the loop asserts later that no request is pending. Rows whose opening is
        // itself the refused request pass answered = false, because their reply is held back and
        // waiting for it would be in vain.
        panels()->open(viewId, args);
        auto* panel = dynamic_cast<P*>(panels()->getPanelById(viewId));
        if (panel && answered) pumpUntil([&] { return !panel->isRequestPending(); });
        return panel;
    }
    // A page of a tab window opened by view id.
    template <class P> P* pageOf(int viewId, int index) {
        panels()->open(viewId, PanelArgs{});
        auto* tab = dynamic_cast<xTab*>(panels()->getPanelById(viewId));
        if (!tab) return nullptr;
        // The switch comes before the page is fetched, and settle() afterwards lets the traffic
        // the switch started run out, so the row begins with a quiet page.
        tab->switchTo(index);
        auto* page = dynamic_cast<P*>(tab->getViewByIndex(index));
        settle();
        return page;
    }
    // A page of the arena's reward window.
    template <class P> P* rewardTab() {
        // Goes through the window's layers by type, not by index, and returns the first that is a
        // P, or null if there is none.
        panels()->open(ViewIds::kWeekReward, {.first = 2});
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kWeekReward));
        if (!window) return nullptr;
        for (engine::Object* page : *window->getLayerlist())
            if (auto* shown = dynamic_cast<P*>(page)) return shown;
        return nullptr;
    }
    // A page of the drill ground's window, on a rank-fight model with nobody to fight.
    template <class P> P* drillGround(int page) {
        // The model is filled before the window opens, so the page finds its numbers there: three
        // tries left, and no opponents or log entries. The two string pieces join into one JSON
        // text.
        engine::RefPtr<engine::Object> info(CJsonReader::CJsonToObject(
            R"({"flag":1,"body":{"RankFightInfo":{"RestTimes":"3","RankId":"57","SpeendCostValue":"20",)"
            R"("Opponent":{},"LogRecord":{}}}})"));
        Singleton<RankFightModel>::instance()->getModelInfo(info.get());
        panels()->open(ViewIds::kPlayPorce, PanelArgs{.first = page});
        auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kPlayPorce));
        return window ? dynamic_cast<P*>(window->getViewByIndex(page)) : nullptr;
    }
    GeneralTrain* training() {
        // The general list comes from a recorded reply and has to be in place before the panel is
        // built for general 77.
        auto* reply = CJsonReader::CJsonToObject(fileText("generals/15013.json").c_str());
        Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
            dynamic_cast<engine::Array*>(static_cast<engine::Dictionary*>(reply)->objectForKey("Generals")));
        // The temporary RefPtr lives until the end of the whole expression. By then lay() has
        // taken its own reference, so the panel survives the temporary. Splitting this into two
        // statements would need a named RefPtr.
        return lay(engine::RefPtr<GeneralTrain>::adopt(new GeneralTrain(77, 1)).get());
    }
    // Puts a building in the middle of its upgrade into the list, with an hour still to run so
    // that it cannot finish by itself during a row. It must be there before the upgrade window
    // opens on its id.
    static BuildingModel* upgrading(int id) {
        auto* record = new BuildingModel();
        // Gives up the reference from new; the pointer returned is borrowed and is not the
        // caller's to release.
        record->autorelease();
        record->setBuildId(id);
        record->setBuildType(static_cast<BuildType>(2));
        record->setBuildLevel(4);
        record->setUpGradeFlag(true);
        record->setUpTime(static_cast<uint32_t>(now() + 3600));
        Singleton<BuildListModel>::instance()->insertBuildInfo(record);
        return record;
    }
    // Strong references, so a panel stays valid for the row even if its own code takes it off the
    // layer.
    std::vector<engine::RefPtr<engine::Node>> kept;
};
} // namespace

// Each row goes through the same steps: open, let things settle, script the refusal, hold the
// replies, send, look at the spinner, let the reply go, look at the toasts. A new request is
// covered by adding a row; the loop below needs no change.
TEST_F(RequestRefusalsTest, ARefusalShowsTheServersMessageForItsFadeOrNothingAndTheSpinnerStandsWhereAsked) {
    struct Case {
        const char* name;
        // The number the peer counts, refuses and later clears by. It must be the type the row's
        // action sends, or the wait for the request fails.
        long long type;
        // Opens the panel with every answer flowing; with no send, the opening sends the request.
        std::function<engine::Object*()> open;
        std::function<void(engine::Object*)> send;
        float fade; // the refusal's toast fade, kNothing or kUnread
        bool spinner;
    };
    // Returns an opener bound to one building. The id is captured by value because the parameter
    // is gone by the time the opener runs. Rows use different ids, since clear() removes panels
    // but not the buildings inserted into the list.
    auto upgradeOf = [this](int id) {
        return [this, id]() -> engine::Object* {
            upgrading(id);
            return byId<UpGrading>(ViewIds::kUpGrading, PanelArgs{.operation = 2, .first = id, .second = 1});
        };
    };
    // The refresh sends the foe list request while opening, with its answer flowing. The row that
    // refuses that same request therefore sends it a second time.
    auto revenge = [this]() -> engine::Object* {
        Revenge* page = lay(engine::create<Revenge>());
        page->refresh();
        return page;
    };
    auto hub = [this]() -> engine::Object* {
        // A new record for each opening, so that what one hub row does to the legion is not
        // carried into the next.
        legion()->setModel(engine::RefPtr<LegionModel>::adopt(new LegionModel()).get());
        return byId<LegionOverall>(ViewIds::kLegionOverall);
    };
    // The rows run in order on one fixture, and player, legion and clock changes stay for those
    // after. For "a keep", kNothing and false mean that the refused request adds no toast and that
    // no spinner stands while it is out.
    const Case cases[] = {
        {"a training", GeneralTrain::kTrainType, [&] { return training(); },
         [](engine::Object* p) { static_cast<GeneralTrain*>(p)->toTrainClick(); }, 2.0f, true},
        {"a keep", GeneralTrain::kKeepType,
         [&]() -> engine::Object* {
             // There is something to keep only after a training has been answered, so a whole
             // accepted training is played first. The row waits for its arrows as well as for the
             // request to end.
             GeneralTrain* panel = training();
             panel->toTrainClick();
             pumpUntil([&] { return panel->arrowsShown() && !panel->isRequestPending(); });
             return panel;
         },
         [](engine::Object* p) { static_cast<GeneralTrain*>(p)->toSaveClick(); }, kNothing, false},
        {"a take-off", ChangeEquip::kTakeOffType,
         [&]() -> engine::Object* {
             // The peer's general and the bag have to agree: general 11 wears item 103 in slot 2,
             // and the piece 103 names 11 as its wearer. The click on slot 2 then asks for that
             // piece to be taken off.
             EquipPeerState::General lord;
             lord.id = 11;
             lord.type = 101;
             lord.level = 20;
             lord.slots[2] = 103;
             game.equip().setGenerals({lord});
             own({piece(103, 1003, 11)});
             ChangeEquip* panel = lay(ChangeEquip::create(0));
             panel->refresh();
             pumpUntil([&] { return panel->getGenerals()->count() == 1 && !panel->isRequestPending(); });
             panel->selectGeneral(0);
             return panel;
         },
         [](engine::Object* p) {
             auto* panel = static_cast<ChangeEquip*>(p);
             panel->toChangeEquip(panel->getSlot(2));
         },
         2.0f, false},
        // A refused put-on keeps the short fade the take-off no longer has.
        {"a put-on", ChangeEquip::kPutOnType,
         [&]() -> engine::Object* {
             // The same general with nothing in the slots, and a piece 105 that names no wearer,
             // so that choosing it means putting it on.
             EquipPeerState::General lord;
             lord.id = 11;
             lord.type = 101;
             lord.level = 20;
             game.equip().setGenerals({lord});
             own({piece(105, 1002)});
             ChangeEquip* panel = lay(ChangeEquip::create(0));
             panel->refresh();
             pumpUntil([&] { return panel->getGenerals()->count() == 1 && !panel->isRequestPending(); });
             panel->selectGeneral(0);
             return panel;
         },
         [](engine::Object* p) {
             static_cast<ChangeEquip*>(p)->toClickEquip(bag()->getModelByGoodsId(105, 1));
         },
         0.2f, false},
        {"the free refresh", RecruitgView::kFreeRefreshType,
         [&]() -> engine::Object* {
             auto* info = dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObject(
                 R"({"BuildingId":"31","BuildingType":"13","BuildingLevel":"1"})"));
             auto* hall = new ZhaoXinGuangModel(info);
             hall->autorelease();
             // Two seconds ahead, so that opening the view does not find the free refresh already
             // due and send the request too early.
             hall->setCompleteTime(now() + 2);
             Singleton<BuildListModel>::instance()->insertBuildInfo(hall);
             auto* view = new RecruitgView(31);
             view->autorelease();
             panels()->PopUpView(view, ViewIds::kGeneralsRecruited, {.title = ""});
             return view;
         },
         [](engine::Object* p) {
             // With the hall due at T + 2, the clock jumps to about T + 5, and the next tick finds
             // the time passed and sends the refresh. The clock is not put back afterwards.
             Singleton<TimerManager>::instance()->setServerTime(now() + 5);
             static_cast<RecruitgView*>(p)->updateTime(1);
         },
         2.0f, false},
        {"the foe list", Revenge::kListType, revenge,
         [](engine::Object* p) { static_cast<Revenge*>(p)->refresh(); }, 2.0f, false},
        {"the foes' cool-down speed-up", Revenge::kCoolType, revenge,
         [](engine::Object* p) { static_cast<Revenge*>(p)->clickCallOkButton(); }, 2.0f, false},
        {"a foe's removal", Revenge::kRemoveType, revenge,
         [](engine::Object* p) {
             auto* foes = static_cast<Revenge*>(p);
             // The order matters: removePoe() chooses the foe, the tip is then closed by hand, and
             // the OK handler is called directly in place of a press on the tip's button.
             foes->removePoe(); // the tip names the foe its OK removes
             Tip::closTip();
             foes->OkremoveBack();
         },
         2.0f, false},
        {"a vassal's tribute", MyVassal::kTributeType,
         [&]() -> engine::Object* {
             MyVassal* page = lay(engine::RefPtr<MyVassal>::adopt(new MyVassal(0)).get());
             page->refresh();
             return page;
         },
         [](engine::Object* p) { static_cast<MyVassal*>(p)->toPaytribute(engine::Integer::create(0)); }, 2.0f,
         true},
        {"a vassal made", DefeatedGeneral::kMakeVassalType,
         [&]() -> engine::Object* {
             DefeatedGeneral* page =
                 lay(engine::RefPtr<DefeatedGeneral>::adopt(new DefeatedGeneral(44)).get());
             page->refresh();
             return page;
         },
         // The second row's protection is over.
         [](engine::Object* p) {
             static_cast<DefeatedGeneral*>(p)->tosetMyvassal(engine::Integer::create(1));
         },
         2.0f, true},
        {"the activity packs", ActivityPacks::kDataType,
         [&] { return byId<ActivityPacks>(ViewIds::kActivityPacks); },
         [](engine::Object* p) { static_cast<ActivityPacks*>(p)->callServer(); }, 2.0f, false},
        {"an applicant let in", LegionApplyPanel::kAgreeType,
         [&] { return pageOf<LegionApplyPanel>(ViewIds::kLegionMembers, 1); },
         [](engine::Object* p) {
             static_cast<LegionApplyPanel*>(p)->agreeJoin(engine::Integer::create(303));
         },
         kNothing, false},
        {"the legion's settings saved", LegionManagementPanel::kSaveType,
         [&]() -> engine::Object* {
             LegionModel* record = legion()->getMyLegionModel();
             record->setLegionFlag(2);
             record->setAllowState(1);
             return pageOf<LegionManagementPanel>(ViewIds::kLegionManagement, 0);
         },
         [](engine::Object* p) { static_cast<LegionManagementPanel*>(p)->clickSaveHandler(); }, kNothing,
         false},
        {"the hub's legion information", LegionOverall::kInfoType, hub,
         [](engine::Object* p) { static_cast<LegionOverall*>(p)->refreshData(); }, kNothing, true},
        {"the hub's leave", LegionOverall::kLeaveType, hub,
         [](engine::Object* p) { static_cast<LegionOverall*>(p)->sureExitLegion(); }, kNothing, true},
        {"a gold donation", LegionContributionGold::kDonateType,
         [&]() -> engine::Object* {
             // The balance is set before the panel is built, and 1000 covers the 100 offered.
             legion()->setCurContributionGold(1000);
             LegionContributionGold* donation = lay(LegionContributionGold::create(1));
             donation->setContribution(legion()->getMyLegionModel());
             donation->setAmount(100);
             return donation;
         },
         [](engine::Object* p) { static_cast<LegionContributionGold*>(p)->contributionHandel(); }, kNothing,
         true},
        {"the boss choice's legion information", LegionBoss1::kInfoType,
         [&] { return byId<LegionBoss1>(ViewIds::kLegionBoss1, {}, false); }, nullptr, kNothing, true},
        {"the arena ranking", ArenaRank::kRankType, [&] { return byId<ArenaRank>(ViewIds::kArenaRank); },
         [](engine::Object* p) { static_cast<ArenaRank*>(p)->refresh(); }, kNothing, true},
        {"an upgrade finished with gold", UpGrading::kQuickenType, upgradeOf(5),
         [](engine::Object* p) { static_cast<UpGrading*>(p)->toCompletedUpgrade(); }, 2.0f, true},
        {"an upgrade cancelled", UpGrading::kCancelType, upgradeOf(7),
         [](engine::Object* p) { static_cast<UpGrading*>(p)->sureMessBox(); }, 2.0f, false},
        {"an upgrade sped up with an item", UpGrading::kItemType, upgradeOf(6),
         [](engine::Object* p) { static_cast<UpGrading*>(p)->toUseCar(); }, 2.0f, false},
        {"a decomposition", EquipDecoption::kDecomposeType,
         [&]() -> engine::Object* {
             // The bag is filled before the page is made and refreshed; with a single piece in it,
             // candidate 0 can be no other.
             own({piece(31, 1010)});
             EquipDecoption* page = lay(EquipDecoption::create());
             page->onPanelFresh();
             page->selectCandidate(0);
             return page;
         },
         [](engine::Object* p) { static_cast<EquipDecoption*>(p)->DecoptSelect(); }, kNothing, true},
        {"a forging", EquipForge::kForgeType,
         [&]() -> engine::Object* {
             own({piece(31, 1010), piece(32, 1010)}, {{1716, 3}, {1719, 1}});
             EquipForge* page = lay(EquipForge::create());
             page->onPanelFresh();
             // Waits for both conditions: the page must have what it needs to forge, and no
             // earlier request may still be out to be confused with the one the row sends.
             pumpUntil([&] { return page->canForge() && !page->isRequestPending(); });
             return page;
         },
         [](engine::Object* p) { static_cast<EquipForge*>(p)->EquipForgeResult(); }, kNothing, true},
        {"the forge window's re-roll", EquipForgeDexterous::kRerollType,
         [&]() -> engine::Object* {
             own({piece(41, 1007, 0, {3, 5, 7})}, {{1719, 2}});
             EquipForgeDexterous* page = lay(EquipForgeDexterous::create());
             // The refresh waits until the page knows of the items it holds, which arrive through
             // a reply and not at creation.
             pumpUntil([&] { return page->getHeldItems() > 0; });
             page->onPanelFresh();
             return page;
         },
         [](engine::Object* p) { static_cast<EquipForgeDexterous*>(p)->EquipForgeResult(); }, kNothing, true},
        {"the smithy's re-roll", DexterousEquip::kRerollType,
         [&]() -> engine::Object* {
             // Three places have to tell the same story: general 11 carries weapon 41, piece 41
             // names 11 as its wearer, and the count of item 1719 is 3 both in the bag and in the
             // building list. All of it is set before the page is created.
             Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
                 dynamic_cast<engine::Array*>(CJsonReader::CJsonToObjectHaveInt(
                     R"([{"GeneralId":"11","GeneralType":"101","WeaponId":"41"}])")));
             own({piece(41, 1009, 11, {3, 5, 7})}, {{1719, 3}});
             engine::Dictionary* counts = engine::Dictionary::create();
             counts->setObject(engine::Integer::create(3), "1719");
             Singleton<BuildListModel>::instance()->setEquipPropDic(counts);
             global()->setSelectGenInfo(0);
             return lay(DexterousEquip::create());
         },
         [](engine::Object* p) { static_cast<DexterousEquip*>(p)->sendMsgDexterous(); }, 0.2f, true},
        // The spinner only where it is asked for.
        {"the member list's first page", LegionMemberPanel::kListType,
         [&] { return pageOf<LegionMemberPanel>(ViewIds::kLegionMembers, 0); },
         [](engine::Object* p) { static_cast<LegionMemberPanel*>(p)->refresh(); }, kUnread, false},
        {"the member list sorted", LegionMemberPanel::kListType,
         [&] { return pageOf<LegionMemberPanel>(ViewIds::kLegionMembers, 0); },
         [](engine::Object* p) { static_cast<LegionMemberPanel*>(p)->sortVip(true); }, kUnread, true},
        {"the information panel's legion information", LegionInfoPanel::kInfoType,
         [&] { return byId<LegionInfoPanel>(ViewIds::kLegionInfo); },
         [](engine::Object* p) { static_cast<LegionInfoPanel*>(p)->refresh(); }, kNothing, false},
        {"the information panel's leave", LegionInfoPanel::kQuitType,
         [&] { return byId<LegionInfoPanel>(ViewIds::kLegionInfo); },
         [](engine::Object* p) { static_cast<LegionInfoPanel*>(p)->sureExitLegion(); }, kNothing, false},
        {"the arena shop's goods", ArenaShop::kListType,
         [&] { return byId<ArenaShop>(ViewIds::kArenaShop, {.first = 0}, false); }, nullptr, 0.2f, false},
        {"the weekly rank rewards", PeriodReward::kRewardsType, [&] { return rewardTab<WeekReward>(); },
         [](engine::Object* p) { static_cast<WeekReward*>(p)->refresh(nullptr); }, kUnread, false},
        {"the grade rewards", PeriodReward::kRewardsType, [&] { return rewardTab<PeriodReward>(); },
         [](engine::Object* p) { static_cast<PeriodReward*>(p)->refresh(nullptr); }, kUnread, false},
        {"a legion boss summoned", LegionBoss::kCallRequest,
         [&] { return byId<LegionBoss>(ViewIds::kLegionBoss, {.first = 3}); },
         [](engine::Object* p) { static_cast<LegionBoss*>(p)->clickCallOk(); }, kUnread, false},
        {"a combat pack bought", CombatPackage::kBuyType,
         [&]() -> engine::Object* {
             // Set before opening, and the level stays at 10 for the rows that follow.
             player()->setLevel(10);
             return byId<CombatPackage>(ViewIds::kRewardByMonth, {.panel = "CombatPackage"});
         },
         [](engine::Object* p) {
             // The row's button sits in the table cell's child with tag 0. If the cell or the
             // child is missing, nothing is sent, and the loop reports it when the request does
             // not arrive.
             engine::TableViewCell* cell = static_cast<CombatPackage*>(p)->getTable()->cellAtIndex(0);
             if (auto* row = cell ? dynamic_cast<CombatPackageCell*>(cell->getChildByTag(0)) : nullptr)
                 row->callFuncReward();
         },
         kUnread, false},
        {"the drill ground's speed-up", PlayPorceView::kSpeedUpRequest,
         [&] { return drillGround<PlayPorceView>(PlayPorceView::kArenaPage); },
         [](engine::Object* p) { static_cast<PlayPorceView*>(p)->sureSpeedUp(); }, 0.2f, false},
        {"the rank reward claimed", RankRewardView::kClaimRequest,
         [&] { return drillGround<RankRewardView>(PlayPorceView::kRewardsPage); },
         [](engine::Object* p) { static_cast<RankRewardView*>(p)->onGetReward(); }, 0.2f, false},
        {"the contact form", ContactReception::kSendType,
         [&]() -> engine::Object* {
             auto* form = byId<ContactReception>(ViewIds::kContactReception);
             if (form) {
                 form->getSubject()->setContentText("login");
                 form->getDescription()->setContentText("it breaks");
             }
             return form;
         },
         [](engine::Object* p) {
             auto* form = static_cast<ContactReception*>(p);
             // The checks are made here because the reply is being held at this moment. A failed
             // ASSERT leaves only this lambda, which has to return void for it to compile; the
             // loop then carries on with the row.
             form->callFuncSend();
             // The form's button stays on while its request is out.
             ASSERT_NE(form->getSendButton(), nullptr);
             EXPECT_TRUE(form->getSendButton()->getEnabled());
         },
         kUnread, false},
        {"a visit", VisitsController::kVisitType,
         []() -> engine::Object* { return Singleton<VisitsController>::instance(); },
         [](engine::Object* p) { static_cast<VisitsController*>(p)->VisitsPlayer(78, false); }, kUnread,
         false},
        {"a daily task's reward", DailyTask::kClaimRequest,
         [&]() -> engine::Object* {
             auto* daily = byId<DailyTask>(ViewIds::kDailyTask);
             // Without task 2 in the list there is nothing to claim, and null makes the row fail
             // at once instead of sending a click with no task behind it.
             return daily && daily->getTasks()->objectForKey(2) ? daily : nullptr;
         },
         [](engine::Object* p) {
             auto* daily = static_cast<DailyTask*>(p);
             daily->TouchBtnCallBack(daily->getTasks()->objectForKey(2));
         },
         kUnread, false},
        {"the good luck record", GoodLuck::kRecordRequest, [&] { return byId<GoodLuck>(ViewIds::kGoodLuck); },
         [](engine::Object* p) { static_cast<GoodLuck*>(p)->callRecord(); }, kUnread, false},
        {"the fortune panel's data", Fortune::kDataRequest,
         [&] { return byId<Fortune>(ViewIds::kFortune, {}, false); }, nullptr, kUnread, false},
        {"the login reward's days", LoginReward::kDataRequest,
         [&] { return byId<LoginReward>(ViewIds::kLoginReward); },
         [](engine::Object* p) { static_cast<LoginReward*>(p)->callServer(); }, kUnread, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Toasts of earlier rows may still be fading, so a row compares with the number that was
        // running when it began.
        const std::size_t toasts = runningToasts().size();
        engine::Object* panel = nullptr;
        // Rows with a send are opened under normal answers and must come to rest, with nothing
        // pending and no spinner, or what is seen later could belong to the opening.
        if (c.send) {
            panel = c.open();
            ASSERT_NE(panel, nullptr);
            settle();
            // The visit row hands over a controller and not a panel; for such an object the cast
            // gives null and there is no pending state to ask about.
            if (auto* view = dynamic_cast<BaseView*>(panel)) {
                ASSERT_FALSE(view->isRequestPending());
            }
            EXPECT_FALSE(spinning());
        }
        // Counted after the opening, which may have sent the same type already: the foe list is
        // requested once when its page opens and again by the row's send.
        const std::size_t before = game.countOf(c.type);
        // Refusal and hold are both in force before the send, so the reply can neither be an
        // acceptance nor come back before the spinner has been looked at.
        game.refuseWith(c.type, 2, kRefusal);
        game.holdReplies(true);
        if (c.send)
            c.send(panel);
        else
            panel = c.open();
        ASSERT_NE(panel, nullptr);
        // Waits for the request to reach the peer. The reply is still held there, so the spinner
        // check below falls in the time between sending and answer.
        ASSERT_TRUE(pumpUntil([&] { return game.countOf(c.type) == before + 1; }));
        EXPECT_EQ(spinning(), c.spinner);
        // The hold is lifted before the kept reply goes out, so that requests the panel sends in
        // response are answered as usual and settle() can come to an end.
        game.holdReplies(false);
        game.releaseHeld();
        settle();
        // Holds for every row, also those that showed the spinner: a refusal has to take it down
        // just as an answer would.
        EXPECT_FALSE(spinning());
        // Comparing floats exactly is sound here, since the rows store these same constants and
        // nothing is computed from them.
        if (c.fade != kUnread) {
            // Only the refusal's toast is new: everything before it was accepted.
            const std::vector<CustomTip*> shown = runningToasts();
            if (c.fade == kNothing) {
                EXPECT_EQ(shown.size(), toasts);
            } else {
                // Asserted, not expected: with no new toast, back() would read an older one or an
                // empty list.
                ASSERT_EQ(shown.size(), toasts + 1);
                EXPECT_EQ(shown.back()->getText(), kRefusalText);
                EXPECT_FLOAT_EQ(shown.back()->getFadeTime(), c.fade);
            }
        }
        // Later rows may need this type accepted again. The foe list refused in one row is asked
        // for by the opening of the next, which would fail if the script stayed.
        game.clearScript(c.type);
        // The panels go before the last settle(), so that whatever their closing sets off is over
        // when the next row counts its toasts and requests.
        clear();
        settle();
    }
}
