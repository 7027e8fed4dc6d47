// UpdatePacksTime: the clock of the timed gift packs.
//
// The login reply's "GiftInfo" and push "109" hand their gift dictionaries to AddData; each is filed under
// the decimal text of its "GiftId" (a later one of the same id replaces it) with its "RestTime" (seconds,
// with a fraction) less the time the login request took. Once a second the tick takes the time passed off
// every gift; a gift whose time runs out leaves the clock, lowers the unclaimed-gift count by one and tells
// the one listener (the reward-gift list, held weakly).
//
// Rules:
// - "RestTime" is written back as an engine Double, so other readers see the current time and long gifts
//   keep counting to the fraction; the elapsed login time is measured in 64-bit milliseconds.
// - The list is merged, never cleared; a gift of 0 or less is skipped (an entry already filed stays).
// - A claimed gift leaves the clock through removeGift, so its expiry no longer lowers the count; the count
//   never goes below 0.
// - The clock runs while any gift is filed. The main interface stops and releases it when it goes.
// Reached as Singleton<UpdatePacksTime>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Object.h"

#include <cstdint>

namespace engine {
class Array;
class Dictionary;
} // namespace engine

class UpdatePacksTime : public Singleton<UpdatePacksTime>, public engine::Object {
public:
    UpdatePacksTime();
    ~UpdatePacksTime() override;

    // Records the engine clock as the reference the next AddData(..., false) measures from.
    void starTime();
    // Files the gift dictionaries of gifts (null allowed); keepTime false takes off the time since starTime.
    // Then starts the clock when any gift is filed, else stops it.
    void AddData(engine::Array* gifts, bool keepTime);
    void star();
    void stop();
    // The one-second tick: dt seconds off every gift.
    void updateTime(float dt);
    // A gift the player claimed: it leaves the clock without lowering the count. False when not filed.
    bool removeGift(int giftId);

    // The live gifts by decimal "GiftId" (not a copy).
    engine::Dictionary* getTimeInfo() const { return m_pTimeInfo.get(); }
    std::size_t getPackCount() const;
    // "RestTime" of a filed gift in seconds; -1 when it is not filed.
    double getRestTime(int giftId) const;
    int getGiftId() const { return m_giftId; }
    bool isRunning() const { return m_bRunning; }

    void setTarGet(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* data);
    void CancelTarGet();

    // "RestTime" of a gift dictionary as a number (an engine Double, or decimal text).
    static double restTimeOf(const engine::Dictionary* gift);

private:
    int m_giftId = 0;
    engine::CallFuncO m_listener;
    engine::WeakPtr<engine::Object> m_pData;
    engine::RefPtr<engine::Dictionary> m_pTimeInfo;
    int64_t m_refTimeMs = 0;
    bool m_bRunning = false;
};
