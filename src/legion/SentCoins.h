// SentCoins: the coins a legion donation takes off the player's record as its request leaves, riding with
// the request as its data. The player sees them gone at once; when the request ends without a success
// they come back once, and when the server accepts it after that (a late answer) they go again, so the
// record ends as the server has it whatever order the ends come in. Main thread only.
#pragma once

#include "engine/Object.h"

#include <string>

class SentCoins : public engine::Object {
public:
    // The coins of amount, moved through the player's update event of their currency.
    static SentCoins* create(const std::string& updateEvent, int amount);

    // Takes the coins off, unless they are off already: at the send, and at an acceptance (which takes
    // them again only when a failure gave them back).
    void take();
    // Gives them back, unless they are back already.
    void giveBack();

private:
    SentCoins(std::string updateEvent, int amount) : m_event(std::move(updateEvent)), m_amount(amount) {}
    void move(int signedAmount);

    std::string m_event;
    int m_amount;
    bool m_out = false;
};
