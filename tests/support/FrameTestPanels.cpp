#include "support/FrameTestPanels.h"

#include "core/base/Singleton.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "support/PanelRegistry.h"
#include "ui/PopUpViewManager.h"

namespace testsupport {

FrameTestPanel* FrameTestPanel::create(const engine::Size& size) {
    return engine::create<FrameTestPanel>(&FrameTestPanel::init, size);
}

bool FrameTestPanel::init(const engine::Size& size) {
    if (!BaseView::init()) return false;
    setContentSize(size);
    return true;
}

void FrameTestPanel::onEnter() {
    BaseView::onEnter();
    send(kRequestType, this, callfuncO_selector(FrameTestPanel::onReply), nullptr, nullptr);
}

void FrameTestPanel::onReply(engine::Object*) {
    ++replies;
}

void registerFrameTestPanels(PanelRegistry::Table& table) {
    // The caller's style that gives each frame style when there is no callback and no return target,
    // and a panel size that fits inside the frame's background or the window.
    struct Row {
        int frameStyle;
        int callerStyle;
        engine::Size size; // zero: the window
    };
    const Row rows[] = {
        {0, 0, engine::Size(800, 480)}, {1, 1, engine::Size(700, 440)}, {2, 2, engine::Size(560, 360)},
        {3, 3, engine::Size()},         {4, 4, engine::Size()},         {5, 7, engine::Size()},
    };
    for (const Row& row : rows) {
        PanelEntry entry;
        entry.name = "frame test panel, style " + std::to_string(row.frameStyle);
        entry.frameStyle = row.frameStyle;
        entry.open = [row, name = entry.name](int viewId) {
            const engine::Size size =
                row.size.width > 0 ? row.size : engine::Director::sharedDirector()->getWinSize();
            Singleton<PopUpViewManager>::instance()->PopUpView(FrameTestPanel::create(size),
                                                               static_cast<unsigned int>(viewId),
                                                               {.title = name, .style = row.callerStyle});
        };
        PanelRegistry::add(table, FrameTestPanel::kFirstViewId + row.frameStyle, std::move(entry));
    }
}

} // namespace testsupport
