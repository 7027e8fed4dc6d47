// QuickSdkNotifier: the six objects through which the channel SDK reports its asynchronous outcomes.
//
// Init registers them with the SDK in this order: login, switch account, init, logout, exit, pay. A
// login or account switch that succeeds keeps the channel account in QuickSdkController, shows the
// spinner, takes the stored "server-ID" as the login server, sets the placeholder account pair and
// posts the platform login in mode 4; a logout that succeeds restarts the game; payments only log (the
// gold comes with push "118"); every other outcome does nothing.
//
// Threads: the SDK may call from its own thread. Each callback copies its texts and runs its reaction
// on the main thread (at once when called there, else handed to the next frame). The token is a
// secret: logged only as "<hidden>". The objects live for the process.
//
// InitNotifierImpl (below, at file level) is the init notifier the game controller registers when it
// is built, before Init replaces it with its own; both react to nothing.
#pragma once

#include "platform/QuickSdk.h"

#include <string>

class QuickSdkNotifier {
public:
    // any thread: the channel account accepted (login or switch), on the main thread.
    static void acceptAccount(const char* logPrefix, const platform::QuickSdkUser& user);

    class LoginNotifierImpl : public platform::LoginNotifier {
    public:
        ~LoginNotifierImpl() override = default;
        void onSuccess(const platform::QuickSdkUser& user) override;
        void onCancel() override {}
        void onFailed(const std::string&, const std::string&) override {}
    };
    class SwitchAccountNotifierImpl : public platform::SwitchAccountNotifier {
    public:
        ~SwitchAccountNotifierImpl() override = default;
        void onSuccess(const platform::QuickSdkUser& user) override;
        void onCancel() override {}
        void onFailed(const std::string&, const std::string&) override {}
    };
    class InitNotifierImpl : public platform::InitNotifier {
    public:
        ~InitNotifierImpl() override = default;
        void onInitSuccess() override {}
        void onInitFailed(const std::string&, const std::string&) override {}
    };
    class LogoutNotifierImpl : public platform::LogoutNotifier {
    public:
        ~LogoutNotifierImpl() override = default;
        void onSuccess() override;
        void onFailed(const std::string&, const std::string&) override {}
    };
    class ExitNotifierimpl : public platform::ExitNotifier {
    public:
        ~ExitNotifierimpl() override = default;
        void onSuccess() override {}
        void onFailed(const std::string&, const std::string&) override {}
    };
    class PayNotifierimpl : public platform::PayNotifier {
    public:
        ~PayNotifierimpl() override = default;
        void onSuccess(const std::string&, const std::string&, const std::string&) override;
        void onCancel(const std::string&) override;
        void onFailed(const std::string&, const std::string&, const std::string&) override;
    };

    // main thread
    void Init();
};

// The game controller's init notifier (GameController::initialization): the SDK's init outcome needs
// no answer from the game.
class InitNotifierImpl : public platform::InitNotifier {
public:
    ~InitNotifierImpl() override = default;
    void onInitSuccess() override {}
    void onInitFailed(const std::string&, const std::string&) override {}
};
