// TransitionCrossFade: this system's cross-fade, used by TransitionScene and the login screen.
//
// As the engine's cross-fade (engine/TransitionCrossFade.h), keeping its two pictures, with these
// differences when it leaves: only the node's own leaving runs (not the engine transition's, so touch
// dispatch is not switched there: the new-scene step already switched it on), then the outgoing
// scene leaves, the incoming one gets end-of-transition, and "FRIEND_SCENE_SWITCH_OVER" is dispatched
// (the visit scene waits for it). A cross-fade cut short before its new-scene step still switches
// touch dispatch on when it leaves, so touches never stay off.
// Main thread only.
#pragma once

#include "engine/RenderTexture.h"
#include "engine/TransitionCrossFade.h"

class TransitionCrossFade : public engine::TransitionCrossFade {
public:
    static TransitionCrossFade* create(float duration, engine::Scene* scene);

    void onEnter() override;
    void onExit() override;

    engine::RenderTexture* getInTexture() const { return m_pInTexture.get(); }
    engine::RenderTexture* getOutTexture() const { return m_pOutTexture.get(); }

protected:
    void setNewScene(float dt) override;

private:
    engine::RefPtr<engine::RenderTexture> m_pOutTexture;
    engine::RefPtr<engine::RenderTexture> m_pInTexture;
    bool m_bNewScenePut = false;
};
