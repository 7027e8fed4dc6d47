#include "arena/RankingPanel.h"

#include "arena/RankingEntrance.h"
#include "city/GameMainMenuPanel.h"
#include "ui/PopUpViewManager.h"

void RankingPanel::callBackFun() {
    // Held through the close: the manager lets go of this panel.
    engine::RefPtr<RankingPanel> hold(this);
    Singleton<PopUpViewManager>::instance()->removeViewById(RankingEntrance::kViewId, false, true, true);
    GameMainMenuPanel::open();
}
