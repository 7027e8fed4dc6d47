// AppDelegate: the game's application delegate: what the host calls when the application has launched,
// goes to the background and comes back.
//
// Launch: the resource package name goes to the audio engine and the file utilities; three search paths
// go in front ("assets/phone/", the resource directory, the resource directory + "phone/", where the
// resource directory is the storage path + package name + "/Resources/", into which updates unpack);
// the 960 x 640 design resolution is fitted to the frame (show-all); the frame size is stored in Global;
// the frame interval becomes 1/60 s; SystemGlobal runs the intro scene; the game controller's restart
// flag is set to 1.
// So far the background and foreground only pause and resume the music and the frame loop; the rest of
// those steps and the channel SDK's set-up join this same class. Main thread only.
#pragma once

#include "engine/ApplicationDelegate.h"

#include <string>

class AppDelegate : public engine::ApplicationDelegate {
public:
    // resPkgName: the resource package name of the SDK configuration.
    explicit AppDelegate(std::string resPkgName = "");

    bool applicationDidFinishLaunching() override;
    void applicationDidEnterBackground() override;
    void applicationWillEnterForeground() override;

private:
    std::string m_resPkgName;
};
