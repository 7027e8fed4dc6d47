// The barracks' panels in the panel catalog, by view id, and the rows their own roads open by.
#pragma once

class PanelCatalog;
struct PanelEntry;

void registerBarracksPanels(PanelCatalog& catalog);
// The formation window (103) as it is made, asking nothing: the opener's first is the mode (1 unless
// above 0), second the tab. The catalog's row of 103 is this one asking the formation once it is up.
const PanelEntry& formationWindow();
// A barracks building's soldier types (200): first is the building, the title the opener's (the
// building type's).
const PanelEntry& barracksWindow();
