// CircleProgress: a round progress indicator: a radial progress timer over an optional background
// picture, a label in the middle, a fill animation to a target percentage that calls a finish callback
// at its end, and an optional click callback on the circle. All parts are concentric on the layer's
// origin. Clicks: a touch area (invisible) is built by addClickCallBack; touches are targeted and
// swallowed at the given priority, taken only while enabled and inside the area; the click runs when the
// touch that began inside ends inside. Both targets are held weakly. Null without the sheet.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class LayerColor;
class ProgressTimer;
class Sprite;
} // namespace engine

class CircleProgress : public engine::Layer {
public:
    static CircleProgress* create(std::string fillFrame, std::string bgFrame, float duration, float percent,
                                  std::string plistName);
    bool initData(std::string fillFrame, std::string bgFrame, float duration, float percent,
                  std::string plistName);

    void runAction();
    void updateDuration(float seconds) { m_fDuration = seconds; }
    void updateFPercent(float percent) { m_fPercent = percent; }
    void setString(std::string text);
    void setLabDef(int size, int colour);
    void addFinshTgrGet(engine::SEL_CallFunc selector, engine::Object* target, int priority);
    void addClickCallBack(engine::SEL_CallFuncO selector, engine::Object* target, int priority);
    void callFuncByFinsh();
    void callFuncBtn();
    void setEnable(bool enable) { m_bEnable = enable; }
    void setAfterClicking(std::string frameName);

    engine::ProgressTimer* getTimer() const { return m_pTimer; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getFill() const { return m_pFill; }
    engine::LayerColor* getTouchArea() const { return m_pTouchArea; }

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    bool insideArea(engine::Touch* touch) const;
    void reregister();

    engine::CallFunc m_finish;
    engine::CallFuncO m_click;
    engine::ProgressTimer* m_pTimer = nullptr;
    float m_fDuration = 0;
    float m_fPercent = 0;
    engine::LabelTTF* m_pLabel = nullptr;
    engine::Sprite* m_pFill = nullptr;
    engine::LayerColor* m_pTouchArea = nullptr;
    bool m_bEnable = true;
    bool m_bPressed = false;
};
