// The panel-open test's registry: view id -> how the game makes and shows that panel.
//
// Each entry's open() builds the panel as the game does and shows it through the panel manager under
// its view id. Panels join by adding a registration function to the list in PanelRegistry.cpp.
#pragma once

#include <functional>

class BaseView;
#include <map>
#include <string>

namespace testsupport {

struct PanelEntry {
    std::string name;
    // Shows the panel under viewId; the panel is then the manager's getPanelById(viewId).
    std::function<void(int viewId)> open;
    // The frame style the panel is expected in (0 to 5).
    int frameStyle = 0;
    // Whether the panel has a request under way once open (and act, when given, has run).
    bool sendsRequest = true;
    // What the player does on the open panel so that it sends its request; null: it sends on opening.
    std::function<void(BaseView* panel)> act;
};

class PanelRegistry {
public:
    using Table = std::map<int, PanelEntry>;
    static const Table& all();
    // Fails (throws std::logic_error) on an id registered twice: two panels cannot share a test row.
    static void add(Table& table, int viewId, PanelEntry entry);
};

// The registration functions, one per group of panels.
void registerFrameTestPanels(PanelRegistry::Table& table);
// The standard prompts: 1, 2, 4, 50, 53, 54, 55.
void registerPromptPanels(PanelRegistry::Table& table);
// The server switch panel: 230.
void registerServerPanels(PanelRegistry::Table& table);
// The account windows: 231, 232.
void registerAccountPanels(PanelRegistry::Table& table);
// The main interface's entries: 79, 234, 349, 355, 600.
void registerMainUIPanels(PanelRegistry::Table& table);
// The main interface's entries: 162, 169, 330, 331, 336, 346, 356, 357, 359, 510.
void registerCityPanelsEntries(PanelRegistry::Table& table);
// The top bar's neighbours: the pacification panel and the feature tip's panels: 100005, 562, 170, 346,
// 401.
void registerCityPanelsTopUI(PanelRegistry::Table& table);
// The award prompt's panels: 334, 355, 401.
void registerCityMenusPromptsPanels(PanelRegistry::Table& table);
// Quick menu and buffs: the quick menu, 600.
void registerCityPanelsBuffsQuick(PanelRegistry::Table& table);
// The city scene's panels: 79, 240, 331, 353.
void registerCityScenePanels(PanelRegistry::Table& table);
// The city map's battle report: 400.
void registerCityMapPanels(PanelRegistry::Table& table);

} // namespace testsupport
