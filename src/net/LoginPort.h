// LoginPort: what the lower layers ask of the login road above them: the two connections want the
// login controller's addresses, ports and token, its reconnect and restart flags, the current login
// scene, and a place to report a connection error; the updaters and install screens want a restart,
// the lock dialog and the platform login posted again; player state reports the role to the SDK.
//
// Answered by LoginRoadPort (login/), installed by installGameHooks. The default (no login road):
// no address, port 0, no token, flags off, no login scene; an error and the role report go nowhere,
// a restart and the lock dialog are only logged, and the login is never posted again.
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
    // --- the server list ---
    void callServelList() override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installLoginPort(LoginPort* port);
LoginPort& loginPort();
bool loginPortInstalled();
