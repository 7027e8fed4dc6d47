// The quick menu (600) in the panel-open test: opened as the main interface's build button opens it,
// for a player whose guide has opened every entry.
#include "city/QuickFun.h"
#include "core/PlayerInfo.h"
#include "support/PanelRegistry.h"

namespace testsupport {

void registerCityPanelsBuffsQuick(PanelRegistry::Table& table) {
    PanelEntry entry;
    entry.name = "quick menu";
    entry.frameStyle = 0;
    entry.sendsRequest = false;
    entry.open = [](int) {
        PlayerInfo* player = Singleton<PlayerInfo>::instance();
        player->setLevel(20);
        player->setGuideProcessId(99);
        QuickFun::openQuickFun();
    };
    PanelRegistry::add(table, QuickFun::kViewId, std::move(entry));
}

} // namespace testsupport
