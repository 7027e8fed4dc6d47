// FriendGeneralInfoSkill: one row of a friend's general's skill list ("FriendGeneralInfoSkill"): the
// skill's or inner technology's icon, scaled to the icon frame, and its name. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class SkillcfgInfo;

class FriendGeneralInfoSkill : public BaseView {
public:
    static FriendGeneralInfoSkill* create(int index, bool flag);
    bool initView(int index, bool flag);
    void updateInfo(SkillcfgInfo* record);

    // The layout's nodes (the icon, the name, the icon's frame); a setter replaces the node held.
    VELMO_NODE_PROPERTY(engine::Sprite, logoSprie, m_pLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, nameText, m_pNameText)
    VELMO_NODE_PROPERTY(engine::Node, node, m_pNode)

private:
    engine::Sprite* m_pLogo = nullptr;
    engine::LabelTTF* m_pNameText = nullptr;
    engine::Node* m_pNode = nullptr;
};
