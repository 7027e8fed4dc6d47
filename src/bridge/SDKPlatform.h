// SDKPlatform: the game's hooks towards a channel platform, and SDKPlatformAndroid, which sends each as a
// small JSON message of strings ("OptType" = the hook number) to the host's GameJNIController, and takes
// the host's messages (type 0: a completed channel login) from nativePlatformOperate.
//
// One object, made by the application delegate, is the registered instance from its construction to
// its destruction. Hooks: main thread; the export only copies its text and posts to the main thread.
#pragma once

#include <string>

namespace engine {
class Dictionary;
}

class SDKPlatform {
public:
    SDKPlatform();
    virtual ~SDKPlatform();
    SDKPlatform(const SDKPlatform&) = delete;
    SDKPlatform& operator=(const SDKPlatform&) = delete;

    // The registered object; null (with an assertion) before one exists.
    static SDKPlatform* instance();
    static bool hasInstance();

    virtual void appFinishLaunching() {}
    virtual void appEnterBackground() {}
    virtual void appEnterForeground() {}
    virtual void appExitGame() {}
    virtual void appFinishFlash() {}
    virtual bool isConnectNet() { return false; }
    virtual void sdkSubmitExtendData() {}
    virtual void sdkEnterLoginScene() {}
    virtual void sdkClickLoginScene() {}
    virtual void sdkSwitchUser() {}
    virtual void sdkAnalysisData(engine::Dictionary* data) = 0;
    virtual void sdkRestartGame() = 0;
    virtual void sdkPay(int productIndex, engine::Dictionary* data) = 0;
    virtual void sdkCheckAntiAddictionQuery() = 0;
    virtual void sdkRealNameRegister() = 0;
    // A message from the host.
    virtual void nativePlatformOperate(engine::Dictionary* message) = 0;

private:
    static SDKPlatform* m_sInstance;
};

class SDKPlatformAndroid : public SDKPlatform {
public:
    static constexpr const char* kClassName = "com/dornavi/velmo/common/GameJNIController";

    void init(int mode) { m_nMode = mode; }
    int getMode() const { return m_nMode; }

    // The host calls it once the launch has run: the local settings file's launch check (the
    // first-start install in place of the intro, or the intro kept), then "OptType" 1.
    void appFinishLaunching() override;
    void appEnterBackground() override { sendHook(2); }
    void appEnterForeground() override { sendHook(3); }
    void appExitGame() override { sendHook(4); }
    void appFinishFlash() override { sendHook(5); }
    bool isConnectNet() override;
    void sdkSubmitExtendData() override {}
    void sdkEnterLoginScene() override;
    void sdkClickLoginScene() override { sendHook(8); }
    void sdkSwitchUser() override { sendHook(11); }
    void sdkAnalysisData(engine::Dictionary*) override {}
    void sdkRestartGame() override { sendHook(10); }
    void sdkPay(int productIndex, engine::Dictionary* data) override;
    void sdkCheckAntiAddictionQuery() override { sendHook(13); }
    void sdkRealNameRegister() override { sendHook(14); }
    void nativePlatformOperate(engine::Dictionary* message) override;
    virtual void nativeLogin(engine::Dictionary* message);

    void sdkPlatformOperateByDict(engine::Dictionary* message);
    void sdkPlatformOperate(const std::string& json);

private:
    void sendHook(int type);
    int m_nMode = 0;
};
