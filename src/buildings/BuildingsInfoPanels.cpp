#include "buildings/BuildingsInfoPanels.h"

#include "academy/AcademyController.h"
#include "academy/AcademyViewIds.h"
#include "buildings/AchievementPanel.h"
#include "buildings/BuildingInfoPanel.h"
#include "buildings/BuildingsViewIds.h"
#include "buildings/InternalAffairsPanel.h"
#include "buildings/PlayerInfoPanel.h"
#include "core/model/AcademyModel.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Dictionary.h"
#include "ui/PanelCatalog.h"
#include "ui/PanelText.h"
#include "widgets/xTab.h"

#include <string>

namespace {
BaseView* makePlayerCard(const PanelArgs& args) {
    return PlayerInfoPanel::create(args.first);
}

// The academy window: the study page while a technology is studied, else the interior technologies of
// the academy building (first), then the internal-affairs page; on tab second (1 the second, else the
// first).
BaseView* makeAcademyWindow(const PanelArgs& args) {
    InternalAffairsPanel* affairs = InternalAffairsPanel::create(args.first);
    if (!affairs) return nullptr;
    BaseView* first = nullptr;
    std::string firstTitle;
    AcademyController* academy = Singleton<AcademyController>::instance();
    AcademyModel* model = academy->getAcademyModel();
    if (model && model->hadStudenting()) {
        first = PanelCatalog::shared().make(ViewIds::kAcademyStudyPage, {.obj = model->getStudentModel()});
        firstTitle = panelText("academyStudentViewTile");
    } else {
        BuildListModel* buildings = Singleton<BuildListModel>::instance();
        BuildingModel* record = buildings->getBuildInfoFromID(args.first, false);
        if (!record) record = buildings->getBuildinginfoByType(AcademyController::kAcademyType);
        engine::RefPtr<engine::Dictionary> items = model ? model->getModelListByType(2) : nullptr;
        first =
            PanelCatalog::shared().make(ViewIds::kAcademyInteriorPage,
                                        {.first = record ? record->getBuildLevel() : 0, .obj = items.get()});
        firstTitle = panelText("academyInterTech");
    }
    if (!first) return nullptr;
    xTab* tab = xTab::create(affairs->getContentSize(), 1);
    if (!tab) return nullptr;
    // The tab takes over one reference of each page.
    first->retain();
    affairs->retain();
    tab->initWithLayers(first, affairs, nullptr);
    const std::string second = panelText("internalAffairsTitle");
    tab->intiLabel(firstTitle.c_str(), second.c_str(), nullptr);
    tab->switchTo(args.second == 1 ? 1 : 0);
    return tab;
}
} // namespace

void registerBuildingsInfoPanels(PanelCatalog& catalog) {
    // The information of a building (first: its id).
    catalog.add(
        {.viewId = ViewIds::kBuildingInfo,
         .name = "BuildingInfoPanel",
         .make = [](const PanelArgs& args) -> BaseView* { return BuildingInfoPanel::create(args.first); },
         .titleKey = "infoTitle"});
    // A player's card (first: the user id; 0 the logged-in player's).
    catalog.add({.viewId = ViewIds::kPlayerInfo,
                 .name = "PlayerInfoPanel",
                 .make = makePlayerCard,
                 .titleKey = "playerInfoTitle"});
    // The player's own card opened from the lucky-records list: its return goes back to that list.
    catalog.add({.viewId = ViewIds::kPlayerInfo,
                 .name = "own card from the lucky list",
                 .make = makePlayerCard,
                 .titleKey = "playerInfoTitle",
                 .back = callfunc_selector(PlayerInfoPanel::backtoLuckNotice),
                 .sharesId = true});
    // The academy window with its internal-affairs page (first: the building, second: the tab).
    catalog.add(
        {.viewId = ViewIds::kInternalAffairs, .name = "InternalAffairsPanel", .make = makeAcademyWindow});
    // The achievements.
    catalog.add({.viewId = ViewIds::kAchievement,
                 .name = "AchievementPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return AchievementPanel::create(); },
                 .titleKey = "achievementTitle"});
}
