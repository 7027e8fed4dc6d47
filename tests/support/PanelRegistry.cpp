#include "support/PanelRegistry.h"

#include <stdexcept>

namespace testsupport {

const PanelRegistry::Table& PanelRegistry::all() {
    static const Table table = [] {
        Table t;
        registerFrameTestPanels(t);
        registerPromptPanels(t);
        registerServerPanels(t);
        registerAccountPanels(t);
        // The main interface's entries.
        registerMainUIPanels(t);
        registerCityPanelsEntries(t);
        // The top bar's neighbours.
        registerCityPanelsTopUI(t);
        registerCityMenusPromptsPanels(t);
        // Quick menu and buffs.
        registerCityPanelsBuffsQuick(t);
        // The city scene's panels.
        registerCityScenePanels(t);
        // The city map's panels.
        registerCityMapPanels(t);
        return t;
    }();
    return table;
}

void PanelRegistry::add(Table& table, int viewId, PanelEntry entry) {
    if (!table.emplace(viewId, std::move(entry)).second)
        throw std::logic_error("panel registry: view id " + std::to_string(viewId) + " registered twice");
}

} // namespace testsupport
