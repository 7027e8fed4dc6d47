// GameController: the login controller.
//
// So far what the server connections and the configuration tables need of it: the addresses, ports and
// token of the platform login reply, the pending reconnect and restart flags, the current login scene,
// the reporting of connection errors, and the resets of the city models that a server switch
// (releaseMode) and a battle (releaseModeToBattle) run; and the entry into the login screens
// (welcomeToGameSelect). The rest of the login road joins this same class.
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "net/ConnectionHooks.h"

#include <memory>
#include <string>

class GameControllerDelegate;

class GameController : public Singleton<GameController>, public engine::Object {
public:
    // Makes the platform delegate, kept for the controller's life.
    GameController();
    ~GameController() override;

    GameControllerDelegate* getDelegate() const { return m_pDelegate.get(); }

    // The entry into the login screens: background music 1 (looping), a new touch-swallowing effect
    // layer on the running scene as Global's top layer (touch off), and a new channel login screen on
    // the running scene. Each call adds a new layer and screen.
    void welcomeToGameSelect();

    // What the server connections ask of the login controller (net/ConnectionHooks.h): each answer
    // reads the current instance, so it holds across a release of the controller.
    static ConnectionHooks::Login connectionHooks();

    // Cuts both server connections, then shows the system message chosen by state (1 cannot
    // connect at login, 2 not connected or connection lost, 7 heartbeat silence, ...), on node when
    // given. The message box itself comes with the UI framework; until then the state and the
    // language key of its text are recorded and logged.
    void showSystemConnentError(int state, engine::Node* node);
    // The language key of the text of a connection error state.
    static const char* connentErrorTextKey(int state);
    int getLastConnentError() const { return m_lastError; }
    int getConnentErrorCount() const { return m_errorCount; }
    const std::string& getLastConnentErrorText() const { return m_lastErrorText; }

    engine::Node* getLoginScene() const { return m_loginScene.get(); }
    void setLoginScene(engine::Node* scene) { m_loginScene = scene; }

    bool checkReConnect() const { return m_bReConnect; }
    void setReConnect(bool pending) { m_bReConnect = pending; }
    int getRestartGameFlag() const { return m_restartGameFlag; }
    void setRestartGameFlag(int flag) { m_restartGameFlag = flag; }

    const std::string& getServerIP() const { return m_serverIP; }
    void setServerIP(const std::string& ip) { m_serverIP = ip; }
    unsigned short getServerPort() const { return m_serverPort; }
    void setServerPort(unsigned short port) { m_serverPort = port; }
    unsigned short getBattlePort() const { return m_battlePort; }
    void setBattlePort(unsigned short port) { m_battlePort = port; }
    const std::string& getServerPvpIP() const { return m_serverPvpIP; }
    void setServerPvpIP(const std::string& ip) { m_serverPvpIP = ip; }
    unsigned short getServerPvpPort() const { return m_serverPvpPort; }
    void setServerPvpPort(unsigned short port) { m_serverPvpPort = port; }
    // The game-server token of the platform login reply (a secret: never logged).
    const std::string& getToken() const { return m_token; }
    void setToken(const std::string& token) { m_token = token; }

    // The platform login request in a mode (0 after a channel login); until the request itself is
    // built, the mode and the count are recorded.
    void postClicked(int mode);
    int getLastPostMode() const { return m_lastPostMode; }
    int getPostCount() const { return m_postCount; }
    // The payment notify address and the charge address of the platform login reply.
    const std::string& getPlatNotifyUrl() const { return m_platNotifyUrl; }
    void setPlatNotifyUrl(const std::string& url) { m_platNotifyUrl = url; }
    const std::string& getChargeAddress() const { return m_chargeAddress; }
    void setChargeAddress(const std::string& address) { m_chargeAddress = address; }

    // Going to the background outside the city: the pending reconnect is dropped.
    void minimizeReset();
    // A deferred return to the foreground: time runs at its normal rate again and the game restarts,
    // unless a scene transition is running.
    void maxReset();
    // Back in the city: logs in again over the game-server connection (recorded until that login
    // exists here).
    void resetCityData();
    int getResetCityDataCount() const { return m_resetCityDataCount; }
    // Back in the login-progress scene: a new game-server login (recorded until it exists here).
    void loginAccount(engine::Object* sender);
    int getLoginAccountCount() const { return m_loginAccountCount; }

    // Run on a server switch and when the login scene hands over to the city: the main residence level
    // table goes, and its next use reads the file again.
    void releaseMode();
    // Run before every battle scene other than the city; no configuration table goes.
    void releaseModeToBattle();

private:
    int m_lastError = 0;
    int m_errorCount = 0;
    std::string m_lastErrorText;
    engine::WeakPtr<engine::Node> m_loginScene;
    bool m_bReConnect = false;
    int m_restartGameFlag = 0;
    std::string m_serverIP;
    unsigned short m_serverPort = 0;
    unsigned short m_battlePort = 0;
    std::string m_serverPvpIP;
    unsigned short m_serverPvpPort = 0;
    std::string m_token;
    int m_lastPostMode = -1;
    int m_postCount = 0;
    std::string m_platNotifyUrl;
    std::string m_chargeAddress;
    int m_resetCityDataCount = 0;
    int m_loginAccountCount = 0;
    std::unique_ptr<GameControllerDelegate> m_pDelegate;
};
