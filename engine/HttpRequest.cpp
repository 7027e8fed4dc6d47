#include "engine/HttpRequest.h"

#include "engine/Create.h"

namespace engine {

HttpRequest* HttpRequest::create() {
    return engine::create<HttpRequest>();
}

TransferPolicy HttpRequest::defaultPolicy() {
    TransferPolicy policy;
    policy.connectTimeoutSeconds = 30;
    policy.timeoutSeconds = 60;
    policy.stallSeconds = 60;
    policy.maxBytes = 8ull * 1024 * 1024;
    return policy;
}

void HttpRequest::setResponseCallback(Object* target, SEL_HttpResponse selector) {
    m_target = target;
    m_selector = selector;
}

} // namespace engine
