// LoginPort: what the lower layers ask of the login road above them: the two connections want the
// login controller's addresses, ports and token, its reconnect and restart flags, the current login
// scene, and a place to report a connection error; the updaters and install screens want a restart,
// the lock dialog and the platform login posted again; player state reports the role to the SDK.
//
// Answered by LoginRoadPort (login/), installed by installGameHooks. The default (no login road):
// no address, port 0, no token, flags off, no login scene; an error and the role report go nowhere,
// a restart and the lock dialog are only logged, and the login is never posted again.
// The start-up, background and foreground steps and the battle's release do nothing; addresses are empty.
// Main thread only.
#pragma once

#include <string>

namespace engine {
class Node;
}

class LoginPort {
public:
    class Default;

    // --- the connections -------------------------------------------------------------------------
    virtual std::string serverIP() = 0; // the battle server shares the game server's host
    virtual unsigned short battlePort() = 0;
    virtual std::string serverPvpIP() = 0;
    virtual unsigned short serverPvpPort() = 0;
    virtual std::string token() = 0; // a secret: never logged
    virtual engine::Node* loginScene() = 0;
    virtual bool reConnectPending() = 0;
    virtual void clearReConnect() = 0;
    virtual int restartGameFlag() = 0;
    virtual void reportConnectionError(int state, engine::Node* node) = 0;

    // --- the updaters and install screens --------------------------------------------------------
    virtual void restartGame() = 0;
    virtual void showLockError(int kind, const std::string& text) = 0;
    // Posts the platform login again (mode 0) from the running login scene; false when the login
    // scene is not the running one.
    virtual bool loginAgain() = 0;

    // --- player state ----------------------------------------------------------------------------
    // The role report to the channel SDK (a new role or an update).
    virtual void updateRoleInfo(bool newRole) = 0;

    // --- what the city and the shop ask of the login road ----------------------------------------
    // The feature singletons built again, in the city's order.
    virtual void registerFeatures() = 0;
    // The re-login after the game-server scene changed, through a new login scene.
    virtual void changeScene() = 0;
    // The login's announcement panel with that title, content and button text, auto-released; null
    // when it cannot be made.
    virtual engine::Node* makeAnnouncement(const std::string& title, const std::string& content,
                                           const std::string& button) = 0;
    // An order for the recharge product at that position asked of the channel's server; false when
    // nothing was sent.
    virtual bool createOrder(int position) = 0;
    // --- the start-up, the host's background and foreground, the battles -------------------------
    // The restart flag set; the channel SDK's controller made ready.
    virtual void setRestartGameFlag(int flag) = 0;
    virtual void initChannelSdk() = 0;
    // Going to the background outside the city; the deferred return to the foreground; back in the
    // city, the game-server login again over the connection; the game-server login from the start.
    virtual void minimizeReset() = 0;
    virtual void maxReset() = 0;
    virtual void resetCityData() = 0;
    virtual void loginAccount() = 0;
    // One platform login request in that login mode.
    virtual void postLogin(int mode) = 0;
    // The payment notice address, the charge address and the resource package aimed at, as the
    // platform login reply gave them.
    virtual std::string platNotifyUrl() = 0;
    virtual std::string chargeAddress() = 0;
    virtual std::string upResAimNumOnServer() = 0;
    // The feature controllers released before a battle; the login's own events subscribed (again).
    virtual void releaseModeToBattle() = 0;
    virtual void initLoginEvents() = 0;
    // --- the server list -------------------------------------------------------------------------
    // The server list asked for (13053) and the server choice (its view id) opened.
    virtual void callServelList() = 0;

protected:
    ~LoginPort() = default;
};

class LoginPort::Default : public LoginPort {
public:
    std::string serverIP() override { return std::string(); }
    unsigned short battlePort() override { return 0; }
    std::string serverPvpIP() override { return std::string(); }
    unsigned short serverPvpPort() override { return 0; }
    std::string token() override { return std::string(); }
    engine::Node* loginScene() override { return nullptr; }
    bool reConnectPending() override { return false; }
    void clearReConnect() override {}
    int restartGameFlag() override { return 0; }
    void reportConnectionError(int, engine::Node*) override {}
    void restartGame() override;
    void showLockError(int kind, const std::string& text) override;
    bool loginAgain() override { return false; }
    void updateRoleInfo(bool) override {}
    // --- what the city and the shop ask of the login road ---
    void registerFeatures() override {}
    void changeScene() override {}
    engine::Node* makeAnnouncement(const std::string&, const std::string&, const std::string&) override {
        return nullptr;
    }
    bool createOrder(int) override { return false; }
    void setRestartGameFlag(int) override {}
    void initChannelSdk() override {}
    void minimizeReset() override {}
    void maxReset() override {}
    void resetCityData() override {}
    void loginAccount() override {}
    void postLogin(int) override {}
    std::string platNotifyUrl() override { return std::string(); }
    std::string chargeAddress() override { return std::string(); }
    std::string upResAimNumOnServer() override { return std::string(); }
    void releaseModeToBattle() override {}
    void initLoginEvents() override {}
    // --- the server list ---
    void callServelList() override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installLoginPort(LoginPort* port);
LoginPort& loginPort();
bool loginPortInstalled();
