// CAsyncSocket: the connection to the battle server (and, for the arena, to the PVP server).
//
// Differences from the game-server connection: a request made while the connection is down is queued
// and resent after an automatic re-login (10008); no heartbeat watch and no spinner; every failed
// reply shows its message as a 5 s toast (and in the city also drops the connection); 98006 goes to
// the delegate.
//
// Rules:
// - Keys are "<type>_<n>" with a counter of this connection, 0 when the object is made.
// - Envelope member order: "opt_key", "stime", "para", "opt_id"; "para" gets "asynResult" (listed
//   types only) and "test" with the memory figures and the three currencies.
// - While a re-login waits for its 10008 reply, new requests queue behind the waiting ones. An entry's
//   login() in that state drops the connection that carried that 10008, so its own 10008 ends the
//   re-login: on success the queue goes out first, then the entry hears its reply. A loginPVP() in
//   that state ends the re-login with its queue kept, and its 9901 goes to the PVP address only.
// - A refused re-login is shown once, by the failed reply's toast.
// - A failed write reports error 2 and leaves no callback behind.
// - The PVP login (9901) connects to the PVP address; when that connect fails, the 9901 stays queued
//   for the PVP address: a re-login to the battle server never resends it, and the next PVP login
//   replaces it.
// - The delegate is held weakly: a broadcast for a delegate that is gone is dropped.
// - The peer's close starts a re-login; a broken stream reports error 2.
// - A request sent with sendKeptUntilAnswered whose reply has not come when the connection is lost
//   goes back to the head of the queue, its callback with it, and is sent again after the re-login
//   (once per loss, with a new key). A deliberate disconnect forgets it like any other request.
// - A reply whose "opt_id" is not the type its key names is dropped; one without "opt_id" is type 0,
//   matched by its key alone.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Array.h"
#include "net/CAsyncSocketDelegate.h"
#include "net/KSocketTCPClient.h"
#include "net/NetCallbackRegistry.h"
#include "net/ReconnectModel.h"

#include <string>
#include <utility>
#include <vector>

class CAsyncSocket : public KSocketTCPClient, public Singleton<CAsyncSocket> {
public:
    static constexpr int kLoginType = 10008;
    static constexpr int kPvpLoginType = 9901;
    static constexpr int kBroadcastType = 98006;
    static constexpr float kFailedReplyFade = 5.0f;

    CAsyncSocket();
    ~CAsyncSocket() override;
    static CAsyncSocket* GetInstance();

    void sendWithType(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                      engine::Dictionary* params, engine::Object* extra);
    // The same for a request whose reply must not be lost with the connection (see the rules above).
    void sendKeptUntilAnswered(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                               engine::Dictionary* params, engine::Object* extra);
    // Requests on the wire that are kept until answered.
    std::size_t keptCount() const { return m_kept.size(); }
    void login(engine::Object* target, engine::SEL_CallFuncO selector);
    void loginPVP(engine::Object* target, engine::SEL_CallFuncO selector, int arenaType);
    void reconnect();
    void setDelegate(CAsyncSocketDelegate* delegate);
    CAsyncSocketDelegate* getDelegate() const;
    bool checkConnect() const { return m_bConnect; }
    void setSocketIp(const std::string& host) { m_host = host; }
    const std::string& getSocketIp() const { return m_host; }
    void setPort(unsigned short port) { m_port = port; }
    unsigned short getSocketPort() const { return m_port; }
    void removeAllCallBack();
    static bool isSendBattleResult(int type);

    void addCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* extra,
                     const std::string& key);
    engine::SEL_CallFuncO getCallBack(const std::string& key) const { return m_registry.getCallBack(key); }
    engine::Object* getCallBackTarget(const std::string& key) const {
        return m_registry.getCallBackTarget(key);
    }
    engine::Object* getCallBackData(const std::string& key) const { return m_registry.getCallBackData(key); }
    void removeCallBack(const std::string& key) { m_registry.removeCallBack(key); }
    std::size_t pendingCallbackCount() const { return m_registry.size(); }
    // The replies a target waits for.
    std::size_t awaitedReplyCount() const { return m_registry.awaitedCount(); }

    void addReconnectModel(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                           engine::Dictionary* params, engine::Object* data, bool forPvp = false,
                           bool kept = false);
    void toReconnect(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                     engine::Dictionary* params, engine::Object* data, bool kept = false);
    void onReconnect(engine::Object* reply);
    engine::Array* getReconnectQueue() const { return m_reconnectQueue.get(); }
    bool isReconnecting() const { return m_bReconnecting; }
    static int getSequence();
    // Puts the counter back to 0; in the singleton registry's per-test reset once an object was made.
    static void resetForTests();

    // The PVP login's lock key: 17 hex digits from index 1 of md5hex(md5hex(payloadKey) + lockTime).
    static std::string lockKey(const std::string& payloadKey, int lockTime);

    void Disconnect() override;
    void OnReceive(const unsigned char* data, int length) override;
    void OnConnectSuccessed() override;
    void OnConnectFail() override;
    void OnPeerClosed() override;
    void OnStreamBroken() override;
    virtual void broadcastCallBack(int type, engine::Object* object);

private:
    void send(int type, engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary* params,
              engine::Object* extra, bool kept);
    void handleReply(engine::Dictionary* message);
    // The queued requests for the battle server, in queue order, after a successful re-login.
    void resendQueue();
    void dropPvpQueue();
    // The kept requests of a lost connection go to the head of the queue, in the order they were sent.
    void requeueKept();

    NetCallbackRegistry m_registry;
    bool m_bConnect = false;
    std::string m_host;
    unsigned short m_port = 0;
    CAsyncSocketDelegate* m_pDelegate = nullptr;
    engine::WeakPtr<engine::Object> m_delegateObject;
    engine::RefPtr<engine::Array> m_reconnectQueue;
    bool m_bReconnecting = false;
    engine::CallFuncO m_login;
    // Kept requests on the wire, by key, in the order they were sent.
    std::vector<std::pair<std::string, engine::RefPtr<ReconnectModel>>> m_kept;
};
