/*
 * Subscribes to the event bus for its whole life and opens the backpack when a request carries the
 * accepted operate type.
 */
#include "inventory/BackPackControllerNew.h"

#include "core/base/GameEventListener.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "inventory/BackpackPanel.h"

namespace {
constexpr int kOpenBackpack = 34;
}

BackPackControllerNew::BackPackControllerNew() {
    GameEventListener::shareGameEventListener()->addEventListener(
        this, callfuncO_selector(BackPackControllerNew::openPanel), "OPEN_BACKPACK", nullptr);
}

void BackPackControllerNew::openPanel(engine::Object* request) {
    auto* values = dynamic_cast<engine::Dictionary*>(request);
    // A null or non-dictionary request fails the cast and ends here, before the count moves.
    if (!values || values->valueForKey("operateType")->intValue() != kOpenBackpack) return;
    ++m_openRequests;
    BackpackPanel::openBackpack();
}
