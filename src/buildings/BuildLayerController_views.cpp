// The hub's panels by view id (a row per id that becomes an operation or has its own road; other ids
// open their catalog row), and the requests some panels wait for before they open.
#include "buildings/BuildLayerController.h"

#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/EquipmentPort.h"
#include "core/FriendPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "core/model/LiFanYuanModel.h"
#include "core/model/WallModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "generals/GeneralsViewIds.h"
#include "generals/model/GeneralListModel.h"
#include "guide/TaskIndexController.h"
#include "inventory/InventoryViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "smithy/SmithyViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/xTab.h"

// Turns a view id into an open window, an operation or nothing, and finishes the requests that
// some windows wait for. openViewByViewId looks the id up in kViews: an id without a row goes to
// the panel catalog, and a row either stops there, runs an operation or leads to the id's own case
// in the switch. The reply handlers further down store the server's data in the shared models
// first and open the window afterwards, so that it shows the new state. What a window needs to
// know about its request, such as the building or the tab, comes back as the request's extra data.
struct BuildLayerController::ViewRow {
    // A kOwn row needs a matching case in the switch of openViewByViewId. Without one the id
    // reaches the default and opens nothing, because having a row already keeps it away from the
    // catalog.
    enum Kind { kOperation, kNothing, kOwn };
    int viewId;
    Kind kind;
    int operateType;  // kOperation: the operation run
    bool withSubject; // kOperation: its building id is the subject id (else 0)
};

namespace {
using B = BuildLayerController;
// Page counts handed to clampTab as the bound for a requested tab; they have to follow the number
// of tabs in the windows.
constexpr int kTrainingPages = 2;
constexpr int kStrengthenPages = 2;
// The building type viewTreasure searches for. The 18 it passes to openOperation is an operation
// number, a separate value that happens to be equal.
constexpr int kPlatformType = 18;

} // namespace

// The first row with a matching id wins, so an id belongs here once; the order is otherwise free.
// View 103 with subject 40 runs operation 7 on building 40, while view 280 runs operation 36 with
// building 0 whatever the subject. A kNothing row has an effect: without it the id would be tried
// in the catalog.
const BuildLayerController::ViewRow BuildLayerController::kViews[] = {
    {103, ViewRow::kOperation, 7, true},   {105, ViewRow::kNothing, 0, false},
    {150, ViewRow::kOperation, 12, false}, {151, ViewRow::kOperation, 13, false},
    {152, ViewRow::kOwn, 0, false},        {159, ViewRow::kOperation, 32, true},
    {161, ViewRow::kOwn, 0, false},        {173, ViewRow::kOwn, 0, false},
    {241, ViewRow::kOwn, 0, false},        {242, ViewRow::kOwn, 0, false},
    {310, ViewRow::kOwn, 0, false},        {180, ViewRow::kOwn, 0, false},
    {251, ViewRow::kOwn, 0, false},        {280, ViewRow::kOperation, 36, false},
    {349, ViewRow::kOwn, 0, false},        {600, ViewRow::kOwn, 0, false},
    {108, ViewRow::kNothing, 0, false},    {260, ViewRow::kNothing, 0, false},
    {333, ViewRow::kNothing, 0, false},    {348, ViewRow::kNothing, 0, false},
    {100004, ViewRow::kNothing, 0, false},
};

namespace {

engine::Dictionary* integers(std::initializer_list<std::pair<const char*, int>> values) {
    engine::Dictionary* d = engine::Dictionary::create();
    for (const auto& [key, value] : values)
        d->setObject(engine::Integer::create(value), key);
    return d;
}

engine::Dictionary* bodyOf(engine::Object* reply) {
    return NetReply::body(reply);
}

// The building a request carried as its extra data.
int askedBuilding(engine::Object* reply) {
    return NetReply::dataInt(reply);
}
} // namespace

// Null means that the id has no row and belongs to the catalog. The pointer leads into the static
// table, so it stays valid and must not be freed.
const BuildLayerController::ViewRow* BuildLayerController::viewRow(int viewId) {
    for (const ViewRow& row : kViews)
        if (row.viewId == viewId) return &row;
    return nullptr;
}

// Also true for kNothing rows, so a true answer does not mean that something will open.
bool BuildLayerController::hasViewRow(int viewId) {
    return viewRow(viewId) != nullptr;
}

// Which arguments count depends on the road taken. The catalog gets all of them; "first" otherwise
// reaches only operation 12, and "secondId" only the talk log.
void BuildLayerController::openViewByViewId(int first, int viewId, int subjectId, int secondId,
                                            engine::Object* data) {
    // Keeps the controller alive until the method returns, even if an opened window or operation
    // lets go of the last other reference to it.
    engine::RefPtr<BuildLayerController> hold(this);
    const ViewRow* row = viewRow(viewId);
    if (!row) {
        panels()->open(viewId, PanelArgs{first, subjectId, secondId, data});
        return;
    }
    switch (row->kind) {
    case ViewRow::kNothing:
        return;
    case ViewRow::kOperation:
        // Operation 12 builds its own parameters and passes "first" and the subject on to
        // openView. Its row has withSubject false, but that flag is read only in the other branch.
        if (row->operateType == 12) {
            engine::Dictionary* params =
                integers({{"operateType", 12}, {"buildingId", 0}, {"viewindex", 1}, {"generalId", 0}});
            openView(params, first, subjectId, nullptr);
        } else {
            openOperation(row->operateType, row->withSubject ? subjectId : 0, 1, nullptr);
        }
        return;
    case ViewRow::kOwn:
        break;
    }
    // Only kOwn rows get this far; the other kinds have returned above.
    switch (viewId) {
    case ViewIds::kArtTreasures:
        viewTreasure(subjectId);
        break;
    case ViewIds::kResourcePurchase:
        viewShop();
        break;
    case 173:
        friendPort().openFriendList();
        break;
    // Both map ids share one road, and the id is passed along so that viewCampaignMap can tell
    // them apart.
    case ViewIds::kWorldMap:
    case ViewIds::kReturnWorldMap:
        viewCampaignMap(viewId, subjectId, data);
        break;
    case ViewIds::kGeneralTalkLog:
        viewTalkLog(secondId);
        break;
    case ViewIds::kBackpack:
        // The backpack is opened by whoever listens for this event, not through the panel manager
        // as the catalog views are.
        GameEventListener::shareGameEventListener()->dispatcherEvent(
            "OPEN_BACKPACK", integers({{"operateType", 34}, {"viewindex", 1}, {"GoodsType", 0}}));
        break;
    case ViewIds::kZhanYi:
        viewChapter(subjectId, data);
        break;
    case ViewIds::kBattleEntry:
        cityPort().clickAttackHD();
        break;
    case ViewIds::kQuickFun:
        cityPort().clickBuildHD();
        break;
    default:
        break;
    }
}

// Subject 0 takes the first platform; any other subject must match a building id. With platforms
// 21 and 22, subject 22 picks the second, and 30 is logged and opens nothing. The search comes
// before the task check, so both roads below need a platform.
void BuildLayerController::viewTreasure(int subjectId) {
    engine::Array* platforms = Singleton<BuildListModel>::instance()->getBuildsByType(kPlatformType);
    if (platforms->count() == 0) {
        engine::log("BuildLayerController: no general platform for the treasure");
        return;
    }
    BuildingModel* platform = nullptr;
    for (engine::Object* item : *platforms) {
        auto* record = dynamic_cast<BuildingModel*>(item);
        if (record && (subjectId == 0 || record->getBuildId() == subjectId)) {
            platform = record;
            break;
        }
    }
    if (!platform) {
        engine::log("BuildLayerController: no general platform %d", subjectId);
        return;
    }
    // A nonzero value leads straight to the treasure window, which is opened without the
    // platform's id.
    if (tasks()->getTempValue() != 0) {
        openNewTreasure(0, 0, 0);
        return;
    }
    // The smithy, with the equipment panel's road back to it as the kept callback.
    openOperation(18, platform->getBuildId(), 1, equipmentPort().smithyReturn());
}

// Only the presence of the two keys is checked. Their values go on untouched inside the data
// object.
void BuildLayerController::viewChapter(int subjectId, engine::Object* data) {
    auto* info = dynamic_cast<engine::Dictionary*>(data);
    if (!info || !info->objectForKey("mapId") || !info->objectForKey("storyId")) {
        engine::log("BuildLayerController: a chapter without its map and story");
        return;
    }
    panels()->open(ViewIds::kZhanYi, PanelArgs{0, subjectId, 0, data});
}

// --- requests before panels ---------------------------------------------------------------------------

void BuildLayerController::toOpenJubao(engine::Object* userId) {
    // The user id travels under "buildingId", and without one the key is left out instead of being
    // set to 0.
    engine::Dictionary* params = integers({{"operateType", 50}, {"viewindex", 1}});
    if (userId) params->setObject(userId, "buildingId");
    openView(params, 0, 0, nullptr);
}

void BuildLayerController::toGetOwnUserGeneralMess(engine::Object* reply) {
    // An accepted reply is the whole bag and roster; a refusal still opens the window, on the data held.
    storeGeneralsAndBag(reply);
    // The operation it was asked for, whatever ran since.
    auto* asked = NetReply::dataAs<engine::Dictionary>(reply);
    const int viewIndex = ReplyNumber::intOf(asked, "viewindex");
    // The view index counts from 1 and the tabs from 0: index 2 gives tab 1, while 0 and 1 both
    // give the first tab. Higher indexes are left to clampTab.
    const int tab = viewIndex >= 2 ? clampTab(viewIndex - 1, kTrainingPages) : 0;
    if (!openPanel(ViewIds::kGeneralTrain, nullptr, ReplyNumber::intOf(asked, "buildingId"), tab,
                   ReplyNumber::intOf(asked, "operateType")))
        return;
    // The training window's own road starts on its first tab.
    if (auto* window = dynamic_cast<xTab*>(panels()->getPanelById(ViewIds::kGeneralTrain)); window && tab > 0)
        window->switchTo(tab);
}

// The tab makes the round trip as text: 1 is stored as "1" under "selectView" and read back as a
// number in onCanStrengthenSum. The other two arguments are not used.
void BuildLayerController::openEquipStrenXianlian(int startTab, int, int) {
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(engine::String::create(std::to_string(startTab)), "selectView");
    // The spinner stays until the answer or the time-out; a refusal opens nothing and says nothing.
    request(kStrengthenSumType, nullptr, callfuncO_selector(BuildLayerController::onCanStrengthenSum),
            {.spinner = true, .quiet = true, .data = data});
}

// The goods and the roster are stored before the check for generals, so they are updated even when
// the reply ends in a toast and no window.
void BuildLayerController::onCanStrengthenSum(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    if (!body) return;
    Singleton<BuildListModel>::instance()->setEquipPropDic(
        dynamic_cast<engine::Dictionary*>(body->objectForKey("GoodsNum")));
    GeneralListModel* generals = Singleton<GeneralListModel>::instance();
    generals->updateGeneralListInfo(dynamic_cast<engine::Array*>(body->objectForKey("Generals")));
    // Clears the selection before the window opens, so a choice made on the earlier roster does
    // not carry over.
    global()->setSelectGenInfo(0);
    auto* custom = NetReply::dataAs<engine::Dictionary>(reply);
    const int tab = custom ? ReplyNumber::intOf(custom, "selectView") : 0;
    // Counted after the update above, so it judges the roster as this reply leaves it.
    if (generals->getGeneralSum() < 1) {
        panelToast("notGeneral");
        return;
    }
    // Not an operation of the menu, whatever operation ran last: the window with its usual tabs.
    panels()->open(ViewIds::kStrengthen, PanelArgs{0, 0, clampTab(tab, kStrengthenPages), m_pOpenData.get()});
}

// The two resets come before the opening, so the window does not start from a general or equipment
// value left by earlier use. The arguments are ignored.
void BuildLayerController::openNewTreasure(int, int, int) {
    player()->setGeneralCurIndex(-1);
    global()->setequipValue(0);
    openPanel(ViewIds::kArtTreasures, nullptr, 0, 0);
}

void BuildLayerController::openRisingStarPanel(engine::Object* object) {
    panels()->open(ViewIds::kRisingStar, PanelArgs{0, 0, 0, object});
}

// The vassal count is the length of "Holds", and a reply without that array counts as 0. A missing
// office skips the count but still opens the window; a missing body opens nothing. The building is
// the one the request carried, so selecting another in the meantime does not change it.
void BuildLayerController::onMyVassalSum(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    LiFanYuanModel* office = Singleton<BuildListModel>::instance()->getLiFanYuanModel();
    if (!body) return;
    auto* holds = dynamic_cast<engine::Array*>(body->objectForKey("Holds"));
    if (office) office->setVassalStateSum(holds ? static_cast<unsigned>(holds->count()) : 0);
    openPanel(ViewIds::kBuildingInfo, nullptr, askedBuilding(reply), 0);
}

// Keeps the order of onMyVassalSum: the wall's numbers first, then the information window for the
// building asked about. Without a body the old numbers stay and no window opens.
void BuildLayerController::onGetDefenceInfo(engine::Object* reply) {
    engine::Dictionary* body = bodyOf(reply);
    WallModel* wall = Singleton<BuildListModel>::instance()->getWallModel();
    if (!body) return;
    // Without "DefenseNum" every defence reads 0.
    if (wall) wall->setDefenseNum(dynamic_cast<engine::Dictionary*>(body->objectForKey("DefenseNum")));
    openPanel(ViewIds::kBuildingInfo, nullptr, askedBuilding(reply), 0);
}
