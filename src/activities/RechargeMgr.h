// RechargeMgr: the recharge entrance. A player who has recharged (the login's "RechargeNum") gets the
// recharge window (the gold shop and VIP pages), one who never has the first-recharge gifts; both under
// view 161. The opener may give the frame's return target (the activities hub gives itself, so that the
// return button brings it back); the city's buttons give none. Each entrance is counted. Main thread
// only.
#pragma once

#include "engine/Object.h"

class RechargeMgr : public engine::Object {
public:
    // The view the frame's return button opens (with its first argument); 0: none.
    // The entrance's return: a view by id (and its first argument), or a road of the opener's.
    struct Return {
        int viewId = 0;
        int arg = 0;
        void (*action)() = nullptr;
    };

    // Opens the recharge entrance; returns its view id (161).
    int setEntrance(const Return& back);
    // The city's form: the kind and page it names are only logged; no return target.
    int setEntrance(int kind, int page);
    // A panel's recharge button: every panel closes (the caller kept alive meanwhile), then the entrance
    // opens in the city's form.
    static void openOverPanels(engine::Object* caller);
    static int entranceCallsForTests() { return s_entranceCalls; }

private:
    inline static int s_entranceCalls = 0;
};
