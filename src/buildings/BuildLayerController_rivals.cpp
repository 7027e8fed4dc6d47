// The hub's arena match: the confirmation, the entry timer and the entry.
#include "buildings/BuildLayerController.h"

#include "arena/ArenaDialog.h"
#include "arena/ArenaPanel.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/TimerManager.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "resources/LanguageManager.h"
#include "ui/PopUpViewManager.h"

void BuildLayerController::UpdatePvpCallBack(engine::Object* reply) {
    if (!NetReply::succeeded(reply)) {
        // The match state stays as it is.
        if (auto* refused = dynamic_cast<engine::Dictionary*>(reply))
            Singleton<LanguageManager>::instance()->printMessageByServerMsg(refused);
        return;
    }
    // The open arena shows the opponent (its animation opens the dialog); else the dialog opens at once.
    if (auto* arena = dynamic_cast<ArenaPanel*>(
            Singleton<PopUpViewManager>::instance()->getPanelById(ArenaPanel::kViewId)))
        arena->updateOtherUserInfo(m_matchUserIcon, m_matchNickName, m_matchUserLevel);
    else
        ArenaDialog::create(nullptr, nullptr);
    Singleton<Global>::instance()->setMatchState(0);
}

void BuildLayerController::addArenaTime() {
    if (Singleton<PlayerInfo>::instance()->getArenaTime() <=
        Singleton<TimerManager>::instance()->getServerTime())
        return;
    TimerManager* timers = Singleton<TimerManager>::instance();
    timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
    timers->addTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
}

void BuildLayerController::getArenaRelation(engine::Object*) {
    TimerManager* timers = Singleton<TimerManager>::instance();
    if (Singleton<PlayerInfo>::instance()->getArenaTime() > timers->getServerTime()) return;
    // Off before it sends: the entry goes once.
    timers->removeTimerObjectForKey(this, callfuncO_selector(BuildLayerController::getArenaRelation));
    EnterPvp();
}

void BuildLayerController::EnterPvp() {
    Singleton<CAsyncSocket>::instance()->sendWithType(
        kArenaEntryType, this, callfuncO_selector(BuildLayerController::PvpCallBack), nullptr, nullptr);
}

void BuildLayerController::PvpCallBack(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    engine::log("BuildLayerController: arena set-up, flag %d, %u entries", NetReply::flagOf(reply),
                dict ? dict->count() : 0u);
    if (!NetReply::succeeded(reply)) return;
    // The arena match has no scene of its own among the battle transitions: nothing is invented, the
    // city stays.
    engine::log("BuildLayerController: no scene for the arena match; the city stays");
}
