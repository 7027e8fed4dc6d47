/*
 * Builds a panel of a given size that sends a request, naming itself as the reply's target,
 * whenever it enters a scene, and counts the replies.
 */
#include "support/FrameTestPanels.h"

#include "core/base/Singleton.h"
#include "engine/Create.h"
#include "engine/Director.h"

namespace testsupport {

FrameTestPanel* FrameTestPanel::create(const engine::Size& size) {
    return engine::create<FrameTestPanel>(&FrameTestPanel::initWithSize, size);
}

bool FrameTestPanel::initWithSize(const engine::Size& size) {
    if (!BaseView::init()) return false;
    setContentSize(size);
    return true;
}

void FrameTestPanel::onEnter() {
    BaseView::onEnter();
    send(kRequestType, this, callfuncO_selector(FrameTestPanel::onReply), nullptr, nullptr);
}

// The reply's content is ignored; only its arrival counts.
void FrameTestPanel::onReply(engine::Object*) {
    ++replies;
}

} // namespace testsupport
