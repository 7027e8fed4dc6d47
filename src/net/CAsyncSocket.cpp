/*
 * Sends numbered requests to the battle server and hands each reply to the callback registered
 * under the same key. send either writes a frame at once or, when the connection is down or a
 * re-login is pending, leaves the request in m_reconnectQueue. login then opens the connection and
 * sends a 10008, whose reply reaches onReconnect and releases the queue. Incoming frames pass
 * through OnReceive, which sorts out broadcasts and pushes before handleReply matches the rest by
 * key. m_bConnect and m_bReconnecting steer these paths, so the order in which they change
 * matters.
 */
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/ScrambleKeys.h"
#include "core/base/SingletonRegistry.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "core/base/TipPort.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/LoginPort.h"
#include "net/NetMessage.h"
#include "net/ReconnectModel.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonWriter.h"
#include "net/base/ReplyNumber.h"
#include "net/base/WireFormat.h"
#include "resources/LanguageManager.h"

#include <openssl/evp.h>

namespace {
// The battle request counter: process-wide beside the object, 0 when the object is made.
int s_sequence = 0;

// Returns the digest as 32 lowercase hex digits, or an empty string when the digest call fails.
std::string md5Hex(const std::string& text) {
    unsigned char digest[EVP_MAX_MD_SIZE];
    unsigned int length = 0;
    if (EVP_Digest(text.data(), text.size(), digest, &length, EVP_md5(), nullptr) != 1) return std::string();
    static const char* hex = "0123456789abcdef";
    std::string out;
    for (unsigned int i = 0; i < length; ++i) {
        // The high half of the byte goes first, so 0x3f becomes "3f".
        out.push_back(hex[digest[i] >> 4]);
        out.push_back(hex[digest[i] & 15]);
    }
    return out;
}
} // namespace

CAsyncSocket::CAsyncSocket() : m_reconnectQueue(engine::RefPtr<engine::Array>::adopt(new engine::Array())) {
    s_sequence = 0;
    // The counter outlives the object; the next test must start from 0 as a fresh process does.
    SingletonRegistry::add(&CAsyncSocket::resetForTests);
}

CAsyncSocket::~CAsyncSocket() = default;

CAsyncSocket* CAsyncSocket::GetInstance() {
    return Singleton<CAsyncSocket>::instance();
}

int CAsyncSocket::getSequence() {
    return s_sequence;
}

void CAsyncSocket::resetForTests() {
    // Takes back the registration made by the constructor; the next object adds it again.
    SingletonRegistry::remove(&CAsyncSocket::resetForTests);
    s_sequence = 0;
}

// A fixed list: a type that is not named here gets false, so a new type has to be added by hand.
bool CAsyncSocket::isSendBattleResult(int type) {
    switch (type) {
    case 90001:
    case 93001:
    case 94001:
    case 95001:
    case 90011:
    case 91051:
    case 10009:
    case 13009:
        return true;
    default:
        return false;
    }
}

std::string CAsyncSocket::lockKey(const std::string& payloadKey, int lockTime) {
    // The inner digest enters the outer one as hex text, not as raw bytes, followed directly by
    // the decimal lockTime.
    const std::string d2 = md5Hex(md5Hex(payloadKey) + std::to_string(lockTime));
    // A failed digest leaves d2 empty, and substr(1, 17) on an empty string would throw; the
    // length test returns an empty key instead.
    return d2.size() < 18 ? std::string() : d2.substr(1, 17);
}

void CAsyncSocket::sendWithType(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                engine::Dictionary* params, engine::Object* extra) {
    send(type, target, selector, params, extra, false);
}

void CAsyncSocket::sendKeptUntilAnswered(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                         engine::Dictionary* params, engine::Object* extra) {
    send(type, target, selector, params, extra, true);
}

// Queues the request or writes it now. The dictionary passed as params is used itself as "para",
// so the members added below also appear in the caller's object; a null params gets a fresh
// dictionary.
void CAsyncSocket::send(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                        engine::Dictionary* params, engine::Object* extra, bool kept) {
    // While a re-login waits for its reply, later requests queue behind the earlier ones, so the
    // server gets them in the order they were made and only after the login.
    if (!m_bConnect || (m_bReconnecting && type != kLoginType)) {
        // With a re-login pending the request only joins the queue; otherwise toReconnect queues
        // it and also starts the login. The login type is let through while connected, since its
        // reply is what ends the wait.
        if (m_bReconnecting)
            addReconnectModel(type, target, selector, params, extra, false, kept);
        else
            toReconnect(type, target, selector, params, extra, kept);
        return;
    }
    engine::RefPtr<engine::Dictionary> hold(params);
    // Incremented before use, so a first request of type 10008 gets the key "10008_1". The number
    // is spent even if encoding or writing fails, and reconnecting does not restart it, so a
    // resend never reuses the key of the lost request.
    ++s_sequence;
    const std::string key = std::to_string(type) + "_" + std::to_string(s_sequence);

    engine::RefPtr<engine::Dictionary> para(params ? params : engine::Dictionary::create());
    auto envelope = engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    // The order of these setObject calls is the member order stated in the header, so "opt_id" has
    // to be set last.
    envelope->setObject(engine::String::create(key), "opt_key");
    envelope->setObject(engine::Integer::create(Singleton<TimerManager>::instance()->getServerTime()),
                        "stime");
    envelope->setObject(para.get(), "para");
    NetMessage::applyBattleResult(para.get(), type);
    PlayerInfo* player = ::player();
    engine::Dictionary* test = engine::Dictionary::create();
    // The engine's free- and used-memory queries answer 0 on this platform.
    test->setObject(engine::Integer::create(0), "freeMemory");
    test->setObject(engine::Integer::create(0), "usedMemory");
    test->setObject(engine::Integer::create(player->getJCoin()), "Jcoin");
    test->setObject(engine::Integer::create(player->getCopper()), "Gcoin");
    test->setObject(engine::Integer::create(player->getGold()), "GoldCoin");
    // Set anew on each pass through send, so a resent request carries the currency figures of the
    // moment it is resent.
    para->setObject(test, "test");
    envelope->setObject(engine::Integer::create(type), "opt_id");

    KData frame(32);
    // A request that cannot be encoded ends here, before a callback exists, so its target hears
    // nothing.
    if (!NetMessage::encodeRequest("CAsyncSocket", envelope.get(), type, key, frame)) return;
    // Registered before the write, which is why the failure branch below must remove it again.
    addCallBack(target, selector, extra, key);
    if (Send(frame.GetDatas(), frame.GetLength()) < 0) {
        m_registry.removeCallBack(key);
        loginPort().reportConnectionError(2, nullptr);
        return;
    }
    // Reached only after a successful write. The model holds all that a later resend needs, and
    // the key lets handleReply find and drop it once the answer comes.
    if (kept) {
        engine::RefPtr<ReconnectModel> model(
            ReconnectModel::create(type, target, selector, para.get(), extra));
        model->setKeptUntilAnswered(true);
        m_kept.emplace_back(key, model);
    }
}

// Moves kept requests from the wire to the front of the queue. The old callback is removed because
// the resend registers a new one under a new key; leaving it would make the target wait for a
// reply that cannot come.
void CAsyncSocket::requeueKept() {
    for (std::size_t i = 0; i < m_kept.size(); ++i) {
        m_registry.removeCallBack(m_kept[i].first);
        // Inserting at the running index keeps the sending order: with A and B kept and C queued,
        // A goes to 0 and B to 1, giving A, B, C.
        m_reconnectQueue->insertObject(m_kept[i].second.get(), static_cast<unsigned int>(i));
    }
    m_kept.clear();
}

void CAsyncSocket::addCallBack(engine::Object* target, engine::SEL_CallFuncO selector, engine::Object* extra,
                               const std::string& key) {
    m_registry.addCallBack(target, selector, extra, key);
}

// Appends to the end of the queue. An entry marked forPvp is passed over by resendQueue and leaves
// only through dropPvpQueue or removeAllCallBack.
void CAsyncSocket::addReconnectModel(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                                     engine::Dictionary* params, engine::Object* data, bool forPvp,
                                     bool kept) {
    ReconnectModel* model = ReconnectModel::create(type, target, selector, params, data);
    model->setForPvp(forPvp);
    model->setKeptUntilAnswered(kept);
    m_reconnectQueue->addObject(model);
}

void CAsyncSocket::toReconnect(int type, engine::Object* target, engine::SEL_CallFuncO selector,
                               engine::Dictionary* params, engine::Object* data, bool kept) {
    // Set before login, which reads the flag and clears it again if the connect fails. The request
    // stays queued in that case, and the next send starts another login.
    m_bReconnecting = true;
    addReconnectModel(type, target, selector, params, data, false, kept);
    login(this, callfuncO_selector(CAsyncSocket::onReconnect));
}

// Connects to the battle server and sends the 10008. Only OnConnectSuccessed raises m_bConnect, so
// the test after Connect relies on that hook having run before Connect returns.
void CAsyncSocket::login(engine::Object* target, engine::SEL_CallFuncO selector) {
    if (m_bConnect) Disconnect();
    // Remembered so that onReconnect can pass the reply on when this login takes over a pending
    // re-login.
    m_login = engine::CallFuncO(target, selector);
    Create();
    m_host = loginPort().serverIP();
    m_port = loginPort().battlePort();
    Connect(m_host.c_str(), m_port);
    if (m_bConnect) {
        engine::Dictionary* parameters = engine::Dictionary::create();
        parameters->setObject(engine::String::create(loginPort().token()), "pyKey");
        // An entry's login during a pending re-login has dropped the connection that carried the
        // re-login's 10008: this 10008 ends the re-login instead, and its reply reaches the entry after
        // the queue is sent (onReconnect).
        if (m_bReconnecting && target != this)
            sendWithType(kLoginType, this, callfuncO_selector(CAsyncSocket::onReconnect), parameters,
                         nullptr);
        else
            sendWithType(kLoginType, target, selector, parameters, nullptr);
    } else if (m_bReconnecting) {
        // No 10008 went out, so onReconnect will not come to clear the flag. Left set, it would
        // make later requests queue without ever starting a new login.
        m_bReconnecting = false;
    }
}

void CAsyncSocket::reconnect() {
    // Must run before login: login calls Disconnect on a connection still marked as up, and
    // Disconnect clears m_kept.
    requeueKept();
    m_bReconnecting = true;
    login(this, callfuncO_selector(CAsyncSocket::onReconnect));
}

void CAsyncSocket::onReconnect(engine::Object* replyObject) {
    // Cleared before resendQueue, because send would otherwise put each request straight back into
    // the queue.
    m_bReconnecting = false;
    // The entry whose login carried the re-login hears its reply after the queue is on its way.
    const engine::CallFuncO entry = m_login.hasTarget(this) ? engine::CallFuncO() : m_login;
    // The entry is copied out and m_login emptied first, since the resends or the entry's own
    // callback may call login again and store a new target. A login made by this object counts as
    // no entry; invoking it would call onReconnect again.
    m_login = engine::CallFuncO();
    engine::RefPtr<engine::Object> hold(replyObject);
    auto* reply = dynamic_cast<engine::Dictionary*>(replyObject);
    // A refusal was shown as a toast with every failed reply; the queue stays for the next re-login.
    if (NetReply::succeeded(reply)) resendQueue();
    entry.invoke(replyObject);
}

void CAsyncSocket::resendQueue() {
    // Requests kept for the PVP address stay; the rest go to the battle server in queue order.
    engine::RefPtr<engine::Array> waiting(m_reconnectQueue->copy());
    m_reconnectQueue->removeAllObjects();
    for (engine::Object* object : *waiting) {
        auto* model = static_cast<ReconnectModel*>(object);
        if (model->isForPvp()) m_reconnectQueue->addObject(model);
    }
    for (engine::Object* object : *waiting) {
        auto* model = static_cast<ReconnectModel*>(object);
        if (model->isForPvp()) continue;
        // A resend that broke the connection has cut everything; the rest would only start new logins.
        if (!m_bConnect) break;
        send(model->getRecListenerId(), model->getRecTaget(), model->getRecFunc(), model->getRecObj(),
             model->getRecData(), model->isKeptUntilAnswered());
    }
}

void CAsyncSocket::dropPvpQueue() {
    // Walks backwards so that a removal shifts only entries already visited. With three entries i
    // takes 2, 1, 0; an empty queue ends at once, without the unsigned index wrapping into the
    // loop body.
    for (unsigned int i = m_reconnectQueue->count(); i-- > 0;)
        if (static_cast<ReconnectModel*>(m_reconnectQueue->objectAtIndex(i))->isForPvp())
            m_reconnectQueue->removeObjectAtIndex(i);
}

void CAsyncSocket::loginPVP(engine::Object* target, engine::SEL_CallFuncO selector, int arenaType) {
    if (m_bConnect) Disconnect();
    Create();
    m_host = loginPort().serverPvpIP();
    m_port = loginPort().serverPvpPort();
    Connect(m_host.c_str(), m_port);

    // Read once and used for both "LockTime" and "LockKey"; a second reading could differ and the
    // key would no longer belong to the time sent with it.
    const int lockTime = Singleton<TimerManager>::instance()->getServerTime();
    auto code = engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    code->setObject(engine::String::create(player()->getUserId()), "SuserId");
    code->setObject(engine::Integer::create(lockTime), "LockTime");
    code->setObject(engine::String::create(lockKey(ScrambleKeys::payloadKey(), lockTime)), "LockKey");
    std::string text;
    CJsonWriter::ObjectToJson(code.get(), text);
    engine::Dictionary* parameters = engine::Dictionary::create();
    // The three members travel as one string, the Base64 form of their JSON text, not as separate
    // parameters.
    parameters->setObject(engine::String::create(StringUtils::Base64Encode(text)), "Code");
    // Handed over as the callback's extra data; it is not put into the request itself.
    engine::Integer* arena = engine::Integer::create(arenaType);

    // A newer PVP login replaces one kept from an earlier failed attempt.
    dropPvpQueue();
    // The connection that carried a pending re-login is gone: that re-login has ended without a reply,
    // its queue kept for the next one, and this 9901 goes to the PVP address and never into that queue.
    m_bReconnecting = false;
    if (m_bConnect) {
        sendWithType(kPvpLoginType, target, selector, parameters, arena);
        return;
    }
    // Kept for the PVP address: the battle server's re-login must not receive it.
    engine::log("CAsyncSocket: PVP server not reached, its login is kept for it");
    addReconnectModel(kPvpLoginType, target, selector, parameters, arena, true);
}

// Passing null clears the delegate. An object that is not an engine object is refused and the
// previous delegate stays, because m_delegateObject could not track its lifetime.
void CAsyncSocket::setDelegate(CAsyncSocketDelegate* delegate) {
    auto* object = dynamic_cast<engine::Object*>(delegate);
    if (delegate && !object) {
        ENGINE_ASSERT(false, "CAsyncSocket::setDelegate: the delegate must be an engine object");
        return;
    }
    // The two members must change together: the raw pointer may be used only while the weak
    // reference still yields an object.
    m_pDelegate = delegate;
    m_delegateObject = object;
}

CAsyncSocketDelegate* CAsyncSocket::getDelegate() const {
    return m_delegateObject.get() ? m_pDelegate : nullptr;
}

void CAsyncSocket::broadcastCallBack(int type, engine::Object* object) {
    // The strong reference keeps the delegate alive through the call, even if its handler drops
    // the last other reference to it.
    engine::RefPtr<engine::Object> alive(m_delegateObject.get());
    if (!alive) return;
    m_pDelegate->broadcastCallBack(type, object);
}

void CAsyncSocket::removeAllCallBack() {
    m_registry.clear();
    m_kept.clear();
    m_reconnectQueue->removeAllObjects();
    // With the callbacks gone, the reply to a pending 10008 no longer reaches onReconnect, so the
    // flag has to be cleared here or new requests would stay queued.
    m_bReconnecting = false;
}

// Forgets the kept requests, so a caller that wants them sent again must call requeueKept first,
// as reconnect does.
void CAsyncSocket::Disconnect() {
    KSocketTCPClient::Disconnect();
    m_bConnect = false;
    m_kept.clear();
}

void CAsyncSocket::OnConnectSuccessed() {
    m_bConnect = true;
    setClosed(false);
    engine::log("Connect Success!");
}

void CAsyncSocket::OnConnectFail() {
    m_bConnect = false;
    engine::log("Connect fail!");
}

void CAsyncSocket::OnPeerClosed() {
    reconnect();
}

void CAsyncSocket::OnStreamBroken() {
    loginPort().reportConnectionError(2, nullptr);
}

// Sorts a frame by "opt_id": broadcasts go to the delegate, 98004 and 1 are ignored before any
// logging, 99 to 999 are pushes, and what remains is treated as a reply.
void CAsyncSocket::OnReceive(const unsigned char* data, int length) {
    engine::Dictionary* message = nullptr;
    const NetMessage::Read read =
        NetMessage::readPayload("CAsyncSocket", const_cast<unsigned char*>(data), length, &message);
    if (read == NetMessage::Read::Dropped) return;
    if (read == NetMessage::Read::NotAnObject) {
        engine::log("object==NULL");
        return;
    }
    // Keeps the message alive while handlers run, whatever they release.
    engine::RefPtr<engine::Dictionary> hold(message);
    const int optId = ReplyNumber::intOf(message, "opt_id");
    if (optId == kBroadcastType) {
        broadcastCallBack(kBroadcastType, message);
        return;
    }
    if (optId == 98004 || optId == 1) return;
    CJsonPrintObject::Print(message);
    engine::logDebug(">>>>>CAsyncSocket::OnReceive>>>>>>>");
    // Both ends belong to the range, so 999 is a push and 1000 a reply. 902 is dispatched even
    // when pushes are not accepted; other pushes are then dropped, not treated as replies.
    if (optId >= 99 && optId <= 999) {
        if (global()->getAcceptPush() || optId == 902)
            GameEventListener::shareGameEventListener()->dispatcherEvent(std::to_string(optId).c_str(),
                                                                         message);
        return;
    }
    handleReply(message);
}

void CAsyncSocket::handleReply(engine::Dictionary* message) {
    const std::string* keyText = NetMessage::textOf(message, "opt_key");
    if (!keyText || keyText->empty()) return;
    const std::string key = *keyText;
    // A message without "opt_id" reads as type 0: a reply that only its key can match.
    const int optId = ReplyNumber::intOf(message, "opt_id");
    // For the key "10008_3" an "opt_id" of 10008 passes and 9901 is dropped. The drop leaves the
    // callback registered, so the proper reply can still arrive.
    if (optId != 0 && WireFormat::typeOfKey(key) != optId) {
        engine::log("CAsyncSocket: reply %d does not answer request %s, dropped", optId, key.c_str());
        return;
    }
    const bool success = NetReply::succeeded(message);
    // The same line the game connection writes for each reply, so the host's roads can wait for one.
    engine::log("tcp: %d %d", optId, NetReply::flagOf(message));
    if (!success) {
        auto* messages = dynamic_cast<engine::Dictionary*>(message->objectForKey("message"));
        const std::string text = texts()->getMessageByServerMsg(messages, nullptr, nullptr);
        tipPort().showCentreTip(text, kFailedReplyFade);
    }
    // Any matching reply, failed or not, ends the keeping. It is erased before the callback runs,
    // because a callback that calls reconnect would otherwise requeue a request already answered.
    for (auto it = m_kept.begin(); it != m_kept.end(); ++it)
        if (it->first == key) {
            m_kept.erase(it);
            break;
        }
    m_registry.answer(key, message);
    // Comes after answer, so the target still hears the failed reply before removeAllCallBack
    // empties the registry and the queue.
    if (!success && player()->getCurrScene() == PlayerInfo::kSceneCity) {
        Disconnect();
        OnConnectFail();
        removeAllCallBack();
    }
}
