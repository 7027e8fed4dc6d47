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
// - Host values: the host configures the application it makes with the device's target-platform code
//   (kTargetAndroid, the shipping platform, until set; kTargetIphone; kTargetIpad, the tablet; any other
//   code is another platform) and the screen's dots per inch (kDefaultDPI, density 1, until set). Game
//   code reads them through the static getters, which answer the shared application's values, or the
//   defaults while no application exists, so the values go with the application that carries them.
// Main thread only.
#pragma once

#include "engine/ApplicationDelegate.h"

#include <functional>

namespace engine {

// Target-platform codes as game code compares them.
enum TargetPlatform { kTargetAndroid = 3, kTargetIphone = 4, kTargetIpad = 5 };
// Dots per inch of a density-1 screen (density = dpi / kDefaultDPI).
constexpr float kDefaultDPI = 160.0f;

class Application {
public:
    // Retains the delegate.
    explicit Application(ApplicationDelegate* delegate);
    ~Application();
    Application(const Application&) = delete;
    Application& operator=(const Application&) = delete;

    // The application being run (the last one made), or null.
    static Application* sharedApplication();
    ApplicationDelegate* getDelegate() const { return m_pDelegate.get(); }

    // Calls applicationDidFinishLaunching the first time; later calls answer what it answered.
    bool launch();
    bool hasLaunched() const { return m_bLaunched; }

    // The shared application's host values, or the defaults when there is none.
    static int getTargetPlatform();
    static float getDPI();
    void setTargetPlatform(int code) { m_nTargetPlatform = code; }
    // A value that is not finite or not above 0 is refused (logged); the old one stays.
    void setDPI(float dpi);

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
    int m_nTargetPlatform = kTargetAndroid;
    float m_fDPI = kDefaultDPI;
};

} // namespace engine
