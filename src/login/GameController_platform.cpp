// GameController: the platform web-service login, its reply and the activation report.
#include "bridge/CMD5Checksum.h"
#include "bridge/GameControllerDelegate.h"
#include "bridge/ProductManager.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/WebView.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GethostByname.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "login/PlatformRequest.h"
#include "login/QuickSdkController.h"
#include "login/VersionUpgradeInfo.h"
#include "login/maintenancePanel.h"
#include "login/model/PlatformReply.h"
#include "login/model/ServerModel.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"

#include <cstdio>
#include <cstdlib>

using engine::Dictionary;

namespace {

// Carries out the web-service login that comes before the game-server login. postClicked gathers
// version, device and account values into one dictionary and sends it; onGetData takes the reply
// and passes it to analysisData, which stores the server details, points both sockets at the
// server and then either logs in or shows an update panel. Refusals go through showPlatformError
// to a tip, toast, lock or maintenance panel. The callback in m_postCallBack is served once and
// then forgotten, with a null object if no reply could be used. The activation report is a
// separate exchange with its own reply method.
constexpr const char* kVersionKey = "current-version-code";
constexpr const char* kResVersion = "102";
// The same number as kResVersion in a form that can be compared; the two must be changed together,
// or getCurVersion would store one version and test against another.
constexpr int kResVersionNum = 102;
constexpr int kLoginSuccess = 10000;
constexpr const char* kReconnectButton = "reconnentBtn";

// What travels with a login request: its mode and the account pair to store on success.
class PendingLogin : public engine::Object {
public:
    int mode = 0;
    // Stays empty when nothing is to be stored, and onGetData takes an empty account as exactly
    // that.
    std::string account;
    std::string password; // a secret: never logged
};

void setText(Dictionary* d, const char* key, const std::string& value) {
    d->setObject(engine::String::create(value), key);
}

// Accepts a null dictionary and returns an empty string, which showPlatformError relies on when a
// refusal carries no body.
std::string textOf(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getCString() : std::string();
}

void closeSpinner() {
    Singleton<LoadingView>::instance()->closeLoading();
}

} // namespace

// Returns the newer of the stored and the built-in version. A stored "101" is below 102, so "102"
// is written, the cache purged and "102" returned; a stored "105" comes back unchanged.
std::string GameController::getCurVersion() {
    engine::UserDefault* settings = engine::UserDefault::sharedUserDefault();
    const std::string stored = settings->getStringForKey(kVersionKey, "");
    // A first start has no stored version; the built-in one is recorded without purging.
    if (stored.empty()) {
        settings->setStringForKey(kVersionKey, kResVersion);
        return kResVersion;
    }
    if (std::atoi(stored.c_str()) < kResVersionNum) {
        settings->setStringForKey(kVersionKey, kResVersion);
        purgeCacheOnSandBox();
        return kResVersion;
    }
    return stored;
}

void GameController::purgeCacheOnSandBox() {
    engine::FileUtils::sharedFileUtils()->purgeCacheDir("Resources");
}

// Only remembers the pair. It must be called before postClicked with mode 2 to 5, which reads it
// from these members.
void GameController::setAccountAndPassWard(const std::string& account, const std::string& password) {
    m_strAccount = account;
    m_strPassword = password;
}

// There is one slot: a second call replaces the first observer, and the next finished login
// attempt empties it.
void GameController::setPostCallBack(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_postCallBack = engine::CallFuncO(target, selector);
}

// Builds and sends one login request. The mode decides which account fields and which server id
// travel; the caller is expected to have put up any spinner, and each path that sends nothing
// closes it here.
void GameController::postClicked(int mode) {
    Global* global = ::global();
    global->printMillisecs();
    m_lastPostMode = mode;
    ++m_postCount;
    engine::logDebug("GameController::postClicked mode=%d", mode);
    GameControllerDelegate* delegate = m_pDelegate.get();
    if (!delegate->hasNetwork()) {
        // The observer is told and the spinner closed before the error is shown, since no reply
        // will come to do either.
        endLoginWithoutReply();
        showSystemConnentError(10, nullptr);
        return;
    }
    const std::string identifier = delegate->getUserIdentifier();
    const std::string mac = delegate->getMacAddress();
    const std::string version = getCurVersion();
    const std::string clientKey = delegate->getClientKey();
    // The text is cut down to its leading number: "12.4.1" is read as 12.4 and later sent as
    // "12.400000".
    const float osVersion =
        static_cast<float>(std::atof(UserInfoMgr::shareUserInfoMgr()->getPhoneSysVersion().c_str()));
    const bool activated = delegate->getActivateFlag();

    engine::RefPtr<PendingLogin> pending = engine::RefPtr<PendingLogin>::adopt(new PendingLogin());
    pending->mode = mode;
    std::string account, password;
    // Outside modes 2 to 5 both strings stay empty, and the request still carries UserName and
    // UserPwd as empty fields.
    if (mode >= 2 && mode <= 5) {
        account = m_strAccount;
        password = m_strPassword;
        // Modes 2, 3 and 5 keep the pair for the next start, once the platform accepts it.
        if (mode != 4) {
            // Mode 4 sends the pair but skips this, so its pending account stays empty and
            // onGetData stores nothing.
            pending->account = account;
            pending->password = password;
        }
        delegate->setConfirmFlag(true);
    }
    const std::string second = delegate->getUserFromSecond();
    const int first = delegate->getUserFrom();
    Dictionary* device = delegate->getDeviceInfo();

    // Read once, because the same text is both sent as UserMacEmptyTime and hashed into
    // UserMacEmptyKey; a second reading could differ by a second and the two would no longer
    // match.
    const long seconds = static_cast<long>(engine::clock().now().seconds);
    char secondsText[32];
    std::snprintf(secondsText, sizeof secondsText, "%ld", seconds);
    // MD5 is applied three times, each round hashing the text result of the one before.
    std::string key = CMD5Checksum::GetMD5OfString(secondsText);
    key = CMD5Checksum::GetMD5OfString(key);
    key = CMD5Checksum::GetMD5OfString(key);

    Dictionary* param = Dictionary::create();
    char buf[64];
    setText(param, "Version", version);
    std::snprintf(buf, sizeof buf, "%f", static_cast<double>(osVersion));
    setText(param, "IosVersion", buf);
    setText(param, "LoginMode", "1");
    setText(param, "LoginType", std::to_string(mode));
    setText(param, "UserFromSecond", second);
    setText(param, "UserFrom", std::to_string(first));
    setText(param, "PlatformId", "4");
    setText(param, "ClientKey", clientKey);
    setText(param, "Lan", "1");
    // Only modes 4 and 5 name the chosen server; the others send "0".
    setText(param, "ServerId", mode == 4 || mode == 5 ? std::to_string(m_iLoginServerId) : std::string("0"));
    param->setObject(engine::Integer::create(3), "PackType");
    // An empty dictionary stands in for missing device info, so the key is present in every
    // request.
    param->setObject(device ? static_cast<engine::Object*>(device) : Dictionary::create(), "DeviceInfo");
    setText(param, "ActivateFlag", std::to_string(activated ? 1 : 0));
    setText(param, "UserMac", identifier);
    setText(param, "UserMacReal", mac);
    setText(param, "Token", m_strToken);
    setText(param, "PPuid", "");
    setText(param, "PPuname", "");
    setText(param, "UserName", account);
    setText(param, "UserPwd", password);
    QuickSdkController* sdk = Singleton<QuickSdkController>::instance();
    setText(param, "QuickUid", sdk->getUserId());
    setText(param, "QuickToken", sdk->getUserToken());
    setText(param, "QuickChannel", sdk->getChannelType());
    setText(param, "UserMacEmptyTime", secondsText);
    setText(param, "UserMacEmptyKey", key);
    // Called after all the common fields are set, so the delegate works on the filled dictionary.
    delegate->setLoginSpecialParam(param);

    engine::logDebug("GameController::postClicked print jsonLog");
    // The pending object goes along as the request's user data, which is how onGetData gets it
    // back.
    if (PlatformRequest::send(delegate->getLoginFunc(), param, this,
                              httpresponse_selector(GameController::onGetData), pending.get()))
        return;
    // Nothing went out (the platform host is refused), so no reply will close the spinner the caller
    // put up.
    engine::log("GameController::postClicked: the platform login was not sent");
    endLoginWithoutReply();
    showPlatformFailure();
}

void GameController::endLoginWithoutReply() {
    // The slot is emptied before the call, so an observer that registers a new callback while it
    // runs does not have it wiped afterwards.
    engine::CallFuncO observer = m_postCallBack;
    m_postCallBack = engine::CallFuncO();
    observer.invoke(nullptr);
    closeSpinner();
}

void GameController::onGetData(engine::Node*, engine::HttpResponse* response) {
    global()->printMillisecs();
    // Leaves without touching the spinner or the observer.
    if (!response) return;
    Dictionary* reply = PlatformRequest::receive(response, true, m_pDelegate->getLoginFunc().c_str());
    // A failed exchange, no reply object, or a success without "body": dropped, nothing stored, the
    // spinner closed; the player tries again from the login screen.
    if (!reply || (PlatformReply::flag(reply) == kLoginSuccess && !PlatformReply::body(reply))) {
        if (reply) engine::log("GameController::onGetData: a success without \"body\", dropped");
        endLoginWithoutReply();
        return;
    }
    // Keeps the reply alive through analysisData, which runs observers and opens panels, because
    // its flag is read again afterwards.
    engine::RefPtr<Dictionary> hold(reply);
    auto* pending = dynamic_cast<PendingLogin*>(response->getHttpRequest()->getUserData());
    analysisData(reply);
    // The pair comes from the request and not from m_strAccount, which may have been changed since
    // by setAccountAndPassWard. It is saved only for an accepted login.
    if (pending && PlatformReply::flag(reply) == kLoginSuccess && !pending->account.empty())
        m_pDelegate->saveUserAccountInfo(pending->account, pending->password);
}

// The observer sees the reply first, even a refusal. On success the server details are stored
// before the sockets are set up from them, and the update decision comes last, because it may
// start the game login at once.
void GameController::analysisData(Dictionary* reply) {
    if (!reply) return;
    engine::CallFuncO observer = m_postCallBack;
    m_postCallBack = engine::CallFuncO();
    observer.invoke(reply);

    const int flag = PlatformReply::flag(reply);
    Dictionary* body = PlatformReply::body(reply);
    if (flag != kLoginSuccess) {
        showPlatformError(flag, body);
        return;
    }
    // onGetData has already dropped such a reply; this covers a direct call.
    if (!body) {
        engine::log("GameController::analysisData: a success without \"body\", dropped");
        closeSpinner();
        return;
    }
    setToken(textOf(body, "ServerToken"));
    setServerIP(textOf(body, "ServerIP"));
    setServerPvpIP(textOf(body, "ServerPvpIP"));
    setServerPort(static_cast<unsigned short>(ReplyNumber::intOf(body, "CityPort", ReplyNumber::kPort)));
    setBattlePort(static_cast<unsigned short>(ReplyNumber::intOf(body, "BattlePort", ReplyNumber::kPort)));
    m_strServerHost = textOf(body, "ServerHost");
    setServerPvpPort(
        static_cast<unsigned short>(ReplyNumber::intOf(body, "ServerPvpPort", ReplyNumber::kPort)));
    m_oldAccount = ReplyNumber::intOf(body, "OldAccount");
    m_verNumOnServer = textOf(body, "newVersion");
    setChargeAddress(textOf(body, "ReSite"));
    setPlatNotifyUrl(textOf(body, "platNotifyUrl"));
    m_strUpResAimNumOnServer = textOf(body, "UpResAimNum");
    m_strGiftSite = textOf(body, "GiftSite");

    m_curServerName = textOf(body, "ServerName");
    ServerModel::storeChosen(m_iLoginServerId, m_curServerName);

    // Emptied even if the reply has no list, so addresses from an earlier login do not linger.
    m_upVerUrlMap.clear();
    auto* versions = dynamic_cast<Dictionary*>(body->objectForKey("UpVerUrlList"));
    if (versions && versions->count() > 0) setUpVerUrlVecByDataCtrl(versions);
    m_pDelegate->analysisData(body);
    player()->setWebsite(textOf(body, "Website"));

    std::string address = GethostByname::hostname2ipaddr(m_strServerHost);
    if (address.size() <= 6) address = getServerIP();
    CitySocket* city = Singleton<CitySocket>::instance();
    city->stopAllAction();
    CAsyncSocket* battle = CAsyncSocket::GetInstance();
    // The old battle connection is ended and its callbacks dropped before the socket gets its new
    // port and address.
    battle->Disconnect();
    battle->OnConnectFail();
    battle->removeAllCallBack();
    city->setPort(getServerPort());
    city->setSocketIp(address);
    city->setServerToken(getToken());
    battle->setPort(getBattlePort());
    battle->setSocketIp(address);
    Singleton<ProductManager>::instance()->getProductInfFromServer(body);

    auto* info = dynamic_cast<Dictionary*>(body->objectForKey("UpdateInfo"));
    // Login goes straight on if "Update" is absent or 0, or if there is no UpdateInfo. Otherwise
    // isUpdate 1 forces the panel, with no way to skip. With isUpdate 0 and isPopup 1 the panel
    // can be skipped, and it is left out altogether once getSkipUpdataInfo is true.
    if (!body->objectForKey("Update") || ReplyNumber::intOf(body, "Update") == 0 || !info) {
        loginAccount(nullptr);
    } else if (ReplyNumber::intOf(info, "isUpdate") == 1) {
        showUpdataPanel(textOf(info, "VersionDesc"), textOf(info, "VersionNum"), textOf(info, "VersionUrl"),
                        false);
    } else if (ReplyNumber::intOf(info, "isPopup") != 0 && !global()->getSkipUpdataInfo()) {
        showUpdataPanel(textOf(info, "VersionDesc"), textOf(info, "VersionNum"), textOf(info, "VersionUrl"),
                        true);
    } else {
        loginAccount(nullptr);
    }
}

void GameController::setUpVerUrlVecByDataCtrl(Dictionary* list) {
    if (!list) return;
    for (engine::DictElement* e : *list) {
        // A dictionary may be keyed by numbers or by text; both end up as text, so the number 102
        // becomes "102".
        const std::string key =
            list->keyKind() == Dictionary::KeyKind::Int ? std::to_string(e->getIntKey()) : e->getStrKey();
        // A value that is not a string still gets an entry, with an empty address.
        auto* url = dynamic_cast<engine::String*>(e->getObject());
        m_upVerUrlMap[key] = url ? url->getCString() : std::string();
    }
}

const std::string& GameController::getUpResAimNumOnServer() const {
    engine::log("GameController::getUpResAimNumOnServer m_strUpResAimNumOnServer=%s",
                m_strUpResAimNumOnServer.c_str());
    return m_strUpResAimNumOnServer;
}

// The key picks the text and values fill its placeholders. m_notice keeps a record of what was
// shown, and count rises with each notice.
void GameController::showPlatformSystemTip(const std::string& key, engine::Array* values) {
    closeSpinner();
    m_notice.systemTipKey = key;
    ++m_notice.count;
    engine::log("GameController: system tip %s", key.c_str());
    // Back to the channel login screen: the player tries again from there.
    showBox(texts()->getLanguageByKeyReplaceArray(key, values),
            callfuncO_selector(GameController::welcomeToGameSelectAction), nullptr, kReconnectButton, 0);
}

void GameController::showPlatformFailure() {
    engine::Array* values = engine::Array::create();
    // The name comes from the member, not from the reply: analysisData leaves on a refusal before
    // it stores a new ServerName.
    values->addObject(engine::String::create(m_curServerName));
    showPlatformSystemTip("connentErroeLabel", values);
}

// Maps each refusal to one kind of notice. Every branch ends by closing the spinner, directly or
// through the method it calls, so a new case has to do so too.
void GameController::showPlatformError(int flag, Dictionary* body) {
    switch (flag) {
    case -10000:
    case -10001:
    case -10002:
    case -10004:
        // The flag keeps its minus sign in the key: -10001 looks up "e-10001".
        showPlatformSystemTip("e" + std::to_string(flag));
        return;
    case -10003:
        if (body) {
            showMaintenancePanel(textOf(body, "WinTitle"), textOf(body, "WinContent"), textOf(body, "WinBtn"),
                                 textOf(body, "BtnUrl"));
        } else {
            showPlatformSystemTip("e-10003");
        }
        return;
    // The flags do not map to lock kinds in order: -10005 gives 1, -10006 gives 4, -10007 gives 2
    // and -10008 gives 6.
    case -10005:
        showPlatformLock(1);
        return;
    case -10006:
        showPlatformLock(4);
        return;
    case -10007:
        showPlatformLock(2);
        return;
    case -10008:
        // Set before the lock is shown. An address that cannot be opened, or a missing body,
        // stores an empty string, so no address from an earlier refusal remains.
        m_strDownloadPageUrl = WebView::isOpenableUrl(textOf(body, "Source")) ? textOf(body, "Source") : "";
        showPlatformLock(6);
        return;
    case -10201:
    case -10202:
    case -10203:
    case -10402:
    case -10403:
    case -10404:
    case -10405:
    case -10406: {
        // These flags get only a passing toast, with no box and no change of screen, so the player
        // can correct the entry and try again.
        closeSpinner();
        const std::string key = "e" + std::to_string(flag);
        toastText(texts()->getCCStringByKeyChar(key.c_str(), nullptr, nullptr));
        return;
    }
    default:
        // An unknown flag reads as the server being out of reach, named as every such failure is.
        showPlatformFailure();
    }
}

void GameController::showPlatformLock(int kind) {
    closeSpinner();
    m_notice.lockKind = kind;
    ++m_notice.count;
    showLockError(kind, "", nullptr);
}

void GameController::showUpdataPanel(const std::string& desc, const std::string& version,
                                     const std::string& url, bool canSkip) {
    // The record is made even if no panel can be created or no scene is running, so it tells what
    // was asked for, not what is on screen.
    m_notice.updatePanel = true;
    m_notice.updateCanSkip = canSkip;
    m_notice.updateUrl = WebView::isOpenableUrl(url) ? url : "";
    ++m_notice.count;
    engine::log("GameController::showUpdataPanel %s", canSkip ? "optional" : "forced");
    VersionUpgradeInfo* panel = VersionUpgradeInfo::create(desc, canSkip);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (panel && scene) {
        panel->setVersionString(version);
        panel->setUpgradeUrl(url);
        // Skipping resumes the login where analysisData left off; the sockets are configured by
        // then. A forced panel gets no such callback.
        if (canSkip) panel->setSkipCallBack(this, callfuncO_selector(GameController::loginAccount), nullptr);
        scene->addChild(panel);
    }
    closeSpinner();
}

void GameController::showMaintenancePanel(const std::string& title, const std::string& content,
                                          const std::string& button, const std::string& url) {
    m_notice.maintenance = true;
    m_notice.maintenanceUrl = WebView::isOpenableUrl(url) ? url : "";
    ++m_notice.count;
    engine::log("GameController::showMaintenancePanel");
    maintenancePanel* panel = maintenancePanel::create(title, content, button, url);
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (panel && scene) {
        const engine::Size win = engine::Director::sharedDirector()->getWinSize();
        const engine::Size size = panel->getContentSize();
        // Centres the panel by halving the space left over: a 600 by 400 panel in a 960 by 640
        // window is placed at 180, 120.
        panel->setPosition((win.width - size.width) * 0.5f, (win.height - size.height) * 0.5f);
        scene->addChild(panel);
    }
    closeSpinner();
}

// Reports the activation with the hardware address and a platform code. The answer goes to
// onPlayerActivaterequest and takes no part in the login.
void GameController::toPlayerActivaterequest() {
    Dictionary* param = Dictionary::create();
    setText(param, "UserMacReal", m_pDelegate->getMacAddress());
    // The same delegate call as in postClicked, but its fields go into a dictionary of their own,
    // nested under "UserSign".
    Dictionary* sign = Dictionary::create();
    m_pDelegate->setLoginSpecialParam(sign);
    param->setObject(sign, "UserSign");
    const char* mode = "0";
    // Any platform other than these three keeps the "0" set above.
    switch (engine::Application::getTargetPlatform()) {
    case 5:
        mode = "2";
        break;
    case 4:
        mode = "1";
        break;
    case 3:
        mode = "3";
        break;
    default:
        break;
    }
    setText(param, "LoginMode", mode);
    PlatformRequest::send("LoginUI.FormActivate", param, this,
                          httpresponse_selector(GameController::onPlayerActivaterequest));
}

void GameController::onPlayerActivaterequest(engine::Node*, engine::HttpResponse* response) {
    Dictionary* reply = PlatformRequest::receive(response, false, "LoginUI.FormActivate");
    if (!reply) {
        closeSpinner();
        return;
    }
    const int flag = PlatformReply::flag(reply);
    Dictionary* body = PlatformReply::body(reply);
    // Success is 1 in this exchange, not kLoginSuccess. Any other flag, or a reply without a body,
    // is ignored without a message.
    if (flag == 1 && body) m_pDelegate->saveUserFromInfo(body);
}
