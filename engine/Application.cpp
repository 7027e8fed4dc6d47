/*
 * Drives the main loop: run launches the delegate once, then steps the shared Director with the
 * measured time between frames and sleeps until the next one is due. Background and foreground
 * calls reach the delegate only when the state really changes. The platform, DPI and opened URLs
 * are file-wide variables, so they outlast any one Application.
 */
#include "engine/Application.h"

#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/Log.h"

#include <algorithm>
#include <thread>

namespace engine {

namespace {
Application* s_application = nullptr;
int s_targetPlatform = Application::kTargetPlatformDefault;
int s_dpi = Application::kDPIDefault;
std::vector<std::string> s_openedURLs;

void sleepUntil(double untilMonotonic) {
    double wait = untilMonotonic - monotonicSeconds();
    if (wait > 0) std::this_thread::sleep_for(std::chrono::duration<double>(wait));
}
} // namespace

Application::Application(ApplicationDelegate* delegate) : m_pDelegate(delegate), m_sleeper(sleepUntil) {
    s_application = this;
}

Application::~Application() {
    // The newest instance is the shared one, so destroying an older one must leave the pointer
    // alone.
    if (s_application == this) s_application = nullptr;
}

Application* Application::sharedApplication() {
    return s_application;
}

int Application::getTargetPlatform() {
    return s_targetPlatform;
}

void Application::setTargetPlatform(int platform) {
    s_targetPlatform = platform;
}

int Application::getDPI() {
    return s_dpi;
}

void Application::setDPI(int dpi) {
    // A host that cannot tell reports 0 or less; keep the default rather than divide by nothing later.
    s_dpi = dpi > 0 ? dpi : kDPIDefault;
}

void Application::resetDeviceForTests() {
    s_targetPlatform = kTargetPlatformDefault;
    s_dpi = kDPIDefault;
    s_openedURLs.clear();
}

void Application::openURL(const std::string& url) {
    log("Application::openURL %s", url.c_str());
    s_openedURLs.push_back(url);
}

const std::vector<std::string>& Application::getOpenedURLs() {
    return s_openedURLs;
}

void Application::setSleeper(Sleeper sleeper) {
    m_sleeper = sleeper ? std::move(sleeper) : Sleeper(sleepUntil);
}

bool Application::launch() {
    if (m_bLaunched) return m_bLaunchResult;
    // Set before the delegate is called: a nested or later launch does not reach it again, and a
    // failed launch stays failed.
    m_bLaunched = true;
    if (!m_pDelegate) {
        log("Application: no delegate to launch");
        return m_bLaunchResult = false;
    }
    // Keeps the delegate alive through its own call, even if that call replaces m_pDelegate.
    RefPtr<ApplicationDelegate> hold(m_pDelegate);
    m_bLaunchResult = hold->applicationDidFinishLaunching();
    if (!m_bLaunchResult) log("Application: the delegate did not finish launching");
    return m_bLaunchResult;
}

void Application::enterBackground() {
    if (m_bInBackground) return;
    m_bInBackground = true;
    if (RefPtr<ApplicationDelegate> hold = m_pDelegate) hold->applicationDidEnterBackground();
}

void Application::enterForeground() {
    if (!m_bInBackground) return;
    m_bInBackground = false;
    if (RefPtr<ApplicationDelegate> hold = m_pDelegate) hold->applicationWillEnterForeground();
    // Time spent in the background is not caught up, whatever the delegate did.
    Director::sharedDirector()->setNextDeltaTimeZero(true);
}

int Application::run(double seconds) {
    if (!launch()) return 1;
    m_bQuit = false;
    Director* director = Director::sharedDirector();
    const double start = monotonicSeconds();
    // Negative seconds run until a quit or the director's end; 0 launches and returns before the
    // first frame.
    const bool limited = seconds >= 0;
    const double end = start + seconds;
    double last = start;
    while (!m_bQuit && !director->hasEnded()) {
        double now = monotonicSeconds();
        if (limited && now >= end) break;
        if (m_beforeFrame) m_beforeFrame(now - start);
        // The callback may have quit or ended the director; no step may follow then.
        if (m_bQuit || director->hasEnded()) break;
        double dt = now - last;
        last = now;
        director->step(static_cast<float>(dt));
        if (m_afterFrame) m_afterFrame();
        // Counted from the start of this frame, so its work is part of the interval: at 0.016 s, a
        // frame that took 0.010 s leaves 0.006 s to sleep.
        double next = now + director->getAnimationInterval();
        // A frame that ran long starts the next one at once, without a burst to catch up.
        m_sleeper(limited ? std::min(next, end) : next);
    }
    return 0;
}

} // namespace engine
