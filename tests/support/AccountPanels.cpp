// The account windows in the panel-open test: the account login (231) and the registration (232),
// each opened in its titled frame as the login controller opens them, fields made after showing.
#include "login/AccountLoginView.h"
#include "login/RegisteredView.h"
#include "resources/LanguageManager.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

namespace {
void show(BaseView* view, const char* titleKey, int viewId) {
    const std::string title =
        Singleton<LanguageManager>::instance()->getCCStringByKeyChar(titleKey, nullptr, nullptr);
    Singleton<PopUpViewManager>::instance()->PopUpView(view, static_cast<unsigned int>(viewId),
                                                       {.title = title});
}
} // namespace

void registerAccountPanels(PanelRegistry::Table& table) {
    PanelEntry login;
    login.name = "account login";
    login.sendsRequest = false;
    login.open = [](int viewId) { show(AccountLoginView::create(), "loginAccountLoginTile", viewId); };
    PanelRegistry::add(table, AccountLoginView::kViewId, std::move(login));

    PanelEntry registration;
    registration.name = "registration";
    registration.sendsRequest = false;
    registration.open = [](int viewId) {
        RegisteredView* view = RegisteredView::create();
        show(view, "loginzhucezhanghaoTile", viewId);
        if (view) view->createEditBox();
    };
    PanelRegistry::add(table, RegisteredView::kViewId, std::move(registration));
}

} // namespace testsupport
