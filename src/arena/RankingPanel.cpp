#include "arena/RankingPanel.h"

#include "arena/ArenaViewIds.h"
#include "city/CityViewIds.h"
#include "ui/PopUpViewManager.h"

void RankingPanel::callBackFun() {
    // Held through the close: the manager lets go of this panel.
    engine::RefPtr<RankingPanel> hold(this);
    panels()->removeViewById(ViewIds::kRankingEntrance, false, true, true);
    panels()->open(ViewIds::kGameMainMenu);
}
