/*
 * Binds the recharge gift layout once and hands the same node pointers to a reward part and a tier
 * part, which lay their lists over its frames. Control runs from the tier part to the reward part:
 * a chosen tier's rewards arrive through updateRewardInfo, which copies them and rebuilds the
 * list, and the table then calls back for the contents of each row it shows. The reward part
 * therefore has to exist before the tier part is made. The tier rows defined at the end serve the
 * tier part's list.
 */
#include "rewards/RechargeGiftPanel.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/GoodsTipInfo.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

// --- the panel -----------------------------------------------------------------------------------

RechargeGiftPanel* RechargeGiftPanel::create(int activityId) {
    return engine::create<RechargeGiftPanel>(&RechargeGiftPanel::initView, activityId);
}

bool RechargeGiftPanel::initView(int activityId) {
    if (!BaseView::init()) return false;
    m_activityId = activityId;
    m_pRoot = build({"RechargeGiftPanel",
                     "RechargeGiftPanel.ccbi",
                     {node(m_layout.tierFrame, "1"), node(m_layout.rewardFrame, "2"),
                      node(m_layout.buttonHolder, "3"), label(m_layout.period, "4", nullptr, {16, 26}),
                      label(m_layout.summary, "5/1", nullptr, {16, 26})}});
    if (!m_pRoot) return false;
    // The binding above fills in the children but not the root itself, and both parts refuse a
    // layout whose root is null.
    m_layout.root = m_pRoot;
    showPanel();
    return true;
}

void RechargeGiftPanel::showPanel() {
    // The tier part takes the pointer to this one at creation, so the rewards come first. A failed
    // reward part does not stop the tiers: they are created with null and check for it before
    // passing rewards on.
    m_pRewards = RechargeGiftRewardInfo::create(m_layout);
    if (m_pRewards) addChild(m_pRewards.get());
    m_pTypes = RechargeGiftType::create(m_layout, m_pRewards.get(), m_activityId);
    if (m_pTypes) addChild(m_pTypes.get());
}

void RechargeGiftPanel::close() {
    // The list and claim requests are sent by the tier part, not by the panel, so that part is
    // told to forget them before the panel itself closes.
    if (m_pTypes) m_pTypes->forgetRequests();
    BaseView::close();
}

// --- the tiers -----------------------------------------------------------------------------------

// --- the rewards ---------------------------------------------------------------------------------

RechargeGiftRewardInfo* RechargeGiftRewardInfo::create(const RechargeGiftLayout& layout) {
    return engine::create<RechargeGiftRewardInfo>(&RechargeGiftRewardInfo::initWithRoot, layout);
}

bool RechargeGiftRewardInfo::initWithRoot(const RechargeGiftLayout& layout) {
    if (!engine::Layer::init() || !layout.root) return false;
    m_pRoot = layout.root;
    m_pFrame = layout.rewardFrame;
    // An empty array from the start lets updateCell count the rows without a null check.
    m_pRows = engine::Array::create();
    return true;
}

ZZ_TableView* RechargeGiftRewardInfo::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void RechargeGiftRewardInfo::updateRewardInfo(engine::Array* rows, int) {
    // The entries go into an array of this part's own, so the caller's array may change later
    // without altering the row count the list was built with. Null rows give an empty list.
    m_pRows = engine::Array::create();
    if (rows) m_pRows->addObjectsFromArray(rows);
    updateCell();
}

void RechargeGiftRewardInfo::updateCell() {
    // Removing the old list before the early returns means that no rewards of an earlier tier stay
    // on view, and that the tag leads getList to the new list.
    removeChildByTag(kListTag, true);
    if (!m_pFrame || !m_pRoot) return;
    ZZ_TableView* list = RechargeGiftLayout::listOver(m_pFrame, m_pRoot);
    if (!list) return;
    const int rewards = static_cast<int>(m_pRows->count());
    // A last row of fewer than four shows as well.
    const int rows = (rewards + kPerRow - 1) / kPerRow;
    list->setDelegate(this);
    list->setRowNumber(rows);
    // Eight rewards make (8 + 3) / 4 = 2 rows, which fill the frame and stand still; nine make 3
    // rows and scroll; none makes 3 / 4 = 0 rows.
    list->setIsScroll(rewards > 2 * kPerRow);
    list->setRowHight(m_pFrame->getContentSize().height / 2);
    list->reloadData();
    addChild(list, 1, kListTag);
}

void RechargeGiftRewardInfo::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<RechargeGiftRewardInfoCell>(cell, 0, index);
    if (!row) return;
    // The row number is passed, not a reward's position; the row works out its own four positions
    // from it.
    row->setInfo(index, m_pRows.get());
}

// --- the rows ------------------------------------------------------------------------------------

RechargeGiftTypeCell* RechargeGiftTypeCell::create(int) {
    // The index is not used: a row is built blank and setInfo fills it, so the same row can serve
    // different tiers.
    return engine::create<RechargeGiftTypeCell>(&RechargeGiftTypeCell::initView);
}

bool RechargeGiftTypeCell::initView() {
    if (!engine::Node::init()) return false;
    m_pRoot = buildLayout(this, {"RechargeGiftTypeCell",
                                 "RechargeGiftTypeCell.ccbi",
                                 {node(m_pMark, "2"), label(m_pCaption, "3", nullptr, {16, 28})}});
    return m_pRoot != nullptr;
}

void RechargeGiftTypeCell::setInfo(int index, engine::Array* tiers, int activityId) {
    // An index outside the tiers leaves the caption as it was.
    if (!tiers || index < 0 || index >= static_cast<int>(tiers->count()) || !m_pCaption) return;
    auto* tier = dynamic_cast<engine::Dictionary*>(tiers->objectAtIndex(static_cast<unsigned int>(index)));
    const std::string gold = std::to_string(ReplyNumber::intOf(tier, "GoldNum"));
    // An activity id other than 14 or 15 sets no caption.
    if (activityId == 14) m_pCaption->setString(panelText("RechargeGold", {gold}).c_str());
    if (activityId == 15) m_pCaption->setString(panelText("TakesGold", {gold}).c_str());
}

void RechargeGiftTypeCell::setSelected(bool selected) {
    if (m_pMark) m_pMark->setVisible(selected);
    // Both states set the colour and the mark explicitly, because a reused row may still carry the
    // selection of the tier it showed before.
    if (m_pCaption) style()->setColor(m_pCaption, selected ? 1002 : 28);
}
