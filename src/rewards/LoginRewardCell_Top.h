// LoginRewardCell_Top: one day of the login-day list: the day's picture, its claimed picture and its
// selection frame, all three enlarged together when the day is the one looked at. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class LoginRewardCell_Top : public engine::Layer {
public:
    static LoginRewardCell_Top* create();
    bool init() override;

    // The pictures of day row (its number from the day numbers); without "HonorStore.plist" the cell
    // stays as its layout made it. claimed: the claimed picture shows.
    void setInfo(int row, engine::Array* dayNumbers, bool claimed);
    void callFuncSelect(bool selected);
    void setDayYes(bool claimed);
    void setSelectEffect();
    void setUnSelectEffect();

    int getRow() const { return m_row; }
    int getDayNum() const { return m_dayNum; }
    bool isFramed() const;
    bool isClaimedShown() const;
    bool isEnlarged() const;

private:
    void setScaleAll(float scale);

    engine::Node* m_layoutRoot = nullptr;
    engine::Sprite* m_dayYesPic = nullptr;
    engine::Sprite* m_dayNoPic = nullptr;
    engine::Sprite* m_selectFrame = nullptr;
    int m_dayNum = 0;
    int m_row = -1;
    float m_baseScale = 1;
};
