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
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "net/ConnectionHooks.h"

#include <map>
#include <memory>
#include <string>

class GameControllerDelegate;

namespace engine {
class Dictionary;
class HttpResponse;
} // namespace engine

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

    // --- The platform login (GameController_platform.cpp) ---
    // One platform login request in a login mode (0 after an update or a bridge login, 1 trial or
    // re-login, 2 and 3 registration, 4 channel or account login, 5 a server from the list). Without
    // network: connection error 10, nothing sent. The account pair goes with modes 2 to 5; modes 2, 3
    // and 5 store it through the delegate, but only when the platform answers 10000.
    void postClicked(int mode);
    int getLastPostMode() const { return m_lastPostMode; }
    int getPostCount() const { return m_postCount; }
    // The resource version to report: "102" when none is stored or the stored one is below 102
    // (then the cached "Resources" folder is purged), else the stored text.
    std::string getCurVersion();
    void purgeCacheOnSandBox();
    void setAccountAndPassWard(const std::string& account, const std::string& password);
    // A one-shot observer of the next platform login reply (called with the reply dictionary).
    void setPostCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    GameController* requestInfo() { return this; }
    int getLoginServerId() const { return m_iLoginServerId; }
    void setLoginServerId(int id) { m_iLoginServerId = id; }
    // The platform token of a token validation (a secret: never logged).
    void setPlatformToken(const std::string& token) { m_strPlatformToken = token; }

    // The reply: cut, parsed and handed to analysisData; a failed exchange or a body without a reply
    // object closes the spinner and changes nothing.
    void onGetData(engine::Node* sender, engine::HttpResponse* response);
    // 10000 stores the connection data, points both connections at the game server and goes on to
    // the update prompt or loginAccount; every other flag is shown and changes no stored data.
    void analysisData(engine::Dictionary* reply);
    void setUpVerUrlVecByDataCtrl(engine::Dictionary* list);
    std::map<std::string, std::string> getUpVerUrlMap() const { return m_mapUpVerUrl; }
    const std::string& getVerNumOnServer() const { return m_strVerNumOnServer; }
    const std::string& getUpResAimNumOnServer() const;
    const std::string& getServerHost() const { return m_strServerHost; }
    int getOldAccount() const { return m_iOldAccount; }
    const std::string& getGiftSite() const { return m_strGiftSite; }
    const std::string& getCurServerName() const { return m_strCurServerName; }
    void setCurServerName(const std::string& name) { m_strCurServerName = name; }
    int getCurServerID() const { return m_iCurServerId; }
    void setCurServerID(int id) { m_iCurServerId = id; }
    const std::string& getDownloadPageUrl() const { return m_strDownloadPageUrl; }

    // What a platform reply showed, until the message box, the lock and update panels exist here:
    // the language key of the box, the lock kind, the update panel (forced or skippable).
    struct PlatformNotice {
        std::string systemTipKey;
        int lockKind = 0;
        bool updatePanel = false;
        bool updateCanSkip = false;
        std::string updateUrl; // only an http(s) link with a host
        bool maintenance = false;
        std::string maintenanceUrl;
        int count = 0;
    };
    const PlatformNotice& getPlatformNotice() const { return m_notice; }
    void showLockError(int kind, const std::string& text);
    void showUpdataPanel(const std::string& desc, const std::string& version, const std::string& url,
                         bool canSkip);
    void showMaintenancePanel(const std::string& title, const std::string& content, const std::string& button,
                              const std::string& url);

    // The activation report ("LoginUI.FormActivate"): flag 1 hands "body" to the delegate.
    void toPlayerActivaterequest();
    void onPlayerActivaterequest(engine::Node* sender, engine::HttpResponse* response);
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
    void showPlatformError(int flag, engine::Dictionary* body);
    void showPlatformSystemTip(const std::string& key);
    int m_iLoginServerId = 0;
    std::string m_strAccount;
    std::string m_strPassword; // a secret: never logged
    std::string m_strPlatformToken;
    engine::CallFuncO m_postCallBack;
    std::string m_strServerHost;
    int m_iOldAccount = 0;
    std::string m_strVerNumOnServer;
    std::string m_strUpResAimNumOnServer;
    std::string m_strGiftSite;
    std::string m_strCurServerName;
    std::map<std::string, std::string> m_mapUpVerUrl;
    std::string m_strDownloadPageUrl;
    int m_iCurServerId = 0;
    PlatformNotice m_notice;
    std::string m_platNotifyUrl;
    std::string m_chargeAddress;
    int m_resetCityDataCount = 0;
    int m_loginAccountCount = 0;
    std::unique_ptr<GameControllerDelegate> m_pDelegate;
};
