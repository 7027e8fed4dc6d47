// The friends' panels in the panel catalog, by view id.
#pragma once

class PanelCatalog;

void registerFriendsPanels(PanelCatalog& catalog);
