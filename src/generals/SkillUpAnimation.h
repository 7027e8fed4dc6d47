// SkillUpAnimation: the level-up panel of a re-rolled skill ("UpgradeAnimation.ccbi"): the skill's name
// and level in its quality colour, its quality frame and icon each at the width of its reference node,
// its description, a turning light; it closes itself after two seconds or on a touch, and swallows
// touches meanwhile. Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Node;
class Sprite;
} // namespace engine

class SkillUpAnimation : public BaseView {
public:
    // The caller holds the one reference.
    explicit SkillUpAnimation(int skillId);
    // A new panel on the popup layer (when there is one); returns it.
    static SkillUpAnimation* show(int skillId);

    void Rotation(float dt);
    void TimingClose(float dt);
    void registerWithTouchDispatcher() override;
    int getSkillId() const { return m_skillId; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getDescription() const { return m_pDescription; }
    engine::Sprite* getQualityFrame() const { return m_pFrame; }
    engine::Sprite* getIcon() const { return m_pIcon; }

private:
    int m_skillId = 0;
    int m_turns = 0;
    float m_elapsed = 0;
    engine::Sprite* m_pLight = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pHeading = nullptr;
    engine::LabelTTF* m_pDescription = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pFrameWidth = nullptr;
    engine::Node* m_pIconWidth = nullptr;
};
