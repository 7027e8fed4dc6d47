// What the panel-open test knows beyond the panel catalog: the test's own frame panels (rows 9000 to
// 9005, one per frame style), the state some panels need before they open and what the player does on
// them, and the view ids of panel classes that are deliberately not in the catalog, each with its reason.
#pragma once

#include "ui/PanelCatalog.h"

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

class BaseView;

namespace testsupport {

// Adds the frame test panels to the catalog (once; the test program's main calls it).
void registerTestPanels();

struct PanelScenario {
    // The state the panel needs, set before it opens.
    std::function<void()> prepare;
    // What the opener passes.
    PanelArgs args;
    // What the player does on the open panel (so that it sends its request).
    std::function<void(BaseView* panel)> act;
    // The frame style the panel is expected in (0 to 5).
    int frameStyle = 0;
    // Whether a request is under way once open and acted on; not checked when unset.
    std::optional<bool> sendsRequest;
};

// A panel class that opens under a view id whose catalog row is another class's (the city hub's own
// windows under 161, 241 and 553): one row per (view id, class), opened by its own road.
struct SharedIdPanel {
    int viewId = 0;
    std::string panelClass;
    // Opens the panel; false when it could not.
    std::function<bool()> open;
    PanelScenario scenario;
};
const std::vector<SharedIdPanel>& sharedIdPanels();

// By view id; an id of the catalog without a scenario opens with none (frame style 0 expected).
const std::map<int, PanelScenario>& panelScenarios();
// View id -> why its panel class is not in the catalog.
const std::map<int, std::string>& omittedPanels();

} // namespace testsupport
