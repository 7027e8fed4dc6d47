/*
 * Wraps TCPClientCore so that a connect records its outcome in Global and a failed send is logged.
 * CitySocket reads that state to decide whether a login that could not be sent reports error 1.
 */
#include "net/CitySocketTCPClient.h"

#include "core/Global.h"
#include "engine/Log.h"
#include "net/base/WireFormat.h"

CitySocketTCPClient::CitySocketTCPClient()
    : TCPClientCore(static_cast<KSocket&>(*this),
                    Config{"CitySocketTCPClient", WireFormat::kGamePayloadLimit, false}) {}

bool CitySocketTCPClient::Connect(const char* host, unsigned short port) {
    const bool ok = TCPClientCore::Connect(host, port);
    engine::logDebug("4444444444444444444");
    if (ok) {
        engine::logDebug("2222222222");
        engine::logDebug("11111111111");
        global()->setNetState(Global::kNetOk);
    } else {
        engine::log("33333333333333");
        global()->setNetState(Global::kNetConnectFailed);
    }
    return ok;
}

// Passes the core's result through unchanged; CitySocket::sendWithType takes a negative one as a
// failed write and disconnects.
int CitySocketTCPClient::Send(const void* data, int count) {
    const int sent = TCPClientCore::Send(data, count);
    if (sent < 0) engine::log("发送失败");
    return sent;
}
