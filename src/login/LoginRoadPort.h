// LoginRoadPort: the login road's answers to what the connections, the updaters and player state ask
// of it (net/LoginPort.h), each reading the current GameController, so they hold across a release of
// the controller; the role report goes to the channel SDK's controller. Stateless.
#pragma once

#include "net/LoginPort.h"

class LoginRoadPort final : public LoginPort {
public:
    std::string serverIP() override;
    unsigned short battlePort() override;
    std::string serverPvpIP() override;
    unsigned short serverPvpPort() override;
    std::string token() override;
    engine::Node* loginScene() override;
    bool reConnectPending() override;
    void clearReConnect() override;
    int restartGameFlag() override;
    void reportConnectionError(int state, engine::Node* node) override;
    void restartGame() override;
    void showLockError(int kind, const std::string& text) override;
    bool loginAgain() override;
    void updateRoleInfo(bool newRole) override;
    // --- the server list ---
    void callServelList() override;
};
