// ProductionTip: the small overlay on Global's top layer that tells, after a production starts, what is
// produced and in how long ("ProductionTip.ccbi"). It takes every touch and goes when one ends. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}

class ProductionTip : public BaseView {
public:
    static ProductionTip* create(int awardClass, int awardType, int kind, int seconds);
    using BaseView::init;
    bool init(int awardClass, int awardType, int seconds);
    void registerWithTouchDispatcher() override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::LabelTTF* getLabel(int i) const { return m_pLabels[i]; }

private:
    engine::LabelTTF* m_pLabels[5] = {};
};
