/*
 * Shows a list of won awards in a centred tip with a horizontal table. The constructor builds the
 * layout and hands the entries to initDate, which copies them and rebuilds the table; the table
 * then asks tableListCellWithShowed to fill its cells by index from that copy. A touch outside the
 * layout root goes to closeMyself, which removes the panel and then calls the target.
 */
#include "academy/AltarTipPanel.h"

#include "academy/AltarTipCell.h"
#include "academy/model/AltarModel.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/ResourcePath.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kCellTag = 1;
}

AltarTipPanel::AltarTipPanel(Object* target, SEL_CallFunc selector, Array* entries)
    : m_pTarget(target), m_selector(selector), m_pEntries(Array::create()) {
    Layer::init();
    PanelTouch::follow(this, 1);
    setTouchEnabled(true);
    LabelTTF* title = nullptr;
    LabelTTF* desc = nullptr;
    Sprite* picture = nullptr;
    m_pRoot = buildLayout(this, {"AltarTipPanel",
                                 "rewardPanel1.ccbi",
                                 {node(m_pArea, "6"), label(title, "2", "altarPray", {16, 44}),
                                  label(desc, "3", "prayAward", {15, 1002}), node(picture, "7")}});
    if (m_pRoot) m_pRoot->setTag(1);
    showPicture(picture, ResourcePath::resourcePath("buildfunction/func_32.png"));
    initDate(entries);
}

// The panel keeps its own array, so later changes to the caller's array do not shift the rows. A
// null list gives an empty table.
void AltarTipPanel::initDate(Array* entries) {
    m_pEntries->removeAllObjects();
    if (entries) m_pEntries->addObjectsFromArray(entries);
    initTableView();
}

void AltarTipPanel::initTableView() {
    if (m_pTable) {
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    // If the layout did not supply the root or the area, the tip goes without a table.
    if (!m_pArea || !m_pRoot) return;
    const Size win = Director::sharedDirector()->getWinSize();
    const Size root = m_pRoot->getContentSize();
    // The offset that centres the root in the window: a width of 960 with a root of 640 gives 160.
    const Point real((win.width - root.width) / 2, (win.height - root.height) / 2);
    const Size area = m_pArea->getContentSize();
    m_pTable = ZZ_TableView::createTable(
        Rect(m_pArea->getPositionX(), m_pArea->getPositionY(), area.width, area.height), real,
        kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setRowNumber(static_cast<int>(m_pEntries->count()));
    m_pTable->setDelegate(this);
    m_pTable->setIsScroll(m_pEntries->count() > kCellsInView);
    // The table runs horizontally, so this is a cell's width: an area 400 wide gives cells of 100.
    // Like the row count and delegate, it is set before reloadData.
    m_pTable->setRowHight(area.width / kCellsInView);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void AltarTipPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    bool made = false;
    AltarTipCell* content = cellRowMade<AltarTipCell>(cell, kCellTag, made, index);
    if (!content) return;
    // Done just when the content is created; a reused cell already has it in this order.
    if (made) cell->reorderChild(content, 1); // over the cell's own drawing, as the layout has it
    if (index < 0 || index >= static_cast<int>(m_pEntries->count())) return;
    AltarModel* record = AltarModel::create();
    record->setData(dynamic_cast<Dictionary*>(m_pEntries->objectAtIndex(static_cast<unsigned>(index))));
    content->setInfo(index, record);
}

void AltarTipPanel::closeMyself() {
    // Removal may drop the last outside reference, and the target and selector are still read
    // after it.
    RefPtr<AltarTipPanel> keep(this);
    removeFromParentAndCleanup(true);
    // Holds the target during the call; one that has gone meanwhile gives null and is not called.
    RefPtr<Object> target(m_pTarget.get());
    if (target && m_selector) (target.get()->*m_selector)();
}

void AltarTipPanel::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool AltarTipPanel::ccTouchBegan(Touch* touch, Event*) {
    if (m_pRoot && m_pRoot->getParent() &&
        !m_pRoot->boundingBox().containsPoint(m_pRoot->getParent()->convertToNodeSpace(touch->getLocation())))
        closeMyself();
    // Claimed inside and outside the tip alike, so a touch that closes the tip does not also act
    // on what lies below.
    return true;
}
