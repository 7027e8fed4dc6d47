// The TCP client under the battle-server connection: TCPClientCore with the battle server's payload
// limit (65,534 bytes), a log line for every read, and a receive buffer emptied at every disconnect
// as well. Main thread unless TCPClientCore says otherwise.
#pragma once

#include "net/KSocket.h"
#include "net/TCPClientCore.h"

class KSocketTCPClient : public KSocket, public TCPClientCore {
public:
    using TCPClientCore::Send;
    void Disconnect() override;

protected:
    KSocketTCPClient();
};
