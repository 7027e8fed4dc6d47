#include "login/QuickSdkNotifier.h"

#include "core/base/StringUtils.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/UserDefault.h"
#include "login/GameController.h"
#include "login/QuickSdkController.h"
#include "ui/LoadingView.h"

#include <functional>
#include <utility>

namespace {
// any thread: runs task on the main thread, at once when already there.
void onMainThread(std::function<void()> task) {
    engine::Director* director = engine::Director::sharedDirector();
    if (director->isMainThread())
        task();
    else
        director->performInMainThread(std::move(task));
}

void log(const char* text) {
    onMainThread([line = std::string(text)] { engine::log("%s", line.c_str()); });
}
} // namespace

void QuickSdkNotifier::acceptAccount(const char* logPrefix, const platform::QuickSdkUser& user) {
    onMainThread([prefix = std::string(logPrefix), user] {
        engine::log("-----------------------------------%s uid:%s, uname:%s, token:%s", prefix.c_str(),
                    StringUtils::maskedId(user.uid).c_str(), user.userName.c_str(), "<hidden>");
        QuickSdkController* sdk = Singleton<QuickSdkController>::instance();
        sdk->setUserInfo(user.uid, user.userName, user.token);
        Singleton<LoadingView>::instance()->showLoading();
        GameController* game = Singleton<GameController>::instance();
        game->setLoginServerId(engine::UserDefault::sharedUserDefault()->getIntegerForKey("server-ID"));
        game->setAccountAndPassWard(sdk->getPlaceholderAccount(), sdk->getPlaceholderPassword());
        game->postClicked(4);
    });
}

void QuickSdkNotifier::LoginNotifierImpl::onSuccess(const platform::QuickSdkUser& user) {
    acceptAccount("111", user);
}

void QuickSdkNotifier::SwitchAccountNotifierImpl::onSuccess(const platform::QuickSdkUser& user) {
    acceptAccount("222", user);
}

void QuickSdkNotifier::LogoutNotifierImpl::onSuccess() {
    onMainThread([] { Singleton<SystemGlobal>::instance()->reStartGame(); });
}

void QuickSdkNotifier::PayNotifierimpl::onSuccess(const std::string&, const std::string&,
                                                  const std::string&) {
    log("-----------------------------------pay success");
}

void QuickSdkNotifier::PayNotifierimpl::onCancel(const std::string&) {
    log("-----------------------------------pay cancel");
}

void QuickSdkNotifier::PayNotifierimpl::onFailed(const std::string&, const std::string&, const std::string&) {
    log("-----------------------------------pay failed");
}

void QuickSdkNotifier::Init() {
    // Created once and kept for the process, as the SDK keeps them.
    static LoginNotifierImpl login;
    static SwitchAccountNotifierImpl switchAccount;
    static InitNotifierImpl init;
    static LogoutNotifierImpl logout;
    static ExitNotifierimpl exit;
    static PayNotifierimpl pay;
    platform::QuickSdk* sdk = platform::QuickSdk::shared();
    sdk->setLoginNotifier(&login);
    sdk->setSwitchAccountNotifier(&switchAccount);
    sdk->setInitNotifier(&init);
    sdk->setLogoutNotifier(&logout);
    sdk->setExitNotifier(&exit);
    sdk->setPayNotifier(&pay);
}
