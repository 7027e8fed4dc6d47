// UserSkillCell: a row of a skill list ("UserSkillCell.ccbi"): icon, name and description; a unique
// skill (type 1) takes the language table's description, set 25 to the right. Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/NodeProperty.h"

class UserSkillCfg;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class UserSkillCell : public engine::Layer {
public:
    static UserSkillCell* create(int index);
    void UpdateSkill(UserSkillCfg* row);
    VELMO_NODE_PROPERTY(engine::Sprite, HeadSprite, m_pIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, desc, m_pDesc)

private:
    bool initView(int index);

    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    engine::Node* m_pIconRef = nullptr;
    float m_descX = 0;
};
