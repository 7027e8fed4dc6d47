/*
 * Builds a modal help panel, fills its lines with the numbered texts of the asked kind, and
 * removes itself when a touch ends.
 */
#include "legionhall/LewardTip.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

LewardTip* LewardTip::create(int kind) {
    return engine::create<LewardTip>(&LewardTip::initView, kind);
}

bool LewardTip::initView(int kind) {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    if (!build({"LewardTip", "LewardTip.ccbi", {labels(m_pLines, "", 1, {15, 28})}})) return false;
    // Any kind but 1 has five texts, so the sixth label is hidden then rather than given a key.
    const int count = kind == 1 ? 6 : 5;
    for (int i = 0; i < 6; ++i) {
        if (!m_pLines[i]) continue;
        m_pLines[i]->setVisible(i < count);
        if (i < count)
            m_pLines[i]->setString(
                text((kind == 1 ? "caibanDesc" : "xunDesc") + std::to_string(i + 1)).c_str());
    }
    return true;
}

void LewardTip::ccTouchEnded(engine::Touch*, engine::Event*) {
    removeFromParentAndCleanup(true);
}
