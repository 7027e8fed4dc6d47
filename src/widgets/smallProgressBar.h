// smallProgressBar: the slim attribute bar (1 HP, 2 force, 3 leadership, 4 wit, 5 speed) of the icon
// sheet: a background and two fill layers scaled across the bar's width, the upper one showing the
// value, the lower one, drawn behind it, a second value. A share of 1 or more stops one picture point
// short of full; a share below 0 shows nothing. A maximum of 0 or less (at construction or later)
// empties both layers. Null for another kind or without the sheet. Main thread only.
#pragma once

#include "engine/Layer.h"

namespace engine {
class Sprite;
}

class smallProgressBar : public engine::Layer {
public:
    static smallProgressBar* create(float value, float value2, float maxValue, float width, int kind);
    bool initBar(float value, float value2, float maxValue, float width, int kind);

    void updataValue(float value, float value2, float maxValue);

    engine::Sprite* getBg() const { return m_pBg; }
    engine::Sprite* getFill() const { return m_pFill; }
    engine::Sprite* getFill2() const { return m_pFill2; }

private:
    engine::Sprite* makeLayer(const char* frame, float width);

    int m_nKind = 0;
    float m_fValue = 0;
    float m_fValue2 = 0;
    float m_fMaxValue = 0;
    float m_fWidth = 0;
    engine::Sprite* m_pBg = nullptr;
    engine::Sprite* m_pFill = nullptr;
    engine::Sprite* m_pFill2 = nullptr;
    float m_fFill2Scale = 0;
    float m_fFillScale = 0;
};
