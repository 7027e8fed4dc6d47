#include "legionhall/CountdownAsk.h"

#include "engine/Dictionary.h"

bool CountdownAsk::asksAgain(engine::Object* reply, bool anotherUnderWay) const {
    // The server's refusal carries its flag; the request helper's stand-in has none.
    auto* answer = dynamic_cast<engine::Dictionary*>(reply);
    if (answer && answer->objectForKey("flag")) return false;
    // Not sent while nothing else was under way: the connection could not take it.
    return !m_sending || anotherUnderWay;
}
