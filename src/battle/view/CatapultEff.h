// CatapultEff: the normal attack of the catapult (soldier class 4, soldier type 102): one stone at the
// target, straight when near or in the vertical sectors, else along a curve; its impact delivers the hit
// and sound 89.
#pragma once

#include "battle/view/AttackEffBase.h"
#include "engine/Sprite.h"

class CatapultEff : public AttackEffBase {
public:
    CatapultEff();
    static CatapultEff* create();
    void play(AttackEffectParam* param);
    engine::Point getStartPos() const;
    void playStone1(const engine::Point& start, const engine::Point& end, float rotation, float delay);
    void playStone(const engine::Point& start, const engine::Point& end, float startRotation,
                   float endRotation, float delay);
    void buckleBlood(engine::Node* stone);
    void finishPlay(engine::Node* stone);

private:
    engine::Sprite* newStone(const engine::Point& start, float rotation, const engine::Point& anchor,
                             float scale);

    int m_finishedStones = 0;
    int m_stoneTotal = 0;
    int m_stonesPerAttack = 1;
    float m_arcHeight = 200;
    float m_arcRatio = 0.7f;
    float m_flightTime = 0.7f;
};
