// ArmyView: the node an army is drawn with. So far the least the battle rules need: its position (the
// army's world position), facing and animation state, its HP bar's numbers, and counts of the numbers,
// texts and effects it was asked to show. The drawing of the general and his soldiers joins this class.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

class ArmyView : public engine::Node {
public:
    enum State { kStand = 0, kMove = 1, kAttack = 2, kDead = 3, kHandUp = 4 };

    static ArmyView* create();

    void playStand(int face);
    void playMove(int face);
    void playAttack(int face);
    void playDead();
    void playHandUpAction(int face);
    void playHandUpEff(int effectId, int face);
    void updateBlood(int current, int maximum);
    void showHurtNum(int amount, int kind, bool critical);
    void playSubBlood() { ++m_bleedCount; }
    void playAddBloodEff(bool) { ++m_healEffectCount; }
    void playTextEff(int id);
    void updateSkillIcon(const std::vector<int>& icons);
    void updataSpecialEff(const std::vector<int>& effects);
    void setHideHPBar(bool hide) { m_hideHPBar = hide; }
    void update(float) override {}

    int getFace() const { return m_face; }
    int getState() const { return m_state; }
    int getShownHP() const { return m_shownHP; }
    int getShownMaxHP() const { return m_shownMaxHP; }
    int getHurtNumCount() const { return m_hurtNumCount; }
    int getLastTextId() const { return m_lastTextId; }
    int getTextCount() const { return m_textCount; }
    int getLastHurtKind() const { return m_lastHurtKind; }
    int getIconCount() const { return m_iconCount; }
    int getSpecialCount() const { return m_specialCount; }
    bool getHideHPBar() const { return m_hideHPBar; }

private:
    int m_face = 0;
    int m_state = kStand;
    int m_shownHP = 0;
    int m_shownMaxHP = 0;
    int m_hurtNumCount = 0;
    int m_lastHurtKind = -1;
    int m_bleedCount = 0;
    int m_healEffectCount = 0;
    int m_lastTextId = 0;
    int m_textCount = 0;
    int m_iconCount = 0;
    int m_specialCount = 0;
    bool m_hideHPBar = false;
};
