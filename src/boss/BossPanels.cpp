#include "boss/BossPanels.h"

#include "boss/BossViewIds.h"
#include "boss/LegionBoss.h"
#include "boss/LegionFightingPanel.h"
#include "boss/WorldBossInfo.h"
#include "boss/WorldBossTranscript.h"
#include "engine/Dictionary.h"
#include "ui/PanelCatalog.h"

void registerBossPanels(PanelCatalog& catalog) {
    // One legion boss (args.obj, a LegionBossModel, or its boss type in args.first); its return leads back
    // to the boss selection. Once shown it builds its view and asks for the boss's rewards.
    catalog.add(
        {.viewId = ViewIds::kLegionBoss,
         .name = "LegionBoss",
         .make = [](const PanelArgs& args) -> BaseView* {
             auto* boss = dynamic_cast<LegionBossModel*>(args.obj);
             LegionBoss* panel = LegionBoss::create(boss);
             if (panel && !boss) panel->setBossType(args.first);
             return panel;
         },
         .titleKey = "legionboss",
         .titleColour = 45,
         .back = callfunc_selector(LegionBoss::returnLegionInfoPanel),
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<LegionBoss*>(panel)->initView(); }});
    catalog.add(
        {.viewId = ViewIds::kLegionFighting,
         .name = "LegionFightingPanel",
         .make = [](const PanelArgs&) -> BaseView* { return LegionFightingPanel::create(); },
         .titleKey = "statusBarBtnLabel7",
         .shown = [](BaseView* panel,
                     const PanelArgs&) { static_cast<LegionFightingPanel*>(panel)->requestCities(); }});
    // The world boss while it is closed, asking for its information once shown.
    catalog.add({.viewId = ViewIds::kWorldBoss,
                 .name = "WorldBossInfo",
                 .make = [](const PanelArgs&) -> BaseView* { return WorldBossInfo::create(); },
                 .titleKey = "worldBossTitle",
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         static_cast<WorldBossInfo*>(panel)->toRequestServerInfo(nullptr);
                     }});
    // A boss event's end over its room: the event-over message comes as the opening's object, the
    // title ("worldBossTitle" or "legionBossTile") from the room.
    catalog.add({.viewId = ViewIds::kBossTranscript,
                 .name = "WorldBossTranscript",
                 .make = [](const PanelArgs&) -> BaseView* { return WorldBossTranscript::create(); },
                 .titleKey = "worldBossTitle",
                 .titleColour = 45,
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         static_cast<WorldBossTranscript*>(panel)->showTranscriptByData(
                             dynamic_cast<engine::Dictionary*>(args.obj));
                     }});
}
