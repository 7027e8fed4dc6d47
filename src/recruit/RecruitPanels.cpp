#include "recruit/RecruitPanels.h"

#include "recruit/GeneralsRecruited.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStar.h"
#include "recruit/UserSkill.h"
#include "recruit/UserSoldier.h"
#include "recruit/sealedNewBook.h"
#include "recruit/sealedNewBookSelect.h"
#include "ui/PanelCatalog.h"

void registerRecruitPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kGeneralsRecruited,
                 .name = "GeneralsRecruited",
                 .make = [](const PanelArgs&) -> BaseView* { return GeneralsRecruited::create(); },
                 .titleKey = "RecruitGenerals"});
    catalog.add({.viewId = ViewIds::kSealedNewBook,
                 .name = "sealedNewBook",
                 .make = [](const PanelArgs&) { return newPanel<sealedNewBook>(); },
                 .titleKey = "sealedPanelTile"});
    // The first argument is the slot to fill (slot 1 by default).
    catalog.add({.viewId = ViewIds::kSealedNewBookSelect,
                 .name = "sealedNewBookSelect",
                 .make =
                     [](const PanelArgs& args) {
                         return newPanel<sealedNewBookSelect>(args.first >= 1 && args.first <= 3 ? args.first
                                                                                                 : 1);
                     },
                 .titleKey = "sealedBookPopviewTile1"});
    catalog.add({.viewId = ViewIds::kRisingStar,
                 .name = "RisingStar",
                 .make = [](const PanelArgs& args) -> BaseView* { return RisingStar::create(args.obj); },
                 .titleKey = "risingstar"});
    catalog.add({.viewId = ViewIds::kUserSkill, .name = "UserSkill", .open = [](const PanelArgs&) {
                     UserSkill::openSkillTabs();
                 }});
    catalog.add({.viewId = ViewIds::kUserSoldier, .name = "UserSoldier", .open = [](const PanelArgs&) {
                     UserSoldier::openList();
                 }});
}
