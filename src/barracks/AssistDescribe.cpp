/*
 * Builds a tip of four text lines that claims a touch when it begins and removes itself when that
 * touch ends.
 */
#include "barracks/AssistDescribe.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelLayout.h"

#include <string>

using namespace engine;

AssistDescribe* AssistDescribe::create(int unused) {
    return engine::create<AssistDescribe>(&AssistDescribe::initDescribe, unused);
}

bool AssistDescribe::initDescribe(int) {
    if (!BaseButton::init()) return false;
    setTouchMode(kTouchesOneByOne);
    setTouchPriority(-65535);
    setSwallowsTouches(true);
    setTouchEnabled(true);
    // One key per slot of m_lines: the loop runs over m_lines and indexes this table with the same
    // i, so both must keep four entries. Slot 0 pairs with the layout name "1".
    static const char* const kKeys[] = {"assistinfomess1", "assistinfomess2", "assistinfomess3",
                                        "assistinfomess4"};
    std::vector<PanelRow> rows;
    for (std::size_t i = 0; i < m_lines.size(); ++i)
        rows.push_back(label(m_lines[i], std::to_string(i + 1), kKeys[i], {14, 26}));
    buildLayout(this, {"AssistDescribe", "assistTip.ccbi", rows});
    return true;
}

bool AssistDescribe::ccTouchBegan(Touch*, Event*) {
    return true;
}

void AssistDescribe::ccTouchEnded(Touch*, Event*) {
    // The parent may hold the last reference, so nothing after this call may use the object.
    removeFromParentAndCleanup(true);
}

LabelTTF* AssistDescribe::getLine(int index) const {
    return index >= 0 && index < static_cast<int>(m_lines.size()) ? m_lines[static_cast<std::size_t>(index)]
                                                                  : nullptr;
}
