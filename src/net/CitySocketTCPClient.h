// The TCP client under the game-server connection: TCPClientCore with the game server's payload
// limit (655,349 bytes), the network state in Global (0 after a connect, 1 after a failed one) and
// the game client's log lines. Main thread unless TCPClientCore says otherwise.
#pragma once

#include "net/KCSocket.h"
#include "net/TCPClientCore.h"

class CitySocketTCPClient : public KCSocket, public TCPClientCore {
public:
    bool Connect(const char* host, unsigned short port);
    int Send(const void* data, int count);

protected:
    CitySocketTCPClient();
};
