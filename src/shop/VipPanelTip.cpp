/*
 * Shows a level's gifts as a grid of four a row. The constructor copies the gifts, and initView
 * then works in a fixed order: the layout, the filling up with empty gifts, and last the table,
 * whose row number relies on the filled array. m_count keeps the number of real gifts, while
 * m_pGifts also holds the empty ones.
 */
#include "shop/VipPanelTip.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
Dictionary* emptyGift() {
    Dictionary* gift = Dictionary::create();
    // Zeros fail the tests in VipPanelTipCell::setInfo, so the slot is drawn empty, while all
    // three keys it reads are present.
    for (const char* key : {"RewardType", "GoodsId", "GoodsNum"})
        gift->setObject(String::create("0"), key);
    return gift;
}
} // namespace

VipPanelTip::VipPanelTip(const std::string& title, Array* gifts)
    : m_pGifts(gifts ? Array::createWithArray(gifts) : Array::create()) {
    CellView::init();
    initView(title);
}

void VipPanelTip::initView(const std::string& title) {
    if (!build({"VipPanelTip",
                "VipPanelTip.ccbi",
                {node(m_pHolder, "1"), label(m_pTitle, "3", nullptr, {18, 45})}}))
        return;
    if (m_pTitle) m_pTitle->setString(title.c_str());
    setVipGiftData();
    updateCell();
}

void VipPanelTip::setVipGiftData() {
    // Counted before the filling, because updateCell decides on scrolling by the real gifts.
    m_count = static_cast<int>(m_pGifts->count());
    int add = 0;
    // 5 gifts get 3 empty ones to make 8, and 10 get 4 - 10 % 4 = 2 to make 12. Exactly 8, or a
    // higher multiple of 4, needs none.
    if (m_count <= 7)
        add = 8 - m_count;
    else if (m_count >= 9 && m_count % 4 != 0)
        add = 4 - m_count % 4;
    for (int i = 0; i < add; ++i)
        m_pGifts->addObject(emptyGift());
}

void VipPanelTip::updateCell() {
    if (!m_pHolder) return;
    const Size size = m_pHolder->getContentSize();
    m_pTable = ZZ_TableView::createTable(Rect(m_pHolder->getPosition(), size), Point(0, 0),
                                         kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    // Divides without remainder, since setVipGiftData has already filled the last row.
    m_pTable->setRowNumber(static_cast<int>(m_pGifts->count()) / VipPanelTipCell::kSlots);
    m_pTable->setIsScroll(m_count > 8);
    m_pTable->setRowHight(size.height / 2);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void VipPanelTip::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    if (VipPanelTipCell* line = cellRowTagged<VipPanelTipCell>(cell, 0)) line->setInfo(row, m_pGifts.get());
}
