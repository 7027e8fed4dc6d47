#include "legion/LegionLuckyItem.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "legion/legionTrasureItem.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"

#include <algorithm>

LegionLuckyItem* LegionLuckyItem::create() {
    return engine::create<LegionLuckyItem>(&LegionLuckyItem::init);
}

bool LegionLuckyItem::init() {
    if (!engine::Layer::init()) return false;
    const LabelLook look{style()->getTagPlatform() == 1 ? 15 : 14, 28};
    buildLayout(this, {"LegionLuckyItem",
                       "LegionLuckItem.ccbi",
                       {label(m_pTime, "1", nullptr, look), label(m_pDesc, "2", nullptr, look)}});
    return true;
}

std::string LegionLuckyItem::getBoxName(int boxType) {
    const legionTrasureItem::Kind* kind = legionTrasureItem::kindOf(boxType);
    return kind ? panelText(kind->nameKey) : std::string();
}

std::string LegionLuckyItem::cutDescription(const std::string& text, std::size_t limit) {
    if (text.size() < limit) return text;
    // Back to the first byte of the character the cut would split (a continuation byte is 10xxxxxx), at
    // most three bytes, the longest tail a UTF-8 character has: bytes that are not UTF-8 are cut at the
    // limit itself rather than backed off to nothing.
    std::size_t end = limit;
    if (end < text.size())
        while (end > limit - std::min<std::size_t>(limit, 3) &&
               (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80)
            --end;
    if (end < text.size() && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) end = limit;
    return text.substr(0, end) + "...";
}

void LegionLuckyItem::setData(const tagPlayerItem& record) {
    m_data = record;
    if (m_pTime) m_pTime->setString(StringUtils::SecondToTodayHMS(record.createTime).c_str());
    const std::string reward = record.giftName + "x" + std::to_string(record.goodsNum);
    const std::string desc =
        panelText("legionluckymiaoshu", {record.nickName, getBoxName(record.boxType), reward});
    if (m_pDesc) m_pDesc->setString(cutDescription(desc).c_str());
}
