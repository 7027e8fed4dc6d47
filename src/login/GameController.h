// GameController: the process-wide controller of the login road.
//
// It holds the addresses, ports and token of the platform login reply, the restart, reconnect and
// scene-change flags and the current login scene; it answers the pushes "114" (lock), "117" (logged in
// elsewhere) and "99"; it releases the feature controllers and models before a battle
// (releaseModeToBattle) and a new login (releaseMode), builds them again for the city
// (registeredModel, GameController_lifecycle.cpp), logs in again after a scene change or a server
// switch, restarts the game, and shows the connection and lock errors (GameController_errors.cpp).
//
// Rules:
// - Both error operations first cut both connections, then show the system message box, whose button
//   restarts the game at the intro scene in most cases.
// - A scene-change re-login runs once at a time: further requests are ignored until it completes.
// - Created at launch, lives for the process. Main thread only.
#pragma once

#include "bridge/AssetsDownloader.h"
#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Node.h"
#include "engine/Object.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Dictionary;
}
class GameControllerDelegate;
class LoginLayer;
class XCustomButton;

namespace engine {
class Array;
class Dictionary;
class HttpResponse;
} // namespace engine

class GameController : public Singleton<GameController>, public engine::Object {
public:
    // Makes the platform delegate, kept for the controller's life, subscribes to the bus events and
    // builds the preload list.
    GameController();
    ~GameController() override;

    virtual int getRestartGameFlag() const { return m_restartGameFlag; }
    virtual void setRestartGameFlag(int flag) { m_restartGameFlag = flag; }

    GameControllerDelegate* getDelegate() const { return m_pDelegate.get(); }

    // The entry into the login screens: background music 1 (looping), a new touch-swallowing effect
    // layer on the running scene as Global's top layer (touch off), and a new channel login screen on
    // the running scene. Each call adds a new layer and screen.
    void welcomeToGameSelect();
    // The button form of welcomeToGameSelect.
    void welcomeToGameSelectAction(engine::Object*) { welcomeToGameSelect(); }

    // --- the first login screens (GameController_views.cpp) -------------------------------------------
    // Tags on the running scene: the choice view, the account form, the registration form; under the
    // choice view its binding and trial buttons.
    static constexpr int kSelectViewTag = 21;
    static constexpr int kAccountFormTag = 55;
    static constexpr int kRegisterFormTag = 66;
    static constexpr int kBindButtonTag = 77;
    static constexpr int kTrialButtonTag = 88;
    // The choice view (bind an account, quick trial, existing account) and the hidden back button.
    void showSelectView();
    void accountView(engine::Object* sender);
    void tryGame(engine::Object* sender);
    void alreadyHasAccountLogin_Event(engine::Object* sender);
    // The registration form (mode 1: back starts the trial login) and the account form, each alone
    // on the running scene, centred; the back button goes to them while no account is confirmed.
    void welcomeToGameRegistered(int mode);
    void welcomeToGameAccount(int mode);
    // Removes the registration form, the account form and the choice view, those present.
    void cleanAllPanel();
    void switchAccount();
    // A login window closing: the lock message again while the account is locked, unless one login
    // window is handing over to another (the form-switch flag).
    void remindLock();
    void openAccountByEvent(engine::Object*) { welcomeToGameAccount(0); }
    void openRegistByEvent(engine::Object*) { welcomeToGameRegistered(0); }
    void openFirstViewByEvent(engine::Object*);
    XCustomButton* getReturnBackBtn() const { return m_pReturnBackBtn.get(); }
    XCustomButton* getHasAccountBtn() const { return m_pHasAccountBtn.get(); }

    // --- lifecycle (GameController_lifecycle.cpp) ----------------------------------------------------
    // The bus subscriptions ("114", "117", "99", and the platform SDK's three, replaced), then the
    // channel SDK's init notifier (InitNotifierImpl).
    void initialization();
    // Preloads the list one picture at a time, each load's completion asking for the next.
    void addImageAsync(engine::Object* sender);
    const std::vector<std::string>& getPreloadImages() const { return m_vecPreloadImages; }
    int getPreloadKey() const { return m_Key; }

    void lockPlayer(engine::Object* push); // "114": lock error of the pushed "type"
    void dropOut(engine::Object* push);    // "117": connection error 4
    void clenCache(engine::Object*) {}     // "99": nothing
    void validationTokenKey(engine::Object* token);
    void finshppInit(engine::Object* sender);
    void showPPAccount() { callShowAccount(); }
    void callShowAccount();
    // Clears the platform flags, stops both connections, switches the top layer's touch off, clears the
    // scene pointers of Global and restarts at the intro scene.
    void reStartGame(engine::Object* sender);

    // Builds the feature singletons again in the city's order.
    void registeredModel();
    // Before a new login: the scene pointers, every pending game-server callback, then the feature
    // singletons in release order (the configuration list of buildings too).
    void releaseMode();
    // Before a battle: the scene pointers, the chat's detaching, then the feature singletons; the
    // barracks, the battle globals, the inventory list and the building configuration stay.
    void releaseModeToBattle();
    // After a server switch: a new login scene logging in to server.
    void reLoginGame(engine::Dictionary* server);
    void loginGame(bool first);
    // The re-login after the game-server scene changed, through 13009 on a new login scene.
    void changeSceen(engine::Dictionary* params);
    // The button form: changeSceen without parameters.
    void changeSceenAction(engine::Object*) { changeSceen(nullptr); }
    // The login controller's delayed scene change: 13009 answered by onUserLogin, and the platform
    // login posted again.
    void changeSceenEx();
    void onUserLogin(engine::Object* reply);
    // Going to the background: the one-shot reply observer is forgotten, the login scene's progress
    // stops and its cloud curtain restarts the game when it ends.
    void minimizeReset();
    void runAfterLoin(engine::Object* sender);
    // A deferred return to the foreground: time runs at its normal rate again and the game restarts,
    // unless the running scene is a transition.
    void maxReset();
    // Back in the city: the spinner, then the game-server login again over the connection, answered
    // by callbackResetData (GameController_reset.cpp).
    void resetCityData();
    // Flag 1 refills the player's state and models and closes the spinner; any other flag shows the
    // server's message and then the restart box; a reply that is no dictionary closes the spinner and
    // shows the restart box.
    void callbackResetData(engine::Object* reply);
    int getResetCityDataCount() const { return m_resetCityDataCount; }
    // On to the game-server login: the chat and battle globals go, a new login scene runs and logs in.
    void loginAccount(engine::Object* sender);
    int getLoginAccountCount() const { return m_loginAccountCount; }

    bool getReLoginState() const { return m_bReLoginState; }
    bool isSceneChanging() const { return m_bSceneChanging; }
    void setSceneChanging(bool changing) { m_bSceneChanging = changing; }
    bool getFormSwitch() const { return m_bFormSwitch; }
    void setFormSwitch(bool on) { m_bFormSwitch = on; }
    bool isTokenLoginStarted() const { return m_bTokenLoginStarted; }
    bool isTokenValidated() const { return m_bTokenValidated; }
    bool isPlatformInitDone() const { return m_bPlatformInitDone; }

    // --- errors (GameController_errors.cpp) ----------------------------------------------------------
    // Cuts both connections, then shows the message of a connection error code (1 cannot connect at
    // login, 2 connection lost or a send failed, 4 logged in elsewhere, 5 battle connect failed, 7
    // heartbeat silence, 10 no network) on node, or on the running scene.
    void showSystemConnentError(int state, engine::Node* node);
    // The language key of the text of a connection error code.
    static const char* connentErrorTextKey(int state);
    int getLastConnentError() const { return m_lastError; }
    int getConnentErrorCount() const { return m_errorCount; }
    const std::string& getLastConnentErrorText() const { return m_lastErrorText; }
    // Stores the lock kind, cuts both connections and shows its message (kinds 1 to 8; kind 5 shows the
    // text itself). Any other kind shows the restart box: with both connections cut, the player's only
    // way on is a restart.
    void showLockError(int kind, const std::string& text, engine::Node* node);
    // A game-server login refused with a message: both connections cut, the text shown with the
    // restart button.
    void showLoginRefusal(const std::string& text);
    bool isLock() const { return m_iLockType > 0; }
    int getLockType() const { return m_iLockType; }
    // Opens the download page (http or https with a host only); an empty one is logged.
    void trunToDwnloadPage(engine::Object* sender);
    void closeGameCB(engine::Object* sender);
    const std::string& getDownloadPageUrl() const { return m_strDownloadPageUrl; }
    void setDownloadPageUrl(const std::string& url) { m_strDownloadPageUrl = url; }

    // --- the platform login reply's values -----------------------------------------------------------
    // The current login scene (held weakly), and the same as a login layer when it is one.
    engine::Node* getLoginScene() const { return m_loginScene.get(); }
    void setLoginScene(engine::Node* scene) { m_loginScene = scene; }
    LoginLayer* getLoginLayer() const;
    // The login scene of a scene change is kept alive until it runs.
    void dropHeldLoginScene() { m_heldLoginScene = nullptr; }

    bool checkReConnect() const { return m_bReConnect; }
    void setReConnect(bool pending) { m_bReConnect = pending; }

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
    const std::string& getToken() const { return m_strServerToken; }
    void setToken(const std::string& token) { m_strServerToken = token; }
    const std::string& getCurServerName() const { return m_curServerName; }
    void setCurServerName(const std::string& name) { m_curServerName = name; }
    int getOldAccount() const { return m_oldAccount; }
    void setOldAccount(int old) { m_oldAccount = old; }
    // The version packages of the platform reply and the server's version.
    const AssetsDownloader::UrlMap& getUpVerUrlMap() const { return m_upVerUrlMap; }
    const std::string& getVerNumOnServer() const { return m_verNumOnServer; }

    // --- The platform login (GameController_platform.cpp) ---
    // One platform login request in a login mode (0 after an update or a bridge login, 1 trial or
    // re-login, 2 and 3 registration, 4 channel or account login, 5 a server from the list). Without
    // network: connection error 10, nothing sent. The account pair goes with modes 2 to 5; modes 2, 3
    // and 5 store it through the delegate, but only when the platform answers 10000. A request that
    // cannot go out (no network, or a refused platform host) calls the reply observer with null and
    // closes the spinner, then shows connection error 10 or showPlatformFailure.
    void postClicked(int mode);
    int getLastPostMode() const { return m_lastPostMode; }
    int getPostCount() const { return m_postCount; }
    // The resource version to report: "102" when none is stored or the stored one is below 102
    // (then the cached "Resources" folder is purged), else the stored text.
    std::string getCurVersion();
    void purgeCacheOnSandBox();
    void setAccountAndPassWard(const std::string& account, const std::string& password);
    // A one-shot observer of the next platform login reply (called with the reply dictionary, or with
    // null when the login could not be sent or its reply was dropped); set it before postClicked.
    void setPostCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    GameController* requestInfo() { return this; }
    int getLoginServerId() const { return m_iLoginServerId; }
    void setLoginServerId(int id) { m_iLoginServerId = id; }

    // The reply: cut, parsed and handed to analysisData; a failed exchange, a body without a reply
    // object or a success without "body" is logged, tells the reply observer null, closes the spinner,
    // changes nothing and shows nothing.
    void onGetData(engine::Node* sender, engine::HttpResponse* response);
    // 10000 stores the connection data, points both connections at the game server and goes on to
    // the update prompt or loginAccount; every other flag is shown and changes no stored data.
    void analysisData(engine::Dictionary* reply);
    void setUpVerUrlVecByDataCtrl(engine::Dictionary* list);
    const std::string& getUpResAimNumOnServer() const;
    const std::string& getServerHost() const { return m_strServerHost; }
    const std::string& getGiftSite() const { return m_strGiftSite; }
    int getCurServerID() const { return m_iCurServerId; }
    void setCurServerID(int id) { m_iCurServerId = id; }

    // What the platform replies showed: the language key of the box, the lock kind, the update prompt
    // (forced or skippable) and the maintenance panel, with their links as far as they may open.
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
    // A lock flag of the platform reply: recorded in the notice, then shown as a lock.
    void showPlatformLock(int kind);
    // The version prompt on the running scene (skippable: its skip goes on with loginAccount).
    void showUpdataPanel(const std::string& desc, const std::string& version, const std::string& url,
                         bool canSkip);
    // The maintenance panel, centred in the window on the running scene.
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

private:
    // After a flag-1 re-login reply: the city's refresh (GameController_reset.cpp).
    void refreshCityAfterReset();
    // Stops the game-server connection and disconnects the battle connection with its callbacks.
    static void cutConnections();
    void showBox(const std::string& text, engine::SEL_CallFuncO action, engine::Node* parent,
                 const char* buttonKey, int type);

    // Hides the login scene's entry buttons (tags 2, 3, 4 under tags 30 and 20).
    static void hideEntryButtons();

    std::vector<std::string> m_vecPreloadImages;
    int m_Key = 0;
    engine::WeakPtr<XCustomButton> m_pHasAccountBtn;
    engine::WeakPtr<XCustomButton> m_pReturnBackBtn;
    bool m_bFormSwitch = false;
    int m_restartGameFlag = 0;
    bool m_bReLoginState = false;
    bool m_bSceneChanging = false;
    bool m_bTokenLoginStarted = false;
    bool m_bTokenValidated = false;
    bool m_bAccountShown = false;
    bool m_bPlatformInitDone = false;
    int m_iLockType = 0;
    std::string m_strDownloadPageUrl;

    int m_lastError = 0;
    int m_errorCount = 0;
    std::string m_lastErrorText;
    engine::WeakPtr<engine::Node> m_loginScene;
    engine::RefPtr<engine::Node> m_heldLoginScene;
    bool m_bReConnect = false;
    std::string m_serverIP;
    unsigned short m_serverPort = 0;
    unsigned short m_battlePort = 0;
    std::string m_serverPvpIP;
    unsigned short m_serverPvpPort = 0;
    std::string m_strServerToken; // "ServerToken" of the platform reply
    std::string m_curServerName;
    int m_oldAccount = 0;
    AssetsDownloader::UrlMap m_upVerUrlMap;
    std::string m_verNumOnServer;
    int m_lastPostMode = -1;
    int m_postCount = 0;
    void showPlatformError(int flag, engine::Dictionary* body);
    // The system message box of a platform reply: the text of key (its placeholders filled from
    // values) and the "reconnentBtn" button back to the channel login screen.
    void showPlatformSystemTip(const std::string& key, engine::Array* values = nullptr);
    // A platform login that could not be sent (the platform host refused): the spinner closed and the
    // box of "connentErroeLabel" naming the current server.
    void showPlatformFailure();
    // A login that ends without a usable reply (not sent, or dropped): its observer hears null and the
    // spinner closes.
    void endLoginWithoutReply();
    int m_iLoginServerId = 0;
    std::string m_strAccount;
    std::string m_strPassword; // a secret: never logged
    std::string m_strToken;    // the platform token of "PP_LOGIN_SUCCESS", sent as "Token" (a secret)
    engine::CallFuncO m_postCallBack;
    std::string m_strServerHost;
    std::string m_strUpResAimNumOnServer;
    std::string m_strGiftSite;
    int m_iCurServerId = 0;
    PlatformNotice m_notice;
    std::string m_platNotifyUrl;
    std::string m_chargeAddress;
    int m_resetCityDataCount = 0;
    int m_loginAccountCount = 0;
    std::unique_ptr<GameControllerDelegate> m_pDelegate;
};
