// PlatformRequest: the one road to the platform web service, for the login, the activation report,
// the server list, the account-name check and the recharge order.
//
// A request is a POST to Global::getPlatform() + "client_login_api.php" whose body is "MSG=" followed
// by the form-encoded JSON text of {"FUNC", "PARAM"}, tag "test". Plain http goes only to 127.0.0.1
// under Global's loopback switch; a refused platform host sends nothing. Only the FUNC and the URL
// without its query are logged; the request tree only through CJsonPrintObject (redacted, debug dump).
//
// receive() checks a response the same way for every FUNC: a missing or failed response is logged
// ("response failed", "error buffer: %s") and gives null; otherwise the reply dictionary cut from the
// body (login/model/PlatformReply.h), or null when it holds none. Each response gives one line
// "http: FUNC STATUS FLAG" ("-" for no flag). Main thread only.
#pragma once

#include "engine/HttpRequest.h"

#include <string>

namespace engine {
class Dictionary;
class HttpResponse;
class Object;
} // namespace engine

class PlatformRequest {
public:
    static constexpr const char* kApi = "client_login_api.php";
    static constexpr const char* kNotifyPath = "interface/Notify/payQuickSDK.php";

    // Global::getPlatform() + "client_login_api.php"; empty when the platform host is refused.
    static std::string apiUrl();
    // The payment notify address: the platform base + "interface/Notify/payQuickSDK.php".
    static std::string notifyUrl();
    // Percent-encoding of a form value: letters, digits and "-._~" stay, every other byte is %XX.
    static std::string formEncode(const std::string& text);
    // "MSG=" + the form-encoded JSON text of {"FUNC": func, "PARAM": param}.
    static std::string body(const std::string& func, engine::Dictionary* param);

    // Builds and sends; false when nothing was sent (no platform address).
    static bool send(const std::string& func, engine::Dictionary* param, engine::Object* target,
                     engine::SEL_HttpResponse selector, engine::Object* userData = nullptr);

    // The reply of a response, or null (see above); func names the request in the log line. A dumpLine
    // is logged before the reply's dump, once the response succeeded.
    static engine::Dictionary* receive(engine::HttpResponse* response, bool acceptLineBreak, const char* func,
                                       const char* dumpLine = nullptr);
};
