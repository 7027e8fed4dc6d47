#include "core/views/CoreViewPanels.h"

#include "core/views/CoreViewIds.h"
#include "core/views/MusicVolumeControl.h"
#include "ui/PanelCatalog.h"

void registerCoreViewPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = ViewIds::kMusicVolumeControl,
                 .name = "MusicVolumeControl",
                 .make = [](const PanelArgs&) { return newPanel<MusicVolumeControl>(); },
                 .titleKey = "musicControl",
                 .back = callfunc_selector(MusicVolumeControl::callBackFun)});
}
