// BaoXiangIcon: the main interface's treasure-box icon: the still box "iconBaoxiang.png" with a looping
// glow over it (the animated button's face, tag 20, which also takes the touches) that bobs up and down
// while gifts wait.
//
// - setAnimationButton sets up the glow and the touch as the animated button does, then adds the still
//   box picture of "MainUI.plist" and takes its size.
// - initAnimation builds the bob (3 points up and down from the current position, 0.4 s each way,
//   forever) and keeps it; starActionAndRemovie shows the glow and starts the bob again from its start,
//   stopActionAndDraw hides the glow and stops the bob.
// Main thread only.
#pragma once

#include "widgets/XAnimationButton.h"

namespace engine {
class Action;
class Sprite;
} // namespace engine

class BaoXiangIcon : public XAnimationButton {
public:
    static BaoXiangIcon* create();
    ~BaoXiangIcon() override;

    void setAnimationButton(const std::string& plist, const std::string& framePrefix, int frameCount,
                            float delay, int priority, engine::SEL_CallFuncO selector, engine::Object* target,
                            engine::Object* userObject);
    void initAnimation();
    void starActionAndRemovie();
    void stopActionAndDraw();
    engine::Size getAniSpriteContsSize() const { return getContentSize(); }

    engine::Sprite* getBoxSprite() const { return m_pBoxSprite; }
    const std::string& getPictureName() const { return m_picture; }

private:
    engine::RefPtr<engine::Action> m_pBobAction;
    engine::Sprite* m_pBoxSprite = nullptr; // child
    std::string m_picture;
};
