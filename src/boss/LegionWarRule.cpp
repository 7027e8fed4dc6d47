/*
 * Shows the war's rules as a modal list that closes when a touch ends. init builds the layout,
 * splits the rule text into m_pLines and then creates the table, which asks
 * tableListCellWithShowed to fill each row from that array.
 */
#include "boss/LegionWarRule.h"

#include "boss/LegionWarRuleCell.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

namespace {
constexpr int kCellTag = 0;
} // namespace

LegionWarRule* LegionWarRule::create() {
    return engine::create<LegionWarRule>(&LegionWarRule::init);
}

bool LegionWarRule::init() {
    if (!BaseView::init()) return false;
    initView();
    // initView returns nothing, so a null root is how a failed layout shows.
    if (!m_pRoot) return false;
    initData();
    updateCell();
    return true;
}

void LegionWarRule::initView() {
    setPanelTouch(PanelTouchMode::Modal, kTouchOffset);
    m_pRoot = build({"LegionWarRule", "LegionWarRule.ccbi", {node(m_pFrame, "2")}});
}

void LegionWarRule::initData() {
    LanguageManager* texts = ::texts();
    m_pLines =
        texts->componentsSeparatedByString(texts->getLanguageByKey("LegionWarRule", nullptr, nullptr), "|");
    // updateCell calls count() on the array unchecked, so it must never be null.
    if (!m_pLines) m_pLines = engine::Array::create();
}

void LegionWarRule::updateCell() {
    if (!m_pFrame || !m_pRoot) return;
    const engine::Size size = m_pFrame->getContentSize();
    const engine::Point origin =
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pFrame->getPosition();
    m_pTable = ZZ_TableView::createTable(engine::Rect(m_pFrame->getPosition(), size), origin,
                                         engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    const unsigned int lines = m_pLines->count();
    m_pTable->setDelegate(this);
    m_pTable->setIsScroll(false);
    m_pTable->setRowNumber(static_cast<int>(lines));
    // Rows share the frame's height equally, so all fit with scrolling off: 6 lines in a height of
    // 300 get 50 each. The check avoids dividing by zero when there are no lines.
    m_pTable->setRowHight(lines > 0 ? size.height / static_cast<float>(lines) : size.height);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void LegionWarRule::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (LegionWarRuleCell* line = cellRowTagged<LegionWarRuleCell>(cell, kCellTag))
        line->setInfo(index, m_pLines.get());
}

void LegionWarRule::ccTouchEnded(engine::Touch*, engine::Event*) {
    // Removal from the parent may drop the last reference, so this one keeps the object alive
    // until the method returns.
    engine::RefPtr<LegionWarRule> keep(this);
    removeFromParentAndCleanup(true);
}
