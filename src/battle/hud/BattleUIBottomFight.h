// BattleUIBottomFight: the bottom bar of every fight: round lord-skill buttons (tags 1001 + n) from the
// centre of their node a whole node width further left each, and ink function buttons (tag = type) from
// the centre of theirs 1.2 node widths further right each, every one reporting to the battle
// controller. The bar keeps only how many of each it holds.
// Layout "battle/battle_ui_bottom_fight.ccbi": tag 1 the skill buttons' node, 2 the function buttons'.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <vector>

class CircleButton;
class InkButton;

class BattleUIBottomFight : public engine::Layer {
public:
    static constexpr int kFirstSkillTag = 1001;

    static BattleUIBottomFight* create();
    bool init() override;

    CircleButton* addPSBtn(int type);
    InkButton* addFuncBtn(int type);

    engine::Node* getPSNode() const { return m_pNodePSBtn; }
    engine::Node* getFuncNode() const { return m_pNodeFuncBtn; }
    int getPSCount() const { return static_cast<int>(m_psTypes.size()); }
    int getFuncCount() const { return static_cast<int>(m_funcTypes.size()); }

private:
    engine::Node* m_pNodePSBtn = nullptr;
    engine::Node* m_pNodeFuncBtn = nullptr;
    std::vector<int> m_psTypes;
    std::vector<int> m_funcTypes;
};
