// The director: owns the frame loop, the scene stack, the scheduler and the action manager.
//
// A frame, step(dt), does in this order:
//   1. run the tasks handed over from other threads (performInMainThread);
//   2. unless paused: the actions, then the scheduler pass, both with dt x the scheduler's time scale;
//   3. a pending scene change (runWithScene, replaceScene, pushScene, popScene take effect here: in the
//      next frame, or in the same one when called from its scheduler pass);
//   4. visit of the running scene (visit/draw in tree order; nothing is rasterised);
//   5. drain of the auto-release pool.
// The first frame after creation, startAnimation, resume, or a return from the background has dt 0, so
// nothing catches up. While the animation is stopped or after end(), step() does nothing.
//
// Plain scene change: the outgoing scene gets exit-transition-start, exit, clean-up (when the change
// sends clean-up: replace and pop do, push does not) and is released; the incoming one gets enter and
// end-of-transition.
// By a transition (engine/TransitionScene.h): the transition takes over the outgoing scene's exit and
// the incoming scene's entry, so the director neither exits the scene a transition replaces nor enters
// the scene a leaving transition brings. A transition cut short by another scene change also sends
// its incoming scene exit and clean-up, so nothing it entered stays registered.
//
// Window: the frame size is the host's surface in pixels; with a design resolution set, the window
// size is the design size (show-all: the whole design area is visible, letter-boxed), otherwise the
// frame size. Until the host sets one, the frame is 960 x 640.
//
// Main thread only, except performInMainThread and isMainThread. The shared director is created on
// the main thread (the host does so at start).
#pragma once

#include "engine/Geometry.h"
#include "engine/Object.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace engine {

class ActionManager;
class Scene;
class Scheduler;
class TransitionScene;

class Director : public Object {
public:
    static Director* sharedDirector();
    // Destroys the shared director: the running scene exits and is cleaned up, scenes, scheduler and
    // action manager are released. For engine::shutdown.
    static void resetShared();

    // One frame (see above). dt in seconds; negative values count as 0.
    void step(float dt);

    // Any thread: queues a task for step 1 of the next frame. Tasks queued while tasks run wait for
    // the frame after.
    void performInMainThread(std::function<void()> task);
    // Any thread: whether the caller is the thread that created the director.
    bool isMainThread() const;

    Scheduler* getScheduler() const { return m_pScheduler.get(); }
    ActionManager* getActionManager() const { return m_pActionManager.get(); }

    // Scenes.
    void runWithScene(Scene* scene);
    void replaceScene(Scene* scene);
    void pushScene(Scene* scene);
    // Back to the scene below; with none left, end().
    void popScene();
    // Null before the first scene change took effect.
    Scene* getRunningScene() const { return m_pRunningScene.get(); }
    // The top of the stack: the scene a pending change brings in, else the running one; null when none.
    Scene* getTopScene() const { return m_scenes.empty() ? nullptr : m_scenes.back().get(); }
    // Whether the pending or last scene change cleans the outgoing scene up.
    bool isSendCleanupToScene() const { return m_bSendCleanupToScene; }
    // Whether the running scene is a transition (engine/TransitionScene.h).
    bool isRunningSceneTransition() const;
    // Gives cached data back: textures nobody else holds and the file utilities' resolved paths.
    void purgeCachedData();

    // Window and design resolution.
    Size getWinSize() const;
    Size getWinSizeInPixels() const;
    void setFrameSize(float width, float height);
    Size getFrameSize() const { return m_frameSize; }
    void setDesignResolutionSize(float width, float height);
    Size getDesignResolutionSize() const { return m_designSize; }
    Size getVisibleSize() const;
    Point getVisibleOrigin() const;
    void setContentScaleFactor(float scale);
    float getContentScaleFactor() const { return m_fContentScaleFactor; }

    // Frame loop control, read by the host.
    void setAnimationInterval(double seconds);
    double getAnimationInterval() const { return m_dAnimationInterval; }
    void pause();
    void resume();
    bool isPaused() const { return m_bPaused; }
    void stopAnimation();
    void startAnimation();
    bool isAnimating() const { return m_bAnimating; }
    void setNextDeltaTimeZero(bool zero) { m_bNextDeltaTimeZero = zero; }
    bool isNextDeltaTimeZero() const { return m_bNextDeltaTimeZero; }
    // Frames stepped so far.
    uint64_t getTotalFrames() const { return m_uTotalFrames; }
    // Ends the game at the start of the next frame: the running scene exits and is cleaned up, the
    // loop stops for good. The host leaves when hasEnded() reads true.
    void end();
    bool hasEnded() const { return m_bEnded; }

private:
    Director();
    ~Director() override;

    void runHandOffs();
    void setNextScene();
    void leaveUnbroughtScene(TransitionScene* transition, Scene* incoming);
    void purge();

    struct HandOff;
    std::unique_ptr<HandOff> m_handOff;

    RefPtr<Scheduler> m_pScheduler;
    RefPtr<ActionManager> m_pActionManager;

    std::vector<RefPtr<Scene>> m_scenes; // the stack; the top is the running or incoming scene
    RefPtr<Scene> m_pRunningScene;
    RefPtr<Scene> m_pNextScene;
    bool m_bSendCleanupToScene = false;

    Size m_frameSize{960, 640};
    Size m_designSize;
    float m_fContentScaleFactor = 1.0f;

    double m_dAnimationInterval = 1.0 / 60;
    bool m_bPaused = false;
    bool m_bAnimating = true;
    bool m_bNextDeltaTimeZero = true;
    bool m_bPurgeInNextFrame = false;
    bool m_bEnded = false;
    uint64_t m_uTotalFrames = 0;
};

} // namespace engine
