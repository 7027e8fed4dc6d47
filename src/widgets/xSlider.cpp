#include "widgets/xSlider.h"

#include "engine/Create.h"

#include <algorithm>

xSlider* xSlider::create() {
    return engine::create<xSlider>(&xSlider::init);
}

void xSlider::setSize(float width, float height) {
    setContentSize(engine::Size(width, height));
}

void xSlider::setValue(double value, double maximum) {
    m_curValue = value;
    m_maxValue = maximum;
}

double xSlider::getBarRatio() const {
    if (m_maxValue <= 0) return 0;
    return std::clamp(m_curValue / m_maxValue, 0.0, 1.0);
}

void xSlider::setCallBack(engine::Object* target, SEL_SliderHandler pressSelector,
                          SEL_SliderHandler valueSelector) {
    m_pTarget = target;
    m_pressSelector = pressSelector;
    m_valueSelector = valueSelector;
}
