#include "boss/BossPanels.h"

#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "boss/LegionFightingPanel.h"
#include "boss/WorldBossInfo.h"
#include "ui/PanelCatalog.h"

void registerBossPanels(PanelCatalog& catalog) {
    // One legion boss (args.obj, a LegionBossModel); its return leads back to the boss selection.
    catalog.add({.viewId = ViewIds::kLegionBoss,
                 .name = "LegionBoss",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return LegionBoss::create(dynamic_cast<LegionBossModel*>(args.obj));
                 },
                 .titleKey = "legionboss",
                 .titleColour = 45,
                 .back = callfunc_selector(LegionBoss::returnLegionInfoPanel)});
    catalog.add({.viewId = ViewIds::kLegionFighting,
                 .name = "LegionFightingPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionFightingPanel::create(); },
                 .titleKey = "statusBarBtnLabel7"});
    // The world boss while it is closed, asking for its information once shown.
    catalog.add({.viewId = ViewIds::kWorldBoss,
                 .name = "WorldBossInfo",
                 .make = [](const PanelArgs&) -> BaseView* { return WorldBossInfo::create(); },
                 .titleKey = "worldBossTitle",
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         static_cast<WorldBossInfo*>(panel)->toRequestServerInfo(nullptr);
                     }});
}
