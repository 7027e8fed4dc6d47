/*
 * Turns each received frame into a Message, records it, and answers it with the script set for its
 * type or with the subclass's default. Answers are framed and written at once, or kept as text in
 * m_held while a hold is on. m_stateMutex guards the record, the scripts and the held answers, but
 * is released while a script runs and while answers are written. m_answering covers that gap: it
 * rises when a message is recorded and drops once its answers are sent or held, and the hold,
 * release and wait calls block until it is zero.
 */
#include "peers/WirePeer.h"

#include "core/base/ScrambleKeys.h"
#include "net/base/KData.h"
#include "net/base/WireFormat.h"

namespace {
// Gives null for text that does not parse and also for valid JSON that is not an object, such as
// an array; onFrame counts both as undecoded.
std::shared_ptr<cJSON> parse(const std::string& text) {
    cJSON* root = cJSON_ParseWithLength(text.data(), text.size());
    if (!root) return nullptr;
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return nullptr;
    }
    // The deleter frees the whole tree with the last Message that shares it, so copies of a
    // Message are cheap and point at the same nodes.
    return std::shared_ptr<cJSON>(root, cJSON_Delete);
}

std::vector<std::string> namesOf(const cJSON* object) {
    std::vector<std::string> names;
    if (!object) return names;
    for (const cJSON* c = object->child; c; c = c->next)
        names.emplace_back(c->string ? c->string : "");
    return names;
}
} // namespace

WirePeer::WirePeer(uint32_t payloadLimit) : LoopbackPeer(payloadLimit) {}

// Stops the peer while the members onFrame uses still exist; they are destroyed before the base
// class's destructor runs.
WirePeer::~WirePeer() {
    stop();
}

std::vector<std::string> WirePeer::Message::memberNames() const {
    return namesOf(root.get());
}

std::vector<std::string> WirePeer::Message::paraNames() const {
    return namesOf(member("para"));
}

std::string WirePeer::Message::formattedPrint() const {
    if (!root) return std::string();
    // cJSON allocates the text, so it is copied and then given back with cJSON_free. A failed
    // print gives null, which becomes an empty string.
    char* text = cJSON_Print(root.get());
    std::string out = text ? text : "";
    cJSON_free(text);
    return out;
}

// The returned node belongs to root: it stays valid only while some copy of this Message holds the
// tree.
const cJSON* WirePeer::Message::member(const char* name) const {
    return root ? cJSON_GetObjectItemCaseSensitive(root.get(), name) : nullptr;
}

const cJSON* WirePeer::Message::para(const char* name) const {
    const cJSON* p = member("para");
    return p ? cJSON_GetObjectItemCaseSensitive(p, name) : nullptr;
}

std::string WirePeer::Message::paraText(const char* name) const {
    const cJSON* v = para(name);
    return (v && cJSON_IsString(v)) ? v->valuestring : "";
}

// The fraction is cut off, so 2.9 gives 2. A number sent as a string, such as "5", gives -1 just
// as a missing one does, and so does a real -1.
long long WirePeer::Message::paraNumber(const char* name) const {
    const cJSON* v = para(name);
    return (v && cJSON_IsNumber(v)) ? static_cast<long long>(v->valuedouble) : -1;
}

void WirePeer::setScript(long long type, Script script) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_scripts[type] = std::move(script);
}

void WirePeer::setSilent(long long type) {
    // An empty script still counts as a script, so the default answer is not used; clearScript is
    // what brings the default back.
    setScript(type, [](const Message&) { return std::vector<std::string>{}; });
}

void WirePeer::clearScript(long long type) {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    m_scripts.erase(type);
}

std::vector<WirePeer::Message> WirePeer::messages() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    // A copy, so the caller can walk it while the peer thread goes on recording.
    return m_messages;
}

std::vector<WirePeer::Message> WirePeer::messagesOfType(long long type) const {
    std::vector<Message> out;
    for (auto& m : messages())
        if (m.optId == type) out.push_back(m);
    return out;
}

std::size_t WirePeer::countOf(long long type) const {
    return messagesOfType(type).size();
}

std::size_t WirePeer::undecodedCount() const {
    std::lock_guard<std::mutex> lock(m_stateMutex);
    return m_undecoded;
}

std::vector<unsigned char> WirePeer::frameOfJson(const std::string& json) {
    KData frame(32);
    WireFormat::encodeFrame(json, ScrambleKeys::payloadKey(), WireFormat::kGamePayloadLimit, frame);
    return std::vector<unsigned char>(frame.GetDatas(), frame.GetDatas() + frame.GetLength());
}

bool WirePeer::sendJson(const std::string& json, int connection) {
    return sendRaw(frameOfJson(json), connection);
}

// The frames go out back to back in a single write, to exercise a reader that finds more than one
// frame in its buffer.
bool WirePeer::sendJsonMerged(const std::vector<std::string>& texts, int connection) {
    std::vector<unsigned char> bytes;
    for (const auto& t : texts) {
        const auto f = frameOfJson(t);
        bytes.insert(bytes.end(), f.begin(), f.end());
    }
    return sendRaw(bytes, connection);
}

std::string WirePeer::replyJson(const Message& request, int flag, const std::string& body,
                                const std::string& message, const std::string& extra) {
    return replyJson(request.optId, request.optKey, flag, body, message, extra);
}

std::string WirePeer::replyJson(long long optId, const std::string& optKey, int flag, const std::string& body,
                                const std::string& message, const std::string& extra) {
    cJSON* root = cJSON_CreateObject();
    cJSON_AddNumberToObject(root, "opt_id", static_cast<double>(optId));
    cJSON_AddStringToObject(root, "opt_key", optKey.c_str());
    cJSON_AddNumberToObject(root, "flag", flag);
    // Text that does not parse becomes {} without any error, so a slip in a handwritten body shows
    // up as an empty one.
    cJSON* b = cJSON_Parse(body.c_str());
    cJSON_AddItemToObject(root, "body", b ? b : cJSON_CreateObject());
    cJSON* m = cJSON_Parse(message.c_str());
    cJSON_AddItemToObject(root, "message", m ? m : cJSON_CreateObject());
    if (cJSON* e = cJSON_Parse(extra.c_str())) {
        // Each item is detached before it is added, since a node can belong to one tree only. The
        // root's member of the same name is deleted first, so extra replaces it and leaves no
        // duplicate: {"flag":0} overrides the flag argument. The loop ends because each pass takes
        // away the first child.
        while (cJSON* item = e->child) {
            cJSON_DetachItemViaPointer(e, item);
            cJSON_DeleteItemFromObjectCaseSensitive(root, item->string);
            cJSON_AddItemToObject(root, item->string, item);
        }
        cJSON_Delete(e);
    }
    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "";
    cJSON_free(text);
    cJSON_Delete(root);
    return out;
}

void WirePeer::onFrame(int connection, const unsigned char* payload, uint32_t length) {
    LoopbackPeer::onFrame(connection, payload, length);
    std::vector<unsigned char> bytes(payload, payload + length);
    Message message;
    message.connection = connection;
    std::string json;
    // If decoding fails, json stays empty and root null. If it succeeds but the text is no object,
    // json is kept for the test to look at while root is still null.
    if (WireFormat::decodePayload(bytes.data(), bytes.size(), ScrambleKeys::payloadKey(), json) ==
        WireFormat::Decode::Ok) {
        message.json = json;
        message.root = parse(json);
    }
    if (message.root) {
        const cJSON* id = message.member("opt_id");
        if (id && cJSON_IsNumber(id)) message.optId = static_cast<long long>(id->valuedouble);
        const cJSON* key = message.member("opt_key");
        if (key && cJSON_IsString(key)) message.optKey = key->valuestring;
    }
    Script script;
    {
        // Recording and raising m_answering happen under one lock, so a test that has counted a
        // message cannot get past holdReplies before its answers are dealt with. An undecoded
        // frame returns before the raise, as nothing would lower the count again.
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (!message.root) ++m_undecoded;
        m_messages.push_back(message);
        if (!message.root) return;
        auto it = m_scripts.find(message.optId);
        // Copied, so that setScript or clearScript can change the map while this one runs.
        if (it != m_scripts.end()) script = it->second;
        ++m_answering;
    }
    // Runs without the lock, so a script may call messages() or setScript. It must not call
    // waitForAnswers, holdReplies or releaseHeld: its own message is still counted and the wait
    // would not end.
    const std::vector<std::string> answers = script ? script(message) : defaultAnswer(message);
    bool held = false;
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        if (m_hold) {
            for (const auto& a : answers)
                m_held.emplace_back(connection, a);
            held = true;
        }
    }
    // Written before the count drops, so that what a release sends after a hold switch follows them.
    if (!held)
        for (const auto& a : answers)
            writeFromPeer(connection, frameOfJson(a));
    {
        std::lock_guard<std::mutex> lock(m_stateMutex);
        --m_answering;
    }
    // Wakes all waiters, as more than one call can be waiting for zero; each checks the count
    // again under the lock.
    m_answered.notify_all();
}

void WirePeer::waitForAnswers() {
    std::unique_lock<std::mutex> lock(m_stateMutex);
    m_answered.wait(lock, [this] { return m_answering == 0; });
}

void WirePeer::holdReplies(bool hold) {
    std::unique_lock<std::mutex> lock(m_stateMutex);
    // m_hold changes only while nothing is being answered, so it cannot flip between a message's
    // recording and the check in onFrame.
    m_answered.wait(lock, [this] { return m_answering == 0; });
    m_hold = hold;
}

std::size_t WirePeer::releaseHeld() {
    std::vector<std::pair<int, std::string>> held;
    {
        std::unique_lock<std::mutex> lock(m_stateMutex);
        m_answered.wait(lock, [this] { return m_answering == 0; });
        // The swap empties the list under the lock and the writing is done after it, in the order
        // the answers were held. m_hold is left alone, so answers made later are held again if it
        // is still on.
        held.swap(m_held);
    }
    for (const auto& [connection, answer] : held)
        writeFromPeer(connection, frameOfJson(answer));
    return held.size();
}
