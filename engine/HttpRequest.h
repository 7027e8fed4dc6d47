// HttpRequest: one request of the HTTP client (engine/HttpClient.h): method, URL, body, tag, user data
// and the reply's target and selector. No headers are set. The request holds its target strongly until
// the reply has been delivered (or the client is destroyed), so a panel that closes meanwhile still
// gets its reply, as game code expects; the user data is held the same way.
//
// The transfer rules (https with a host only, plain http only to 127.0.0.1 when the policy allows it;
// connect time-out 30 s, the whole request 60 s, the body capped) are the policy's; the defaults are
// the client's. Main thread only.
#pragma once

#include "engine/HttpTransfer.h"
#include "engine/Object.h"

#include <string>

namespace engine {

class Node;
class HttpResponse;

// The reply's selector: (sender, response). The sender is null.
using SEL_HttpResponse = void (Object::*)(Node*, HttpResponse*);

class HttpRequest : public Object {
public:
    enum class Type { Get, Post };

    static HttpRequest* create();
    // The client's defaults: connect 30 s, request 60 s, body capped at 8 MiB, no plain http.
    static TransferPolicy defaultPolicy();

    Type getRequestType() const { return m_type; }
    void setRequestType(Type type) { m_type = type; }
    const std::string& getUrl() const { return m_url; }
    void setUrl(const std::string& url) { m_url = url; }
    const std::string& getRequestData() const { return m_data; }
    void setRequestData(const char* data, std::size_t length) {
        m_data.assign(data ? data : "", data ? length : 0);
    }
    const std::string& getTag() const { return m_tag; }
    void setTag(const std::string& tag) { m_tag = tag; }
    Object* getUserData() const { return m_userData.get(); }
    void setUserData(Object* data) { m_userData = data; }
    const TransferPolicy& getPolicy() const { return m_policy; }
    void setPolicy(const TransferPolicy& policy) { m_policy = policy; }

    void setResponseCallback(Object* target, SEL_HttpResponse selector);
    Object* getTarget() const { return m_target.get(); }
    SEL_HttpResponse getSelector() const { return m_selector; }

private:
    Type m_type = Type::Get;
    std::string m_url;
    std::string m_data;
    std::string m_tag;
    RefPtr<Object> m_userData;
    RefPtr<Object> m_target;
    SEL_HttpResponse m_selector = nullptr;
    TransferPolicy m_policy = defaultPolicy();
};

} // namespace engine

#define httpresponse_selector(f) static_cast<engine::SEL_HttpResponse>(&f)
