// XAnimationButton: a button whose face is a looping frame animation (the treasure chests), with no
// label. It takes no part in "BUTTON_TOUCH_EXIT": two never block each other.
// - setAnimationButton loads the sheet, loops frames prefix1.png .. prefixN.png (unknown names skipped)
//   on the face (tag 20, z 100, scale 1.05) and switches touches on; before it the button takes none.
// - Touches: targeted and swallowing at the given absolute priority; a touch is taken on the face; a tap
//   (ended on the face while pressed, still the press protocol's last touch) calls the target with the
//   data object (one reference kept). No sound, no scale. A cancel drops the press.
// - stopActionAndDraw / starActionAndRemovie swap the face for a still sprite (tag 2) and back; the
//   animation keeps running on the hidden face.
// The target is held weakly. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class Action;
class Sprite;
} // namespace engine

class XAnimationButton : public BaseButton {
public:
    static constexpr int kFaceTag = 20;
    static constexpr int kStillTag = 2;

    static XAnimationButton* create();
    XAnimationButton();
    ~XAnimationButton() override;
    // Clears the press only: no layer set-up, no press-protocol subscription.
    bool init() override;

    void setAnimationButton(const std::string& sheet, const std::string& prefix, int frameCount, float delay,
                            int touchPriority, engine::SEL_CallFuncO selector, engine::Object* target,
                            engine::Object* data);
    void initAniSprite();
    void stopActionAndDraw();
    void starActionAndRemovie();
    engine::Sprite* getAniSprite() const { return m_pAniSprite.get(); }
    engine::Size getAniSpriteContsSize() const;
    const std::string& getStillFrame() const { return m_stillFrame; }
    engine::Action* getLoopAction() const { return m_pLoopAction; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

private:
    bool onFace(engine::Touch* touch) const;

    engine::CallFuncO m_callback;
    bool m_bAniPressed = false;
    engine::Action* m_pLoopAction = nullptr; // run by the face
    engine::RefPtr<engine::Sprite> m_pAniSprite;
    std::string m_stillFrame;
    engine::RefPtr<engine::Object> m_pAniData;
};
