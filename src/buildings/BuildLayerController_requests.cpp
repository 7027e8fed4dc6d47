// The hub's reply handlers that build a window from data the server sent for it: the formation window
// rebuilt after a soldier adjustment, the recruiting hall's offers, the blacksmith shop's goods and the
// equipment change's bag.
#include "buildings/BuildLayerController.h"

#include "barracks/BarracksViewIds.h"
#include "core/base/TimerManager.h"
#include "core/model/BackPackModelList.h"
#include "core/model/BuildListModel.h"
#include "core/model/RepoGoodsModelList.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "generals/model/RecruitModel.h"
#include "inventory/InventoryViewIds.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "smithy/SmithyViewIds.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

void BuildLayerController::openSelectSoilder(engine::Object*) {
    // The roster holds the formation as the soldier assignment left it: nothing is asked again, and the
    // guide's close-button hook runs (the formation window's road "from the loaded roster", third 1).
    panels()->open(ViewIds::kEmbattle, {.first = m_buildingId, .third = 1});
}

void BuildLayerController::onCallBackObject(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::log("BuildLayerController: the recruiting hall's offers were refused (flag %d)",
                    NetReply::flagOf(reply));
        return;
    }
    const int remained = ReplyNumber::intOf(body, "RemainedTime");
    if (remained == 0) return;
    if (auto* hall = dynamic_cast<ZhaoXinGuangModel*>(
            Singleton<BuildListModel>::instance()->getBuildInfoFromID(m_buildingId, false))) {
        hall->setConsumeGold(ReplyNumber::intOf(body, "CostValue"));
        hall->setRefreshTime(remained);
        hall->setCompleteTime(
            ReplyNumber::add(Singleton<TimerManager>::instance()->getServerTime(), remained));
    }
    RecruitModel* stored[RecruitModel::kPositions];
    RecruitModel::storeOffers(body, stored);
}

void BuildLayerController::onGetShowEquipsInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    Singleton<RepoGoodsModelList>::instance()->setShopReply(body);
    auto* custom = NetReply::dataAs<engine::Dictionary>(reply);
    PanelArgs args;
    if (custom) {
        args.returnViewId = ReplyNumber::intOf(custom, "returnOperateType");
        args.returnArg1 = ReplyNumber::intOf(custom, "returnBuildId");
    }
    // The shop's row points the guide's hand at its buy button.
    panels()->open(ViewIds::kBlacksmithShop, args);
}

void BuildLayerController::storeGeneralsAndBag(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    bag()->setBackPackListInfo(body);
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(
        dynamic_cast<engine::Array*>(body->objectForKey("Generals")));
}

void BuildLayerController::toGetOwnUserGeneralOrbagMess(engine::Object* reply) {
    panels()->open(ViewIds::kArtTreasures, {.first = m_buildingId, .obj = reply, .panel = "ChangeEquip"});
}
