// CloubGone: the cloud curtain, a full-screen layer that swallows every touch while it exists.
//
// showCloud(mode) (showBackCity is the same) plays the scene-change animation (mode 1 the twelve fight
// frames, any other mode the six visit frames) over the clouds of "ChangeSceenAni.ccbi": the clouds
// wait 0.8 s and move in 1.3 s to their row, the animation fades in over 0.8 s after 0.8 s, and from
// just before 1.5 s everything fades out; when the background has faded (2.1 s) callBack() stops the
// pieces' actions, hides the animation and the marker and calls the stored target and selector with
// the stored data. The callback runs once per showing. Without a layout or its background the
// callback still comes at 2.1 s. The curtain then stays, transparent, until its parent removes it.
// Main thread only.
#pragma once

#include "core/scenes/CloudAnimation.h"
#include "engine/Callback.h"
#include "engine/Layer.h"
#include "engine/Sprite.h"

#include <array>

class CloubGone : public engine::Layer {
public:
    static constexpr int kPriorityOffset = 65535;
    static constexpr int kFightMode = 1;

    static CloubGone* create();
    CloubGone();
    ~CloubGone() override;
    bool init() override;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    // Keeps a reference to the object handed to the callback.
    void setData(engine::Object* data) { m_pData = data; }
    // The target is not kept alive: a callback to a target that is gone is skipped.
    void setSelector(engine::Object* target, engine::SEL_CallFuncO selector);

    void showCloud(int mode);
    void showBackCity(int mode) { showCloud(mode); }
    // The end of a showing (the curtain's own actions call it).
    void callBack();

    int getMode() const { return m_nMode; }
    engine::Node* getLayoutNode() const { return m_pLayoutNode.get(); }
    engine::Node* getBackground() const { return m_pBackground.get(); }
    engine::Node* getMarker() const { return m_pMarker.get(); }
    engine::Sprite* getAnimationSprite() const { return m_pAnimationSprite.get(); }
    engine::Node* getCloud(int index) const { return m_clouds[static_cast<std::size_t>(index)].get(); }

private:
    void hideStep();

    int m_nMode = 0;
    std::array<engine::RefPtr<engine::Node>, CloudAnimation::kCloudCount> m_clouds;
    engine::RefPtr<engine::Node> m_pBackground;
    engine::RefPtr<engine::Sprite> m_pAnimationSprite;
    engine::RefPtr<engine::Node> m_pMarker;
    engine::RefPtr<engine::Node> m_pLayoutNode;
    engine::CallFuncO m_callback;
    engine::RefPtr<engine::Object> m_pData;
    bool m_bCalledBack = true;
};
