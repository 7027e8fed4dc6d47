// Global: the process-wide blackboard of the client.
//
// So far only what the server connections read and write: the switch that lets server pushes through,
// the network state, the heartbeat interval and the window size with its centre. The rest of the
// blackboard (layers, counters, login switches, prices) joins this same class.
// Main thread only.
#pragma once

#include "core/Singleton.h"
#include "engine/Geometry.h"

class Global : public Singleton<Global> {
public:
    // Network state: 0 no fault, 1 the last connect failed, 2 the connection was lost.
    enum NetState { kNetOk = 0, kNetConnectFailed = 1, kNetLost = 2 };

    bool getAcceptPush() const { return m_bAcceptPush; }
    void setAcceptPush(bool accept) { m_bAcceptPush = accept; }

    int getNetState() const { return m_netState; }
    void setNetState(int state) { m_netState = state; }

    // Heartbeat interval in seconds (the login reply's "HeartBeatInterval"; 30 by default).
    int getPantRate() const { return m_PantRate; }
    void setPantRate(int seconds) { m_PantRate = seconds; }

    engine::Size getCurWinSize() const { return m_CurWinSize; }
    void setCurWinSize(const engine::Size& size) { m_CurWinSize = size; }
    engine::Point getScreenCenter() const;

private:
    int m_PantRate = 30;
    bool m_bAcceptPush = true;
    int m_netState = kNetOk;
    engine::Size m_CurWinSize{960, 640};
};
