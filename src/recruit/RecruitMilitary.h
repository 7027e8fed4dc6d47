// RecruitMilitary: the small confirmation layer of one general ("recruitMilitary.ccbi"): picture, name,
// stars and a confirm button, filled from the general's table row. Confirming only logs: the hall and
// the recruit detail send the recruit themselves. Main thread only.
#pragma once

#include "engine/Layer.h"

class XCustomButton;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class RecruitMilitary : public engine::Layer {
public:
    static RecruitMilitary* create(int generalType);
    void ConfirmMenu();
    int getGeneralType() const { return m_generalType; }
    int getConfirmCount() const { return m_confirms; }
    engine::LabelTTF* getName() const { return m_pName; }
    XCustomButton* getConfirmButton() const { return m_pConfirm; }

private:
    bool initView(int generalType);

    int m_generalType = 0;
    int m_confirms = 0;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pStarDes = nullptr;
    engine::Sprite* m_pGeneralSprite = nullptr;
    engine::Sprite* m_pStarView = nullptr;
    XCustomButton* m_pConfirm = nullptr;
};
