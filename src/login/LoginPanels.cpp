#include "login/LoginPanels.h"

#include "engine/Array.h"
#include "login/AccountLoginView.h"
#include "login/LoginController.h"
#include "login/LoginViewIds.h"
#include "login/RegisteredView.h"
#include "login/SelectServerView.h"
#include "login/ServerView.h"
#include "ui/NodeFit.h"
#include "ui/PanelCatalog.h"

void registerLoginPanels(PanelCatalog& catalog) {
    // The server list, centred on the pop-up layer the login has just put up.
    catalog.add({.viewId = ViewIds::kServerView,
                 .name = "ServerView",
                 .layer = [](const PanelArgs&) -> engine::Node* {
                     ServerView* view = ServerView::create();
                     centreInWindow(view);
                     return view;
                 }});
    // The server list fills when the login controller's request for it is answered.
    catalog.add(
        {.viewId = ViewIds::kSelectServer,
         .name = "SelectServerView",
         .make = [](const PanelArgs&) -> BaseView* { return SelectServerView::create(); },
         .titleKey = "loginSelectServerTile",
         .shown = [](BaseView*,
                     const PanelArgs&) { Singleton<LoginController>::instance()->selectServerShown(); }});
    catalog.add(
        {.viewId = ViewIds::kAccountLogin,
         .name = "AccountLoginView",
         .make = [](const PanelArgs&) -> BaseView* { return AccountLoginView::create(); },
         .titleKey = "loginAccountLoginTile",
         .shown = [](BaseView*,
                     const PanelArgs&) { Singleton<LoginController>::instance()->accountLoginShown(); }});
    // obj: the engine Integer 1 when it opens from the server list.
    catalog.add({.viewId = ViewIds::kRegistered,
                 .name = "RegisteredView",
                 .make = [](const PanelArgs&) -> BaseView* { return RegisteredView::create(); },
                 .titleKey = "loginzhucezhanghaoTile",
                 .shown =
                     [](BaseView* panel, const PanelArgs& args) {
                         Singleton<LoginController>::instance()->registeredShown(panel, args.obj);
                     }});
}
