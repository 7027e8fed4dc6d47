// The smithy's panels in the catalog: the blacksmith shop (151) and the strengthening window (150).
#pragma once

class PanelCatalog;

void registerSmithyPanels(PanelCatalog& catalog);
