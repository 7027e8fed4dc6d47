// ZoomEffectButton: an icon button of the city interface that can breathe (zoom) or swing to draw
// attention, and hands a data object (one reference kept) to its selector when tapped.
//
// - setTarGet stores the priority, target, selector and data, loads the sheet and builds the icon at
//   the button's origin; without the sheet there is no icon (taps then only through a click area).
// - Touches: targeted and swallowing at the stored (absolute) priority, registered on entering the
//   scene. The hit area is the last click area (setClickSize) or else the icon. Began notes the press
//   protocol's last touch and, when enabled, claims a touch inside the hit area. A tap calls the
//   selector with the data (null when none) and asks the guide to take its leftover pointer away, only
//   while its touch is still the last touch; no sound, no press look. A cancel drops the press.
// - runAction: 1 zoom (shrink, then enlarge, absolute scales), 2 swing (move by the offset and back);
//   count 0 forever, n > 0 n times; any type marks the animation running until stopAction.
// The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Color.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LayerColor;
class Sprite;
} // namespace engine

class ZoomEffectButton : public BaseButton {
public:
    enum AnimationType { kZoom = 1, kSwing = 2 };

    static ZoomEffectButton* create();
    ~ZoomEffectButton() override;

    void setTarGet(engine::SEL_CallFuncO selector, engine::Object* target, const std::string& frame,
                   const std::string& sheet, int touchPriority, engine::Object* data);
    void runAction(int type, int count);
    void ZoomAnimation(int count);
    void UpAndDownSwingAnimation(int count);
    void stopAction();
    bool isRuningAct() const { return m_bRunning; }
    void setClickSize(float width, float height, const engine::Color4B& color);
    void setNarrow(float time, float scale);
    void setAmplification(float time, float scale);
    void setSwingOffset(float time, float x, float y);
    engine::Size getDefaultContsSize() const { return m_defaultSize; }
    float getDefaultScale() const { return m_defaultScale; }
    engine::Sprite* getIconObj() const { return m_pIcon; }
    void setEnable(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    engine::LayerColor* getClickArea() const { return m_pClickArea; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool hitTest(engine::Touch* touch) const;

    engine::Sprite* m_pIcon = nullptr; // children
    engine::Size m_defaultSize;
    float m_defaultScale = 1;
    engine::LayerColor* m_pClickArea = nullptr;
    bool m_bEnabled = true;
    bool m_bRunning = false;
    float m_swingX = 1, m_swingY = 1, m_swingTime = 1;
    float m_shrinkTime = 0.7f, m_shrinkScale = 0.9f;
    float m_enlargeTime = 0.7f, m_enlargeScale = 1.0f;
    engine::CallFuncO m_callback;
    engine::RefPtr<engine::Object> m_pData;
};
