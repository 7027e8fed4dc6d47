/*
 * Fills up to three slots of a bottom bar with buttons that report to the battle controller's
 * handleBtn, told apart by their tags. After init the caller picks one variant, initWithBoss or
 * initWithPVC. Each of these adds new buttons without removing earlier ones, so it is meant to run
 * once per bar.
 */
#include "battle/hud/BattleUIBottomNormal.h"

#include "battle/hud/BattleHudLook.h"

#include "battle/rules/BattleControllerEx.h"
#include "engine/Create.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"

namespace {
constexpr int kTouchPriority = -25;
} // namespace

BattleUIBottomNormal* BattleUIBottomNormal::create() {
    return engine::create<BattleUIBottomNormal>(&BattleUIBottomNormal::init);
}

bool BattleUIBottomNormal::init() {
    if (!engine::Layer::init()) return false;
    BattleHudLook::loadBattleSheet();
    buildLayout(
        this, {"BattleUIBottomNormal",
               "battle/battle_ui_bottom_normal.ccbi",
               {node(m_pNodeBottomLeft, "1"), node(m_pNodeBottomRight, "2"), node(m_pNodeBottomCenter, "3")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::Fit});
    return true;
}

// Puts the button in the middle of its slot, at (40, 30) for one of 80 by 60. Without a slot it
// goes on the bar itself, with no position set. Null when the button cannot be created.
XCustomButton* BattleUIBottomNormal::place(engine::Node* slot, const char* picture, int tag) {
    XCustomButton* button =
        XCustomButton::create(battleController(), callfuncO_selector(BattleControllerEx::handleBtn), picture,
                              picture, picture, "battle_ui.plist", kTouchPriority);
    if (!button) return nullptr;
    // Over the menu priority of grade 1, as the widget takes it, so the HUD comes before the map.
    button->setButtonPriority(kTouchPriority, true);
    button->setTag(tag);
    if (slot) {
        const engine::Size size = slot->getContentSize();
        button->setPosition(engine::Point(size.width / 2, size.height / 2));
        slot->addChild(button);
    } else {
        addChild(button);
    }
    return button;
}

// No centre button here, so getCenterBtn stays null.
void BattleUIBottomNormal::initWithBoss() {
    m_pLeftBtn = place(m_pNodeBottomLeft, "icon_hurt_rank.png", 10);
    m_pRightBtn = place(m_pNodeBottomRight, "icon_back_city.png", 12);
}

void BattleUIBottomNormal::initWithPVC() {
    m_pLeftBtn = place(m_pNodeBottomLeft, "icon_search.png", 5);
    m_pCenterBtn = place(m_pNodeBottomCenter, "btn_start_fight.png", 7);
    m_pRightBtn = place(m_pNodeBottomRight, "icon_back_city.png", 6);
}

void BattleUIBottomNormal::setShowLeftBtn(bool show) {
    if (!m_pLeftBtn) return;
    // Touch is switched along with visibility, so that a hidden button does not go on taking
    // presses.
    m_pLeftBtn->setVisible(show);
    m_pLeftBtn->setTouchEnabled(show);
}
