// xSlider: a slider with a bar between two end buttons, a step (unit), a value out of a maximum and the
// upper end of the reachable range.
//
// So far only what the volume panel uses: size, unit, values and the two callbacks. Its bar, buttons and
// touch handling join this same class. The value callback gets an engine::PointValue (x the current
// value, y the maximum) and a pointer to an int that it sets to 1 when it handled the move.
// Main thread only.
#pragma once

#include "engine/Node.h"

using SEL_SliderHandler = void (engine::Object::*)(engine::Object*, void*);
#define slider_selector(f) static_cast<SEL_SliderHandler>(&f)

class xSlider : public engine::Node {
public:
    static xSlider* create();

    void setSize(float width, float height);
    // A unit of 0 or less counts as 1.
    void setUnit(double unit) { m_unit = unit > 0 ? unit : 1; }
    double getUnit() const { return m_unit; }
    void setRealMaxValue(double value) { m_realMaxValue = value; }
    double getRealMaxValue() const { return m_realMaxValue; }
    // A maximum of 0 or less disables the bar.
    void setValue(double value, double maximum);
    double getCurValue() const { return m_curValue; }
    double getMaxValue() const { return m_maxValue; }
    bool isBarEnabled() const { return m_maxValue > 0; }
    // Where the bar stands along the track, 0 to 1.
    double getBarRatio() const;

    void setCallBack(engine::Object* target, SEL_SliderHandler pressSelector,
                     SEL_SliderHandler valueSelector);

private:
    double m_unit = 1;
    double m_realMaxValue = 0;
    double m_curValue = 0;
    double m_maxValue = 0;
    engine::WeakPtr<engine::Object> m_pTarget;
    SEL_SliderHandler m_pressSelector = nullptr;
    SEL_SliderHandler m_valueSelector = nullptr;
};
