// LewardTip: the help panel of a legion task kind ("LewardTip.ccbi"): the lines "caibanDesc1".."6" for
// procurement (kind 1) or "xunDesc1".."5" for patrol. It takes every touch and goes when one ends. Main
// thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}

class LewardTip : public BaseView {
public:
    static LewardTip* create(int kind);
    using BaseView::init;
    bool initView(int kind);
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    engine::LabelTTF* getLine(int i) const { return m_pLines[i]; }

private:
    engine::LabelTTF* m_pLines[6] = {};
};
