// The application: holds the game's delegate and runs the frame loop for the host.
//
// - launch() calls the delegate's applicationDidFinishLaunching once.
// - run() launches and then steps the director on the wall clock: a frame every animation interval (read
//   anew each frame, so the game may change it), dt measured on engine::monotonicSeconds(), the wait until
//   the next frame spent in the sleeper. A late frame is not caught up: the next one is due an interval
//   after it. The loop ends when the director has ended or the run time is up; run() returns 0 then, and
//   1 when launching failed.
// - enterBackground()/enterForeground() pass the two notifications to the delegate (which stops and starts
//   the director's animation); the first frame back has dt 0.
// - Host values: the host reports the device's target-platform code (kTargetAndroid, the shipping
//   platform, until set; kTargetIphone; kTargetIpad, the tablet; any other code is another platform) and
//   the screen's dots per inch (kDefaultDPI, density 1, until set). They are process-wide, so game code
//   reads them whether or not an application has been made yet.
// Main thread only.
#pragma once

#include "engine/ApplicationDelegate.h"

#include <functional>
#include <string>
#include <vector>

namespace engine {

// Target-platform codes as game code compares them.
enum TargetPlatform { kTargetAndroid = 3, kTargetIphone = 4, kTargetIpad = 5 };
// Dots per inch of a density-1 screen (density = dpi / kDefaultDPI).
constexpr int kDefaultDPI = 160;

class Application {
public:
    // Retains the delegate.
    explicit Application(ApplicationDelegate* delegate);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being run (the last one made), or null.
    static Application* sharedApplication();

    // What the host reports of the device. Target platform: 3 the shipping phone platform (the
    // default), 4 the other phone platform, 5 tablet. Screen dots per inch: 160 until told.
    // The setters stand in for the host settings; engine::resetForTests puts the defaults back.
    static constexpr int kTargetPlatformDefault = kTargetAndroid;
    static constexpr int kDPIDefault = kDefaultDPI;
    static int getTargetPlatform();
    static void setTargetPlatform(int platform);
    static int getDPI();
    static void setDPI(int dpi);
    static void resetDeviceForTests();
    // Asks the host to open an address in its browser; headless, the address is recorded (in order) and
    // logged. resetDeviceForTests empties the record.
    static void openURL(const std::string& url);
    static const std::vector<std::string>& getOpenedURLs();
    ApplicationDelegate* getDelegate() const { return m_pDelegate.get(); }

    // Calls applicationDidFinishLaunching the first time; later calls answer what it answered.
    bool launch();
    bool hasLaunched() const { return m_bLaunched; }

    void enterBackground();
    void enterForeground();
    bool isInBackground() const { return m_bInBackground; }

    // Launches, then runs frames for `seconds` of monotonic time (negative: until the director ends).
    int run(double seconds);
    // Stops run() before its next frame.
    void quit() { m_bQuit = true; }

    // Waits until the monotonic clock reads the given time. The default sleeps the thread; tests that
    // drive a virtual clock advance it instead.
    using Sleeper = std::function<void(double untilMonotonic)>;
    void setSleeper(Sleeper sleeper);
    // Called before each frame with the seconds since run() started (the host's timed events).
    void setBeforeFrame(std::function<void(double elapsed)> hook) { m_beforeFrame = std::move(hook); }
    // Called after each frame (the host reports scene changes).
    void setAfterFrame(std::function<void()> hook) { m_afterFrame = std::move(hook); }

private:
    RefPtr<ApplicationDelegate> m_pDelegate;
    Sleeper m_sleeper;
    std::function<void(double)> m_beforeFrame;
    std::function<void()> m_afterFrame;
    bool m_bLaunched = false;
    bool m_bLaunchResult = false;
    bool m_bInBackground = false;
    bool m_bQuit = false;
};

} // namespace engine
