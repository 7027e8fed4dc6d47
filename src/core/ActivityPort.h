// ActivityPort: what the main interface asks of the activities above it: the recharge entrance, and
// the clock of the timed gift packs, which a gift push feeds and which goes with the interface.
//
// Answered by ActivityRechargePort (activities/), installed by installGameHooks. The default (no
// activities): no entrance opens, no gift is filed and there is no clock to release. Main thread only.
#pragma once

namespace engine {
class Array;
}

class ActivityPort {
public:
    class Default;

    // The recharge entrance, as the city's buttons open it (no return target).
    virtual void openRecharge() = 0;
    // The gift dictionaries of a push filed on the gift clock, their rest times taken as they are.
    virtual void addGiftPacks(engine::Array* gifts) = 0;
    // The gift clock stops and goes, when there is one.
    virtual void releaseGiftClock() = 0;

protected:
    ~ActivityPort() = default;
};

class ActivityPort::Default : public ActivityPort {
public:
    void openRecharge() override {}
    void addGiftPacks(engine::Array*) override {}
    void releaseGiftClock() override {}
};

// The answerer stays owned by the caller and must outlive its use; null puts the default back.
void installActivityPort(ActivityPort* port);
ActivityPort& activityPort();
bool activityPortInstalled();
