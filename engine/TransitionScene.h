// A transition: a scene that stands between the running (outgoing) scene and the incoming one for a
// while, then puts the incoming scene in its own place.
//
// Life of a transition T from A to B, put up with Director::replaceScene(T) (or pushScene(T)):
//   T enters:  node enter of T; touch dispatch off; A gets exit-transition-start; B gets enter.
//   T runs its effect (a subclass's actions), then calls finish() (directly or from its actions):
//              B shown, A hidden, both reset to position (0, 0), scale 1, no rotation; the new-scene
//              step is scheduled at interval 0.
//   setNewScene: unschedules itself, remembers whether the director sends clean-up (true after a
//              replace, false after a push), replaces T by B, touch dispatch on, A visible again.
//   T leaves (the director's scene change in that frame): node exit of T; touch dispatch on; A exits;
//              B gets end-of-transition. T gets clean-up, which cleans A up when remembered so, and T
//              is released: its destructor runs after A left, and gives up A and B.
// B is entered once only: the director does not enter the scene that a leaving transition brought.
// A is not exited by the director when T replaces it: T does that when it leaves.
//
// Each step is virtual so that game subclasses can change it; they read the scenes through
// getInScene and getOutScene. With no running scene when the transition is made, the outgoing scene
// is a fresh empty one. A transition into the scene that is running is refused (create gives null).
// Headless drawing: draw() visits the outgoing and the incoming scene, the incoming one last (on
// top) unless a subclass says otherwise.
// Main thread only.
#pragma once

#include "engine/Scene.h"

namespace engine {

class TransitionScene : public Scene {
public:
    static TransitionScene* create(float duration, Scene* scene);
    // Whether the scene is a transition.
    static bool isTransition(const Scene* scene);

    TransitionScene();
    ~TransitionScene() override;

    // Keeps the incoming scene and the director's running scene (the outgoing one); false for a null
    // incoming scene or one that is already running.
    virtual bool initWithDuration(float duration, Scene* scene);

    // Overridable steps (see above).
    virtual void finish();
    virtual void hideOutShowIn();

    void onEnter() override;
    void onExit() override;
    void cleanup() override;
    void draw() override;

    Scene* getInScene() const { return m_pInScene.get(); }
    Scene* getOutScene() const { return m_pOutScene.get(); }
    float getDuration() const { return m_fDuration; }
    // What setNewScene remembered.
    bool isSendCleanupToScene() const { return m_bIsSendCleanupToScene; }

protected:
    // Scheduled by finish(); replaces the transition by the incoming scene.
    virtual void setNewScene(float dt);
    // Which scene draws on top; the base puts the incoming scene on top.
    virtual void sceneOrder();

    RefPtr<Scene> m_pInScene;
    RefPtr<Scene> m_pOutScene;
    float m_fDuration = 0;
    bool m_bIsInSceneOnTop = true;
    bool m_bIsSendCleanupToScene = false;
};

} // namespace engine
