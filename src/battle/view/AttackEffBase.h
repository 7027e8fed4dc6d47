// AttackEffBase: the common base of attack effects: the attack description, the landing offsets with a
// non-repeating draw, the angle helpers and the two ends of an effect (hit delivered, or cancelled with
// state 2). It delivers its hit at most once. A bare one is the carrier node of a skill cast.
//
// An offset table used up for one target starts over (a cleared list) instead of looping.
// Main thread only.
#pragma once

#include "battle/view/AttackEffectParam.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <vector>

class AttackEffBase : public engine::Layer {
public:
    AttackEffBase();
    ~AttackEffBase() override;

    static AttackEffBase* create(AttackEffectParam* param);
    void play(AttackEffectParam*) {}

    static float getTwoPointAngle(const engine::Point& a, const engine::Point& b);
    static float Distance(const engine::Point& a, const engine::Point& b);
    static engine::Point calculatePoint(const engine::Point& a, const engine::Point& b);
    int getRandNum();
    int getRandAngle(int angle);
    engine::Point getRandPos(const engine::Point& base, int index);
    void finish();
    void delEff();
    int getEffType() const { return m_effType; }
    void setEffType(int type) { m_effType = type; }
    AttackEffectParam* getParam() const { return m_pParam.get(); }
    bool hasHit() const { return m_hit; }
    // The hit was delivered by the owner of the effect (a skill cast's step).
    void markHit() { m_hit = true; }

protected:
    // The hit of the strikes and arrows: once; the manager forgets the effect first.
    void deliverHit(bool forget);
    void setParam(AttackEffectParam* param) { m_pParam = param; }
    // The melee slash of infantry and cavalry: hit (the hit as the slash starts), then frames 1..frames
    // of the sheet named by sheetPattern ("banyue%d") at the attacker's level, 0.1 s each, then end; the
    // strikes' own steps hand their work to onSlashHit and onSlashEnd.
    void playSlash(AttackEffectParam* param, const engine::Point& targetPos, const char* sheetPattern,
                   int frames, engine::SEL_CallFuncN hit, engine::SEL_CallFuncN end);
    void onSlashHit(engine::Node*);
    void onSlashEnd(engine::Node*);

    std::vector<engine::Point> m_offsets;
    std::vector<int> m_usedOffsets;
    int m_drawCounter = 0;
    bool m_hit = false;

private:
    engine::RefPtr<AttackEffectParam> m_pParam;
    int m_effType = 0;
};
