// CorpsRoomPort: the boss feature's room screen for the boss battles (core/BossRoomPort.h): a new
// CorpsRoomLayer. Stateless.
#pragma once

#include "core/BossRoomPort.h"

class CorpsRoomPort final : public BossRoomPort {
public:
    BossRoom* createRoom() override;
};
