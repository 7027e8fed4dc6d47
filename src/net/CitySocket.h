// CitySocket: the one long-lived connection to the game server.
//
// Panels and controllers send requests with sendWithType and get the reply back as a callback on the
// main thread; pushes go out on the event bus under their decimal type; a heartbeat watch declares the
// connection dead after a silence; a loading spinner comes up when a reply is slow.
//
// Rules:
// - Request keys are "<type>_<n>", n counting the requests actually sent on this connection since the
//   object was made (never reset); a refused request uses no number. The callback is registered under
//   the key before the frame is written; a failed write drops it again and returns the empty key.
// - Routing on "opt_id": 1 heartbeat; 11001-11009 chat (the waiting callback, else the chat
//   controller); 99-999 and 1100 pushes (delivered while Global accepts pushes, 902 always); anything
//   else a reply, matched by "opt_key". A reply whose "opt_id" is not the type its key names is
//   dropped. Every reply hides this connection's spinner, with or without a key.
// - A failed reply ("flag" not 1) carrying a "-44444444" message shows the text of that entry as a
//   10 s toast; the callback still runs.
// - Heartbeat silence is measured on the engine's monotonic clock since the last sign of life (a
//   heartbeat, or a reply with a newer "retime"); it fails at the first one-second tick where it is
//   over pant rate x 3 + 5 whole seconds: error 7, or in battle a re-login of the battle connection,
//   retried with a doubling pause (1, 2, 4 ... 32 s) while the silence lasts.
// - The peer's close (outside battle), a broken stream and a failed write report error 2; in battle
//   the peer's close only stops the connection.
// - A login (10009), or a scene change (13009, whose reply is the login of the new scene), unanswered
//   after the login time-out (the stored setting "loginTimeOut", whole seconds from 1 to 600, else 30),
//   measured on the monotonic clock at one-second ticks, gives the connection up: logged, stopped,
//   error 7. The heartbeat watch starts only after a login, and goes on through a scene change, so
//   without this a server that accepts and says nothing, or sends part of a frame, would hold the login
//   (and the scene change's guard) for ever.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "net/CitySocketTCPClient.h"
#include "net/NetCallbackRegistry.h"

#include <string>

namespace engine {
class Dictionary;
}

class CitySocket : public CitySocketTCPClient, public Singleton<CitySocket> {
public:
    static constexpr int kLoginType = 10009;
    static constexpr int kChangeSceneType = 13009;
    static constexpr int kNoLoadingType = 91005;
    static constexpr float kLoadingDelay = 1.5f;
    static constexpr int kMaxBattleRetryPause = 32;
    static constexpr const char* kLoginTimeOutKey = "loginTimeOut";
    static constexpr int kDefaultLoginTimeOut = 30;
    static constexpr int kMaxLoginTimeOut = 600;

    CitySocket();
    ~CitySocket() override;

    std::string sendWithType(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                             engine::Dictionary* params, engine::Object* extra);
    void login(engine::Object* target, engine::SEL_CallFuncO selector);
    void changeScene(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params);
    bool checkConnect() const { return m_bConnect; }

    void setSocketIp(const std::string& host) { m_host = host; }
    const std::string& getSocketIp() const { return m_host; }
    void setPort(unsigned short port) { m_port = port; }
    unsigned short getSocketPort() const { return m_port; }
    void setServerToken(const std::string& token) { m_serverToken = token; }
    const std::string& getServerToken() const { return m_serverToken; }
    void setTimeOffect(int offset) { m_timeOffset = offset; }
    int getTimeOffect() const { return m_timeOffset; }
    // The device clock in whole seconds.
    static int getLocalTime();
    // Whether this connection toasts the message of a failed reply itself (its "-44444444" entry), so
    // that its handler shows it no second time.
    static bool showsRefusalOf(const engine::Dictionary* reply);

    void openPant();
    void closePant();
    void checkPant(float dt);
    bool isPantOn() const { return m_bPantOn; }
    // Silence limit in seconds: pant rate x 3 + 5.
    static int pantLimit();
    int getLastHeard() const { return m_lastHeard; }

    // The login's answer time limit in seconds (see above).
    static int loginTimeOut();
    void checkLogin(float dt);
    // Whether a sent login is waiting for its answer under the time limit.
    bool isLoginWatched() const { return !m_loginKey.empty(); }

    void removeCallBack(const std::string& key);
    void removeAllCallBack();
    void stopAllAction();

    void showLoading(float dt = 0);
    void hideLoading();
    // The slow-reply spinner's end: the request time-out after the last send it waits on, whether or
    // not a reply is ever handled (a request never answered, a reply dropped as unreadable).
    void endLoading(float dt = 0);
    bool isLoadingShown() const { return m_bLoadingShown; }

    void addCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* extra,
                     const std::string& key);
    engine::SEL_CallFuncO getCallBack(const std::string& key) const { return m_registry.getCallBack(key); }
    engine::Object* getCallBackTarget(const std::string& key) const {
        return m_registry.getCallBackTarget(key);
    }
    engine::Object* getCallBackData(const std::string& key) const { return m_registry.getCallBackData(key); }
    void removeCallBackData(const std::string& key) { m_registry.removeCallBackData(key); }
    std::size_t pendingCallbackCount() const { return m_registry.size(); }
    // The replies a target waits for.
    std::size_t awaitedReplyCount() const { return m_registry.awaitedCount(); }
    int getSequence() const { return m_sequence; }

    void OnReceive(const unsigned char* data, int length) override;
    void OnConnectSuccessed() override;
    void OnConnectFail() override;
    void OnPeerClosed() override;
    void OnStreamBroken() override;

private:
    // A sign of life from the server at server time t (heartbeat "now", reply "retime").
    void heard(int serverTime, bool always);
    void connectionLost();
    void reportError(int state, engine::Node* node = nullptr);
    void handleReply(engine::Dictionary* message, int optId);
    bool keyMatches(const std::string& key, int optId) const;
    void watchLogin(const std::string& key);
    void stopLoginWatch();

    bool m_bConnect = false;
    NetCallbackRegistry m_registry;
    std::string m_serverToken;
    std::string m_host;
    unsigned short m_port = 0;
    int m_sequence = 0;
    int m_lastHeard = 0;
    double m_lastHeardMonotonic = 0;
    bool m_bPantOn = false;
    double m_nextBattleRetry = 0;
    int m_battleRetryPause = 1;
    int m_timeOffset = 0;
    bool m_bLoadingShown = false;
    engine::CallFuncO m_login;
    std::string m_loginKey; // the login waiting for its answer; empty when none
    double m_loginSentMonotonic = 0;
    int m_loginLimit = kDefaultLoginTimeOut;
};
