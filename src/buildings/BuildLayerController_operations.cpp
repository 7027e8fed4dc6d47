// The hub's operations: one row per operation type, the first dispatch before the chat gate, the
// second after it.
#include "buildings/BuildLayerController.h"

#include "barracks/BarracksViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "chat/ChatController.h"
#include "chat/ChatGlobal.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "generals/GeneralsViewIds.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"
#include "smithy/SmithyViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"

#include <algorithm>
#include <cstring>

// One operation type and what it does. When run is set it decides everything itself, and
// runOperation does not read viewId or panelClass; those two matter only for a row whose run is
// null.
struct BuildLayerController::OperationRow {
    int type;
    bool first;             // acts before the chat gate
    int viewId;             // the panel opened when run is null
    const char* panelClass; // the class expected under a shared view id; null for any
    void (BuildLayerController::*run)();
};

namespace {
using B = BuildLayerController;
constexpr bool kFirst = true;
constexpr bool kSecond = false;
// The page counts of the tab windows whose start tab the caller picks.
constexpr int kAcademyPages = 2;
constexpr int kVassalPages = 2;
// The general window's layout of the details and exclusive skill pages.
constexpr int kDetailAndSkillLayout = 4;

} // namespace

// Looked up by type with a scan from the top, so the order of rows is free but a type must stand
// only once: a second row of the same type would never be reached. The opNothing rows are types
// that are known and do nothing; they keep openView from logging a missing row and make
// hasOperation answer true. Where a handler is given, the view id beside it is only a note, so a
// change of panel has to be made in the handler.
const BuildLayerController::OperationRow BuildLayerController::kOperations[] = {
    {1, kSecond, 100, nullptr, &B::opInfo},
    {2, kSecond, 0, nullptr, &B::opUpgrade},
    {3, kSecond, 171, nullptr, &B::opAcademy},
    {4, kSecond, 172, "AchievementPanel", &B::opAchievements},
    {5, kSecond, 0, nullptr, &B::opNothing},
    {6, kSecond, 170, "BarracksNewScience", &B::opBarracksScienceGuide},
    {7, kSecond, 103, nullptr, &B::opFormation},
    {8, kSecond, 170, "BarracksNewScience", nullptr},
    {9, kSecond, 170, "BarracksNewScience", nullptr},
    {10, kSecond, 156, nullptr, &B::opVassals},
    {11, kSecond, 158, nullptr, nullptr},
    {12, kSecond, 150, nullptr, &B::opStrengthen},
    {13, kSecond, 151, nullptr, nullptr},
    {14, kSecond, 0, nullptr, &B::opAcademyList},
    {15, kSecond, 102, nullptr, nullptr},
    {16, kSecond, 0, nullptr, &B::opNothing},
    {17, kSecond, 0, nullptr, &B::opGeneralTraining},
    {18, kSecond, 0, nullptr, &B::opSmithy},
    {20, kSecond, 170, "TrainingPanel", &B::opTraining},
    {21, kSecond, 0, nullptr, &B::opNothing},
    {22, kSecond, 0, nullptr, &B::opLegionTech},
    {23, kSecond, 0, nullptr, &B::opLegionBox},
    {24, kSecond, 0, nullptr, &B::opDefence},
    {25, kSecond, 0, nullptr, &B::opBattleReport},
    {32, kSecond, 159, nullptr, nullptr},
    {33, kSecond, 160, nullptr, nullptr},
    {34, kFirst, 0, nullptr, &B::opBackpack},
    {35, kSecond, 0, nullptr, &B::opSellDecoration},
    {36, kFirst, 280, "PlayerInfoPanel", &B::opPlayerCard},
    {37, kFirst, 0, nullptr, &B::opVip},
    {39, kFirst, 321, nullptr, nullptr},
    {40, kFirst, 183, nullptr, nullptr},
    {41, kSecond, 0, nullptr, &B::opWallTraps},
    {42, kSecond, 0, nullptr, &B::opNothing},
    {43, kSecond, 182, nullptr, nullptr},
    {44, kSecond, 172, "HonorStoreController", &B::opHonorStore},
    {45, kFirst, 323, nullptr, nullptr},
    {46, kSecond, 178, nullptr, nullptr},
    {47, kSecond, 179, nullptr, nullptr},
    {49, kSecond, 0, nullptr, &B::opNothing},
    {50, kSecond, 280, "JubaoPanel", &B::opJubao},
    {51, kFirst, 0, nullptr, &B::opMail},
    {52, kFirst, 0, nullptr, &B::opServerList},
    {53, kFirst, 0, nullptr, &B::opGameMenu},
    {100, kSecond, 0, nullptr, &B::opGeneralWindow},
    {1001, kSecond, 0, nullptr, &B::opGeneralContainer},
};

namespace {

// Builds a request dictionary from key and number pairs. The numbers go in as Integer objects,
// which openView reads back through valueForKey and intValue.
engine::Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(engine::Integer::create(value), key);
    return d;
}

// Hands the work to whoever listens for the event; the hub opens no panel itself on this road.
void dispatch(const char* event, engine::Object* object = nullptr) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, object);
}

// Without a chat controller the chat counts as closed, so second-dispatch operations go through.
bool chatIsOpen() {
    ChatController* chat = Singleton<ChatGlobal>::instance()->getChatController();
    return chat && chat->getIsOpen();
}
} // namespace

// Null for a type without a row. The pointer goes into the static table, so it stays valid.
const BuildLayerController::OperationRow* BuildLayerController::operationRow(int type) {
    for (const OperationRow& row : kOperations)
        if (row.type == type) return &row;
    return nullptr;
}

bool BuildLayerController::hasOperation(int operateType) {
    return operationRow(operateType) != nullptr;
}

// False for an unknown type as well, so false alone does not prove that the type belongs to the
// second dispatch; hasOperation tells the two apart.
bool BuildLayerController::isFirstDispatch(int operateType) {
    const OperationRow* row = operationRow(operateType);
    return row && row->first;
}

// With 2 pages, tab 5 becomes 1 and tab -1 becomes 0. The inner max keeps the upper bound at 0
// when pages is 0, since std::clamp needs an upper bound that is not below the lower one.
int BuildLayerController::clampTab(int tab, int pages) {
    return std::clamp(tab, 0, std::max(pages - 1, 0));
}

// The type in the building's record wins; the request's "buildingType" is read only when the id
// has no record. It looks up m_buildingId, not the id in params, so that field must be set first,
// and params must not be null.
int BuildLayerController::buildingTypeOf(engine::Dictionary* params) const {
    if (BuildingModel* record =
            Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false))
        return record->getBuildType();
    return params->valueForKey("buildingType")->intValue();
}

void BuildLayerController::openView(engine::Dictionary* params, int, int, engine::SEL_CallFunc callback) {
    // A reference of its own for the length of the call: the handler may close panels or change
    // the scene's nodes, and m_pOpenData is still written after it returns.
    engine::RefPtr<BuildLayerController> hold(this);
    // Stored before any check, so a call without a request, without a row or stopped by the chat
    // also replaces the callback of the operation before it.
    m_openCallback = callback;
    if (!params) {
        engine::log("BuildLayerController: an operation without its request");
        return;
    }
    m_operateType = params->valueForKey("operateType")->intValue();
    m_buildingId = params->valueForKey("buildingId")->intValue();
    m_viewIndex = params->valueForKey("viewindex")->intValue();
    // Has to follow the line that sets m_buildingId, which buildingTypeOf looks up.
    m_buildType = buildingTypeOf(params);
    const OperationRow* row = operationRow(m_operateType);
    if (!row) {
        engine::log("BuildLayerController: operation %d has no row", m_operateType);
        return;
    }
    // By now the operation, building and tab fields hold the new request, so the getters report a
    // skipped operation too.
    if (!row->first && chatIsOpen()) return;
    // The request stays readable to the panels it opens, for this call only.
    m_pOpenData = params;
    runOperation(*row);
    m_pOpenData = nullptr;
}

// Takes the same road as a request from outside, chat gate included. The dictionary carries no
// "buildingType", so the type comes from the building's record.
void BuildLayerController::openOperation(int operateType, int buildingId, int viewIndex,
                                         engine::SEL_CallFunc callback) {
    openView(integers({{"operateType", operateType}, {"buildingId", buildingId}, {"viewindex", viewIndex}}),
             0, 0, callback);
}

void BuildLayerController::runOperation(const OperationRow& row) {
    if (row.run)
        (this->*row.run)();
    else
        openPanel(row.viewId, row.panelClass, m_buildingId, 0);
}

// Finds the catalog row, checks that it is the expected class, then opens the view with the
// building or subject in first and the tab or second id in second. False comes back, with a log
// line, when there is no row or the row is another class; otherwise the answer is the panel
// manager's.
bool BuildLayerController::openPanel(int viewId, const char* panelClass, int first, int second,
                                     int operation) {
    // A panel under a shared id has a row of its own, found by its class.
    const PanelEntry* entry = panelClass ? PanelCatalog::shared().find(viewId, panelClass) : nullptr;
    // The search by id alone also serves a class that was not found. The name check below then
    // turns down a foreign row: view 172 asked for as "AchievementPanel" does not open when the
    // row found is "HonorStoreController".
    if (!entry) entry = PanelCatalog::shared().find(viewId);
    if (!entry) {
        engine::log("BuildLayerController: no panel for view %d", viewId);
        return false;
    }
    // A test's stand-in row ("scoped") stands for any class.
    if (panelClass && std::strcmp(entry->name, panelClass) != 0 && std::strcmp(entry->name, "scoped") != 0) {
        engine::log("BuildLayerController: view %d is %s, not %s", viewId, entry->name, panelClass);
        return false;
    }
    // A negative operation, the default, stands for the one now running; 0 is passed on as it is.
    // The request dictionary is there only while openView runs, so a panel opened later from a
    // reply gets null here.
    PanelArgs args{operation >= 0 ? operation : m_operateType, first, second, m_pOpenData.get()};
    // An id shared by several panels does not tell the manager which one is meant, so the name of
    // the row chosen above goes with it.
    if (entry->sharesId) args.panel = entry->name;
    return panels()->open(viewId, args);
}

// Shows the toast itself when the roster is empty, so a caller only has to stop on false.
bool BuildLayerController::needsGeneral() {
    if (Singleton<GeneralListModel>::instance()->getGeneralSum() >= 1) return true;
    panelToast("notGeneral");
    return false;
}

bool BuildLayerController::needsLegion() {
    if (player()->getHasLegion()) return true;
    panelToast("createLegion");
    return false;
}

// Type 10 asks 15123 and type 19 asks 92010 first, and their panel opens from the reply handler;
// any other type opens its panel at once.
void BuildLayerController::opInfo() {
    // The building rides along, so each answer opens the panel of the building it was asked for.
    engine::String* building = engine::String::create(std::to_string(m_buildingId));
    if (m_buildType == kVassalBuildType) {
        request(kVassalSumType, nullptr, callfuncO_selector(BuildLayerController::onMyVassalSum),
                {.quiet = true, .data = building, .alongside = true});
    } else if (m_buildType == 19) {
        request(kDefenceInfoType, nullptr, callfuncO_selector(BuildLayerController::onGetDefenceInfo),
                {.quiet = true, .data = building, .alongside = true});
    } else {
        openPanel(ViewIds::kBuildingInfo, nullptr, m_buildingId, 0);
    }
}

void BuildLayerController::opUpgrade() {
    BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false);
    // View 106 only for a record whose upgrade flag is set; a building without a record gets 101,
    // like one whose flag is clear.
    openPanel(record && record->getUpGradeFlag() ? 106 : 101, nullptr, m_buildingId, 0);
}

void BuildLayerController::opAcademy() {
    // An open copy is closed before the new one opens; the other way round, the close by id would
    // take the new panel down.
    if (panels()->getPanelById(ViewIds::kInternalAffairs)) panels()->close(ViewIds::kInternalAffairs);
    // The request counts tabs from 1 and the window from 0: viewindex 1 gives tab 0, 2 gives tab
    // 1, and 0 or 3 are clamped to 0 and 1.
    openPanel(ViewIds::kInternalAffairs, nullptr, m_buildingId, clampTab(m_viewIndex - 1, kAcademyPages));
}

void BuildLayerController::opAchievements() {
    // When this check fails the whole operation is dropped without log or toast, and the guide
    // hand, the lord's menu and the task hand stay as they are.
    if (!texts()->isHandIndex("hand6")) return;
    guide()->removeNewIndex();
    removeRoleButtomMenuItem();
    tasks()->removeTaskHand();
    openPanel(ViewIds::kAchievement, "AchievementPanel", m_buildingId, 0);
}

void BuildLayerController::opHonorStore() {
    // The store shares the achievements' id: it opens by its own row's name.
    PanelArgs args{m_operateType, m_buildingId, 0, m_pOpenData.get()};
    args.panel = "HonorStoreController";
    // Goes straight to the panel manager, so openPanel's class check and its log lines do not
    // apply here.
    panels()->open(ViewIds::kAchievement, args);
}

void BuildLayerController::opBarracksScienceGuide() {
    // The child tagged 111 leaves the upper layer before the panel comes. Operations 8 and 9 open
    // the same panel without this step, which is why 6 has a handler. The upper layer may be null.
    if (engine::Layer* upper = global()->getUpperLayer()) upper->removeChildByTag(111, true);
    openPanel(ViewIds::kTraining, "BarracksNewScience", m_buildingId, 0);
}

void BuildLayerController::opFormation() {
    tasks()->setRequire(0);
    openPanel(ViewIds::kEmbattle, nullptr, m_buildingId, 0);
}

void BuildLayerController::opVassals() {
    // viewindex 2 and above gives tab 1, anything lower tab 0.
    openPanel(ViewIds::kMyVassal, nullptr, m_buildingId,
              m_viewIndex >= 2 ? clampTab(m_viewIndex - 1, kVassalPages) : 0);
}

void BuildLayerController::opStrengthen() {
    if (needsGeneral()) openPanel(ViewIds::kStrengthen, nullptr, m_buildingId, 0);
}

void BuildLayerController::opAcademyList() {
    dispatch("ACADEMY_SHOW_LISTVIEW_EVENT",
             integers({{"BuildingId", m_buildingId}, {"viewindex", m_viewIndex}}));
}

void BuildLayerController::opGeneralTraining() {
    // Judged on the roster already held: while that is empty, the toast shows and 13061 is not
    // asked.
    if (!needsGeneral()) return;
    // A refusal still opens the window, on the data held. The operation rides along: another may run
    // while the roster is out, and the window opens on the building and tab it was asked for.
    request(kGeneralsAndBagType, integers({{"GoodsType", 0}, {"GetGenerals", 1}}),
            callfuncO_selector(BuildLayerController::toGetOwnUserGeneralMess),
            {.refused = callfuncO_selector(BuildLayerController::toGetOwnUserGeneralMess),
             .quiet = true,
             .data = integers(
                 {{"operateType", m_operateType}, {"buildingId", m_buildingId}, {"viewindex", m_viewIndex}}),
             .alongside = true});
}

void BuildLayerController::opSmithy() {
    // Clears the open views first; after the opening below it would remove the new panel as well.
    panels()->removeAllView();
    tasks()->updateTreasureDic(nullptr, 0);
    openEquipStrenXianlian(0, 0, 0);
}

void BuildLayerController::opTraining() {
    // Set before the panel opens, so that it finds 0 as the selected general and not an earlier
    // choice.
    global()->setSelectGenInfo(0);
    openPanel(ViewIds::kTraining, "TrainingPanel", m_buildingId, 0);
}

void BuildLayerController::opLegionTech() {
    if (needsLegion()) dispatch("LEGION_SHOW_TECH_INFO");
}

void BuildLayerController::opLegionBox() {
    if (needsLegion()) dispatch("LEGION_SHOW_OPENBOX");
}

void BuildLayerController::opDefence() {
    cityPort().loginDefenseScene();
}

void BuildLayerController::opBattleReport() {
    cityPort().loginBattleReport();
}

void BuildLayerController::opBackpack() {
    // viewindex goes to the listeners unclamped, so the range of tabs is theirs to keep.
    dispatch("OPEN_BACKPACK", integers({{"operateType", 34}, {"viewindex", m_viewIndex}, {"GoodsType", 0}}));
}

void BuildLayerController::opSellDecoration() {
    // m_buildType was worked out by openView from the building's record where there is one, so the
    // sale question follows the real building before the type named in the request.
    if (!global()->buildingCanSellByType(m_buildType)) {
        panelToast("decorateNoSale");
        return;
    }
    // The text key is made from the type, so type 12 reads "buildName12"; a new decoration type
    // needs its text under that key.
    const std::string name = panelText("buildName" + std::to_string(m_buildType));
    Tip::showTip(panelText("salereturn", {name}), this, callfunc_selector(BuildLayerController::sureBox),
                 callfunc_selector(BuildLayerController::CanceBox), nullptr, false);
}

void BuildLayerController::opPlayerCard() {
    // The first argument is the player's own id here, not the building's as in the other
    // operations that open a panel.
    openPanel(ViewIds::kPlayerInfo, "PlayerInfoPanel", player()->getID(), 0);
}

void BuildLayerController::opVip() {
    cityPort().clickVipHD();
}

void BuildLayerController::opWallTraps() {
    dispatch("WALL_SHOW_TRAP_LIST_EVENT");
}

void BuildLayerController::opJubao() {
    panels()->removeAllView();
    openPanel(ViewIds::kPlayerInfo, "JubaoPanel", m_buildingId, 0);
}

void BuildLayerController::opMail() {
    dispatch("MAIL_SHOW_MAILLIST");
}

void BuildLayerController::opGameMenu() {
    // The hub's road to the game menu has a title of its own; the menu's other openers take the row's.
    panels()->open(ViewIds::kGameMainMenu,
                   PanelArgs{.operation = m_operateType, .title = panelText("mailSystme")});
}

void BuildLayerController::opServerList() {
    loginPort().callServelList();
}

void BuildLayerController::opGeneralWindow() {
    // Tab 1 is the default while free trainings are left, else tab 0; a running task may override
    // it below.
    int tab = global()->getFreeTrainNum() > 0 ? 1 : 0;
    TaskIndexController* task = tasks();
    const int tabTag = task->getNumbyTag("tabtag");
    // The task's tab counts from 1, so a "tabtag" of 3 opens tab 2. A tag below 1 leaves the
    // default, which keeps a negative tab from being passed on.
    if (task->getNumbyTag("markflag") == 101 && task->getNumbyTag("t_tag") == 1 && tabTag >= 1)
        tab = tabTag - 1;
    openGeneralWindow(true, tab, false);
}

void BuildLayerController::openGeneralWindow(bool withTraining, int startTab, bool trainingCloses) {
    // The two flags are folded into second: 2 when the training page's close step is wanted, 1 for
    // a training page without it, 0 for neither. trainingCloses is tested first, so it gives 2
    // even when withTraining is false.
    panels()->open(ViewIds::kGeneralsInfoControl, {.first = startTab,
                                                   .second = trainingCloses ? 2
                                                             : withTraining ? 1
                                                                            : 0,
                                                   .panel = "the general window"});
}

void BuildLayerController::opGeneralContainer() {
    panels()->removeAllView();
    // The same view id as the general window, but without its panel name, and first carries a
    // layout number here instead of a start tab.
    panels()->open(ViewIds::kGeneralsInfoControl, {.first = kDetailAndSkillLayout});
}
