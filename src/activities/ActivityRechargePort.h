// ActivityRechargePort: the activities' answers to the main interface (core/ActivityPort.h): the
// recharge entrance (RechargeMgr) and the timed gift packs' clock (UpdatePacksTime). Stateless.
#pragma once

#include "core/ActivityPort.h"

class ActivityRechargePort final : public ActivityPort {
public:
    void openRecharge() override;
    void addGiftPacks(engine::Array* gifts) override;
    void releaseGiftClock() override;
};
