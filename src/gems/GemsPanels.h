// The gem feature's rows of the panel catalog: the gem window (184) and the gem bag (185).
#pragma once

class PanelCatalog;

void registerGemsPanels(PanelCatalog& catalog);
