/*
 * Adds one entry to the catalog, the volume panel: a factory that ignores its arguments, a title
 * key and the callback for going back.
 */
#include "core/views/CoreViewPanels.h"

#include "core/views/MusicVolumeControl.h"
#include "ui/PanelCatalog.h"

void registerCoreViewPanels(PanelCatalog& catalog) {
    catalog.add({.viewId = MusicVolumeControl::kViewId,
                 .name = "MusicVolumeControl",
                 .make = [](const PanelArgs&) { return newPanel<MusicVolumeControl>(); },
                 .titleKey = "musicControl",
                 .back = callfunc_selector(MusicVolumeControl::callBackFun)});
}
