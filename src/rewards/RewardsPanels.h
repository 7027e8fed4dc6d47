// The reward activities' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerRewardsPanels(PanelCatalog& catalog);
