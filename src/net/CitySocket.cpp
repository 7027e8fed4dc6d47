/*
 * Carries a game-server request from sendWithType to its callback and keeps watch over the
 * connection meanwhile. A send wraps the parameters in an envelope, registers the callback under a
 * fresh key and writes the frame; OnReceive decodes what arrives, routes it by "opt_id", and
 * handleReply gives a matched reply to the registry under that same key. Scheduler selectors run
 * beside this path for server silence, an unanswered login and a slow reply. They share
 * m_bConnect, the callback registry and the login key, so a path that ends the connection must
 * leave these in step.
 */
#include "net/CitySocket.h"
#include "net/base/NetReply.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/base/TipPort.h"
#include "engine/Clock.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "engine/String.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/ChatPort.h"
#include "net/LoginPort.h"
#include "net/NetMessage.h"
#include "net/SpinnerPort.h"
#include "net/base/ReplyNumber.h"
#include "net/base/RequestTimeout.h"
#include "net/base/WireFormat.h"
#include "resources/LanguageManager.h"

#include <cmath>

namespace {
engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

bool isChat(int optId) {
    return optId >= 11001 && optId <= 11009;
}
bool isPush(int optId) {
    return (optId >= 99 && optId <= 999) || optId == 1100;
}
constexpr const char* kShownMessage = "-44444444";
constexpr float kShownMessageFade = 10.0f;
} // namespace

CitySocket::CitySocket() = default;

CitySocket::~CitySocket() = default;

// The cast gives null when "message" is absent or is not a Dictionary, and the answer is then
// false. handleReply relies on a true result to cast "message" statically.
bool CitySocket::showsRefusalOf(const engine::Dictionary* reply) {
    if (!reply || NetReply::succeeded(reply)) return false;
    auto* messages = dynamic_cast<engine::Dictionary*>(reply->objectForKey("message"));
    return messages && messages->objectForKey(kShownMessage);
}

int CitySocket::getLocalTime() {
    return static_cast<int>(engine::clock().now().seconds);
}

// A pant rate of 10 gives 10 x 3 + 5 = 35 seconds.
int CitySocket::pantLimit() {
    return ReplyNumber::add(ReplyNumber::multiply(global()->getPantRate(), 3), 5);
}

// Returns the request's key, or an empty string when there is no connection, the encoding fails or
// the write fails. login and changeScene test for the empty key to decide whether there is an
// answer to watch for.
std::string CitySocket::sendWithType(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                     engine::Dictionary* params, engine::Object* extra) {
    if (!m_bConnect) {
        // An unconnected login does not report error 2. It reports error 1, and only if the last
        // connect failed and a login scene exists to show it on.
        if (type != kLoginType) {
            reportError(2);
        } else if (global()->getNetState() == Global::kNetConnectFailed) {
            if (engine::Node* scene = loginPort().loginScene()) reportError(1, scene);
        }
        return std::string();
    }
    engine::RefPtr<engine::Dictionary> hold(params);
    // Taken before encoding and not given back if a later step fails, so the next request still
    // gets a different key. The third request, if a login, has the key "10009_3".
    ++m_sequence;
    engine::logDebug("发送了数据");
    const std::string key = std::to_string(type) + "_" + std::to_string(m_sequence);

    // The caller's own dictionary is used when there is one, so the battle result step works on it
    // directly and the "test" entry below is added to it, not to a copy.
    engine::RefPtr<engine::Dictionary> para(params ? params : engine::Dictionary::create());
    auto envelope = engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    envelope->setObject(engine::String::create(key), "opt_key");
    envelope->setObject(para.get(), "para");
    NetMessage::applyBattleResult(para.get(), type);
    envelope->setObject(engine::Integer::create(Singleton<TimerManager>::instance()->getServerTime()),
                        "stime");
    // The engine's free- and used-memory queries answer 0 on this platform.
    engine::Dictionary* test = engine::Dictionary::create();
    test->setObject(engine::Integer::create(0), "freeMemory");
    test->setObject(engine::Integer::create(0), "usedMemory");
    para->setObject(test, "test");
    envelope->setObject(engine::Integer::create(type), "opt_id");

    KData frame(32);
    // Encoding comes before addCallBack, so a request that cannot be encoded leaves no callback
    // behind.
    if (!NetMessage::encodeRequest("CitySocket", envelope.get(), type, key, frame)) return std::string();

    addCallBack(target, selector, extra, key);
    if (Send(frame.GetDatas(), frame.GetLength()) < 0) {
        // Nothing will answer a request that did not leave whole: its key must not read as sent.
        m_registry.removeCallBack(key);
        // The flag and the network state are both down before the error is reported, so a send
        // made from the error handling takes the unconnected path above instead of writing to the
        // closed socket.
        Disconnect();
        m_bConnect = false;
        connectionLost();
        reportError(2);
        return std::string();
    }
    // Type 91005 arms neither timer, so it brings up no spinner by itself and does not extend the
    // wait of an earlier request.
    if (type != kNoLoadingType) {
        scheduler()->scheduleSelector(schedule_selector(CitySocket::showLoading), this, kLoadingDelay, false);
        // Counted again from this send.
        scheduler()->unscheduleSelector(schedule_selector(CitySocket::endLoading), this);
        // Interval 0 and repeat 0 make this a single call, with the request time-out as its delay.
        scheduler()->scheduleSelector(schedule_selector(CitySocket::endLoading), this, 0, 0,
                                      RequestTimeout::seconds(), false);
    }
    return key;
}

// Host, port and server token must be set beforehand, as they are read here. Connect's result is
// not tested: sendWithType finds out through m_bConnect and the network state, and its empty key
// then skips both the watch and START_LOGIN. A pending reconnect forces a new connection even
// while m_bConnect is true, and its mark is cleared whether or not the connect succeeds.
void CitySocket::login(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_login = engine::CallFuncO(target, selector);
    if (!m_bConnect || loginPort().reConnectPending()) {
        Disconnect();
        Create();
        Connect(m_host.c_str(), m_port);
        loginPort().clearReConnect();
    }
    engine::Dictionary* parameters = engine::Dictionary::create();
    parameters->setObject(engine::String::create(m_serverToken), "pyKey");
    // The device push token of the engine's application object; nothing sets one on this platform.
    parameters->setObject(engine::String::create(""), "token");
    parameters->setObject(engine::Integer::create(loginPort().restartGameFlag()), "NewProcess");
    const std::string key = sendWithType(kLoginType, target, selector, parameters, nullptr);
    if (key.empty()) return;
    watchLogin(key);
    GameEventListener::shareGameEventListener()->dispatcherEvent("START_LOGIN", nullptr);
}

// A stored value out of range is replaced by the default, not clamped: 600 is kept, while 0 and
// 601 both give 30.
int CitySocket::loginTimeOut() {
    const int stored = engine::UserDefault::sharedUserDefault()->getIntegerForKey(kLoginTimeOutKey, 0);
    return stored >= 1 && stored <= kMaxLoginTimeOut ? stored : kDefaultLoginTimeOut;
}

// Only one key is watched, so a later login or scene change takes the place of the earlier one.
// The limit is read once here; a changed setting applies from the next watch.
void CitySocket::watchLogin(const std::string& key) {
    m_loginKey = key;
    m_loginSentMonotonic = engine::monotonicSeconds();
    m_loginLimit = loginTimeOut();
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::checkLogin), this);
    scheduler()->scheduleSelector(schedule_selector(CitySocket::checkLogin), this, 1.0f, false);
}

void CitySocket::stopLoginWatch() {
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::checkLogin), this);
    m_loginKey.clear();
}

// This is also how the watch on an answered scene change ends: its key starts with 13009, and
// handleReply stops the watch only for a reply of type 10009, so the registry test at the next
// tick does it.
void CitySocket::checkLogin(float) {
    // Answered, or its callback dropped with the others: nothing left to wait for.
    if (m_loginKey.empty() || !m_registry.hasKey(m_loginKey)) {
        stopLoginWatch();
        return;
    }
    if (engine::monotonicSeconds() - m_loginSentMonotonic < m_loginLimit) return;
    // Logged before stopLoginWatch, which empties m_loginKey.
    engine::log("CitySocket: login %s had no answer in %d s, the connection is given up", m_loginKey.c_str(),
                m_loginLimit);
    stopLoginWatch();
    stopAllAction();
    connectionLost();
    reportError(7);
}

void CitySocket::changeScene(engine::Object* target, engine::SEL_CallFuncO selector, engine::Dictionary*) {
    engine::Dictionary* parameters = nullptr;
    if (player()->getCurrScene() == PlayerInfo::kSceneBattle) {
        parameters = engine::Dictionary::create();
        parameters->setObject(engine::Integer::create(1), "FB");
    }
    // Its reply is the new login: watched as the login is, since nothing else ends a scene change.
    const std::string key = sendWithType(kChangeSceneType, target, selector, parameters, nullptr);
    if (!key.empty()) watchLogin(key);
}

void CitySocket::addCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* extra,
                             const std::string& key) {
    m_registry.addCallBack(target, selector, extra, key);
}

void CitySocket::removeCallBack(const std::string& key) {
    m_registry.removeCallBack(key);
}

// With no callback left there is no reply to wait for, so the spinner and both its timers go too.
void CitySocket::removeAllCallBack() {
    m_registry.clear();
    hideLoading();
}

// Takes down everything tied to the connection: login watch, socket, callbacks, spinner and
// heartbeat watch. OnConnectFail is called directly to lower m_bConnect. The network state is not
// changed and no error is reported here; a caller that wants those adds them, as checkLogin does,
// while a peer's close in battle goes without.
void CitySocket::stopAllAction() {
    stopLoginWatch();
    Disconnect();
    removeAllCallBack();
    closePant();
    OnConnectFail();
}

void CitySocket::OnConnectSuccessed() {
    m_bConnect = true;
    setClosed(false);
    engine::log("Connect Success!");
}

void CitySocket::OnConnectFail() {
    m_bConnect = false;
    engine::log("Connect fail!");
}

// Records the state in Global only; m_bConnect and the socket are left to the caller.
void CitySocket::connectionLost() {
    global()->setNetState(Global::kNetLost);
}

void CitySocket::reportError(int state, engine::Node* node) {
    loginPort().reportConnectionError(state, node);
}

void CitySocket::OnPeerClosed() {
    if (player()->getCurrScene() == PlayerInfo::kSceneBattle) {
        stopAllAction();
        return;
    }
    connectionLost();
    reportError(2);
}

void CitySocket::OnStreamBroken() {
    connectionLost();
    reportError(2);
}

// A reply passes always as false, a heartbeat as true. With m_lastHeard at 1000, a reply stamped
// 1000 does not restart the silence count, while a heartbeat stamped 990 does and also sets
// m_lastHeard back to 990.
void CitySocket::heard(int serverTime, bool always) {
    if (!always && serverTime <= m_lastHeard) return;
    m_lastHeard = serverTime;
    m_lastHeardMonotonic = engine::monotonicSeconds();
}

// Key "10009_3" is accepted for opt_id 10009 only.
bool CitySocket::keyMatches(const std::string& key, int optId) const {
    if (WireFormat::typeOfKey(key) == optId) return true;
    engine::log("CitySocket: reply %d does not answer request %s, dropped", optId, key.c_str());
    return false;
}

void CitySocket::OnReceive(const unsigned char* data, int length) {
    engine::Dictionary* message = nullptr;
    const NetMessage::Read read =
        NetMessage::readPayload("CitySocket", const_cast<unsigned char*>(data), length, &message);
    if (read == NetMessage::Read::Dropped) return;
    engine::logDebug(">>>>>CitySocket::OnReceive>>>>>>>ddddd");
    // The read result is tested first, so message is not used unless the payload was a JSON
    // object.
    if (read == NetMessage::Read::NotAnObject || !message->objectForKey("opt_id")) {
        engine::log("后台反回数据有错，要检测");
        return;
    }
    // The handlers may drop the last reference (a callback that stops everything): keep it this pass.
    engine::RefPtr<engine::Dictionary> hold(message);
    const int optId = ReplyNumber::intOf(message, "opt_id");

    if (optId == 1) {
        heard(ReplyNumber::intOf(message, "now"), true);
        return;
    }
    // A chat message with a filled key goes to the waiting request, and one without "opt_key" goes
    // to the chat port. One whose key is present but empty goes to neither. The spinner is hidden
    // in each case.
    if (isChat(optId)) {
        const std::string* key = NetMessage::textOf(message, "opt_key");
        if (key && !key->empty()) {
            if (keyMatches(*key, optId)) {
                engine::log("tcp: %d %d", optId, NetReply::flagOf(message));
                m_registry.answer(*key, message);
            }
        } else if (!message->objectForKey("opt_key")) {
            chatPort().deliverChat(message);
        }
        hideLoading();
        return;
    }
    // A push neither counts as a sign of life nor touches the spinner, and one that arrives while
    // pushes are refused is discarded, not queued.
    if (isPush(optId)) {
        if (global()->getAcceptPush() || optId == 902)
            GameEventListener::shareGameEventListener()->dispatcherEvent(std::to_string(optId).c_str(),
                                                                         message);
        return;
    }
    handleReply(message, optId);
}

void CitySocket::handleReply(engine::Dictionary* message, int optId) {
    const std::string* keyText = NetMessage::textOf(message, "opt_key");
    const int retime = ReplyNumber::intOf(message, "retime");
    // Noted before the key is checked: even a reply that is dropped below as mismatched shows that
    // the server is alive, provided its "retime" is newer.
    if (keyText) heard(retime, false);
    if (!keyText || keyText->empty()) {
        // Whatever it answers, the spinner waits for no reply that cannot be matched.
        hideLoading();
        return;
    }
    const std::string key = *keyText;
    // Stopped before the callback runs, so if that callback logs in again, the watch it starts is
    // not cancelled by this reply.
    if (key == m_loginKey && optId == kLoginType) stopLoginWatch();
    if (!keyMatches(key, optId)) {
        hideLoading();
        return;
    }
    const bool success = NetReply::succeeded(message);
    engine::log("tcp: %d %d", optId, NetReply::flagOf(message));
    if (success && retime >= 1) {
        TimerManager* timer = Singleton<TimerManager>::instance();
        engine::logDebug("serverTime = %d  sTimerManager->getServerTime() = %ld", retime,
                         static_cast<long>(timer->getServerTime()));
        // The clock is only moved forward here: with the timer at 1000, a "retime" of 1005 sets it
        // and 990 is ignored. Failed replies do not reach this step.
        if (timer->getServerTime() < retime) timer->setServerTime(retime);
    }
    if (!success && showsRefusalOf(message)) {
        auto* messages = static_cast<engine::Dictionary*>(message->objectForKey("message"));
        // The toast shows the entry meant for the player, not whichever entry comes first.
        auto* shown = engine::Dictionary::create();
        shown->setObject(messages->objectForKey(kShownMessage), kShownMessage);
        const std::string text = texts()->getMessageByServerMsg(shown, nullptr, nullptr);
        tipPort().showCentreTip(text, kShownMessageFade);
    }
    // Answered after the clock and the toast, so the callback already sees the updated server
    // time.
    m_registry.answer(key, message);
    hideLoading();
}

// Does nothing while the watch is on. Otherwise the silence is counted from now, not from an
// earlier connection's last sign of life, and a reply has to be newer than the current server time
// to count.
void CitySocket::openPant() {
    if (m_bPantOn) return;
    m_bPantOn = true;
    m_lastHeard = Singleton<TimerManager>::instance()->getServerTime();
    m_lastHeardMonotonic = engine::monotonicSeconds();
    m_battleRetryPause = 1;
    m_nextBattleRetry = 0;
    engine::logDebug("CitySocket::openPant %d", pantLimit());
    scheduler()->scheduleSelector(schedule_selector(CitySocket::checkPant), this, 1.0f, false);
}

void CitySocket::closePant() {
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::checkPant), this);
    m_bPantOn = false;
}

void CitySocket::checkPant(float) {
    const double now = engine::monotonicSeconds();
    // Rounded down to whole seconds: with a limit of 35, a silence of 35.9 s still passes and 36.0
    // s does not.
    const long long silence = static_cast<long long>(std::floor(now - m_lastHeardMonotonic));
    if (silence <= pantLimit()) {
        // The server has been heard again, so the next silence in battle starts with an immediate
        // retry and the shortest pause.
        m_battleRetryPause = 1;
        m_nextBattleRetry = 0;
        return;
    }
    if (player()->getCurrScene() == PlayerInfo::kSceneBattle) {
        // The battle connection is retried with a growing pause, not at every tick.
        if (now < m_nextBattleRetry) return;
        // With m_nextBattleRetry at 0 the first tick over the limit retries at once. If that is
        // second 100, the next retries are due from 101, 103 and 107, until the pause reaches 32 s
        // and stays there.
        m_nextBattleRetry = now + m_battleRetryPause;
        m_battleRetryPause =
            m_battleRetryPause * 2 > kMaxBattleRetryPause ? kMaxBattleRetryPause : m_battleRetryPause * 2;
        CAsyncSocket::GetInstance()->reconnect();
        return;
    }
    // Outside battle the tick is unscheduled before reporting, otherwise error 7 would come again
    // every second. Lowering m_bConnect makes later sends fail at once and the next login
    // reconnect.
    m_bConnect = false;
    connectionLost();
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::checkPant), this);
    reportError(7);
}

void CitySocket::showLoading(float) {
    // The selector was scheduled to repeat, so it takes itself off at its first call.
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::showLoading), this);
    // If something else already shows the spinner, m_bLoadingShown stays false, and hideLoading
    // will then not close a spinner this connection did not open.
    if (spinnerPort().isShown() || m_bLoadingShown) return;
    m_bLoadingShown = true;
    spinnerPort().show();
}

void CitySocket::endLoading(float) {
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::endLoading), this);
    if (m_bLoadingShown)
        engine::log("CitySocket: no reply within %.0f s, the spinner goes",
                    static_cast<double>(RequestTimeout::seconds()));
    hideLoading();
}

// The timers are cancelled even when no spinner is up: a reply within 1.5 s keeps it from
// appearing at all. There is one pair of timers for the whole connection, so one reply ends the
// wait for all outstanding requests.
void CitySocket::hideLoading() {
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::showLoading), this);
    scheduler()->unscheduleSelector(schedule_selector(CitySocket::endLoading), this);
    if (!m_bLoadingShown) return;
    m_bLoadingShown = false;
    spinnerPort().close();
}
