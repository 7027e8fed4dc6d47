#include "boss/BossPanels.h"

#include "boss/LegionFightingPanel.h"
#include "boss/WorldBossInfo.h"
#include "ui/PanelCatalog.h"

namespace {
constexpr int kLegionWarViewId = 510;
} // namespace

void registerBossPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = kLegionWarViewId,
                 .name = "LegionFightingPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionFightingPanel::create(); },
                 .titleKey = "statusBarBtnLabel7"});
    // The world boss while it is closed, asking for its information once shown.
    catalog.add({.viewId = WorldBossInfo::kViewId,
                 .name = "WorldBossInfo",
                 .make = [](const PanelArgs&) -> BaseView* { return WorldBossInfo::create(); },
                 .titleKey = "worldBossTitle",
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         static_cast<WorldBossInfo*>(panel)->toRequestServerInfo(nullptr);
                     }});
}
