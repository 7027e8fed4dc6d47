// A test panel per frame style: a BaseView of a size that fits its frame, which sends one request when
// it is shown so that closing it has a key to drop. In the catalog under 9000 + frame style
// (registerTestPanels).
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

namespace testsupport {

class FrameTestPanel : public BaseView {
public:
    static constexpr int kFirstViewId = 9000;
    static constexpr int kRequestType = 20001;

    static FrameTestPanel* create(const engine::Size& size);
    bool initWithSize(const engine::Size& size);
    void onEnter() override;
    void onReply(engine::Object* reply);
    int replies = 0;
};

} // namespace testsupport
