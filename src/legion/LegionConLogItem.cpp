/*
 * Lays a log entry out as three labels in one row, left to right. Where the name and the closing
 * text start comes from the widths of the pieces before them, taken from throwaway Arial labels
 * and not from the labels shown. Filling the row again discards the old labels, so pointers from
 * the getters must not be kept across a fill.
 */
#include "legion/LegionConLogItem.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

using namespace engine;

namespace {
// The width a text takes in the measuring face at a nominal size.
float measured(const std::string& text, float size) {
    RefPtr<LabelTTF> probe(LabelTTF::create(text.c_str(), "Arial", size));
    return probe ? probe->getContentSize().width : 0;
}

LabelTTF* lineLabel(Node* parent, const std::string& text, float x) {
    LabelTTF* l = LabelTTF::create(text.c_str(), "FZZhunYuan-M02S", 15);
    if (!l) return nullptr;
    SystemStyle* style = ::style();
    style->setDefaultFont(l, style->getFontSize15(), 28, "FZZhunYuan-M02S");
    l->setAnchorPoint(Point(0, 0));
    l->setPosition(Point(x, 0));
    parent->addChild(l);
    return l;
}
} // namespace

LegionConLogItem* LegionConLogItem::create(const Size& size) {
    return engine::create<LegionConLogItem>(&LegionConLogItem::initWithSize, size);
}

bool LegionConLogItem::initWithSize(const Size& size) {
    if (!Layer::init()) return false;
    setContentSize(size);
    return true;
}

void LegionConLogItem::setData(int time, const std::string& name, int coinType, int amount,
                               int contribution) {
    removeAllChildrenWithCleanup(true);
    // The removed children may be gone by now, so no member may keep pointing at one if a
    // lineLabel call below returns null.
    m_pDate = m_pName = m_pDesc = nullptr;
    setAnchorPoint(Point(0, 0));
    const bool tablet = style()->getTagPlatform() == 1;
    const std::string date = StringUtils::SecondToDAndH(time);
    m_pDate = lineLabel(this, date, 0);
    // A date measured 90 wide starts the name at 110 on a tablet and at 92 elsewhere.
    const float nameX = measured(date, 20) + (tablet ? 20 : 2);
    m_pName = lineLabel(this, name, nameX);
    const float descX = nameX + measured(name, tablet ? 20 : 16);
    const std::string coin = kindText("coin", coinType);
    m_pDesc = lineLabel(
        this, panelText("legionlogdes", {coin, std::to_string(amount), std::to_string(contribution)}), descX);
}
