// The campaign's rows of the panel catalog.
#pragma once

class PanelCatalog;

void registerCampaignPanels(PanelCatalog& catalog);
