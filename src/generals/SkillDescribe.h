// SkillDescribe: the tip of one skill ("skilldes1.ccbi"): icon, name and description in a frame of the
// skill's quality. It takes no touches; its owner removes it. Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class SkillcfgInfo;

class SkillDescribe : public engine::Layer {
public:
    // The index is not used.
    static SkillDescribe* create(int index);
    bool initTip();
    // The texts and icon from the record, the quality from the leading integer of idText.
    void updateNameDesc(SkillcfgInfo* info, const std::string& idText);

    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getDescLabel() const { return m_pDesc; }

private:
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Size m_frameSize;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::Node* m_pIconBox = nullptr;
};
