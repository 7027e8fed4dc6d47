#include "arena/RankingPanel.h"

#include "arena/RankingEntrance.h"
#include "ui/PopUpViewManager.h"

namespace {
// The city's game menu.
constexpr int kGameMenuViewId = 240;
} // namespace

void RankingPanel::callBackFun() {
    // Held through the close: the manager lets go of this panel.
    engine::RefPtr<RankingPanel> hold(this);
    panels()->removeViewById(RankingEntrance::kViewId, false, true, true);
    panels()->open(kGameMenuViewId);
}
