#include "battle/view/ArmyView.h"

#include "engine/Create.h"

ArmyView* ArmyView::create() {
    return engine::create<ArmyView>(&ArmyView::init);
}

void ArmyView::playStand(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kStand;
}

void ArmyView::playMove(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kMove;
}

void ArmyView::playAttack(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kAttack;
}

void ArmyView::playDead() {
    m_state = kDead;
}

void ArmyView::playHandUpAction(int face) {
    m_face = face;
    if (m_state != kDead) m_state = kHandUp;
}

void ArmyView::playHandUpEff(int, int face) {
    m_face = face;
}

void ArmyView::updateBlood(int current, int maximum) {
    m_shownHP = current;
    m_shownMaxHP = maximum;
}

void ArmyView::showHurtNum(int, int kind, bool) {
    ++m_hurtNumCount;
    m_lastHurtKind = kind;
}

void ArmyView::playTextEff(int id) {
    m_lastTextId = id;
    ++m_textCount;
}

void ArmyView::updateSkillIcon(const std::vector<int>& icons) {
    m_iconCount = static_cast<int>(icons.size());
}

void ArmyView::updataSpecialEff(const std::vector<int>& effects) {
    m_specialCount = static_cast<int>(effects.size());
}
