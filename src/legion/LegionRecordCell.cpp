/*
 * Lays out one log row and fills it on demand. Building leaves the row blank; refreshTimeAndAward
 * then overwrites the same labels with an entry, so one cell can show different entries in turn.
 */
#include "legion/LegionRecordCell.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "legion/LegionLogLines.h"
#include "legion/model/RevengeModel.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

LegionRecordCell* LegionRecordCell::create(int index) {
    return engine::create<LegionRecordCell>(&LegionRecordCell::initView, index);
}

bool LegionRecordCell::initView(int) {
    if (!engine::Layer::init()) return false;
    buildLayout(this, {"LegionRecordCell",
                       "LegionRecordCell.ccbi",
                       {label(m_pTime, "1", nullptr, {15, 28}), label(m_pText, "2", nullptr, {15, 28})}});
    // A row without its text label still counts as built: m_pLine stays null and
    // refreshTimeAndAward skips the line.
    if (!m_pText) return true;
    m_pText->setString("");
    m_pLine = HTMLLabelTTF::create();
    if (!m_pLine) return true;
    m_pLine->enableStroke(engine::Color3B(0, 34, 48), 2, true);
    m_pLine->enableShadow(engine::Size(0, -2), 1, 2, true);
    m_pLine->ignoreAnchorPointForPosition(false);
    // The text label stays empty and gives the rich-text child its place, so the child takes over
    // its anchor point.
    m_pLine->setAnchorPoint(m_pText->getAnchorPoint());
    m_pText->addChild(m_pLine);
    return true;
}

void LegionRecordCell::refreshTimeAndAward(const RevengeModel* entry, int) {
    if (!entry) return;
    const int size = style()->getFontSize15();
    if (m_pTime) m_pTime->setString(StringUtils::SecondToTodayHMS(entry->getCreateTime()).c_str());
    if (m_pLine) m_pLine->setString(LegionLogLines::line(*entry, size).c_str());
}
