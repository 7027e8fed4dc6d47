// RechargeMgr: the recharge entrance. A player who has recharged (the login's "RechargeNum") gets the
// recharge window (the gold shop and VIP pages), one who never has the first-recharge gifts; both under
// view 161. Each entrance is counted. Main thread only.
#pragma once

#include "engine/Object.h"

class RechargeMgr : public engine::Object {
public:
    // Opens the recharge entrance; returns its view id (161).
    int setEntrance(int kind, int page);
    int getEntranceCalls() const { return s_entranceCalls; }
    static int entranceCallsForTests() { return s_entranceCalls; }

private:
    inline static int s_entranceCalls = 0;
};
