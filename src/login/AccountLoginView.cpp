/*
 * Supplies the window's layout, captions and text buttons to AccountForm and overrides only the
 * button and registration hooks, so the server id stays at the base's 0 and a refused reply needs
 * no step of its own.
 */
#include "login/AccountLoginView.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Value.h"
#include "login/GameController.h"
#include "login/LoginViewIds.h"
#include "login/RegisteredView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"

using namespace engine;

AccountLoginView* AccountLoginView::create() {
    return engine::create<AccountLoginView>(&AccountLoginView::init);
}

bool AccountLoginView::init() {
    return BaseView::init() && initialization();
}

bool AccountLoginView::initialization() {
    return buildForm({"LoginAccountLogin.ccbi", "loginshuruzhanghao", "loginshurumima"});
}

Node* AccountLoginView::makeButton(bool login) {
    const char* key = login ? "logindengluBtn" : "loginshurumimaBtn";
    return XButton::create(getLanguage(key, nullptr, nullptr), this,
                           login ? callfunc_selector(AccountForm::clickAccountHandler)
                                 : callfunc_selector(AccountForm::clickRegisteredHandler),
                           0, 50, 49, 1, 0);
}

void AccountLoginView::toRegistration() {
    // Must be set before the close below, because close() calls remindLock(), and this flag marks
    // the closing as a handover.
    Singleton<GameController>::instance()->setFormSwitch(true);
    // Closing may release the window while this method is still running.
    RefPtr<AccountLoginView> hold(this);
    panels()->close(ViewIds::kAccountLogin);
    GameEventListener::shareGameEventListener()->dispatcherEvent(
        "LOGIN_SHOW_REGISTERED_VIEW", Integer::create(RegisteredView::kReturnToAccountLogin));
}
