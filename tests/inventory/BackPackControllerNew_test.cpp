// The backpack controller hears "OPEN_BACKPACK" on the bus from the moment it is built; only a request
// with "operateType" 34 asks for the backpack.
#include "inventory/BackPackControllerNew.h"

#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/Value.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

namespace {

// Sends payloads over the shared event bus and reads the controller's count of open requests to
// see which ones it acted on. The controller is a singleton, so one test compares the count before
// and after each event, and the other releases the instance and reads a new one.
class BackPackControllerNewTest : public CoreTest {};

engine::Dictionary* request(int operateType) {
    engine::Dictionary* d = engine::Dictionary::create();
    d->setObject(engine::Integer::create(operateType), "operateType");
    d->setObject(engine::Integer::create(1), "viewindex");
    d->setObject(engine::Integer::create(3), "GoodsType");
    return d;
}

TEST_F(BackPackControllerNewTest, OnlyOperateType34OnTheBusAsksForTheBackpack) {
    struct Case {
        engine::Object* payload;
        int opens;
    };
    BackPackControllerNew* bag = Singleton<BackPackControllerNew>::instance()->init();
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // The last two payloads are no dictionary at all; a bare 34 must not pass for an "operateType"
    // of 34.
    const Case cases[] = {
        {request(34), 1}, {request(33), 0}, {request(0), 0}, {nullptr, 0}, {engine::Integer::create(34), 0},
    };
    for (const Case& c : cases) {
        const int before = bag->getOpenRequests();
        bus->dispatcherEvent("OPEN_BACKPACK", c.payload);
        EXPECT_EQ(bag->getOpenRequests() - before, c.opens);
    }
}

// The event falls between release and rebuild, so the new instance must start from 0.
TEST_F(BackPackControllerNewTest, AReleasedControllerHearsNothing) {
    Singleton<BackPackControllerNew>::instance();
    Singleton<BackPackControllerNew>::releaseInstance();
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_BACKPACK", request(34));
    EXPECT_EQ(Singleton<BackPackControllerNew>::instance()->getOpenRequests(), 0);
}

} // namespace
