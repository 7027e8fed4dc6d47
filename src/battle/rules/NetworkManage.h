// NetworkManage: the battle's reports to the battle server: 93004 every 11 s of real time while the fight
// runs ("SynA": the HP of every army that fell since its last report, "VT", "VK"), and 93009 when the
// scene ends the battle. With pre-decided rewards the client settles the result itself and stores the
// asynchronous result; otherwise it waits for the server's result, and a result that does not come within
// the timeout (15 s) counts as refused: an error tip, then back to the city. The awaited 93009 is kept
// until answered, so a connection lost before its reply sends it again after the re-login. A reply
// that comes when no result is awaited any more (the time-out passed, the player left) is dropped.
//
// An army's last reported HP moves only once the battle connection took the message.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Object.h"

class NetworkManage : public engine::Object {
public:
    static constexpr float kDefaultResultTimeout = 15.0f;

    void startVerification(float interval);
    void update(float dt);
    void sendNormalVerification();
    void sendFinalVerification();
    void onReceiveVerification(engine::Dictionary* data);
    void createSynDataNow();
    void setIsScouring(bool scouring) { m_isScouring = scouring ? 1 : 0; }
    void onReceiveBattleOverInfo(engine::Object* reply);
    // The fresh verification data {"SynA", "VT", "VK"}; marks the reported HP when commit is set.
    engine::Dictionary* getVerificationData(bool commit);

    bool isAwaitingResult() const { return m_awaitingResult; }
    // The awaited result no longer matters (the player leaves the battle): the time-out stops.
    void stopAwaitingResult();
    // Whether this battle's final report (93009) has gone out.
    bool hasSentFinal() const { return m_finalSent; }
    int getReportCount() const { return m_reportCount; }

private:
    void onResultTimeout(float);
    // The reply handler of the awaited 93009.
    void onFinalReply(engine::Object* reply);
    // Whether the battle connection takes a message now.
    static bool connectionTakes();

    float m_elapsed = 0;
    float m_interval = 11.0f;
    bool m_running = false;
    int m_isScouring = 0;
    engine::RefPtr<engine::Dictionary> m_pSynData;
    float m_resultTimeout = kDefaultResultTimeout;
    bool m_awaitingResult = false;
    bool m_finalSent = false;
    int m_reportCount = 0;
};
