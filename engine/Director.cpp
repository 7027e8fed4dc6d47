/*
 * Drives the game frame by frame and keeps the stack of scenes. A step runs queued tasks, actions,
 * scheduled callbacks and any requested scene change, then visits the running scene and drains the
 * autorelease pool. Scene calls only edit the stack and note the next scene; setNextScene() makes
 * the swap later in the step, so a scene is not torn down inside its own update. Likewise end()
 * sets a flag that the next step turns into purge(), after which stepping does nothing. Apart from
 * creation, only the hand-off queue is locked.
 */
#include "engine/Director.h"

#include "engine/ActionManager.h"
#include "engine/FileUtils.h"
#include "engine/LabelBMFont.h"
#include "engine/LayoutCache.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "engine/TextureCache.h"
#include "engine/TransitionScene.h"

#include <atomic>
#include <mutex>
#include <thread>

namespace engine {

namespace {
std::mutex s_sharedMutex;
std::atomic<Director*> s_shared{nullptr};
} // namespace

// Tasks from other threads, guarded by their own lock.
struct Director::HandOff {
    std::mutex mutex;
    std::vector<std::function<void()>> tasks;
    // Taken when the director is constructed, so the first sharedDirector() call decides which
    // thread counts as main.
    std::thread::id mainThread = std::this_thread::get_id();
};

Director* Director::sharedDirector() {
    Director* d = s_shared.load();
    if (d) return d;
    std::lock_guard<std::mutex> lock(s_sharedMutex);
    // Looked up again under the lock: another thread may have created the director between the
    // first load and here.
    d = s_shared.load();
    if (!d) {
        d = new Director();
        s_shared.store(d);
    }
    return d;
}

void Director::resetShared() {
    Director* d = s_shared.load();
    if (!d) return;
    // Scenes leave while the director is still reachable: exit code may ask for it.
    d->purge();
    s_shared.store(nullptr);
    d->release();
}

Director::Director()
    : m_handOff(std::make_unique<HandOff>()), m_pScheduler(RefPtr<Scheduler>::adopt(new Scheduler())),
      m_pActionManager(RefPtr<ActionManager>::adopt(new ActionManager())) {}

Director::~Director() = default;

void Director::step(float dt) {
    if (m_bEnded) return;
    // Checked before m_bAnimating, so a requested end still happens while the animation is
    // stopped.
    if (m_bPurgeInNextFrame) {
        purge();
        return;
    }
    if (!m_bAnimating) return;
    // The negated test also turns a NaN delta into 0.
    if (m_bNextDeltaTimeZero || !(dt > 0)) {
        dt = 0;
        m_bNextDeltaTimeZero = false;
    }
    // Tasks run while paused too, but wait in the queue while the animation is stopped.
    runHandOffs();
    if (!m_bPaused) {
        // Actions first; both see the scheduler's time scale (the scheduler applies it itself).
        m_pActionManager->update(dt * m_pScheduler->getTimeScale());
        // With dt 0.02 and a time scale of 0.5, actions got 0.01 above, while the scheduler is
        // handed the full 0.02.
        m_pScheduler->update(dt);
    }
    if (m_pNextScene) setNextScene();
    if (m_pRunningScene) {
        // Keeps the scene alive through its visit even if m_pRunningScene changes meanwhile.
        RefPtr<Scene> hold(m_pRunningScene);
        hold->visit();
    }
    AutoreleasePool::current().drain();
    ++m_uTotalFrames;
}

void Director::performInMainThread(std::function<void()> task) {
    if (!task) return;
    std::lock_guard<std::mutex> lock(m_handOff->mutex);
    m_handOff->tasks.push_back(std::move(task));
}

bool Director::isMainThread() const {
    return std::this_thread::get_id() == m_handOff->mainThread;
}

void Director::runHandOffs() {
    std::vector<std::function<void()>> tasks;
    {
        std::lock_guard<std::mutex> lock(m_handOff->mutex);
        // Swapped out under the lock and run without it: a task may post another without deadlock,
        // and that one waits for the next step.
        tasks.swap(m_handOff->tasks);
    }
    for (auto& task : tasks)
        task();
}

void Director::runWithScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::runWithScene: null scene");
        return;
    }
    if (m_pRunningScene || !m_scenes.empty()) {
        ENGINE_ASSERT(false, "Director::runWithScene: a scene is already running");
        return;
    }
    pushScene(scene);
    startAnimation();
}

void Director::replaceScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::replaceScene: null scene");
        return;
    }
    if (m_scenes.empty()) {
        runWithScene(scene);
        return;
    }
    m_bSendCleanupToScene = true;
    // The stack changes at once, but m_pRunningScene holds the old scene until the swap. Of two
    // replacements in one step, the later wins and the earlier scene is never entered.
    m_scenes.back() = scene;
    m_pNextScene = scene;
}

void Director::pushScene(Scene* scene) {
    if (!scene) {
        ENGINE_ASSERT(false, "Director::pushScene: null scene");
        return;
    }
    // The scene being covered stays on the stack and will come back, so it exits without cleanup.
    m_bSendCleanupToScene = false;
    m_scenes.emplace_back(scene);
    m_pNextScene = scene;
}

void Director::popScene() {
    if (m_scenes.empty()) return;
    m_scenes.pop_back();
    if (m_scenes.empty()) {
        // With no scene left to show, the running one stays current until the next step purges it.
        end();
        return;
    }
    m_bSendCleanupToScene = true;
    m_pNextScene = m_scenes.back();
}

// Example: scene A is replaced by a transition from A to B. A is not exited here, as the
// transition does that. When B later replaces the transition, the transition exits, but B is not
// entered a second time.
void Director::setNextScene() {
    RefPtr<Scene> outgoing = std::move(m_pRunningScene);
    RefPtr<Scene> incoming = std::move(m_pNextScene);
    auto* leavingTransition = dynamic_cast<TransitionScene*>(outgoing.get());
    auto* comingTransition = dynamic_cast<TransitionScene*>(incoming.get());
    // A transition that comes in takes over its outgoing scene's exit; one that leaves has already
    // entered the scene it brings.
    bool exitOutgoing = !(comingTransition && comingTransition->getOutScene() == outgoing.get());
    bool enterIncoming = !(leavingTransition && leavingTransition->getInScene() == incoming.get());
    if (outgoing && exitOutgoing) {
        outgoing->onExitTransitionDidStart();
        outgoing->onExit();
        if (m_bSendCleanupToScene) outgoing->cleanup();
    }
    // Cut short by another scene change: the scene it was bringing in has entered and leaves now.
    if (leavingTransition && enterIncoming) leaveUnbroughtScene(leavingTransition, incoming.get());
    // Set before onEnter(), so entering code that asks for the running scene gets the new one.
    m_pRunningScene = incoming;
    // A leaving transition is destroyed here, after its outgoing scene left.
    outgoing = nullptr;
    if (incoming && enterIncoming) {
        incoming->onEnter();
        incoming->onEnterTransitionDidFinish();
    }
}

void Director::leaveUnbroughtScene(TransitionScene* transition, Scene* incoming) {
    Scene* in = transition->getInScene();
    // A scene that never entered, or has already left, must not get exit calls.
    if (!in || !in->isRunning()) return;
    auto* next = dynamic_cast<TransitionScene*>(incoming);
    // The next transition brings in the same scene, so it has to stay entered.
    if (next && next->getInScene() == in) return;
    in->onExitTransitionDidStart();
    in->onExit();
    in->cleanup();
}

void Director::purgeCachedData() {
    TextureCache::sharedTextureCache()->removeUnusedTextures();
    FileUtils::sharedFileUtils()->purgeCachedEntries();
    LabelBMFont::purgeCachedData();
    LayoutCache::shared()->purge();
}

bool Director::isRunningSceneTransition() const {
    return TransitionScene::isTransition(m_pRunningScene.get());
}

void Director::purge() {
    m_bPurgeInNextFrame = false;
    m_pNextScene = nullptr;
    if (RefPtr<Scene> running = std::move(m_pRunningScene)) {
        running->onExitTransitionDidStart();
        running->onExit();
        running->cleanup();
        // A transition stopped halfway may have entered its incoming scene, which must leave as
        // well.
        if (auto* transition = dynamic_cast<TransitionScene*>(running.get()))
            leaveUnbroughtScene(transition, nullptr);
    }
    m_scenes.clear();
    m_pScheduler->unscheduleAll();
    m_pActionManager->removeAllActions();
    m_bAnimating = false;
    // Final for this director: step() and startAnimation() both return early from now on.
    m_bEnded = true;
    AutoreleasePool::current().drain();
}

// Until a design resolution is set, the frame size stands in for it.
Size Director::getWinSize() const {
    if (m_designSize.width > 0 && m_designSize.height > 0) return m_designSize;
    return m_frameSize;
}

Size Director::getWinSizeInPixels() const {
    return getWinSize() * m_fContentScaleFactor;
}

void Director::setFrameSize(float width, float height) {
    if (!(width > 0) || !(height > 0)) {
        log("Director: ignoring frame size %gx%g", width, height);
        return;
    }
    m_frameSize = Size(width, height);
}

void Director::setDesignResolutionSize(float width, float height) {
    if (!(width > 0) || !(height > 0)) {
        log("Director: ignoring design resolution %gx%g", width, height);
        return;
    }
    m_designSize = Size(width, height);
}

// Show-all letter-boxes the design area into the frame, so all of it is visible.
Size Director::getVisibleSize() const {
    return getWinSize();
}

Point Director::getVisibleOrigin() const {
    return Point(0, 0);
}

void Director::setContentScaleFactor(float scale) {
    if (!(scale > 0)) {
        log("Director: ignoring content scale factor %g", scale);
        return;
    }
    m_fContentScaleFactor = scale;
}

void Director::setAnimationInterval(double seconds) {
    if (!(seconds > 0)) {
        log("Director: ignoring animation interval %g", seconds);
        return;
    }
    m_dAnimationInterval = seconds;
}

void Director::pause() {
    m_bPaused = true;
}

void Director::resume() {
    if (!m_bPaused) return;
    m_bPaused = false;
    // The time spent paused must not reach actions and callbacks as one large delta.
    m_bNextDeltaTimeZero = true;
}

void Director::stopAnimation() {
    m_bAnimating = false;
}

void Director::startAnimation() {
    if (m_bEnded) return;
    m_bAnimating = true;
    m_bNextDeltaTimeZero = true;
}

void Director::end() {
    m_bPurgeInNextFrame = true;
}

} // namespace engine
