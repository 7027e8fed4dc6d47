/*
 * Holds the two defaults that log, and names the port and its accessor to the registry macro.
 */
#include "net/LoginPort.h"

#include "core/base/PortRegistry.h"
#include "engine/Log.h"

void LoginPort::Default::restartGame() {
    engine::log("LoginPort: no login road to restart");
}

void LoginPort::Default::showLockError(int kind, const std::string&) {
    engine::log("LoginPort: lock %d", kind);
}

VELMO_PORT(LoginPort, loginPort)
