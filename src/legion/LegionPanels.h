// The legion core's windows: the create-or-join window (204) and the member window (218), tab windows
// with their own roads.
#pragma once

class PanelCatalog;

void registerLegionPanels(PanelCatalog& catalog);
