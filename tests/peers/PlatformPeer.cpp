/*
 * Plays the platform's web service for client tests. The constructor hooks answer() into the
 * HttpPeer; answer() checks the path, decodes and parses the form body, picks a reply by FUNC and
 * logs the call. The setters change what later replies contain, and one mutex covers both settings
 * and log, so a test may change them while requests arrive.
 */
#include "peers/PlatformPeer.h"

#include <cjson/cJSON.h>

#include <cstdlib>

namespace {

// Lets cJSON do the escaping: a"b becomes "a\"b", outer quotes included. The text ends at its
// first NUL byte.
std::string quoted(const std::string& text) {
    cJSON* s = cJSON_CreateString(text.c_str());
    char* printed = cJSON_PrintUnformatted(s);
    std::string out = printed ? printed : "\"\"";
    cJSON_free(printed);
    cJSON_Delete(s);
    return out;
}

// A null object, a missing key and a value that is not a string all give "", so a LoginType sent
// as the number 5 does not count as "5".
std::string textOf(const cJSON* object, const char* key) {
    const cJSON* item = cJSON_GetObjectItemCaseSensitive(object, key);
    return cJSON_IsString(item) && item->valuestring ? item->valuestring : "";
}

int hexValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

} // namespace

PlatformPeer::PlatformPeer(HttpPeer& http) {
    // The handler keeps a pointer to this object, which must therefore stay alive while requests
    // can come in.
    http.setHandler([this](const HttpPeer::Request& r) { return answer(r); });
}

// All three change under one lock, so a login reply never pairs a new host with old ports.
void PlatformPeer::setGame(const std::string& host, unsigned short cityPort, unsigned short battlePort) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_host = host;
    m_cityPort = cityPort;
    m_battlePort = battlePort;
}

void PlatformPeer::setLoginFlag(int flag) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_loginFlag = flag;
}

void PlatformPeer::setUpdate(int update, int isUpdate, int isPopup, const std::string& versionUrl) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_update = update;
    m_isUpdate = isUpdate;
    m_isPopup = isPopup;
    m_versionUrl = versionUrl;
}

void PlatformPeer::setLoginExtra(const std::string& members) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Pasted into the reply unchecked after a comma, so it must be valid JSON members without a
    // leading comma.
    m_loginExtra = members;
}

void PlatformPeer::setPrefix(const std::string& prefix) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_prefix = prefix;
}

void PlatformPeer::setTakenName(const std::string& name) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // An empty name means no name is taken.
    m_takenName = name;
}

void PlatformPeer::setOrder(int flag, const std::string& ordersNum) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_orderFlag = flag;
    m_ordersNum = ordersNum;
}

std::vector<PlatformPeer::Call> PlatformPeer::calls() const {
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_calls;
}

// Requests to the right path whose body gave no FUNC are logged with an empty name, so
// callCount("") counts those.
int PlatformPeer::callCount(const std::string& func) const {
    std::lock_guard<std::mutex> lock(m_mutex);
    int n = 0;
    for (const auto& c : m_calls)
        n += c.func == func ? 1 : 0;
    return n;
}

std::string PlatformPeer::formDecode(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '+') {
            out.push_back(' ');
        } else if (c == '%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 &&
                   hexValue(text[i + 2]) >= 0) {
            // For example %7B gives 7 * 16 + 11 = 123, the character {. Decoding is a single pass:
            // %252B becomes %2B and stays so.
            out.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
        } else {
            out.push_back(c);
        }
    }
    return out;
}

void PlatformPeer::setServerList(int flag, const std::string& serverList) {
    std::lock_guard<std::mutex> lock(m_mutex);
    // Used only with a non-empty list; an empty one brings back the two built-in servers with flag
    // 1.
    m_serverListFlag = flag;
    m_serverList = serverList;
}

void PlatformPeer::setBound(bool bound) {
    std::lock_guard<std::mutex> lock(m_mutex);
    m_bound = bound;
}

// Called with the mutex held.
std::string PlatformPeer::loginReply(const std::string&) {
    // On an error flag the ports, update and extra members are left out. A flag without its own
    // body, say -1, gives {"flag":-1,"body":{}}.
    if (m_loginFlag != 10000) {
        std::string body = "{}";
        if (m_loginFlag == -10003)
            body = "{\"WinTitle\":\"Maintenance\",\"WinContent\":\"Back soon\",\"WinBtn\":\"OK\","
                   "\"BtnUrl\":\"https://example.com/news\"}";
        if (m_loginFlag == -10008) body = "{\"Source\":\"https://example.com/download\"}";
        return "{\"flag\":" + std::to_string(m_loginFlag) + ",\"body\":" + body + "}";
    }
    // The object is left open here so that the optional members can be appended; its closing brace
    // comes last.
    std::string body = "{\"ServerToken\":" + quoted(kServerToken) + ",\"ServerIP\":" + quoted(m_host) +
                       ",\"ServerHost\":" + quoted(m_host) + ",\"ServerPvpIP\":" + quoted(m_host) +
                       ",\"CityPort\":" + std::to_string(m_cityPort) +
                       ",\"BattlePort\":" + std::to_string(m_battlePort) +
                       ",\"ServerPvpPort\":" + std::to_string(m_battlePort) +
                       ",\"ServerName\":\"Peer Server One\",\"OldAccount\":0,\"newVersion\":\"102\","
                       "\"ReSite\":\"\",\"platNotifyUrl\":\"\",\"UpResAimNum\":\"0\",\"GiftSite\":\"\","
                       "\"Website\":\"https://example.com\"";
    if (m_update != 0) {
        body += ",\"Update\":" + std::to_string(m_update) +
                ",\"UpdateInfo\":{\"isUpdate\":" + std::to_string(m_isUpdate) +
                ",\"VersionDesc\":\"New\",\"VersionNum\":\"1.1\",\"VersionUrl\":" + quoted(m_versionUrl) +
                ",\"isPopup\":" + std::to_string(m_isPopup) + "}";
    }
    if (!m_loginExtra.empty()) body += "," + m_loginExtra;
    body += "}";
    return "{\"flag\":10000,\"body\":" + body + "}";
}

HttpPeer::Response PlatformPeer::answer(const HttpPeer::Request& request) {
    HttpPeer::Response response;
    // Without a '?' find() returns npos and the whole path is compared. A 404 is neither logged
    // nor given the prefix.
    if (request.path.substr(0, request.path.find('?')) != kPath) {
        response.status = 404;
        response.body = "not found";
        return response;
    }
    Call call;
    call.rawBody = request.body;
    std::string json;
    // MSG has to come first in the body, and everything after the "=" is taken as its value. In
    // other cases json stays empty, parsing yields null and the reply is flag 0.
    if (request.method == "POST" && request.body.rfind("MSG=", 0) == 0)
        json = formDecode(request.body.substr(4));
    cJSON* root = cJSON_Parse(json.c_str());
    if (cJSON_IsObject(root)) {
        call.func = textOf(root, "FUNC");
        if (cJSON* param = cJSON_GetObjectItemCaseSensitive(root, "PARAM")) {
            char* printed = cJSON_PrintUnformatted(param);
            call.param = printed ? printed : "";
            cJSON_free(printed);
        }
    }
    // Points into root, so root may be deleted only after the reply is built. It may be null,
    // which textOf() accepts.
    const cJSON* param = cJSON_IsObject(root) ? cJSON_GetObjectItemCaseSensitive(root, "PARAM") : nullptr;
    // Held until the call is logged, as loginReply() relies on it. The mutex is not recursive, so
    // nothing below may call the public setters or calls().
    std::lock_guard<std::mutex> lock(m_mutex);
    std::string reply;
    if (call.func == "LoginUI.MoveLoginUser") {
        // The platform refuses a server switch of an account that is not bound.
        reply = !m_bound && textOf(param, "LoginType") == "5" ? "{\"flag\":0,\"body\":{}}"
                                                              : loginReply(call.param);
    } else if (call.func == "LoginUI.FormActivate") {
        reply = "{\"flag\":1,\"body\":{\"UserFrom\":\"7\",\"UserFromSecond\":\"70\"}}";
    } else if (call.func == "LoginUI.SelectServer" && !m_serverList.empty()) {
        reply = "{\"flag\":" + std::to_string(m_serverListFlag) +
                ",\"body\":{\"ServerList\":" + m_serverList + "}}";
    } else if (call.func == "LoginUI.SelectServer") {
        reply =
            "{\"flag\":1,\"body\":{\"ServerList\":[{\"ServerId\":\"1\",\"ServerName\":\"Peer Server One\","
            "\"ServerState\":\"1\",\"isCreate\":\"1\",\"ServerSign\":\"1\"},{\"ServerId\":\"2\","
            "\"ServerName\":\"Peer Server "
            "Two\",\"ServerState\":\"2\",\"isCreate\":\"0\",\"ServerSign\":\"0\"}]}}";
    } else if (call.func == "LoginUI.CheckUserName") {
        const bool taken = !m_takenName.empty() && textOf(param, "UserName") == m_takenName;
        reply = std::string("{\"flag\":1,\"body\":{\"result\":\"") + (taken ? "0" : "1") + "\"}}";
    } else if (call.func == "RechargeUI.CreateOrder") {
        // With the defaults this gives {"flag":1,"body":{"OrdersNum":"ORD-1001"}}; an empty order
        // number leaves the body empty.
        reply = "{\"flag\":" + std::to_string(m_orderFlag) + ",\"body\":{";
        if (!m_ordersNum.empty()) reply += "\"OrdersNum\":" + quoted(m_ordersNum);
        reply += "}}";
    } else {
        reply = "{\"flag\":0,\"body\":{}}";
    }
    cJSON_Delete(root);
    // Logged before the response is returned, so a client that has its answer finds the call in
    // calls().
    m_calls.push_back(call);
    response.body = m_prefix + reply;
    return response;
}
