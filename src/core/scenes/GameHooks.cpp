#include "core/scenes/GameHooks.h"

#include "chat/ChatGlobal.h"
#include "core/base/TipHook.h"
#include "core/views/CustomTip.h"
#include "login/GameController.h"
#include "net/ConnectionHooks.h"
#include "ui/LoadingView.h"

void installGameHooks() {
    installCentreTip(&CustomTip::showCentreTip);
    ConnectionHooks::installLogin(GameController::connectionHooks());
    ConnectionHooks::installSpinner(LoadingView::connectionSpinner());
    ConnectionHooks::installChat(&ChatGlobal::deliverChat);
}
