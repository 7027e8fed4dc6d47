/*
 * Binds three text lines to the layout's labels 1 to 3 and stays up until a touch it claimed ends.
 */
#include "barracks/EmbattleTip.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

#include <string>

using namespace engine;

EmbattleTip* EmbattleTip::create() {
    return engine::create<EmbattleTip>(&EmbattleTip::initView);
}

bool EmbattleTip::initView() {
    if (!BaseButton::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(kPriority);
    static const char* const kKeys[] = {"embattleMess1", "embattleMess2", "embattleMess3"};
    std::vector<PanelRow> rows;
    // n is the layout's number from 1, while m_lines and kKeys count from 0.
    for (int n = 1; n <= 3; ++n)
        rows.push_back(
            label(m_lines[static_cast<std::size_t>(n - 1)], std::to_string(n), kKeys[n - 1], {15, 26}));
    buildLayout(this, {"EmbattleTip", "EmbattleTip.ccbi", rows});
    setTouchEnabled(true);
    return true;
}

LabelTTF* EmbattleTip::getLine(int n) const {
    return n >= 1 && n <= 3 ? m_lines[static_cast<std::size_t>(n - 1)] : nullptr;
}

bool EmbattleTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

// The parent's reference may be the last one, so the tip must not be used after this.
void EmbattleTip::ccTouchEnded(Touch*, Event*) {
    removeFromParentAndCleanup(true);
}
