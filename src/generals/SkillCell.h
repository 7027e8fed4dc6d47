// SkillCell: a skill's icon and name inside a frame of the skill's quality ("skillcell.ccbi"); the name
// takes the quality colour. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class SkillcfgInfo;

class SkillCell : public engine::Layer {
public:
    // The index is not used.
    static SkillCell* create(int index);
    bool initCell();
    void updateNameIcon(SkillcfgInfo* info);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }

    // The frame of a quality and the scale an icon takes in its box; shared with the skill tip.
    static void showQuality(engine::Scale9Sprite* frame, const engine::Size& size, engine::LabelTTF* name,
                            int skillId);
    static void showIcon(engine::Sprite* icon, const engine::Node* box, const std::string& file);

private:
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Size m_frameSize;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pIconBox = nullptr;
};
