/*
 * Plays a soldier patrol in repeating cycles. SoldierPatrol draws a route and starts on its first
 * leg, removeSoldier sends a hidden soldier along the second, and showSoldier sends a visible one
 * along the third. monitorSoldier sets a delay after which RemoveLastSoldier acts by m_stage: 1
 * for removeSoldier, 2 for removeSoldierOneByOne. Once m_pLeaving is empty, the next cycle is
 * scheduled.
 */
#include "buildings/CreateSoldierLayer.h"

#include "buildings/BlinkMark.h"
#include "engine/Animate.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Random.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "ui/base/ResourcePath.h"

#include <string>

namespace {
using Leg = CreateSoldierLayer::Leg;
struct Route {
    int number;
    Leg legs[3];
};
// Each leg starts where the one before ends, so the path has no jumps. Route 6 is route 2 walked
// backwards, and route 8 is route 4 backwards.
const Route kRoutes[] = {
    {2, {{{14, 27}, {22, 42}}, {{22, 42}, {26, 50}}, {{26, 50}, {33, 65}}}},
    {4, {{{33, 27}, {26, 42}}, {{26, 42}, {22, 50}}, {{22, 50}, {14, 65}}}},
    {6, {{{33, 65}, {26, 50}}, {{26, 50}, {22, 42}}, {{22, 42}, {14, 27}}}},
    {8, {{{14, 65}, {22, 50}}, {{22, 50}, {26, 42}}, {{26, 42}, {33, 27}}}},
};
} // namespace

CreateSoldierLayer* CreateSoldierLayer::create() {
    return engine::create<CreateSoldierLayer>(&CreateSoldierLayer::init);
}

CreateSoldierLayer::~CreateSoldierLayer() {
    unschedule(schedule_selector(CreateSoldierLayer::SoldierPatrol));
    unschedule(schedule_selector(CreateSoldierLayer::RemoveLastSoldier));
}

bool CreateSoldierLayer::init() {
    if (!engine::Layer::init()) return false;
    m_pWalking = engine::Array::create();
    m_pLeaving = engine::Array::create();
    SoldierPatrol(0);
    return true;
}

// Scales a draw below 2^31 to 0..99, takes the remainder by 9, turns 0 into 2 and raises odd
// values by one, so the result is 2, 4, 6 or 8. A draw of 1073741824 gives 50, remainder 5, route
// 6.
int CreateSoldierLayer::routeOf(long draw) {
    const int r = static_cast<int>(static_cast<double>(draw) / 2147483648.0 * 100);
    int v = r % 9;
    if (v < 1) v = 2;
    if (v % 2 == 1) ++v;
    return v;
}

// Legs count from 1. The callers here use the result without a null test, which relies on routeOf
// giving only numbers found in kRoutes.
const Leg* CreateSoldierLayer::legOf(int route, int leg) {
    if (leg < 1 || leg > 3) return nullptr;
    for (const Route& r : kRoutes)
        if (r.number == route) return &r.legs[leg - 1];
    return nullptr;
}

void CreateSoldierLayer::SoldierPatrol(float) {
    unschedule(schedule_selector(CreateSoldierLayer::SoldierPatrol));
    unschedule(schedule_selector(CreateSoldierLayer::RemoveLastSoldier));
    ++m_cycles;
    m_route = routeOf(engine::Random::shared().nextLong());
    removeAllChildrenWithCleanup(true);
    m_pWalking->removeAllObjects();
    m_pLeaving->removeAllObjects();
    const Leg* leg = legOf(m_route, 1);
    createSoldierFromTo(leg->from, leg->to, m_route);
}

void CreateSoldierLayer::monitorSoldier(int stage) {
    m_stage = stage;
    unschedule(schedule_selector(CreateSoldierLayer::RemoveLastSoldier));
    // RemoveLastSoldier unschedules itself when it runs, so this repeating timer fires once per
    // call.
    schedule(schedule_selector(CreateSoldierLayer::RemoveLastSoldier), kStepSeconds);
}

void CreateSoldierLayer::RemoveLastSoldier(float) {
    unschedule(schedule_selector(CreateSoldierLayer::RemoveLastSoldier));
    if (m_stage == 1)
        removeSoldier();
    else if (m_stage == 2)
        removeSoldierOneByOne();
}

void CreateSoldierLayer::removeSoldier() {
    if (m_pWalking->count() == 0 || m_walkingCount < 1) return;
    const unsigned index = static_cast<unsigned>(m_walkingCount - 1);
    auto* soldier = index < m_pWalking->count()
                        ? dynamic_cast<engine::Sprite*>(m_pWalking->objectAtIndex(index))
                        : nullptr;
    if (!soldier) return;
    soldier->stopAllActions();
    soldier->setVisible(false);
    // The soldier stays in m_pWalking for showSoldier to take later; only the count drops. With
    // two soldiers, index 1 goes first, and the count of 1 then arms the delay for index 0.
    --m_walkingCount;
    if (m_walkingCount == 1) monitorSoldier(1);
    const Leg* leg = legOf(m_route, 2);
    moveToAndrunAction(leg->from, leg->to, m_route, soldier, 3);
}

void CreateSoldierLayer::showSoldier() {
    if (m_pWalking->count() == 0) return;
    auto* soldier = dynamic_cast<engine::Sprite*>(m_pWalking->lastObject());
    if (!soldier) return;
    soldier->stopAllActions();
    soldier->setVisible(true);
    m_pWalking->removeLastObject();
    const Leg* leg = legOf(m_route, 3);
    moveToAndrunAction(leg->from, leg->to, m_route, soldier, 4);
}

void CreateSoldierLayer::removeSoldierOneByOne() {
    if (m_pLeaving->count() == 0) return;
    if (auto* soldier = dynamic_cast<engine::Node*>(m_pLeaving->lastObject())) {
        soldier->stopAllActions();
        soldier->removeFromParentAndCleanup(true);
    }
    // Done after the node has left its parent, since the array's reference keeps it alive until
    // then.
    m_pLeaving->removeLastObject();
    if (m_pLeaving->count() == 1)
        monitorSoldier(2);
    else if (m_pLeaving->count() == 0)
        scheduleOnce(schedule_selector(CreateSoldierLayer::SoldierPatrol), kCycleSeconds);
}

engine::Action* CreateSoldierLayer::soldierAction(int n) {
    const std::string stem = "N_030_W_" + std::to_string(n);
    // For n = 2 the stem N_030_W_2 names the folder, the plist and the frame prefix. The sheet is
    // loaded before the frames are looked up.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::resourcePath("patrol/" + stem + "/" + stem + ".plist"));
    return engine::RepeatForever::create(
        engine::Animate::create(BlinkMark::framesOf(stem + "_", 1, 6, 0.1f)));
}
