#include "login/LoginPanels.h"

#include "engine/Array.h"
#include "login/AccountLoginView.h"
#include "login/LoginController.h"
#include "login/RegisteredView.h"
#include "login/SelectServerView.h"
#include "ui/PanelCatalog.h"

void registerLoginPanels(PanelCatalog& catalog) {
    // The server list fills when the login controller's request for it is answered.
    catalog.add({.viewId = SelectServerView::kViewId,
                 .name = "SelectServerView",
                 .make = [](const PanelArgs&) -> BaseView* { return SelectServerView::create(); },
                 .titleKey = "loginSelectServerTile"});
    catalog.add(
        {.viewId = AccountLoginView::kViewId, .name = "AccountLoginView", .open = [](const PanelArgs&) {
             Singleton<LoginController>::instance()->showAccountLoginView(nullptr);
         }});
    // obj: the engine Integer 1 when it opens from the server list.
    catalog.add(
        {.viewId = RegisteredView::kViewId, .name = "RegisteredView", .open = [](const PanelArgs& args) {
             Singleton<LoginController>::instance()->showRegisteredView(args.obj);
         }});
}
