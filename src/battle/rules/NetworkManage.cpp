/*
 * Turns army losses into reports and brings the battle's result back. While running, update paces
 * sendNormalVerification; the end of the battle goes through sendFinalVerification to
 * onReceiveVerification, which settles at once or waits for a reply. Both kinds of report are
 * built by getVerificationData, where an army's lastHP decides whether it is listed. The reply and
 * the time-out share m_awaitingResult, so whichever comes first ends the wait.
 */
#include "battle/rules/NetworkManage.h"

#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"

#include <string>
#include <utility>
#include <vector>

namespace {

engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

} // namespace

bool NetworkManage::connectionTakes() {
    return CAsyncSocket::GetInstance()->checkConnect();
}

void NetworkManage::startVerification(float interval) {
    m_interval = interval;
    m_elapsed = 0;
    m_running = true;
    // A snapshot left from an earlier battle would otherwise go out as this battle's final report.
    m_pSynData = nullptr;
    m_reportCount = 0;
    m_finalSent = false;
    stopAwaitingResult();
}

void NetworkManage::stopAwaitingResult() {
    m_awaitingResult = false;
    scheduler()->unscheduleSelector(schedule_selector(NetworkManage::onResultTimeout), this);
}

void NetworkManage::update(float dt) {
    if (!m_running) return;
    // dt runs in scaled time, so the interval is scaled with it: 11 s at time scale 2 gives a
    // threshold of 22 scaled seconds, still 11 real ones.
    const float threshold = m_interval * scheduler()->getTimeScale();
    m_elapsed += dt;
    if (m_elapsed >= threshold) {
        m_elapsed = 0;
        sendNormalVerification();
    }
}

engine::Dictionary* NetworkManage::getVerificationData(bool commit) {
    engine::Dictionary* syn = engine::Dictionary::create();
    std::vector<std::pair<ArmyController*, int>> reported;
    for (ArmyController* army : battleController()->armyList()) {
        int hp = army->getIsDead() ? 0 : army->getCurHP();
        // Only a loss is listed: with lastHP 300, an army at 300 or 340 is skipped and one at 250
        // is sent. The comparison comes before the clamp to 0..init.
        if (hp >= army->getLastHP()) continue;
        const int init = army->getArmyModel()->getInitBloodNum();
        if (hp > init) hp = init;
        if (hp < 0) hp = 0;
        syn->setObject(engine::Integer::create(hp), std::to_string(army->getArmyModel()->getArmyId()));
        reported.emplace_back(army, army->getCurHP());
    }
    // Without commit lastHP stays put, so the same losses are listed again next time.
    if (commit)
        for (const auto& entry : reported)
            entry.first->setLastHP(entry.second);
    // One clock reading serves both VT and VK; two readings could fall in different seconds and no
    // longer match.
    const long long seconds = engine::clock().now().seconds;
    engine::Dictionary* data = engine::Dictionary::create();
    data->setObject(syn, "SynA");
    data->setObject(engine::String::createWithFormat("%.2lld", seconds), "VT");
    data->setObject(engine::String::create(StringUtils::battleVTKey(seconds)), "VK");
    return data;
}

void NetworkManage::sendNormalVerification() {
    // Asked before building, as the answer decides whether the losses count as reported.
    const bool takes = connectionTakes();
    engine::Dictionary* data = getVerificationData(takes);
    data->setObject(engine::Integer::create(0), "Final");
    data->setObject(engine::Integer::create(m_isScouring), "Clam");
    ++m_reportCount;
    CAsyncSocket::GetInstance()->sendWithType(93004, nullptr, nullptr, data, nullptr);
}

void NetworkManage::createSynDataNow() {
    m_pSynData = getVerificationData(connectionTakes());
}

void NetworkManage::sendFinalVerification() {
    // A snapshot from createSynDataNow wins over fresh data, so losses after it are not in the
    // final report.
    engine::RefPtr<engine::Dictionary> data(m_pSynData ? m_pSynData.get()
                                                       : getVerificationData(connectionTakes()));
    onReceiveVerification(data.get());
}

void NetworkManage::onReceiveVerification(engine::Dictionary* data) {
    // Settling the battle may release this object while the method still runs.
    engine::RefPtr<NetworkManage> keep(this);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(data ? static_cast<engine::Object*>(data) : engine::Dictionary::create(), "Syn");
    params->setObject(engine::Integer::create(m_isScouring), "Clam");
    BattleControllerEx* battle = battleController();
    m_finalSent = true;
    // This branch never arms the time-out, since no reply is awaited.
    if (battle->getBattleSceneModel()->getPreReward()) {
        engine::RefPtr<engine::Dictionary> expend(battle->getResultExpend());
        engine::RefPtr<engine::Dictionary> asyn(battle->getAsynResult(expend.get()));
        CAsyncSocket::GetInstance()->sendWithType(93009, nullptr, nullptr, params, nullptr);
        engine::RefPtr<engine::Dictionary> result(battle->getBattleResult(expend.get()));
        onReceiveBattleOverInfo(result.get());
        player()->writeBattleInfo(asyn.get());
        return;
    }
    // Set before sending, because onFinalReply drops a reply that finds the flag down.
    m_awaitingResult = true;
    CAsyncSocket::GetInstance()->sendKeptUntilAnswered(
        93009, this, callfuncO_selector(NetworkManage::onFinalReply), params, nullptr);
    scheduler()->scheduleSelector(schedule_selector(NetworkManage::onResultTimeout), this, m_resultTimeout, 0,
                                  0.0f, false);
}

void NetworkManage::onFinalReply(engine::Object* reply) {
    if (!m_awaitingResult) {
        engine::log("NetworkManage: a battle result nobody waits for, dropped");
        return;
    }
    onReceiveBattleOverInfo(reply);
}

void NetworkManage::onReceiveBattleOverInfo(engine::Object* reply) {
    stopAwaitingResult();
    // A reply that is no dictionary reaches handResult as null.
    battleController()->handResult(dynamic_cast<engine::Dictionary*>(reply));
}

void NetworkManage::onResultTimeout(float) {
    // Read first, since stopAwaitingResult clears the flag.
    const bool awaiting = m_awaitingResult;
    stopAwaitingResult();
    if (!awaiting) return;
    engine::log("NetworkManage: no battle result within %g s; back to the city",
                static_cast<double>(m_resultTimeout));
    battleController()->leaveWithoutResult(nullptr);
}
