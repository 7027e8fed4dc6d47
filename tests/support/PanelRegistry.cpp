#include "support/PanelRegistry.h"

#include "activities/PanelID.h"
#include "buildings/BuildLayerController.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/UPLevel.h"
#include "buildings/UpGrading.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralsViewIds.h"
#include "generals/RecruitgMessage.h"
#include "generals/model/GeneralListModel.h"
#include "guide/DailyTask.h"
#include "guide/GuideViewIds.h"
#include "guide/TaskView.h"
#include "legion/LegionController.h"
#include "legion/LegionInfoPanel.h"
#include "login/SelectServerView.h"
#include "net/base/CJsonReader.h"
#include "rewards/RewardsViewIds.h"
#include "support/FrameTestPanels.h"
#include "tower/MushoudenController.h"
#include "ui/MessagePrompt.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

namespace testsupport {

namespace {

// Enough gold for any prompt, and a building being built with no free worker.
void ableToPay() {
    PlayerInfo* player = ::player();
    player->setGold(1000000);
    player->setCopper(0);
    player->setWorkerTotal(2);
    player->setFreeWorker(0);
    auto* building = new BuildingModel();
    building->autorelease();
    building->setBuildId(7);
    building->setCreatingFlag(true);
    building->setCreateEndTime(
        static_cast<uint32_t>(Singleton<TimerManager>::instance()->getServerTime() + 600));
    Singleton<BuildListModel>::instance()->insertBuildInfo(building);
}

void pressOk(BaseView* panel) {
    if (auto* prompt = dynamic_cast<MessagePrompt*>(panel)) prompt->toClickOk();
}

void fillServerList(BaseView* panel) {
    engine::RefPtr<engine::Object> reply = CJsonReader::CJsonToObject(
        R"({"flag":1,"body":{"ServerList":[{"ServerId":"1","ServerName":"One","ServerState":"1"},)"
        R"({"ServerId":"2","ServerName":"Two","ServerState":"2"},{"ServerId":"3","ServerName":"Three",)"
        R"("ServerState":"1"}],"isBing":"1","UserName":"player","LoginServer":"1"}})");
    if (auto* view = dynamic_cast<SelectServerView*>(panel))
        view->setInfo(dynamic_cast<engine::Dictionary*>(reply.get()));
}

// The mansion's record and a barracks being upgraded, with copper and gold to pay for both.
void upgradeUnderWay() {
    PlayerInfo* player = ::player();
    player->setShugunLevel(2);
    player->setCopper(100000);
    player->setGold(100000);
    for (int type : {1, 2}) {
        auto* record = new BuildingModel();
        record->autorelease();
        record->setBuildId(40 + type);
        record->setBuildType(static_cast<BuildType>(type));
        record->setBuildLevel(2);
        if (type == 2) {
            record->setUpGradeFlag(true);
            record->setUpTime(
                static_cast<uint32_t>(Singleton<TimerManager>::instance()->getServerTime() + 600));
        }
        Singleton<BuildListModel>::instance()->insertBuildInfo(record);
    }
}

std::map<int, PanelScenario> makeScenarios() {
    std::map<int, PanelScenario> s;
    s[ViewIds::kUPLevel] = {.prepare = upgradeUnderWay,
                            .args = {.operation = 2, .first = 41},
                            .act = [](BaseView* p) { static_cast<UPLevel*>(p)->toUPClick(); },
                            .sendsRequest = true};
    s[ViewIds::kUpGrading] = {.prepare = upgradeUnderWay,
                              .args = {.operation = 2, .first = 42},
                              .act = [](BaseView* p) { static_cast<UpGrading*>(p)->toCompletedUpgrade(); },
                              .sendsRequest = true};
    // The standard prompts open in the tip frame; the purchase prompts are pressed OK on with the player
    // able to pay, so that each has its request under way when it closes.
    for (int id : {1, 4, 54, 55})
        s[id] = {.prepare = ableToPay, .frameStyle = 2, .sendsRequest = false};
    s[2] = {.prepare = ableToPay,
            .args = {.first = 3, .second = 500},
            .act = pressOk,
            .frameStyle = 2,
            .sendsRequest = true};
    for (int id : {50, 53})
        s[id] = {.prepare = ableToPay, .act = pressOk, .frameStyle = 2, .sendsRequest = true};
    s[230] = {.act = fillServerList, .sendsRequest = false};
    s[ViewIds::kTask] = {.act = [](BaseView* p) { static_cast<TaskView*>(p)->refresh(); },
                         .sendsRequest = true};
    s[ViewIds::kDailyTask] = {.act = [](BaseView* p) { static_cast<DailyTask*>(p)->refresh(); },
                              .sendsRequest = true};
    s[234] = {.sendsRequest = true};
    // A campaign chapter opens full screen.
    s[251] = {.frameStyle = 4};
    // The sign-in tabs ask nothing themselves (their month card page does); the month cards ask 15161.
    s[331] = {.frameStyle = 4, .sendsRequest = false};
    s[356] = {.frameStyle = 4, .sendsRequest = true};
    // The invitation tabs with the code entry (no code entered yet): their pages ask (23022, 23030), not
    // the tabs; each tab shown in turn.
    s[ViewIds::kInviteTabs] = {.prepare = [] { g_PanelID.m_useCode = 0; },
                               .act =
                                   [](BaseView* p) {
                                       auto* tabs = static_cast<xTab*>(p);
                                       tabs->switchTo(1);
                                       tabs->switchTo(2);
                                       tabs->switchTo(0);
                                   },
                               .sendsRequest = false};
    // The fortune prayer asks for its cells as it opens.
    s[357] = {.frameStyle = 4, .sendsRequest = true};
    // The server-opening activities ask 25001 as they open.
    s[359] = {.frameStyle = 4, .sendsRequest = true};
    s[401] = {.frameStyle = 5, .sendsRequest = false};
    // The siege asks as it opens; the world boss's tabs leave it to their shown page.
    s[402] = {.sendsRequest = true};
    s[520] = {.sendsRequest = false};
    // The hero tower's window from the city: its pages ask, not the tabs; each tab shown in turn.
    s[5002] = {.args = {.first = 1},
               .act =
                   [](BaseView* p) {
                       auto* tabs = static_cast<xTab*>(p);
                       tabs->switchTo(1);
                       tabs->switchTo(2);
                       tabs->switchTo(0);
                   },
               .sendsRequest = false};
    // The team instances' tabs: the shown page asks for the list, not the tabs.
    s[100002] = {.sendsRequest = false};
    // The partner selection of an instance the list named, asking its first page.
    s[100003] = {
        .prepare =
            [] {
                engine::RefPtr<engine::Object> list(CJsonReader::CJsonToObjectHaveInt(
                    R"({"flag":1,"body":{"TeamWards":[{"TeamWardId":"1","IsOpen":"1","Count":"1"}]}})"));
                Singleton<MushoudenController>::instance()->setMushoudenViewInfo(list.get());
            },
        .args = {.first = 1},
        .sendsRequest = true};
    // The world map: the one page of its window in the campaign's frame.
    for (int id : {241, 242})
        s[id] = {.frameStyle = 4, .sendsRequest = false};
    // The quick menu for a player whose guide has opened every entry.
    s[600] = {.prepare =
                  [] {
                      PlayerInfo* player = ::player();
                      player->setLevel(20);
                      player->setGuideProcessId(99);
                  },
              .sendsRequest = false};
    // The recruit detail of the hall's first offer, asking the internal-affairs bonuses as it opens.
    s[ViewIds::kRecruitgMessage] = {.prepare =
                                        [] {
                                            engine::Array* types = engine::Array::create();
                                            types->addObject(engine::String::create("101"));
                                            Singleton<GeneralListModel>::instance()->setStoreGeneral(types);
                                        },
                                    .sendsRequest = true};
    // The formation window shows both its pages (their requests are the pages' own, not the tab's).
    s[103] = {.act = [](BaseView* p) {
        if (auto* tab = dynamic_cast<xTab*>(p)) tab->switchTo(1);
    }};
    // The training ground loads as it opens.
    s[170] = {.sendsRequest = true};
    // The player's card and the arena ask as they open.
    s[280] = {.sendsRequest = true};
    s[503] = {.frameStyle = 3, .sendsRequest = true};
    // The arena's shop and ranking ask as they open; the leaderboards ask their first page; the
    // leaderboard entrance and the contact form ask nothing.
    for (int id : {505, 506, 80, 81, 82, 83, 84, 85, 552})
        s[id] = {.sendsRequest = true};
    for (int id : {79, 347})
        s[id] = {.sendsRequest = false};
    // The legion windows: create-or-join for a player without a legion (its join page asks once chosen),
    // the hub and the member window for a member of legion 5.
    auto legionOf = [](int id) { return [id] { Singleton<LegionController>::instance()->setLegionID(id); }; };
    auto secondTab = [](BaseView* p) {
        if (auto* tab = dynamic_cast<xTab*>(p)) tab->switchTo(1);
    };
    s[204] = {.prepare = legionOf(0), .act = secondTab};
    s[215] = {.prepare = legionOf(5), .frameStyle = 4, .sendsRequest = true};
    s[216] = {.prepare = legionOf(5), .sendsRequest = true};
    s[218] = {.prepare = legionOf(5), .act = secondTab};
    // The information panel asks as it is framed, and its add button shows the contribution panel; the
    // management window's log page asks once chosen; the boxes ask their latest openings, the records
    // their first page; the boss panel asks its rewards.
    s[205] = {.prepare = legionOf(5),
              .act =
                  [](BaseView* p) {
                      if (auto* info = dynamic_cast<LegionInfoPanel*>(p)) info->clickOpenCon();
                  },
              .sendsRequest = true};
    s[206] = {.prepare = legionOf(5), .act = secondTab};
    s[208] = {.prepare = legionOf(5), .sendsRequest = true};
    s[209] = {.prepare = legionOf(5), .sendsRequest = true};
    s[214] = {.prepare = legionOf(5), .args = {.first = 2}, .sendsRequest = true};
    // The legion hall's windows: the hall asks nothing as it opens; the task, store and workshop tabs
    // ask through their first page (the second tab shown too); the chat's member list asks for itself.
    s[217] = {.prepare = legionOf(5), .sendsRequest = false};
    for (int id : {166, 167, 168})
        s[id] = {.prepare = legionOf(5), .act = secondTab};
    s[219] = {.prepare = legionOf(5), .frameStyle = 4};
    // The mail window on its received page, then the write page; the picker over it.
    s[211] = {.act = [](BaseView* p) {
        if (auto* tab = dynamic_cast<xTab*>(p)) tab->switchTo(2);
    }};
    for (int style = 0; style <= 5; ++style)
        s[FrameTestPanel::kFirstViewId + style] = {.frameStyle = style, .sendsRequest = true};
    return s;
}

} // namespace

void registerTestPanels() {
    // The caller's style that gives each frame style when there is no callback and no return target,
    // and a panel size that fits inside the frame's background or the window.
    struct Row {
        int frameStyle;
        int callerStyle;
        float width, height; // zero: the window
    };
    static const Row rows[] = {{0, 0, 800, 480}, {1, 1, 700, 440}, {2, 2, 560, 360},
                               {3, 3, 0, 0},     {4, 4, 0, 0},     {5, 7, 0, 0}};
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.viewId = FrameTestPanel::kFirstViewId + row.frameStyle;
        entry.name = "frame test panel";
        entry.frameStyle = row.callerStyle;
        entry.make = [row](const PanelArgs&) -> BaseView* {
            const engine::Size size = row.width > 0 ? engine::Size(row.width, row.height)
                                                    : engine::Director::sharedDirector()->getWinSize();
            return FrameTestPanel::create(size);
        };
        PanelCatalog::shared().add(entry);
    }
}

const std::map<int, PanelScenario>& panelScenarios() {
    static const std::map<int, PanelScenario> scenarios = makeScenarios();
    return scenarios;
}

const std::vector<SharedIdPanel>& sharedIdPanels() {
    // Each opened by a hub of its own, which the window does not need once it is shown.
    auto shownBy = [](int viewId, std::function<void(BuildLayerController*)> road) {
        return [viewId, road] {
            engine::RefPtr<BuildLayerController> hub(BuildLayerController::create());
            road(hub.get());
            return panels()->getViewById(viewId) != nullptr;
        };
    };
    static const std::vector<SharedIdPanel> rows = {
        {161,
         "the item shop's tabs",
         shownBy(161, [](BuildLayerController* hub) { hub->openSuperShop(1); }),
         {}},
        {161,
         "the recharge window (gold shop, VIP)",
         shownBy(161, [](BuildLayerController* hub) { hub->openViewByViewId(0, 161, 0, 0, nullptr); }),
         {}},
        {172,
         "HonorStoreController (the city hub's operation 44)",
         shownBy(172,
                 [](BuildLayerController* hub) {
                     engine::Dictionary* params = engine::Dictionary::create();
                     params->setObject(engine::String::create("44"), "operateType");
                     hub->openView(params, 0, 0, nullptr);
                 }),
         {}},
        {553,
         "the general window (details, training, advancement)",
         shownBy(553,
                 [](BuildLayerController* hub) {
                     engine::Dictionary* op = engine::Dictionary::create();
                     op->setObject(engine::Integer::create(100), "operateType");
                     op->setObject(engine::Integer::create(0), "buildingId");
                     op->setObject(engine::Integer::create(1), "viewindex");
                     hub->openView(op, 0, 0, nullptr);
                 }),
         {}},
        {241,
         "the campaign map's tab window",
         shownBy(241,
                 [](BuildLayerController* hub) {
                     engine::Dictionary* data = engine::Dictionary::create();
                     data->setObject(engine::Integer::create(1), "hideReturn");
                     hub->openViewByViewId(0, 241, 0, 0, data);
                 }),
         {.frameStyle = 4}},
        {280,
         "JubaoPanel (the city hub's operation 50 on OPEN_JUBAO_PANEL)",
         shownBy(280, [](BuildLayerController* hub) { hub->toOpenJubao(engine::Integer::create(77)); }),
         {}},
        {152,
         "the general equipment panel (the hub's bag answer)",
         shownBy(
             152,
             [](BuildLayerController* hub) {
                 engine::RefPtr<engine::Object> reply(CJsonReader::CJsonToObjectHaveInt(
                     R"({"flag":1,"body":{"Size":20,"GS":{},"Generals":[{"GeneralId":"5","GeneralType":"101"}]}})"));
                 hub->toGetOwnUserGeneralOrbagMess(reply.get());
             }),
         {}},
    };
    return rows;
}

const std::map<int, std::string>& omittedPanels() {
    static const std::map<int, std::string> omitted = {};
    return omitted;
}

} // namespace testsupport
