#include "recruit/RecruitPanels.h"

#include "recruit/GeneralsRecruited.h"
#include "recruit/sealedNewBook.h"
#include "ui/PanelCatalog.h"

void registerRecruitPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = GeneralsRecruited::kViewId,
                 .name = "GeneralsRecruited",
                 .make = [](const PanelArgs&) -> BaseView* { return GeneralsRecruited::create(); },
                 .titleKey = "RecruitGenerals"});
    catalog.add({.viewId = sealedNewBook::kViewId,
                 .name = "sealedNewBook",
                 .make = [](const PanelArgs&) { return newPanel<sealedNewBook>(); },
                 .titleKey = "sealedPanelTile"});
}
