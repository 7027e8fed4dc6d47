// The buildings' panels in the panel catalog, by view id, and the hub's windows of shared view ids, each
// opened by its own row (PopUpViewManager::open).
#pragma once

class PanelCatalog;
struct PanelEntry;

void registerBuildingsPanels(PanelCatalog& catalog);
// The general window (553, empty title): details, training and advancement, each page reloaded when its
// tab is chosen. The opener's first is the start tab (clamped); second 0 leaves the training page out,
// 1 puts it in, 2 also runs its guide step (TrainingPanel::closeTrainingPanel) when the window closes.
const PanelEntry& generalWindow();
