/*
 * Ties the client core to the socket base of the same object and extends its disconnect.
 */
#include "net/KSocketTCPClient.h"

#include "net/base/WireFormat.h"

KSocketTCPClient::KSocketTCPClient()
    : TCPClientCore(static_cast<KSocket&>(*this),
                    Config{"KSocketTCPClient", WireFormat::kBattlePayloadLimit, true}) {}

// The base call comes first: it joins the receive thread, so nothing can be appended after the
// clearing.
void KSocketTCPClient::Disconnect() {
    TCPClientCore::Disconnect();
    clearReceiveBuffer();
}
