#include "legionhall/CountdownAsk.h"

#include "ui/RequestDesk.h"

bool CountdownAsk::asksAgain(engine::Object* reply, bool anotherUnderWay) const {
    // A refusal of the server's own; only the request helper's stand-in asks again.
    if (!RequestDesk::isStandIn(reply)) return false;
    // Not sent while nothing else was under way: the connection could not take it.
    return !m_sending || anotherUnderWay;
}
