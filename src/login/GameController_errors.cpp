// GameController's connection and lock errors: both connections cut, then the system message box.
#include "bridge/WebView.h"
#include "core/Global.h"
#include "engine/Application.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "login/GameController.h"
#include "net/CAsyncSocket.h"
#include "net/CitySocket.h"
#include "resources/LanguageManager.h"
#include "ui/PanelText.h"
#include "ui/SystemTip.h"

namespace {
constexpr const char* kReconnect = "reconnentBtn";
constexpr const char* kReLogin = "reLoginGame";

// What one lock kind shows, and what its button does.
struct LockRow {
    const char* textKey; // null: the given text itself
    const char* buttonKey;
    engine::SEL_CallFuncO action;
};
// Indexed by lock kind minus one, so the order matters: kind 6 reads index 5, whose button opens
// the download page. showLockError takes its upper bound from the array's size, so a row added at
// the end makes one more kind valid.
const LockRow kLockRows[] = {
    {"systemLoginBan", kReLogin, callfuncO_selector(GameController::reStartGame)},
    {"systemLoginBan", kReLogin, callfuncO_selector(GameController::reStartGame)},
    {"systemLoginBan", kReLogin, callfuncO_selector(GameController::reStartGame)},
    {"systemLoginBan", kReLogin, callfuncO_selector(GameController::reStartGame)},
    {nullptr, kReconnect, callfuncO_selector(GameController::reStartGame)},
    {"forceToUpDate", "urlToDwnLoad", callfuncO_selector(GameController::trunToDwnloadPage)},
    {"upVerPkgFailedDescr", kReLogin, callfuncO_selector(GameController::reStartGame)},
    {"upResPkgDescr", "urlToDwnLoad", callfuncO_selector(GameController::reStartGame)},
};
} // namespace

// A plain lookup that changes nothing; an unlisted code such as 8 gets the same key as code 1.
const char* GameController::connentErrorTextKey(int state) {
    switch (state) {
    case 1:
        return "connentErroeLabel";
    case 2:
        return "serverDisconnect";
    case 3:
        return "systemLoginBan";
    case 4:
        return "repeatLogin";
    case 5:
        return "close";
    case 6:
        return "battleConnentErroeLabel";
    case 7:
        return "serverConnectTimeOut";
    case 10:
        return "withoutNetwork";
    default:
        return "connentErroeLabel";
    }
}

void GameController::cutConnections() {
    Singleton<CitySocket>::instance()->stopAllAction();
    CAsyncSocket* battle = CAsyncSocket::GetInstance();
    // The callbacks are removed last, so those registered are still in place while Disconnect and
    // OnConnectFail run.
    battle->Disconnect();
    battle->OnConnectFail();
    battle->removeAllCallBack();
}

void GameController::showBox(const std::string& message, engine::SEL_CallFuncO action, engine::Node* parent,
                             const char* buttonKey, int type) {
    // Always a target, so that every box has its button; without an action it only closes the box.
    SystemTip::showSystemTip(message, this, action, nullptr, parent, buttonKey, type);
}

void GameController::showSystemConnentError(int state, engine::Node* node) {
    // Both connections first: nothing may arrive for a screen that is about to restart.
    cutConnections();
    // Recorded before the switch because the default branch reads the key back from
    // m_lastErrorText. What is stored is the language key, not the translated text.
    m_lastError = state;
    m_lastErrorText = connentErrorTextKey(state);
    ++m_errorCount;
    engine::log("GameController::showSystemConnentError %d %s%s", state, m_lastErrorText.c_str(),
                node ? " (on the given node)" : "");

    const auto restart = callfuncO_selector(GameController::reStartGame);
    switch (state) {
    case 1: {
        global()->setNetState(Global::kNetOk);
        // This message names the current server, so its text is built with a replacement value
        // instead of being read directly through panelText.
        engine::Array* values = engine::Array::create();
        values->addObject(engine::String::create(m_curServerName));
        showBox(texts()->getLanguageByKeyReplaceArray("connentErroeLabel", values), restart, node, kReconnect,
                0);
        break;
    }
    // The box gets no parent here, even when the caller passed a node.
    case 3:
        showBox(panelText("systemLoginBan"), restart, nullptr, kReLogin, 0);
        break;
    case 4:
        // Of the codes handled here, only this one sets the re-login flag.
        m_bReLoginState = true;
        showBox(panelText("repeatLogin"), restart, node, kReconnect, SystemTip::kTypeLoggedInElsewhere);
        break;
    // The button neither restarts nor changes the scene, so the player stays on the current screen
    // with both connections cut.
    case 5:
        showBox(panelText("close"), nullptr, node, kReconnect, 0);
        break;
    // The button leads to changeSceen without parameters, a new login in place of a full restart.
    case 6:
        showBox(panelText("battleConnentErroeLabel"), callfuncO_selector(GameController::changeSceenAction),
                node, kReconnect, 0);
        break;
    // Codes 2, 7 and 10 end here, each with the text its key names: code 7, for example, shows
    // "serverConnectTimeOut" with a restart button.
    default:
        showBox(panelText(m_lastErrorText.c_str()), restart, node, kReconnect, 0);
        break;
    }
}

// The kind is stored before its range is checked, so kind 9 shows the fallback box and still
// counts as locked, while kind 0 shows the same box and leaves isLock false. The node is ignored:
// the boxes are shown without a parent.
void GameController::showLockError(int kind, const std::string& message, engine::Node*) {
    m_iLockType = kind;
    cutConnections();
    engine::log("GameController::showLockError %d", kind);
    // Keeps the index kind - 1 below within the table, 0 to 7.
    if (kind < 1 || kind > static_cast<int>(std::size(kLockRows))) {
        // Both connections are down: the restart is the only way on.
        showBox(panelText("serverDisconnect"), callfuncO_selector(GameController::reStartGame), nullptr,
                kReconnect, 0);
        return;
    }
    const LockRow& row = kLockRows[kind - 1];
    // Only the row of kind 5 has a null key, so the caller's message appears for that kind alone
    // and is dropped for the others.
    showBox(row.textKey ? panelText(row.textKey) : message, row.action, nullptr, row.buttonKey, 0);
}

// Leaves m_iLockType untouched, unlike showLockError, so a refused login does not by itself make
// isLock true.
void GameController::showLoginRefusal(const std::string& message) {
    cutConnections();
    showBox(message, callfuncO_selector(GameController::reStartGame), nullptr, kReconnect, 0);
}

// Serves as the button action of lock kind 6 and reads the stored address at the moment of the
// press, so the address may be set after the box is shown. When either check fails, a line is
// logged, without the address, and nothing opens.
void GameController::trunToDwnloadPage(engine::Object*) {
    if (m_strDownloadPageUrl.empty()) {
        engine::log("Error when trun to download page in GameController::trunToDwnloadPage func.");
        return;
    }
    if (!WebView::isOpenableUrl(m_strDownloadPageUrl)) {
        engine::log("GameController::trunToDwnloadPage: not an http(s) address with a host, not opened");
        return;
    }
    engine::Application::openURL(m_strDownloadPageUrl);
}

// Ends the director itself, where the other box actions restart the game or log in again.
void GameController::closeGameCB(engine::Object*) {
    engine::Director::sharedDirector()->end();
}
