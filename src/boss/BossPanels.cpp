#include "boss/BossPanels.h"

#include "boss/LegionFightingPanel.h"
#include "ui/PanelCatalog.h"

namespace {
constexpr int kLegionWarViewId = 510;
} // namespace

void registerBossPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = kLegionWarViewId,
                 .name = "LegionFightingPanel",
                 .make = [](const PanelArgs&) -> BaseView* { return LegionFightingPanel::create(); },
                 .titleKey = "statusBarBtnLabel7"});
}
