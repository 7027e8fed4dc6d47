#include "login/LoginPanels.h"

#include "engine/Array.h"
#include "login/AccountLoginView.h"
#include "login/LoginController.h"
#include "login/RegisteredView.h"
#include "login/SelectServerView.h"
#include "ui/PanelCatalog.h"

void registerLoginPanels(PanelCatalog& catalog) {
    // The server list fills when the login controller's request for it is answered.
    catalog.add(
        {.viewId = SelectServerView::kViewId,
         .name = "SelectServerView",
         .make = [](const PanelArgs&) -> BaseView* { return SelectServerView::create(); },
         .titleKey = "loginSelectServerTile",
         .shown = [](BaseView*,
                     const PanelArgs&) { Singleton<LoginController>::instance()->selectServerShown(); }});
    catalog.add(
        {.viewId = AccountLoginView::kViewId,
         .name = "AccountLoginView",
         .make = [](const PanelArgs&) -> BaseView* { return AccountLoginView::create(); },
         .titleKey = "loginAccountLoginTile",
         .shown = [](BaseView*,
                     const PanelArgs&) { Singleton<LoginController>::instance()->accountLoginShown(); }});
    // obj: the engine Integer 1 when it opens from the server list.
    catalog.add({.viewId = RegisteredView::kViewId,
                 .name = "RegisteredView",
                 .make = [](const PanelArgs&) -> BaseView* { return RegisteredView::create(); },
                 .titleKey = "loginzhucezhanghaoTile",
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         Singleton<LoginController>::instance()->registeredShown(panel, args.obj);
                     }});
}
