// The chat's panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerChatPanels(PanelCatalog& catalog);
