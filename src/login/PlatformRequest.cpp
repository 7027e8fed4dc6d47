/*
 * Turns a function name and a parameter dictionary into one form POST, and turns the answer back
 * into a dictionary. send builds the address and the body and hands the request to the HTTP
 * client; the answer goes to the given target and selector, whose handler can pass the response to
 * receive. Sending and receiving share no state here, so the handler names the function again for
 * the log.
 */
#include "login/PlatformRequest.h"

#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/HttpClient.h"
#include "engine/HttpResponse.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "login/model/PlatformReply.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/CJsonWriter.h"

// Base and path are joined with no separator, so the base must end in a slash. An empty base gives
// an empty address and not a bare path, which is what send tests for.
std::string PlatformRequest::apiUrl() {
    const std::string base = global()->getPlatform();
    return base.empty() ? std::string() : base + kApi;
}

std::string PlatformRequest::notifyUrl() {
    const std::string base = global()->getPlatform();
    return base.empty() ? std::string() : base + kNotifyPath;
}

std::string PlatformRequest::formEncode(const std::string& text) {
    static const char hex[] = "0123456789ABCDEF";
    std::string out;
    out.reserve(text.size() * 3);
    // The byte is unsigned so that the shift gives a table index of 0 to 15; a signed char above
    // 127 would give a negative one. Byte 0xE4 splits into 14 and 4 and becomes %E4, three
    // characters, which is why three times the size is reserved.
    for (unsigned char c : text) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(hex[c >> 4]);
            out.push_back(hex[c & 15]);
        }
    }
    return out;
}

std::string PlatformRequest::body(const std::string& func, engine::Dictionary* param) {
    engine::RefPtr<engine::Dictionary> envelope =
        engine::RefPtr<engine::Dictionary>::adopt(new engine::Dictionary());
    envelope->setObject(engine::String::create(func), "FUNC");
    // Without param the envelope has no PARAM key at all, not an empty one.
    if (param) envelope->setObject(param, "PARAM");
    CJsonPrintObject::Print(envelope.get());
    std::string json;
    CJsonWriter::ObjectToJson(envelope.get(), json);
    return "MSG=" + formEncode(json);
}

// True means that the request was handed to the client, not that it succeeded; the outcome is
// judged in receive.
bool PlatformRequest::send(const std::string& func, engine::Dictionary* param, engine::Object* target,
                           engine::SEL_HttpResponse selector, engine::Object* userData) {
    const std::string url = apiUrl();
    if (url.empty()) {
        engine::log("PlatformRequest: %s not sent: no platform address", func.c_str());
        return false;
    }
    const std::string data = body(func, param);
    engine::HttpRequest* request = engine::HttpRequest::create();
    request->setRequestType(engine::HttpRequest::Type::Post);
    request->setUrl(url);
    request->setRequestData(data.data(), data.size());
    request->setTag("test");
    request->setUserData(userData);
    request->setResponseCallback(target, selector);
    engine::TransferPolicy policy = engine::HttpRequest::defaultPolicy();
    policy.allowLoopbackHttp = global()->getLoopbackHttp();
    request->setPolicy(policy);
    global()->printMillisecs();
    engine::log("PlatformRequest: %s to %s", func.c_str(), url.c_str());
    engine::HttpClient::getInstance()->send(request);
    return true;
}

engine::Dictionary* PlatformRequest::receive(engine::HttpResponse* response, bool acceptLineBreak,
                                             const char* func, const char* dumpLine) {
    if (!response) return nullptr;
    engine::HttpRequest* request = response->getHttpRequest();
    if (request && !request->getTag().empty()) engine::log("%s completed", request->getTag().c_str());
    const long status = response->getResponseCode();
    engine::logDebug("response code: %ld", status);
    if (!response->isSucceed()) {
        engine::log("response failed");
        engine::log("error buffer: %s", response->getErrorBuffer().c_str());
        engine::log("http: %s %ld -", func, status);
        return nullptr;
    }
    if (dumpLine) engine::log("%s", dumpLine);
    const std::vector<char>* data = response->getResponseData();
    engine::Dictionary* reply = PlatformReply::read(data->data(), data->size(), acceptLineBreak);
    // The transfer worked but held no reply object. Callers get the same null as for a failed
    // transfer, and only the log tells the two apart.
    if (!reply) {
        engine::log("http: %s %ld - (no reply object)", func, status);
        return nullptr;
    }
    CJsonPrintObject::Print(reply);
    engine::log("http: %s %ld %d", func, status, PlatformReply::flag(reply));
    return reply;
}
