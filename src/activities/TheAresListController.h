// TheAresListController: the way into the honour ranking (view 100001) from the activities hub: enter
// closes the hub and opens the two-page ranking (rewards, list) by its view id; when its frame then
// closes, the hub opens again. makeTabs builds the two pages for the catalog row. Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"

class BaseView;

class TheAresListController : public Singleton<TheAresListController>, public engine::Object {
public:
    // Whether the panel opened.
    bool enter();
    // The close record of the ranking's frame.
    void onPanelCBBack(engine::Object* unused);
    // The tab panel: the rewards page shown (and asked) first, the list page second; null when a page
    // cannot be built.
    static BaseView* makeTabs();
};
