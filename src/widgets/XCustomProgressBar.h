// XCustomProgressBar: a bar with a current-value layer and, behind it, a preview layer for a next value;
// at or above the maximum a full-bar picture stands in for the current-value layer. Below the maximum
// the current-value layer ends flat (a right end one point wide): value x span / maximum + cap + 1.
// A maximum of 0 or less at construction is taken as 1; later a maximum or next value of 0 or less
// keeps the stored one. The label fills "{S0}" with the value and "{S1}" with the gain to the next
// value (never below 0). Style 1 is big, any other small. Null without the component sheet.
// Main thread only.
#pragma once

#include "engine/Node.h"

#include <string>

namespace engine {
class LabelTTF;
}
class XScale9Sprite;

class XCustomProgressBar : public engine::Node {
public:
    static XCustomProgressBar* create(float value, float nextValue, float maxValue, float width, int style,
                                      const char* labelKey);
    bool initBar(float value, float nextValue, float maxValue, float width, int style, const char* labelKey);

    void updataValue(float value, float nextValue, float maxValue);
    float countWidth();
    float countNextWidth();
    void setLabel(const char* text);
    void setWidth(float) {}

    XScale9Sprite* getBg() const { return m_pBg; }
    XScale9Sprite* getCurBar() const { return m_pCurBar; }
    XScale9Sprite* getNextBar() const { return m_pNextBar; }
    XScale9Sprite* getFullBar() const { return m_pFullBar; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    float getBarSpan() const { return m_fBarSpan; }
    float getCapWidth() const { return m_fCapWidth; }
    float getMaxValue() const { return m_fMaxValue; }

private:
    float fullWidth() const;

    XScale9Sprite* m_pBg = nullptr;
    XScale9Sprite* m_pCurBar = nullptr;
    XScale9Sprite* m_pNextBar = nullptr;
    XScale9Sprite* m_pFullBar = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    float m_fMaxValue = 1;
    float m_fCurValue = 0;
    float m_fNextValue = 0;
    float m_fBarOffsetX = 0;
    float m_fBarOffsetY = 0;
    float m_fBarSpan = 0;
    float m_fCapWidth = 0;
    float m_fBarHeight = 0;
    std::string m_strLabelKey;
    int m_nStyle = 0;
    engine::Rect m_capInsets;
};
