#include "engine/HttpResponse.h"

#include "engine/Create.h"

namespace engine {

HttpResponse* HttpResponse::create(HttpRequest* request, const TransferResult& result, std::string body) {
    return engine::create<HttpResponse>([&](HttpResponse* r) {
        r->m_request = request;
        r->m_succeed = result.ok && result.status == 200;
        r->m_status = result.status;
        r->m_error = result.error;
        r->m_data.assign(body.begin(), body.end());
    });
}

} // namespace engine
