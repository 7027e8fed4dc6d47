// RechargeMgr: the recharge entrance.
//
// So far the entrance request, recorded with its two arguments and counted; the recharge page (view
// 161) joins this same class. Main thread only.
#pragma once

#include "engine/Object.h"

class RechargeMgr : public engine::Object {
public:
    // Opens the recharge entrance.
    void setEntrance(int kind, int page);
    int getEntranceCalls() const { return s_entranceCalls; }
    static int entranceCallsForTests() { return s_entranceCalls; }

private:
    inline static int s_entranceCalls = 0;
};
