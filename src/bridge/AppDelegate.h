// AppDelegate: the game's application delegate: what the host calls when the application has launched,
// goes to the background and comes back.
//
// Construction makes the SDK platform bridge (SDKPlatformAndroid, init(1)), the registered instance for
// the delegate's life.
// Launch: the resource package name (of the SDK configuration, unless one is given) goes to the audio
// engine and the file utilities; three search paths go in front ("assets/phone/", the resource
// directory, the resource directory + "phone/", where the resource directory is the storage path +
// package name + "/Resources/", into which updates unpack); the 960 x 640 design resolution is fitted to
// the frame (show-all); the frame size is stored in Global; the frame interval becomes 1/60 s;
// SystemGlobal runs the intro scene; the game controller's restart flag is set to 1 and the channel SDK
// controller is set up; the Java host answers the updaters' host calls the program has not answered, and
// the local settings file's manager starts (its launch check is the host's appFinishLaunching).
// Both transitions do nothing but the music while the settings file is missing; past that, the
// background flag of VerifyMgr is set and cleared, and a first-start unpack, a picture mix or a
// resource download stops them there.
// Background: the music pauses; a cancelled channel login on platform 7 stops there; otherwise a
// pending re-login is cancelled, "GO_TO_SYSTEM_BACKGROUND" goes out; in the city its panels, the
// children of Global's pop-up layer (but the chat window, tagged 4321), the open tip, the guide's mask,
// pointer and function-unlock layer and the task pointers go; both connections are cut and the frame
// loop stops; outside the city the caches are purged and the controller's reconnect state reset (no
// blocking wait on the main thread).
// Foreground: the music resumes; the cancelled-login flag is cleared and stops there; otherwise the
// frame loop restarts, an open web page closes, the network state becomes 0, and by scene: the login
// progress logs in again 1.5 s later, the city at once, the intro nothing, any other restarts the game
// 1.5 s later unless a transition runs. Main thread only.
#pragma once

#include "engine/ApplicationDelegate.h"

#include <memory>
#include <string>

class SDKPlatformAndroid;

class AppDelegate : public engine::ApplicationDelegate {
public:
    // resPkgName: overrides the resource package name of the SDK configuration when not empty.
    explicit AppDelegate(std::string resPkgName = "");
    ~AppDelegate() override;

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

    void onScheduleReLoading(float dt);
    void onScheduleEnterForground(float dt);
    void enterForeground();

    SDKPlatformAndroid* getSDKPlatform() const { return m_pSDKPlatform.get(); }

private:
    void clearCityForBackground();

    std::string m_resPkgName;
    std::unique_ptr<SDKPlatformAndroid> m_pSDKPlatform;
};
