// LoginRoadPort: the login road's answers to what the connections, the updaters and player state ask
// of it (net/LoginPort.h), each reading the current GameController, so they hold across a release of
// the controller; the role report goes to the channel SDK's controller. Stateless.
// Also the start-up's and the host's steps, the battle's release and the login's events (LoginController).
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
    // --- what the city and the shop ask of the login road ---
    void registerFeatures() override;
    void changeScene() override;
    engine::Node* makeAnnouncement(const std::string& title, const std::string& content,
                                   const std::string& button) override;
    bool createOrder(int position) override;
    void setRestartGameFlag(int flag) override;
    void initChannelSdk() override;
    void minimizeReset() override;
    void maxReset() override;
    void resetCityData() override;
    void loginAccount() override;
    void postLogin(int mode) override;
    std::string platNotifyUrl() override;
    std::string chargeAddress() override;
    std::string upResAimNumOnServer() override;
    void releaseModeToBattle() override;
    void initLoginEvents() override;

    // --- the server list ---
    void callServelList() override;
};
