/*
 * Turns one amount into paired update events, with m_out telling whether the coins are off, so a
 * repeated take or giveBack does nothing. For 50, take, giveBack and take send -50, 50 and -50,
 * leaving the record 50 down.
 */
#include "legion/SentCoins.h"

#include "core/base/GameEventListener.h"
#include "engine/Value.h"

SentCoins* SentCoins::create(const std::string& updateEvent, int amount) {
    // A negative amount becomes 0, for which move sends no event.
    auto* made = new SentCoins(updateEvent, amount > 0 ? amount : 0);
    made->autorelease();
    return made;
}

void SentCoins::move(int signedAmount) {
    if (m_amount > 0)
        GameEventListener::shareGameEventListener()->dispatcherEvent(m_event.c_str(),
                                                                     engine::Integer::create(signedAmount));
}

void SentCoins::take() {
    if (m_out) return;
    m_out = true;
    move(-m_amount);
}

void SentCoins::giveBack() {
    if (!m_out) return;
    m_out = false;
    move(m_amount);
}
