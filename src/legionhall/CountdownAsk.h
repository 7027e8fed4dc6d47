// CountdownAsk: what a legion page's countdown does when the list it asked for at its deadline ended
// without a success. The countdown runs on and asks again at its next tick when the list had to wait
// for another request under way (a purchase, a hand-in) or went unanswered; not after a refusal (the
// server's answer: the page asks again when it is shown) nor when nothing could leave the connection
// (whose own error takes over). Main thread only.
#pragma once

namespace engine {
class Object;
}

class CountdownAsk {
public:
    // Around the page's request call: a failure told meanwhile is one of a list that did not go.
    void sending(bool on) { m_sending = on; }
    // Whether the countdown asks again, for the failure reply told to the page (a refusal, or the
    // request helper's stand-in) and whether another of the page's requests is under way.
    bool asksAgain(engine::Object* reply, bool anotherUnderWay) const;

private:
    bool m_sending = false;
};
