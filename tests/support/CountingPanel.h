// A panel that counts its closes and return-road calls and can veto its own closing.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

namespace testsupport {

class CountingPanel : public BaseView {
public:
    // Initialised and auto-released.
    static CountingPanel* make(const engine::Size& size = engine::Size(400, 300), int veto = 0) {
        auto* p = new CountingPanel();
        p->init();
        p->setContentSize(size);
        p->m_veto = veto;
        p->autorelease();
        return p;
    }
    int showTip() override { return m_veto; }
    void close() override {
        ++closes;
        BaseView::close();
    }
    void back() { ++backs; }
    int closes = 0;
    int backs = 0;
    int m_veto = 0;
};

} // namespace testsupport
