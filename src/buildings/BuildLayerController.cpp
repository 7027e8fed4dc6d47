#include "buildings/BuildLayerController.h"

#include "city/SiegeCountdown.h"
#include "core/Global.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/CitySocket.h"

#include <map>

namespace {
std::map<int, BuildLayerController::ViewOpener>& openers() {
    static std::map<int, BuildLayerController::ViewOpener> table;
    return table;
}
} // namespace

BuildLayerController* BuildLayerController::create() {
    return engine::create<BuildLayerController>(&BuildLayerController::init);
}

void BuildLayerController::setViewOpener(int viewId, ViewOpener opener) {
    if (opener)
        openers()[viewId] = std::move(opener);
    else
        openers().erase(viewId);
}

void BuildLayerController::removeAllViewOpeners() {
    openers().clear();
}

void BuildLayerController::openViewByViewId(int operation, int viewId, int first, int second,
                                            engine::Object* obj) {
    auto it = openers().find(viewId);
    if (it == openers().end()) {
        engine::log("BuildLayerController: no panel for view %d", viewId);
        return;
    }
    // A copy: the opener may replace its own entry.
    ViewOpener open = it->second;
    engine::RefPtr<BuildLayerController> hold(this);
    open(this, operation, first, second, obj);
}

void BuildLayerController::removeAllButtomMenuItem() {
    if (engine::Layer* menu = Singleton<Global>::instance()->getBottomMenuLayer())
        menu->removeAllChildrenWithCleanup(true);
}

namespace {
void removeBottomMenu(int tag) {
    engine::Layer* menu = Singleton<Global>::instance()->getBottomMenuLayer();
    if (menu && menu->getChildByTag(tag)) menu->removeChildByTag(tag, true);
}
} // namespace

void BuildLayerController::removeRoleButtomMenuItem() {
    removeBottomMenu(kRoleMenuTag);
}

void BuildLayerController::removeButtomMenuItem() {
    removeBottomMenu(kBuildMenuTag);
}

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
