/*
 * Shows one section of the shop table as a sideways grid and turns a tap in it into an exchange
 * call to its owner. readDate loads the section and UpdateTable builds the table, which gets its
 * columns through tableListCellWithShowed. A tapped column writes the state object that the
 * columns share; TableListCellWithSelected reads it, moves the mark and lets callFun open or close
 * the tip. The tip's button returns through callFuncBackExchange with the price and sale id
 * callFun kept. setIncon has to come before readDate, since a column takes the coin's frame name
 * when it is made.
 */
#include "shop/HonorStore.h"

#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "shop/HonorStoreCell.h"
#include "shop/HonorStoreTipInfo.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

HonorStore* HonorStore::create(Object* target, SEL_CallFuncO selector, bool fullScreen) {
    return engine::create<HonorStore>(&HonorStore::initView, target, selector, fullScreen);
}

// The children go while the members are still alive: the columns hold a plain pointer into the
// shop table, which is released after this body.
HonorStore::~HonorStore() {
    if (m_pParams) m_pParams->removeAllObjects();
    removeAllChildrenWithCleanup(true);
}

bool HonorStore::initView(Object* target, SEL_CallFuncO selector, bool fullScreen) {
    if (!BaseView::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_fullScreen = fullScreen;
    m_pParams = Dictionary::create();
    m_pState = RefPtr<HonorStoreCellState>::adopt(new HonorStoreCellState());
    setTouchEnabled(true);
    const int size = fullScreen ? 24 : 16;
    std::vector<PanelRow> rows = {node(m_pArea, "15"),
                                  node(m_pBar, "100"),
                                  label(m_pTitle, "100/1", nullptr, {size, 32}),
                                  label(m_pBalance, "100/2", nullptr, {size, 41}),
                                  node(m_pIcon, "100/3"),
                                  node(m_pMarkerLeft, "26"),
                                  node(m_pMarkerRight, "27"),
                                  node(m_pTipPlace, "101")};
    if (fullScreen) rows.push_back(node(m_pBackground, "99"));
    m_pRoot = build({"HonorStore", fullScreen ? "HonorStore_FullS.ccbi" : "HonorStore.ccbi", rows});
    if (!m_pRoot) return false;
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    return true;
}

// The name is kept even without an icon node, because new columns and the tip read it later; a
// column already made keeps the frame it was given.
void HonorStore::setIncon(const std::string& frameName) {
    m_iconFrame = frameName;
    if (!m_pIcon) return;
    showFrame(m_pIcon, frameName);
}

void HonorStore::setLabTitle(const std::string& text) {
    if (m_pTitle) m_pTitle->setString(text.c_str());
}

void HonorStore::setLabNum(const std::string& text) {
    if (m_pBalance) m_pBalance->setString(text.c_str());
}

// m_pSection points into m_pShopTable, so the table has to stay held as long as the section is in
// use.
void HonorStore::readDate(const std::string& sectionKey) {
    m_pShopTable = PropertyList::dictionaryFromFile(ResourcePath::resourcePath("config/city/shopSale.plist"));
    m_pSection = m_pShopTable ? dynamic_cast<Dictionary*>(m_pShopTable->objectForKey(sectionKey)) : nullptr;
    if (!m_pSection) {
        ENGINE_ASSERT(false, "配置错误");
        return;
    }
    // Rounds up so that a part-filled column still counts: 7 entries give (7 + 2) / 3 = 3 columns,
    // 10 give 4.
    m_columns = (static_cast<int>(m_pSection->count()) + 2) / 3;
    UpdateTable();
}

void HonorStore::UpdateTable() {
    const bool scrolls = m_columns >= 4;
    if (m_pMarkerLeft) m_pMarkerLeft->setVisible(scrolls);
    if (m_pMarkerRight) m_pMarkerRight->setVisible(scrolls);
    if (!m_pArea) return;
    Size size = m_pArea->getContentSize();
    Point start;
    const Point scale = style()->getGlobalScaleSize();
    // The area grows and shifts only when both scale factors exceed 1; otherwise the offset stays
    // zero and the layout's own size is used.
    if (scale.x > 1 && scale.y > 1) {
        size = Size(size.width * scale.x, size.height * scale.y);
        const Size root = m_pRoot->getContentSize();
        start = panels()->getTargetRelativeViewOffset(Size(root.width * scale.x, root.height * scale.y));
    }
    Rect rect(m_pArea->getPosition(), size);
    if (m_fullScreen) rect.origin.x -= m_pArea->getContentSize().width / 2;
    m_pTable = ZZ_TableView::createTable(rect, start + m_pArea->getPosition(), kScrollViewDirectionHorizontal,
                                         kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(m_columns);
    m_pTable->setIsScroll(m_columns > 3);
    // A third of the area's unscaled width per column, so a 600 wide area gets columns of 200. The
    // delegate, count and width are set before reloadData, which builds from them.
    m_pTable->setRowHight(m_pArea->getContentSize().width / 3);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void HonorStore::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    bool made = false;
    HonorStoreCell* column =
        cellRowMade<HonorStoreCell>(cell, 0, made, m_iconFrame, m_pSection, m_fullScreen, m_pState.get());
    if (!column) return;
    // Only a newly made column is added; a reused one is already in the list and would appear
    // twice.
    if (made) m_cells.push_back(column);
    column->setInfo(index, m_columns);
    updateCell(index, column);
}

// The mark belongs to a column index, not to a cell, so a reused cell gains or loses it according
// to the index it now shows.
void HonorStore::updateCell(int index, HonorStoreCell* column) {
    if (index == m_markedColumn) {
        m_pTouched = column;
        column->updateCellVis(true, m_markedSlot);
    } else {
        column->setAllHide(false);
    }
}

void HonorStore::TableListCellWithSelected(TableViewCell* cell, int index) {
    auto* column = cell ? dynamic_cast<HonorStoreCell*>(cell->getChildByTag(0)) : nullptr;
    if (!column) return;
    m_pTouched = column;
    const int position = column->getPos();
    const std::vector<int> goods = column->getGoodsInfo();
    // The state starts at position 1 with no goods, so the size check stops a selection that
    // arrives before any slot was chosen.
    if (position == 0 || goods.size() != 5) return;
    for (HonorStoreCell* each : m_cells)
        each->setAllHide(false);
    // Position 7 gives slot 1, 8 slot 2 and 6 slot 3. This relies on each entry's "Position"
    // having the remainder of its slot: with 3 columns, entry 4 is the first column's second slot
    // and needs a position such as 2.
    m_markedSlot = position % 3 == 0 ? 3 : position % 3;
    m_markedColumn = index;
    callFun(goods[0], goods[1], goods[2], goods[3], goods[4]);
    // callFun has just opened or closed the tip, so its presence tells whether this tap chose
    // something or dismissed the last choice.
    if (getTip()) column->updateCellVis(true, m_markedSlot);
}

HonorStoreTipInfo* HonorStore::getTip() const {
    return dynamic_cast<HonorStoreTipInfo*>(getChildByTag(kTipTag));
}

// Price and sale id are kept here because the tip's button reports back without them.
void HonorStore::callFun(int awardClass, int goodsId, int price, int saleId, int units) {
    m_awardClass = awardClass;
    m_price = price;
    m_saleId = saleId;
    if (HonorStoreTipInfo* open = getTip()) {
        open->removeFromParent();
        return;
    }
    Dictionary* values = Dictionary::create();
    values->setObject(String::create(std::to_string(awardClass)), "GoodsType");
    values->setObject(String::create(std::to_string(goodsId)), "GoodsID");
    values->setObject(String::create(std::to_string(price)), "PriceNum");
    values->setObject(String::create(std::to_string(units)), "xNum");
    HonorStoreTipInfo* tip =
        HonorStoreTipInfo::create(this, callfuncO_selector(HonorStore::callFuncBackExchange), values);
    if (!tip) return;
    addChild(tip, 1, kTipTag);
    tip->setPriceIcon(m_iconFrame);
    // With the anchor honoured and set to the middle, the tip is centred on its place node.
    tip->ignoreAnchorPointForPosition(false);
    tip->setAnchorPoint(Point(0.5f, 0.5f));
    if (m_pTipPlace) tip->setPosition(m_pTipPlace->getPosition());
}

// The same dictionary is refilled for each call, so the receiver should read the values during the
// call. Once the weakly held owner is gone, nothing is called.
void HonorStore::callFuncBackExchange(Object*) {
    m_pParams->setObject(String::create(std::to_string(m_saleId)), "IeSaleId");
    m_pParams->setObject(String::create(std::to_string(m_price)), "PriceNum");
    Object* target = m_pTarget.get();
    if (target && m_selector) (target->*m_selector)(m_pParams.get());
}
