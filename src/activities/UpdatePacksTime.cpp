/*
 * Keeps a table of gift dictionaries and counts their "RestTime" down once a second. AddData files
 * gifts after taking off the time since starTime, then starts or stops the scheduled tick.
 * updateTime edits the filed dictionaries in place and drops those that have run out. Each expiry
 * lowers the global unclaimed count, refreshes the main interface and calls the listener, so
 * outside code can run in the middle of a tick.
 */
#include "activities/UpdatePacksTime.h"

#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"

#include <string>
#include <vector>

UpdatePacksTime::UpdatePacksTime() : m_pTimeInfo(engine::Dictionary::create()) {}

UpdatePacksTime::~UpdatePacksTime() {
    stop();
    if (m_pTimeInfo) m_pTimeInfo->removeAllObjects();
}

void UpdatePacksTime::starTime() {
    m_refTimeMs = engine::wallMillis();
}

double UpdatePacksTime::restTimeOf(const engine::Dictionary* gift) {
    if (!gift) return 0;
    // The clock writes a Double back, so after the first write this branch reads it with its
    // fraction.
    if (auto* number = dynamic_cast<const engine::Double*>(gift->objectForKey("RestTime")))
        return number->getValue();
    return gift->valueForKey("RestTime")->doubleValue();
}

void UpdatePacksTime::AddData(engine::Array* gifts, bool keepTime) {
    int64_t elapsedMs = 0;
    // A reference of 0 means starTime has not run, so nothing is taken off. With 2500 ms passed, a
    // rest of 60 is filed as 57.5.
    if (!keepTime && m_refTimeMs > 0) elapsedMs = engine::wallMillis() - m_refTimeMs;
    // The wall clock can be set back; a negative span would lengthen the gifts.
    if (elapsedMs < 0) elapsedMs = 0;
    if (gifts)
        for (engine::Object* item : *gifts) {
            auto* gift = dynamic_cast<engine::Dictionary*>(item);
            if (!gift) continue;
            const double rest = restTimeOf(gift);
            // Written as a negation so that NaN is skipped too.
            if (!(rest > 0)) continue;
            // The test above used the time before this subtraction, so a gift that ran out
            // meanwhile is still filed (2 - 2.5 = -0.5) and expires through the first tick.
            gift->setObject(engine::Double::create(rest - static_cast<double>(elapsedMs) / 1000.0),
                            "RestTime");
            m_pTimeInfo->setObject(gift, std::to_string(ReplyNumber::intOf(gift, "GiftId")));
        }
    if (m_pTimeInfo->count() > 0)
        star();
    else
        stop();
}

void UpdatePacksTime::star() {
    if (m_bRunning) return;
    engine::Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(UpdatePacksTime::updateTime), this, 1.0f, false);
    m_bRunning = true;
}

void UpdatePacksTime::stop() {
    if (!m_bRunning) return;
    engine::Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(UpdatePacksTime::updateTime), this);
    m_bRunning = false;
}

void UpdatePacksTime::updateTime(float dt) {
    // The interface refresh or the listener may drop the last reference to this object in
    // mid-loop.
    engine::RefPtr<UpdatePacksTime> hold(this);
    if (m_pTimeInfo->count() == 0) {
        stop();
        return;
    }
    // The keys first: an expired gift leaves the dictionary while it is walked.
    std::vector<std::string> keys;
    for (engine::DictElement* element : *m_pTimeInfo)
        keys.push_back(element->getStrKey());
    for (const std::string& key : keys) {
        // Looked up afresh, since a listener called for an earlier key may have removed this one.
        // The reference keeps the gift alive past its removal below.
        engine::RefPtr<engine::Dictionary> gift(
            dynamic_cast<engine::Dictionary*>(m_pTimeInfo->objectForKey(key)));
        if (!gift) continue;
        const double rest = restTimeOf(gift.get()) - dt;
        gift->setObject(engine::Double::create(rest), "RestTime");
        if (rest > 0) continue;
        // Id and table are both updated before the listener runs, so it can read getGiftId and no
        // longer finds the gift filed.
        m_giftId = ReplyNumber::intOf(gift, "GiftId");
        m_pTimeInfo->removeObjectForKey(key);
        Global* global = ::global();
        global->setUnGetGiftNum(global->getUngetGiftNum() > 0 ? global->getUngetGiftNum() - 1 : 0);
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->UpdateGiftNum();
        m_listener.invoke(m_pData.get());
    }
}

// Touches the table only; if this empties it, the next tick stops the clock.
bool UpdatePacksTime::removeGift(int giftId) {
    const std::string key = std::to_string(giftId);
    if (!m_pTimeInfo->objectForKey(key)) return false;
    m_pTimeInfo->removeObjectForKey(key);
    return true;
}

std::size_t UpdatePacksTime::getPackCount() const {
    return m_pTimeInfo->count();
}

double UpdatePacksTime::getRestTime(int giftId) const {
    auto* gift = dynamic_cast<engine::Dictionary*>(m_pTimeInfo->objectForKey(std::to_string(giftId)));
    return gift ? restTimeOf(gift) : -1;
}

void UpdatePacksTime::setTarGet(engine::Object* target, engine::SEL_CallFuncO selector,
                                engine::Object* data) {
    m_listener = engine::CallFuncO(target, selector);
    m_pData = data;
}

void UpdatePacksTime::CancelTarGet() {
    m_listener = engine::CallFuncO();
    m_pData = nullptr;
}
