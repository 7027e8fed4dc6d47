// InkButton: the ink-brush function button of the battle HUD: an icon and a caption by type (the
// button's tag), a touch area that calls the stored callback with the button, and an optional glow that
// marks a switched-on mode. Types: 0 skip, 1 exit, 2 speed, 3 auto on, 4 auto off; any other type
// changes nothing (logged).
// Layout "battle/ink_btn.ccbi": tag 1 the icon sprite, 2 the caption label. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class InkButton : public engine::Layer {
public:
    static InkButton* create();
    bool init() override;

    void setCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void onBtnClicked(engine::Object* sender);
    void setIconType(int type);
    void initBtnEff();
    void showBtnEff(bool on);

    bool isEffShown() const;
    engine::Sprite* getIcon() const { return m_pSpriteIcon; }
    engine::LabelTTF* getCaption() const { return m_pLabelName; }
    XCustomButton* getTouchArea() const { return m_pTouch; }

private:
    engine::Sprite* m_pSpriteIcon = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Sprite* m_pEff = nullptr;
    XCustomButton* m_pTouch = nullptr;
};
