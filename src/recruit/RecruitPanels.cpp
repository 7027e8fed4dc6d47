#include "recruit/RecruitPanels.h"

#include "engine/Create.h"
#include "recruit/GeneralsRecruited.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/RisingStar.h"
#include "recruit/UserSkill.h"
#include "recruit/UserSoldier.h"
#include "recruit/sealedNewBook.h"
#include "recruit/sealedNewBookSelect.h"
#include "ui/PanelCatalog.h"
#include "widgets/xTab.h"

void registerRecruitPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kGeneralsRecruited,
                 .name = "GeneralsRecruited",
                 .make = [](const PanelArgs&) -> BaseView* { return GeneralsRecruited::create(); },
                 .titleKey = "RecruitGenerals"});
    catalog.add({.viewId = ViewIds::kSealedNewBook,
                 .name = "sealedNewBook",
                 .make = [](const PanelArgs&) { return newPanel<sealedNewBook>(); },
                 .titleKey = "sealedPanelTile"});
    // The first argument is the slot to fill (slot 1 by default); its return button leads back to the
    // book panel, the tool bar stays hidden, and the guide's step follows once it is shown.
    catalog.add(
        {.viewId = ViewIds::kSealedNewBookSelect,
         .name = "sealedNewBookSelect",
         .make =
             [](const PanelArgs& args) {
                 return newPanel<sealedNewBookSelect>(args.first >= 1 && args.first <= 3 ? args.first : 1);
             },
         .titleKey = "sealedBookPopviewTile1",
         .flags = PanelEntry::kNoToolBar,
         .back = callfunc_selector(sealedNewBookSelect::toOpenSealedBook),
         .shown = [](BaseView* panel,
                     const PanelArgs&) { static_cast<sealedNewBookSelect*>(panel)->newTaskindex(); }});
    catalog.add({.viewId = ViewIds::kRisingStar,
                 .name = "RisingStar",
                 .make = [](const PanelArgs& args) -> BaseView* { return RisingStar::create(args.obj); },
                 .titleKey = "risingstar"});
    // The skill lists as two tabs, the first loading once shown.
    catalog.add({.viewId = ViewIds::kUserSkill,
                 .name = "UserSkill",
                 .make = [](const PanelArgs&) -> BaseView* { return UserSkill::makeSkillTabs(); },
                 .shown =
                     [](BaseView* panel, const PanelArgs&) {
                         if (auto* first =
                                 dynamic_cast<UserSkill*>(static_cast<xTab*>(panel)->getViewByIndex(0)))
                             first->refresh();
                     }});
    // The specialist skills alone, a page of the general window (553, layout 4), loading once shown.
    catalog.add(
        {.viewId = ViewIds::kUserSkill,
         .name = "specialist skills",
         .make = [](const PanelArgs&) -> BaseView* { return UserSkill::create(3); },
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<UserSkill*>(panel)->refresh(); },
         .sharesId = true});
    // The soldier types, loading once shown.
    catalog.add(
        {.viewId = ViewIds::kUserSoldier,
         .name = "UserSoldier",
         .make = [](const PanelArgs&) -> BaseView* { return engine::create<UserSoldier>(); },
         .titleKey = "soldiertype",
         .shown = [](BaseView* panel, const PanelArgs&) { static_cast<UserSoldier*>(panel)->refresh(); }});
}
