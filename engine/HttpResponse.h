// HttpResponse: what the HTTP client hands to a request's selector on the main thread: the request
// (its tag and user data), whether it succeeded (completed with status 200), the status (0 when none
// arrived), a short error text and the body bytes. Main thread only.
#pragma once

#include "engine/HttpRequest.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {

class HttpResponse : public Object {
public:
    static HttpResponse* create(HttpRequest* request, const TransferResult& result, std::string body);

    HttpRequest* getHttpRequest() const { return m_request.get(); }
    bool isSucceed() const { return m_succeed; }
    long getResponseCode() const { return m_status; }
    const std::string& getErrorBuffer() const { return m_error; }
    const std::vector<char>* getResponseData() const { return &m_data; }

private:
    RefPtr<HttpRequest> m_request;
    bool m_succeed = false;
    long m_status = 0;
    std::string m_error;
    std::vector<char> m_data;
};

} // namespace engine
