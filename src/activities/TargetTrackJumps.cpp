/*
 * Decides whether a track's feature is open to the player, and takes the player there by the
 * track's id. The two are separate: jump does not check any gate, so a caller that wants one
 * respected must ask isGateOpen first and call showGateShut when it refuses.
 */
#include "activities/TargetTrackJumps.h"

#include "barracks/BarracksViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "campaign/CampaignViewIds.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/Value.h"
#include "generals/GeneralsInfoControl.h"
#include "generals/GeneralsViewIds.h"
#include "guide/GuideViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "recruit/RecruitViewIds.h"
#include "tower/MushoudenController.h"
#include "tower/TowerViewIds.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

bool TargetTrackJumps::isGateOpen(TrackGate gate, int value) {
    PlayerInfo* player = ::player();
    switch (gate) {
    case TrackGate::None:
        return true;
    case TrackGate::DailyTaskLevel:
        // Reaching the level is enough: with 20 required, 20 opens the gate and 19 does not. The
        // value argument matters only to the Fight and Function gates.
        return player->getLevel() >= player->getReChangOpenLevel();
    case TrackGate::Fight:
        return global()->checkFightIsOpen(value);
    case TrackGate::Function:
        return guide()->checkFunIsOpen(value);
    case TrackGate::TreasureLevel:
        return player->getLevel() >= player->getBaoWuOpenLevel();
    }
    // A gate value outside the enumeration counts as shut.
    return false;
}

void TargetTrackJumps::showGateShut() {
    panelToast("tagSystemNoFunTip");
}

void TargetTrackJumps::jump(int trackId) {
    // Runs before the id is looked at, so even an unknown track closes the open panels. The
    // caller's own panel can be among them, so whatever is needed after the call must be held by
    // the caller.
    panels()->removeAllView();
    switch (trackId) {
    case 1:
        if (MainUI* main = Singleton<CityContext>::instance()->getMainUI()) main->clicktaskHD(nullptr);
        return;
    case 2:
        panels()->open(ViewIds::kDailyTask);
        return;
    case 3:
        panels()->open(ViewIds::kLimitTimeWar);
        return;
    case 4:
        // With the hub not up, the track ends here: the panels are closed and no map opens.
        if (cityPort().hubUp()) {
            engine::Dictionary* data = engine::Dictionary::create();
            for (const char* key : {"mapId", "storyId", "campaignModel"})
                data->setObject(engine::Integer::create(1), key);
            cityPort().openViewByViewId(0, ViewIds::kWorldMap, 349, 0, data);
        }
        return;
    case 5:
        Singleton<MushoudenController>::instance()->enter(0);
        return;
    case 6:
    case 13:
        // Both tracks open the same window and differ only in the first argument: 6 passes 0, 13
        // passes 1.
        cityPort().openEquipStrenXianlian(trackId == 13 ? 1 : 0, 0, 0);
        return;
    case 7:
        panels()->open(ViewIds::kGeneralsRecruited);
        return;
    case 8:
        panels()->open(ViewIds::kSealedNewBook);
        return;
    case 9:
        panels()->open(ViewIds::kTraining, {.panel = "BarracksNewScience"});
        return;
    case 10:
        // The formation window on its assist tab, asking the formation at once.
        tasks()->setRequire(0);
        panels()->open(ViewIds::kEmbattle, {.second = 1});
        return;
    case 11:
        cityPort().openRisingStarPanel();
        return;
    case 12:
        panels()->open(ViewIds::kGeneralForward);
        return;
    case 14:
        Singleton<GeneralsInfoControl>::instance()->openPanel(kOpenPanelSkill, 0, true);
        return;
    case 15:
        cityPort().openNewTreasure(0, 0, 0);
        return;
    default:
        // An id without a case, including 0 for a button with no track, is only logged.
        engine::log("TargetTrackJumps: track %d leads nowhere", trackId);
        return;
    }
}
