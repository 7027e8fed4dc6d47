/*
 * Appends buttons to two rows, the skill row growing to the left and the function row to the
 * right. The type lists serve as counters: their size before the push is the new button's slot.
 * init comes first, as it guarantees both row nodes that the add methods use without a test.
 */
#include "battle/hud/BattleUIBottomFight.h"

#include "battle/hud/CircleButton.h"
#include "battle/hud/InkButton.h"
#include "battle/rules/BattleControllerEx.h"
#include "engine/Create.h"
#include "ui/PanelLayout.h"

namespace {
constexpr float kFuncStep = 1.2f;
} // namespace

BattleUIBottomFight* BattleUIBottomFight::create() {
    return engine::create<BattleUIBottomFight>(&BattleUIBottomFight::init);
}

bool BattleUIBottomFight::init() {
    if (!engine::Layer::init()) return false;
    buildLayout(this, {"BattleUIBottomFight",
                       "battle/battle_ui_bottom_fight.ccbi",
                       {node(m_pNodePSBtn, "1"), node(m_pNodeFuncBtn, "2")},
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Fit});
    // A layout without the rows still holds the buttons.
    for (engine::Node** row : {&m_pNodePSBtn, &m_pNodeFuncBtn}) {
        if (*row) continue;
        *row = engine::Node::create();
        addChild(*row);
    }
    m_psTypes.clear();
    m_funcTypes.clear();
    return true;
}

CircleButton* BattleUIBottomFight::addPSBtn(int type) {
    const int n = getPSCount();
    CircleButton* button = CircleButton::create();
    if (!button) return nullptr;
    button->setTag(kFirstSkillTag + n);
    m_pNodePSBtn->addChild(button);
    const engine::Size size = m_pNodePSBtn->getContentSize();
    // In a row 100 wide the buttons stand at x = 50, -50, -150: from the second on they lie left
    // of the node's own box.
    button->setPosition(engine::Point(size.width * (0.5f - static_cast<float>(n)), size.height * 0.5f));
    m_psTypes.push_back(type);
    return button;
}

InkButton* BattleUIBottomFight::addFuncBtn(int type) {
    InkButton* button = InkButton::create();
    if (!button) return nullptr;
    button->setIconType(type);
    button->setCallBack(battleController(), callfuncO_selector(BattleControllerEx::handleBtn));
    m_pNodeFuncBtn->addChild(button);
    if (type >= 2 && type <= 4) button->initBtnEff();
    // Read before the push, so the first button gets n = 0. In a row 100 wide the x values are 50,
    // 170, 290.
    const int n = getFuncCount();
    const engine::Size size = m_pNodeFuncBtn->getContentSize();
    button->setPosition(
        engine::Point(size.width * (0.5f + kFuncStep * static_cast<float>(n)), size.height * 0.5f));
    m_funcTypes.push_back(type);
    return button;
}
