// KWProgressBar: the horizontal value bar: a background stretched to the bar's width, the bar picture
// inside it stretched in proportion to value / maximum with a cap at each end, an optional value label
// centred on the background's top edge, an optional smoke effect at the bar's head, and an animated move
// to a new value (about half a second, optionally after blinking full).
//
// Geometry in the bar's own space: the background's bottom-left corner is the origin; the bar's lies at
// (offset x, offset y); the bar is full at span + 2 caps. Width rules (countWidth), in order: a value of
// 0 or less gives 0; a value above the maximum the full width (background width - 2 offset x; a blood bar,
// which has no background, span + 2 caps); else value x span / maximum + 2 caps, or 0 without a maximum.
// A maximum of 0 or less in an update keeps the stored one. The animated move ticks every 0.04 s in
// integer steps (0.5 / dt + 1 of them) and snaps to the value on the first tick after them; without a
// maximum it shows the bar as countWidth does instead of dividing by it, and a tick without elapsed time
// does nothing. Pictures come from the component sheet; every builder fails (null) without it.
// Main thread only.
#pragma once

#include "engine/Node.h"
#include "engine/Sprite.h"
#include "widgets/BarStyle.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XScale9Sprite;

class KWProgressBar : public engine::Node {
public:
    static KWProgressBar* create(float value, float maxValue, float width, int style, const char* labelKey);
    static KWProgressBar* createProgressBar(double value, double maxValue, float width, const char* text,
                                            int style, const char* labelKey, int offsetX, int spanAdjust);
    static KWProgressBar* createBloodBar(float value, float maxValue, float width, const char* unused1,
                                         int kind, const char* unused2, int unused3, int unused4,
                                         int anchorMode);

    ~KWProgressBar() override;

    bool initBar(float value, float maxValue, float width, int style, const char* labelKey);
    bool initProgressBar(double value, double maxValue, float width, std::string text, int style,
                         const char* labelKey, int offsetX, int spanAdjust);
    bool initBloodBar(float value, float maxValue, float width, const char* unused1, int kind,
                      const char* unused2, int unused3, int unused4, int anchorMode);

    void updataValue(float value, float maxValue);
    void updataProgressValue(float value, float maxValue);
    void setLabelAndProgress(float value, float maxValue, const char* text);
    void updataBloodProValue(float value, float maxValue, int unused);
    float countWidth();
    float getBarWidth();

    void updataProgressMoveValue(float value, float maxValue, int laps);
    void setStartTime();
    void setCurBar(float dt);
    bool getiSProgressMoveFinsh() const { return m_bMoveFinish; }

    void setLabel(const char* text);
    void setLabelFontSize(float size);
    void showEffect();
    void updatEffectPos();
    engine::Point getEffectPosition();
    void setVisibleByBg(bool visible);
    void setWidth(float) {}

    XScale9Sprite* getBg() const { return m_pBg; }
    XScale9Sprite* getBar() const { return m_pBar; }
    engine::LabelTTF* getLabel() const { return m_pLabel; }
    engine::Sprite* getEffect() const { return m_pEffect.get(); }
    float getMaxValue() const { return m_fMaxValue; }
    float getCurValue() const { return m_fCurValue; }
    float getBarOffsetX() const { return m_fBarOffsetX; }
    float getBarSpan() const { return m_fBarSpan; }
    float getCapWidth() const { return m_fCapWidth; }
    int getMoveCur() const { return m_nMoveCur; }

protected:
    // The background and bar pictures and the geometry they give; false when one is missing.
    bool buildPictures(const BarPictures& names, float width, float offsetX, float spanAdjust);
    // The common steps of every value update: the maximum (when above 0), the value, the bar's width
    // and visibility.
    void showValue(float value, float maxValue);
    // The head effect follows a shown bar and goes with a value of 0 or less.
    void followEffect();
    void removeEffect();
    // A label in the bars' look centred on the background's top edge.
    engine::LabelTTF* makeLabel(const std::string& text, const engine::Size& dimensions);
    engine::Point labelPosition() const;
    float bgWidth() const;
    float fullWidth() const { return m_fBarSpan + 2 * m_fCapWidth; }
    void setBarWidth(float width);

    XScale9Sprite* m_pBg = nullptr;
    XScale9Sprite* m_pBar = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    float m_fMaxValue = 0;
    float m_fCurValue = 0;
    float m_fBarOffsetX = 0;
    float m_fBarOffsetY = 0;
    float m_fBarSpan = 0;
    float m_fCapWidth = 0;
    float m_fBarHeight = 0;
    std::string m_strLabelKey;
    std::string m_strTextKey;
    std::string m_strSuffix;
    int m_nStyle = 0;
    float m_fWidth = 0;
    engine::RefPtr<engine::Sprite> m_pEffect; // attached to the bar when its sheet loads
    bool m_bMoveFinish = false;
    int m_nMoveCur = 0;
    int m_nMoveStart = 0;
    float m_fMoveTime = 0;
    int m_nMoveLaps = 0;
};
