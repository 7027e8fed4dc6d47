// The socket wrapper under the game-server client; the twin of KSocket with its own log name.
#pragma once

#include "net/KSocket.h"

class KCSocket : public KSocket {
public:
    KCSocket() : KSocket("KCSocket") {}
};
