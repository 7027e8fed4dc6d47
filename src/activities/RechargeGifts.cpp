/*
 * Lays out the gift panel, takes its rewards from data the login stored and shows them in a
 * horizontal table. init builds the nodes, then getServerData picks the reward array and
 * updateCell makes the table, which calls back into this object to fill its cells and to report
 * touches. The recharge button leads out of the panel, closing the open views before the purchase
 * view opens.
 */
#include "activities/RechargeGifts.h"

#include "activities/RechargeGiftsCell.h"
#include "core/Global.h"
#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "gems/GoodsTipInfo.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/UiViewIds.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// Sets both the cell width and the count above which the list scrolls.
constexpr int kAcross = 5;
}

RechargeGifts* RechargeGifts::create() {
    return engine::create<RechargeGifts>(&RechargeGifts::init);
}

RechargeGifts::~RechargeGifts() {
    // The table is a child node, so it can still exist while this object is being destroyed;
    // clearing the delegate keeps it from calling back into a half-destroyed panel.
    if (m_pList) m_pList->setDelegate(nullptr);
}

bool RechargeGifts::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    if (!build({"RechargeGifts",
                "RechargeGifts.ccbi",
                {node(m_pBackground, "7"), node(m_pTurning, "1"), node(m_pListArea, "2"),
                 node(m_pBtnHolder, "3"), node(m_pNode4, "4"), node(m_pNode5, "5"),
                 label(m_pTitle, "6", "888Spree", {22, 45})}}))
        return false;
    if (m_pBackground) m_pBackground->setScale(CommonFunc::getFullPicScale(m_pBackground->getContentSize()));
    if (m_pTurning) {
        m_pTurning->setScale(1.3f);
        m_pTurning->setOpacity(128);
    }
    XCustomButton* now =
        XCustomButton::create(this, callfunc_selector(RechargeGifts::NowRecharge), "nowRechargeBtn.png",
                              "nowRechargeBtn.png", "nowRechargeBtn.png", "FirstRecharge.plist", -25);
    if (now && m_pBtnHolder) m_pBtnHolder->addChild(now);
    schedule(schedule_selector(RechargeGifts::Rotation));
    getServerData(global()->getFirstReward());
    return true;
}

void RechargeGifts::NowRecharge() {
    // removeAllView may drop the last reference to this panel while its own method is still
    // running; the local one lasts until the purchase view is open.
    engine::RefPtr<RechargeGifts> hold(this);
    panels()->removeAllView();
    panels()->open(ViewIds::kResourcePurchase, {.panel = "recharge window"});
}

void RechargeGifts::Rotation(float) {
    // A fixed step per scheduled call, not scaled by the elapsed time: 360 calls make a full turn.
    m_angle += 1;
    if (m_pTurning) m_pTurning->setRotation(m_angle);
}

void RechargeGifts::getServerData(engine::Dictionary* firstRecharge) {
    // A null dictionary, an absent key or a value of another type all end in an empty array, so
    // updateCell can count m_pRewards without a null check.
    auto* rewards =
        firstRecharge ? dynamic_cast<engine::Array*>(firstRecharge->objectForKey("FirstReward")) : nullptr;
    m_pRewards = rewards ? rewards : engine::Array::create();
    updateCell();
}

void RechargeGifts::updateCell() {
    if (!m_pListArea) return;
    const engine::Point at = m_pListArea->getPosition();
    const engine::Size size = m_pListArea->getContentSize();
    // Going through int drops the fractions of position and size: 12.7 becomes 12.
    const engine::Rect rect(
        static_cast<float>(static_cast<int>(at.x)), static_cast<float>(static_cast<int>(at.y)),
        static_cast<float>(static_cast<int>(size.width)), static_cast<float>(static_cast<int>(size.height)));
    engine::Node* root = m_pListArea->getParent();
    const engine::Point place =
        panels()->getTargetRelativeViewOffset(root ? root->getContentSize() : getContentSize()) + at;
    m_pList = ZZ_TableView::createTable(rect, place, engine::kScrollViewDirectionHorizontal,
                                        engine::kTableViewFillTopDown);
    if (!m_pList) return;
    const int count = static_cast<int>(m_pRewards->count());
    m_pList->setRowNumber(count);
    // The list runs sideways, so its row height is the width of a cell: an area 500 wide gives 100
    // each.
    m_pList->setRowHight(size.width / kAcross);
    m_pList->setDelegate(this);
    // Five rewards fill the width exactly and stay still; a sixth turns scrolling on.
    m_pList->setIsScroll(count > kAcross);
    m_pList->reloadData();
    addChild(m_pList);
}

void RechargeGifts::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (RechargeGiftsCell* row = cellRowTagged<RechargeGiftsCell>(cell, kCellTag, index))
        row->setInfo(index, m_pRewards.get());
}

void RechargeGifts::TableListCellWithSelected(engine::TableViewCell* cell, int) {
    auto* row = cell ? dynamic_cast<RechargeGiftsCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    if (!row || !m_pListArea || !m_pList) return;
    engine::Node* root = m_pListArea->getParent();
    // The same offset and area position that placed the table, plus the touch within it, give the
    // point for the tip.
    const engine::Point at =
        panels()->getTargetRelativeViewOffset(root ? root->getContentSize() : getContentSize()) +
        m_pListArea->getPosition() + m_pList->getTouchPos();
    GoodsTipInfo::show(row->getAwardType(), row->getGoodsId(), at, -1);
}
