/*
 * Answers each request that reaches defaultAnswer by asking a chain of responders in a fixed order
 * and returning the first answer found: the peer's state objects, the two answers with a push
 * behind them, loaded feature bodies, the built-in login road and last a counted empty reply.
 * Loaded texts sit in two maps under m_repliesMutex, because loading and answering happen on
 * different threads. The login road keeps its progress in m_loginAnswer: creating a role sets
 * NoCamp, joining a camp sets Success, and the next 10009 reads it. accept, refuse and their kin
 * install scripts that build their reply when a request comes.
 */
#include "peers/GamePeer.h"

#include "net/base/WireFormat.h"

#include <cjson/cJSON.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {
// Every name fileOf can return must stand here, since only these files are loaded and a reply is
// looked up by that name.
const char* const kReplyFiles[] = {"success", "no_role", "locked", "message_lock", "refused", "camp0"};

const char* fileOf(GamePeer::LoginAnswer answer) {
    switch (answer) {
    case GamePeer::LoginAnswer::NoRole:
        return "no_role";
    case GamePeer::LoginAnswer::Locked:
        return "locked";
    case GamePeer::LoginAnswer::MessageLock:
        return "message_lock";
    case GamePeer::LoginAnswer::Refused:
        return "refused";
    case GamePeer::LoginAnswer::NoCamp:
        return "camp0";
    // HalfFrame shares the success reply because it sends the first half of that same frame;
    // Silent returns before any file is looked up.
    case GamePeer::LoginAnswer::Success:
    case GamePeer::LoginAnswer::Silent:
    case GamePeer::LoginAnswer::HalfFrame:
        break;
    }
    return "success";
}

// Gives "" for a null root, which joinReply relies on when no reply is loaded. It does not free
// root; the caller does.
std::string printed(cJSON* root) {
    char* text = cJSON_PrintUnformatted(root);
    std::string out = text ? text : "";
    cJSON_free(text);
    return out;
}

// The old member goes first because cJSON's add does not replace: the object would hold the key
// twice and a lookup would find the old value.
void setText(cJSON* object, const char* key, const std::string& value) {
    cJSON_DeleteItemFromObjectCaseSensitive(object, key);
    cJSON_AddStringToObject(object, key, value.c_str());
}
} // namespace

GamePeer::GamePeer() : WirePeer(WireFormat::kGamePayloadLimit) {}

GamePeer::~GamePeer() {
    // Stopped here, while the maps and state objects that answers use still exist; the base
    // destructor runs only after they are destroyed.
    stop();
}

bool GamePeer::loadLoginReplies(const std::string& dir) {
    // Filled locally and moved in at the end, so a missing or malformed file leaves the earlier
    // replies and the login answer untouched.
    std::map<std::string, std::string> replies;
    for (const char* name : kReplyFiles) {
        std::ifstream in(dir + "/" + name + ".json");
        std::stringstream text;
        text << in.rdbuf();
        cJSON* root = cJSON_Parse(text.str().c_str());
        // A body is an object, or a list where the reply's body is the list itself (23023's rewards).
        const bool object = cJSON_IsObject(root) || cJSON_IsArray(root);
        cJSON_Delete(root);
        if (!in || !object) return false;
        replies[name] = text.str();
    }
    std::ifstream first(dir + "/first_login.txt");
    std::string answer;
    // The file is optional: without it, or with a word outside this list, the login answer stays
    // as it was.
    if (first >> answer) {
        for (LoginAnswer a : {LoginAnswer::NoRole, LoginAnswer::Locked, LoginAnswer::MessageLock,
                              LoginAnswer::Refused, LoginAnswer::NoCamp})
            if (answer == fileOf(a)) m_loginAnswer.store(a);
    }
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    m_replies = std::move(replies);
    return true;
}

bool GamePeer::sendHeartbeat(long long now, int connection) {
    return sendJson("{\"opt_id\":1,\"now\":" + std::to_string(now) + "}", connection);
}

// body is spliced in as raw JSON, so it must be valid by itself: type 114 with {"type":2} sends
// {"opt_id":114,"flag":1,"body":{"type":2}}.
bool GamePeer::push(long long type, const std::string& body, int connection) {
    return sendJson("{\"opt_id\":" + std::to_string(type) + ",\"flag\":1,\"body\":" + body + "}", connection);
}

std::string GamePeer::retime() const {
    return "{\"retime\":" + std::to_string(m_serverTime.load()) + "}";
}

void GamePeer::followMatchWithPush(const std::string& opUser) {
    // The arena's matching (91068) is accepted, and the opponent found at once: push "901".
    setScript(91068, [this, opUser](const Message& message) {
        return std::vector<std::string>{replyJson(message, 1, "{}", "{}", retime()),
                                        "{\"opt_id\":901,\"flag\":1,\"body\":{\"opUser\":" + opUser + "}}"};
    });
}

void GamePeer::accept(long long type, const std::string& body) {
    // The body is captured by value because the script outlives this call, while retime() runs per
    // request and so follows later setServerTime calls.
    setScript(type, [this, body](const Message& message) {
        return std::vector<std::string>{replyJson(message, 1, body, "{}", retime())};
    });
}

void GamePeer::refuse(long long type, const std::string& text) {
    setScript(type, [this, text](const Message& message) {
        return std::vector<std::string>{replyJson(message, 0, "{}", text, retime())};
    });
}

namespace {
// The subsystem folders whose bodies the peer answers with.
const char* const kFeatureFolders[] = {"generals", "formation",  "arena",     "tower", "shop",       "mail",
                                       "legion",   "chat",       "friends",   "guide", "activities", "boss",
                                       "rewards",  "legionhall", "buildings", "city",  "ui"};

// The JSON object bodies of a folder's ".json" files whose names pass keep, by name.
template <class Keep>
void readBodies(const std::string& dir, Keep keep, std::map<std::string, std::string>& bodies) {
    std::error_code ec;
    // The error-code overloads do not throw: a folder that is absent simply adds no bodies.
    for (auto it = std::filesystem::directory_iterator(dir, ec);
         !ec && it != std::filesystem::directory_iterator(); it.increment(ec)) {
        const std::string name = it->path().stem().string();
        if (it->path().extension() != ".json" || !keep(name)) continue;
        std::ifstream in(it->path());
        std::stringstream text;
        text << in.rdbuf();
        cJSON* root = cJSON_Parse(text.str().c_str());
        // A body is an object, or a list where the reply's body is the list itself (23023's rewards).
        const bool object = cJSON_IsObject(root) || cJSON_IsArray(root);
        cJSON_Delete(root);
        // A file that does not parse is skipped without failing the load. A name already in bodies
        // is overwritten, so of two folders with the same file name the later one counts.
        if (object) bodies[name] = text.str();
    }
}

bool isTypeName(const std::string& name) {
    // Digits only, so "22001" passes while "success" and "22001_user" do not; this keeps the login
    // reply files out of the feature bodies.
    return !name.empty() && name.find_first_not_of("0123456789") == std::string::npos;
}
} // namespace

bool GamePeer::loadFeatureReplies(const std::string& dataDir) {
    std::map<std::string, std::string> bodies;
    for (const char* folder : kFeatureFolders)
        readBodies(
            dataDir + "/" + folder, [](const std::string&) { return true; }, bodies);
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    const bool any = !bodies.empty();
    // insert keeps entries already present, so bodies from loadOwnReplies win whichever of the two
    // loads runs first.
    m_featureBodies.insert(bodies.begin(), bodies.end());
    return any;
}

bool GamePeer::loadOwnReplies(const std::string& dir) {
    std::map<std::string, std::string> bodies;
    readBodies(dir, isTypeName, bodies);
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    for (auto& [name, body] : bodies)
        m_featureBodies[name] = std::move(body);
    // Only the values were moved out; the map keeps its entries, so this still tells whether a
    // file was found.
    return !bodies.empty();
}

void GamePeer::refuseWith(long long type, int flag, const std::string& text) {
    setScript(type, [this, flag, text](const Message& message) {
        return std::vector<std::string>{replyJson(message, flag, "{}", text, retime())};
    });
}

std::string GamePeer::featureAnswer(const Message& message) const {
    std::string name = std::to_string(message.optId);
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    // With "UserId" 812, type 22001 would look up "22001_user" if that is loaded and plain "22001"
    // otherwise.
    if (message.paraNumber("UserId") > 0 && m_featureBodies.count(name + "_user")) name += "_user";
    auto it = m_featureBodies.find(name);
    return it == m_featureBodies.end() ? std::string() : replyJson(message, 1, it->second, "{}", retime());
}

std::string GamePeer::fallbackAnswer(const Message& message) const {
    {
        // The lock covers just the count; m_fallbacks is mutable so that this const method can
        // keep it.
        std::lock_guard<std::mutex> lock(m_repliesMutex);
        ++m_fallbacks[message.optId];
    }
    return replyJson(message, 1, "{}", "{}", retime());
}

std::string GamePeer::featureOrFallback(const Message& message) const {
    std::string reply = featureAnswer(message);
    return reply.empty() ? fallbackAnswer(message) : reply;
}

std::map<long long, int> GamePeer::fallbackCounts() const {
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    return m_fallbacks;
}

std::vector<std::string> GamePeer::taskSeenAnswer(const Message& message) const {
    // Must come before the lock below: featureOrFallback takes m_repliesMutex itself, and a
    // std::mutex cannot be locked twice by one thread.
    const std::string reply = featureOrFallback(message);
    std::string first;
    {
        std::lock_guard<std::mutex> lock(m_repliesMutex);
        auto it = m_featureBodies.find(std::to_string(kTaskListType));
        // Without a loaded list root stays null; the cJSON lookups pass null through, first stays
        // empty and no push follows the reply.
        cJSON* root = it == m_featureBodies.end() ? nullptr : cJSON_Parse(it->second.c_str());
        const cJSON* task =
            cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(root, "MLS"), "0");
        const cJSON* mid = cJSON_GetObjectItemCaseSensitive(task, "MID");
        if (cJSON_IsString(mid)) first = mid->valuestring;
        // The cast drops the fraction digits: 1001 becomes "1001", where to_string of the double
        // would give "1001.000000". The text is copied because mid dies with root.
        if (cJSON_IsNumber(mid)) first = std::to_string(static_cast<long long>(mid->valuedouble));
        cJSON_Delete(root);
    }
    if (first.empty()) return {reply};
    return {reply, "{\"opt_id\":102,\"flag\":1,\"body\":{\"MT\":2,\"MIDS\":[\"" + first + "\"]}}"};
}

std::vector<std::string> GamePeer::bossCallAnswer(const Message& message) const {
    const std::string reply = featureOrFallback(message);
    return {reply, "{\"opt_id\":205,\"flag\":1,\"body\":{}}"};
}

std::string GamePeer::replyText(const std::string& name) const {
    std::lock_guard<std::mutex> lock(m_repliesMutex);
    auto it = m_replies.find(name);
    return it == m_replies.end() ? std::string() : it->second;
}

std::string GamePeer::storedReply(const Message& request, const std::string& name) const {
    const std::string text = replyText(name);
    return text.empty() ? text : asReplyTo(request, text);
}

// Returns "" for text that is not a JSON object, which callers treat the same as a reply that was
// not loaded.
std::string GamePeer::asReplyTo(const Message& request, const std::string& text) const {
    cJSON* root = cJSON_Parse(text.c_str());
    if (!cJSON_IsObject(root)) {
        cJSON_Delete(root);
        return std::string();
    }
    cJSON_AddNumberToObject(root, "opt_id", static_cast<double>(request.optId));
    cJSON_AddStringToObject(root, "opt_key", request.optKey.c_str());
    cJSON_AddNumberToObject(root, "retime", static_cast<double>(m_serverTime.load()));
    std::string out = printed(root);
    cJSON_Delete(root);
    return out;
}

// Camp and icon are written as strings, not numbers. When no success reply is loaded the result is
// "", and 13007 turns that into a refusal.
std::string GamePeer::joinReply(const Message& request) const {
    const std::string text = storedReply(request, "success");
    cJSON* root = cJSON_Parse(text.c_str());
    cJSON* base =
        cJSON_GetObjectItemCaseSensitive(cJSON_GetObjectItemCaseSensitive(root, "body"), "BaseInfo");
    if (cJSON_IsObject(base)) {
        setText(base, "UserCamp", std::to_string(request.paraNumber("UserCamp")));
        setText(base, "UserIcon", std::to_string(request.paraNumber("UserIcon")));
        setText(base, "NickName", request.paraText("NickName"));
    }
    std::string out = printed(root);
    cJSON_Delete(root);
    return out;
}

std::vector<std::string> GamePeer::defaultAnswer(const Message& message) {
    // this-> is needed because the local variable hides the method of the same name.
    const std::string retime = this->retime();
    // The test is whether an answer exists, not whether it has messages, so a state object can
    // claim a request and send nothing.
    if (auto gems = m_gems.answer(message, retime)) return *gems;
    if (auto equip = m_equip.answer(message, retime)) return *equip;
    if (auto bag = m_bag.answer(message, retime)) return *bag;
    if (auto campaign = m_campaign.answer(message, retime)) return *campaign;
    if (auto chat = m_chat.answer(message, retime, m_serverTime.load())) return *chat;
    if (message.optId == kTaskSeenType) return taskSeenAnswer(message);
    if (message.optId == kBossCallType) return bossCallAnswer(message);
    // Comes before the switch, so a loaded body for a login type such as 13007 replaces the
    // built-in case together with its change of m_loginAnswer.
    if (std::string feature = featureAnswer(message); !feature.empty()) return {feature};
    switch (message.optId) {
    case 10009:
    case 13009: {
        const LoginAnswer answer = (message.optId == 13009 ? m_changeSceneAnswer : m_loginAnswer).load();
        if (answer == LoginAnswer::Silent) return {};
        std::string reply = storedReply(message, fileOf(answer));
        // Applies to whichever answer is chosen: with no files loaded, Locked also gets this
        // accepted body.
        if (reply.empty())
            reply = replyJson(message, 1, R"({"UserId":"812","NickName":"peer"})", "{}", retime);
        if (answer == LoginAnswer::HalfFrame) {
            // The complete frame is built first and then cut, so its start is genuine: of 101
            // bytes, 50 are sent. Returning no replies keeps anything else from following them.
            std::vector<unsigned char> half = frameOfJson(reply);
            half.resize(half.size() / 2);
            writeFromPeer(message.connection, half);
            return {};
        }
        return {reply};
    }
    case 10003:
        return {replyJson(message, 1, R"({"MN":["Zhao Yun","Ma Chao"],"WN":["Diao Chan","Xiao Qiao"]})", "{}",
                          retime)};
    case 10006: {
        const std::string name = message.paraText("NickName");
        if (name.empty() || name == "taken")
            return {replyJson(message, 2, "{}", R"({"-10006002":"That name is taken"})", retime)};
        // Stored only once the name is accepted; a refused name leaves the login answer as it was.
        m_loginAnswer.store(LoginAnswer::NoCamp);
        return {replyJson(message, 1, R"({"RCKey":"rc-key-1","RC":2})", "{}", retime)};
    }
    case 13007: {
        const long long camp = message.paraNumber("UserCamp");
        // Camps 1 to 3 are valid; 0 or 4 is refused and the login answer does not move.
        if (camp < 1 || camp > 3)
            return {replyJson(message, 2, "{}", R"({"-13007001":"No such camp"})", retime)};
        const std::string joined = joinReply(message);
        if (joined.empty()) return {replyJson(message, 2, "{}", R"({"-13007002":"No login data"})", retime)};
        m_loginAnswer.store(LoginAnswer::Success);
        return {joined};
    }
    case 13053:
        return {replyJson(
            message, 1,
            R"({"ServerList":[{"ServerId":"1","ServerName":"Loopback 1","ServerState":"1","isCreate":"1",)"
            R"("ServerSign":"0"},{"ServerId":"2","ServerName":"Loopback 2","ServerState":"1",)"
            R"("isCreate":"0","ServerSign":"1"}],"isBing":"1","UserName":"peer","LoginServer":"1"})",
            "{}", retime)};
    default:
        // Asked last, so a loaded feature body takes precedence over the recruit state. Here an
        // empty list means the request is not its own, and only then is a fallback counted.
        if (std::vector<std::string> answer = m_recruit.answer(message, retime); !answer.empty())
            return answer;
        return {fallbackAnswer(message)};
    }
}
