#include "boss/BossPanels.h"

#include "activities/ActivityRewardSlots.h"
#include "boss/BossViewIds.h"
#include "boss/LegRewardPanel.h"
#include "boss/LegionBoss.h"
#include "boss/LegionFightingPanel.h"
#include "boss/WorldBossInfo.h"
#include "boss/WorldBossTranscript.h"
#include "engine/Dictionary.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

#include <string>

namespace {
void openWorldBossTabs(const PanelArgs&) {
    engine::RefPtr<WorldBossInfo> info(WorldBossInfo::create());
    engine::RefPtr<WorldBossTranscript> transcript(WorldBossTranscript::create());
    if (!info || !transcript) return;
    xTab* tabs = xTab::create(info->getContentSize(), 1);
    if (!tabs) return;
    // The tab window takes over one reference of each page.
    info->retain();
    transcript->retain();
    tabs->initWithLayers(info.get(), transcript.get(), nullptr);
    const std::string first = panelText("worldBossTitle"), second = panelText("WBTranscriptTitle");
    tabs->intiLabel(first.c_str(), second.c_str(), nullptr);
    tabs->addFun(info.get(), callfuncO_selector(WorldBossInfo::toRequestServerInfo), nullptr);
    tabs->addFun(transcript.get(), callfuncO_selector(WorldBossTranscript::toRequstServerInfo), nullptr);
    tabs->switchTo(0);
    panels()->PopUpView(tabs, ViewIds::kWorldBoss, {.title = first});
}
} // namespace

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
    // A legion-war city's rewards at the war's end (args.obj: the reward data), in rows of the
    // activities' four reward slots; every way out of it leaves for the city.
    catalog.add({.viewId = ViewIds::kLegReward,
                 .name = "LegRewardPanel",
                 .make = [](const PanelArgs& args) -> BaseView* {
                     return LegRewardPanel::create(
                         dynamic_cast<engine::Dictionary*>(args.obj),
                         {.make = ActivityRewardSlots::make, .show = ActivityRewardSlots::show});
                 },
                 .titleKey = "LegionWarReward",
                 .titleColour = 45});
    // The world boss while it is closed: its information and the last event's damage transcript as two
    // tabs, each asking the server when it shows.
    catalog.add({.viewId = ViewIds::kWorldBoss, .name = "world boss tabs", .open = openWorldBossTabs});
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
