#include "buildings/BuildLayerController.h"

#include "buildings/NewBuilding.h"
#include "city/NewCityBottomBtn.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/CitySocket.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

#include "city/SiegeCountdown.h"
#include "core/base/TimerManager.h"

BuildLayerController* BuildLayerController::create() {
    return engine::create<BuildLayerController>(&BuildLayerController::init);
}

void BuildLayerController::openViewByViewId(int operation, int viewId, int first, int second,
                                            engine::Object* obj) {
    engine::RefPtr<BuildLayerController> hold(this);
    Singleton<PopUpViewManager>::instance()->open(viewId, PanelArgs{operation, first, second, obj});
}

void BuildLayerController::removeAllButtomMenuItem() {
    if (engine::Layer* menu = Singleton<Global>::instance()->getBottomMenuLayer())
        menu->removeAllChildrenWithCleanup(true);
}

// The main interface's entries.
namespace {
void removeBottomMenuChild(int tag) {
    if (engine::Layer* menu = Singleton<Global>::instance()->getBottomMenuLayer())
        menu->removeChildByTag(tag, true);
}
} // namespace

void BuildLayerController::removeRoleButtomMenuItem() {
    removeBottomMenuChild(kRoleMenuTag);
}

void BuildLayerController::removeButtomMenuItem() {
    removeBottomMenuChild(kBuildMenuTag);
}

void BuildLayerController::setButtomBtnType(int type, engine::Node*) {
    m_buttomBtnType = type;
}

void BuildLayerController::showBuildButtomMenuItem(NewBuilding* building) {
    if (!building) return;
    m_pSelectedBuilding = building;
    const int type = building->getBuildType();
    if (type == kVassalBuildType) {
        Singleton<CitySocket>::instance()->sendWithType(
            kVassalInfoType, this, callfuncO_selector(BuildLayerController::lifanyuanCallBack), nullptr,
            nullptr);
        return;
    }
    if (type == kLegionBuildType) return;
    NewCityBottomBtn* open = m_pBuildMenu.get();
    if (open && open->getParent() && Singleton<Global>::instance()->getbuildValue1() == type) return;
    makeBuildMenu(building);
}

void BuildLayerController::lifanyuanCallBack(engine::Object* object) {
    auto* reply = dynamic_cast<engine::Dictionary*>(object);
    Singleton<GeneralListModel>::instance()->setResistInfo(reply);
    if (!NetReply::succeeded(reply)) {
        if (reply) Singleton<LanguageManager>::instance()->printMessageByServerMsg(reply);
        return;
    }
    engine::Array* revenge = Singleton<GeneralListModel>::instance()->getResistInfo();
    Singleton<Global>::instance()->setbuildValue(revenge ? static_cast<int>(revenge->count()) : 0);
    if (NewBuilding* building = m_pSelectedBuilding.get()) makeBuildMenu(building);
}

void BuildLayerController::makeBuildMenu(NewBuilding* building) {
    engine::Layer* layer = Singleton<Global>::instance()->getBottomMenuLayer();
    if (!layer) {
        engine::log("BuildLayerController: no bottom menu layer, no building menu");
        return;
    }
    Singleton<NewIndexController>::instance()->removeClipAndNewindexCell();
    Singleton<TaskIndexController>::instance()->removeTaskHand();
    removeBuildButtomMenuItem();
    removeAllButtomMenuItem();
    NewCityBottomBtn* menu = NewCityBottomBtn::create(building);
    if (!menu) return;
    layer->addChild(menu, 0, NewCityBottomBtn::kTag);
    m_pBuildMenu = menu;
}

void BuildLayerController::removeBuildButtomMenuItem() {
    if (NewCityBottomBtn* menu = m_pBuildMenu.get()) menu->removeFromParentAndCleanup(true);
    m_pBuildMenu = nullptr;
}

int BuildLayerController::viewIdOfOperation(int operation) {
    struct Row {
        int operation;
        int viewId;
    };
    static constexpr Row kRows[] = {
        {1, 100},  {2, 101},  {4, 172},  {6, 170},  {8, 170},  {9, 170},  {7, 103},  {10, 156}, {11, 158},
        {12, 150}, {13, 151}, {15, 102}, {20, 170}, {39, 321}, {43, 182}, {46, 178}, {47, 179}, {100, 553},
    };
    for (const Row& row : kRows)
        if (row.operation == operation) return row.viewId;
    return 0;
}

void BuildLayerController::openView(engine::Dictionary* params, int, int, engine::SEL_CallFuncO) {
    if (!params) return;
    const int operation = params->valueForKey("operateType")->intValue();
    const int viewId = viewIdOfOperation(operation);
    if (viewId == 0) {
        engine::log("BuildLayerController: operation %d opens no panel yet", operation);
        return;
    }
    openViewByViewId(operation, viewId, params->valueForKey("buildingId")->intValue(),
                     params->valueForKey("viewindex")->intValue(), params);
}

// --- quick menu: the treasure panel ------------------------------------------------------------------------

void BuildLayerController::openNewTreasure(int first, int second, int) {
    openViewByViewId(0, kTreasureViewId, first, second, nullptr);
}

// --- the city scene's calls ----------------------------------------------------------------------------

void BuildLayerController::addSlaveTime() {
    if (m_slaveEndTime <= Singleton<TimerManager>::instance()->getServerTime()) return;
    Singleton<TimerManager>::instance()->addTimerObjectForKey(
        this, callfuncO_selector(BuildLayerController::getSlaveRelation));
}

void BuildLayerController::getSlaveRelation(engine::Object*) {
    if (m_slaveEndTime > Singleton<TimerManager>::instance()->getServerTime()) return;
    Singleton<TimerManager>::instance()->removeTimerObjectForKey(
        this, callfuncO_selector(BuildLayerController::getSlaveRelation));
    Singleton<CitySocket>::instance()->sendWithType(kSlaveRelationType, this,
                                                    callfuncO_selector(BuildLayerController::onSlaveRelation),
                                                    nullptr, nullptr);
}

void BuildLayerController::MatchPushCallBack(engine::Object* push) {
    engine::log("BuildLayerController: match found");
    auto* message = dynamic_cast<engine::Dictionary*>(push);
    auto* body = message ? dynamic_cast<engine::Dictionary*>(message->objectForKey("body")) : nullptr;
    if (!body || body->count() == 0) return;
    auto* user = dynamic_cast<engine::Dictionary*>(body->objectForKey("opUser"));
    if (user) {
        m_matchUserLevel = user->valueForKey("UserLevel")->intValue();
        m_matchNickName = user->valueForKey("NickName")->getString();
        m_matchUserIcon = user->valueForKey("UserIcon")->intValue();
    }
    Singleton<CitySocket>::instance()->sendWithType(
        kMatchConfirmType, this, callfuncO_selector(BuildLayerController::UpdatePvpCallBack), nullptr,
        nullptr);
}

// The confirmation's answer changes nothing here; the match itself arrives from the battle server.
void BuildLayerController::UpdatePvpCallBack(engine::Object*) {}

// The vassal relation's refresh joins with the vassal panels.
void BuildLayerController::onSlaveRelation(engine::Object*) {}

void BuildLayerController::isCountingDown(int seconds, const std::string& attackerName) {
    engine::Layer* top = Singleton<Global>::instance()->getTopLayer();
    if (!top) return;
    SiegeCountdown* countdown = SiegeCountdown::create();
    if (!countdown) return;
    countdown->callTimer(seconds, attackerName);
    top->addChild(countdown);
}
