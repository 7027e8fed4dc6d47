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

namespace {
// A vertical top-down list over a frame of the panel's layout, placed as the panel centres its layout.
ZZ_TableView* listOver(engine::Node* frame, engine::Node* root) {
    return ZZ_TableView::createTable(engine::Rect(frame->getPosition(), frame->getContentSize()),
                                     panels()->getTargetRelativeViewOffset(root->getContentSize()) +
                                         frame->getPosition(),
                                     engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
}
} // namespace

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
    m_layout.root = m_pRoot;
    showPanel();
    return true;
}

void RechargeGiftPanel::showPanel() {
    m_pRewards = RechargeGiftRewardInfo::create(m_layout);
    if (m_pRewards) addChild(m_pRewards.get());
    m_pTypes = RechargeGiftType::create(m_layout, m_pRewards.get(), m_activityId);
    if (m_pTypes) addChild(m_pTypes.get());
}

void RechargeGiftPanel::onFrameClosed() {
    if (m_pTypes) m_pTypes->forgetRequests();
    BaseView::onFrameClosed();
}

// --- the tiers -----------------------------------------------------------------------------------

RechargeGiftType* RechargeGiftType::create(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards,
                                           int activityId) {
    return engine::create<RechargeGiftType>(&RechargeGiftType::initView, layout, rewards, activityId);
}

bool RechargeGiftType::initView(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards,
                                int activityId) {
    if (!BaseView::init() || !layout.root) return false;
    // The parts share the panel's layout, which the panel bound.
    m_pRoot = layout.root;
    m_pFrame = layout.tierFrame;
    m_pButtonHolder = layout.buttonHolder;
    m_pPeriod = layout.period;
    m_pSummary = layout.summary;
    m_pRewards = rewards;
    m_activityId = activityId;
    m_pClaim = XButton::create(text("getFirstRecharge"), this, callfunc_selector(RechargeGiftType::getReward),
                               0, 50, 37, 3, 0);
    if (m_pClaim) {
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pClaim.get());
        m_pClaim->setEnabled(false);
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(activityId), "ActivityId");
    request(kListType, params, callfuncO_selector(RechargeGiftType::getServerData), {.spinner = true});
    return true;
}

engine::Dictionary* RechargeGiftType::tierAt(int index) const {
    if (!m_pTiers || index < 0 || index >= static_cast<int>(m_pTiers->count())) return nullptr;
    return dynamic_cast<engine::Dictionary*>(m_pTiers->objectAtIndex(static_cast<unsigned int>(index)));
}

ZZ_TableView* RechargeGiftType::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void RechargeGiftType::getServerData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    auto* gifts = body ? dynamic_cast<engine::Array*>(body->objectForKey("Gifts")) : nullptr;
    m_pTiers = gifts ? gifts : engine::Array::create();
    if (m_pPeriod)
        m_pPeriod->setString(
            text("RechargeGiftTopTo", {body ? body->valueForKey("StartTime")->getString() : "",
                                       body ? body->valueForKey("EndTime")->getString() : ""})
                .c_str());
    updataCell();
    // With no tier there is nothing to claim: the button stays off.
    if (m_pClaim) m_pClaim->setEnabled(m_pTiers->count() > 0);
    updateButtonAndTop(m_selected);
}

void RechargeGiftType::updataCell() {
    removeChildByTag(kListTag, true);
    const int tiers = m_pTiers ? static_cast<int>(m_pTiers->count()) : 0;
    if (tiers == 0 || !m_pFrame || !m_pRoot) return;
    ZZ_TableView* list = listOver(m_pFrame, m_pRoot);
    if (!list) return;
    list->setDelegate(this);
    list->setRowNumber(tiers);
    list->setIsScroll(tiers > kRowsInView);
    list->setRowHight(m_pFrame->getContentSize().height / kRowsInView);
    list->reloadData();
    addChild(list, 1, kListTag);
}

void RechargeGiftType::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<RechargeGiftTypeCell>(cell, 0, index);
    if (!row) return;
    row->setInfo(index, m_pTiers.get(), m_activityId);
    row->setSelected(index == m_selected);
}

void RechargeGiftType::TableListCellWithSelected(engine::TableViewCell*, int index) {
    m_selected = index;
    if (ZZ_TableView* list = getList())
        for (int i = 0; i < list->getRowNumber(); ++i)
            if (engine::TableViewCell* shown = list->cellAtIndex(static_cast<unsigned int>(i)))
                if (auto* row = dynamic_cast<RechargeGiftTypeCell*>(shown->getChildByTag(0)))
                    row->setSelected(i == index);
    updateButtonAndTop(index);
}

void RechargeGiftType::updateButtonAndTop(int index) {
    engine::Dictionary* tier = tierAt(index);
    if (!tier) return;
    const int status = ReplyNumber::intOf(tier, "Status");
    m_selectedGold = ReplyNumber::intOf(tier, "GoldNum");
    const int total = ReplyNumber::intOf(tier, "TotalGold");
    if (m_pClaim && (status == 1 || status == 0 || status == 2)) m_pClaim->setEnabled(status == 1);
    if (m_pSummary)
        m_pSummary->setString(
            text("RechargeGiftTop" + std::to_string(m_activityId),
                 {std::to_string(m_selectedGold), std::to_string(total), std::to_string(m_selectedGold)})
                .c_str());
    updateRewardInfo(tier);
}

void RechargeGiftType::updateRewardInfo(engine::Dictionary* tier) {
    engine::Array* rows = engine::Array::create();
    if (auto* list = tier ? dynamic_cast<engine::Array*>(tier->objectForKey("RewardList")) : nullptr)
        for (engine::Object* row : *list)
            if (dynamic_cast<engine::Dictionary*>(row)) rows->addObject(row);
    if (RechargeGiftRewardInfo* rewards = m_pRewards.get()) rewards->updateRewardInfo(rows, 0);
}

void RechargeGiftType::getReward() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_selectedGold), "GoldNum");
    params->setObject(engine::Integer::create(m_activityId), "ActivityId");
    request(kClaimType, params, callfuncO_selector(RechargeGiftType::callFuncReward),
            {.textButton = m_pClaim.get(), .spinner = true, .data = engine::Integer::create(m_selected)});
}

void RechargeGiftType::callFuncReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // The tier claimed is the one chosen when the claim left.
    auto* whole = dynamic_cast<engine::Dictionary*>(reply);
    const int claimed = whole && whole->objectForKey("XcustomData")
                            ? whole->valueForKey("XcustomData")->intValue()
                            : m_selected;
    if (engine::Dictionary* tier = tierAt(claimed))
        tier->setObject(engine::String::create(std::to_string(ReplyNumber::intOf(body, "Status"))), "Status");
    if (m_pClaim && claimed == m_selected) m_pClaim->setEnabled(false);
    if (auto* gifts = body ? dynamic_cast<engine::Array*>(body->objectForKey("Gifts")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(gifts, true);
}

// --- the rewards ---------------------------------------------------------------------------------

RechargeGiftRewardInfo* RechargeGiftRewardInfo::create(const RechargeGiftLayout& layout) {
    return engine::create<RechargeGiftRewardInfo>(&RechargeGiftRewardInfo::initWithRoot, layout);
}

bool RechargeGiftRewardInfo::initWithRoot(const RechargeGiftLayout& layout) {
    if (!engine::Layer::init() || !layout.root) return false;
    m_pRoot = layout.root;
    m_pFrame = layout.rewardFrame;
    m_pRows = engine::Array::create();
    return true;
}

ZZ_TableView* RechargeGiftRewardInfo::getList() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kListTag));
}

void RechargeGiftRewardInfo::updateRewardInfo(engine::Array* rows, int) {
    m_pRows = engine::Array::create();
    if (rows) m_pRows->addObjectsFromArray(rows);
    updateCell();
}

void RechargeGiftRewardInfo::updateCell() {
    removeChildByTag(kListTag, true);
    if (!m_pFrame || !m_pRoot) return;
    ZZ_TableView* list = listOver(m_pFrame, m_pRoot);
    if (!list) return;
    const int rewards = static_cast<int>(m_pRows->count());
    // A last row of fewer than four shows as well.
    const int rows = (rewards + kPerRow - 1) / kPerRow;
    list->setDelegate(this);
    list->setRowNumber(rows);
    list->setIsScroll(rewards > 2 * kPerRow);
    list->setRowHight(m_pFrame->getContentSize().height / 2);
    list->reloadData();
    addChild(list, 1, kListTag);
}

void RechargeGiftRewardInfo::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    auto* row = cellRowTagged<RechargeGiftRewardInfoCell>(cell, 0, index);
    if (!row) return;
    row->setInfo(index, m_pRows.get());
}

// --- the rows ------------------------------------------------------------------------------------

RechargeGiftTypeCell* RechargeGiftTypeCell::create(int) {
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
    if (!tiers || index < 0 || index >= static_cast<int>(tiers->count()) || !m_pCaption) return;
    auto* tier = dynamic_cast<engine::Dictionary*>(tiers->objectAtIndex(static_cast<unsigned int>(index)));
    const std::string gold = std::to_string(ReplyNumber::intOf(tier, "GoldNum"));
    if (activityId == 14) m_pCaption->setString(panelText("RechargeGold", {gold}).c_str());
    if (activityId == 15) m_pCaption->setString(panelText("TakesGold", {gold}).c_str());
}

void RechargeGiftTypeCell::setSelected(bool selected) {
    if (m_pMark) m_pMark->setVisible(selected);
    if (m_pCaption) style()->setColor(m_pCaption, selected ? 1002 : 28);
}

RechargeGiftRewardInfoCell* RechargeGiftRewardInfoCell::create(int) {
    return engine::create<RechargeGiftRewardInfoCell>(&RechargeGiftRewardInfoCell::initView);
}

bool RechargeGiftRewardInfoCell::initView() {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, -100);
    setTouchEnabled(true);
    engine::Node* places[kSlots] = {};
    m_pRoot =
        build({"RechargeGiftRewardInfoCell", "RechargeGiftRewardInfoCell.ccbi", {nodes(places, "", 1)}});
    if (!m_pRoot) return false;
    for (int s = 0; s < kSlots; ++s) {
        engine::Node* slot = buildLayout(this, {"RechargeGiftRewardInfoCellNode",
                                                "RechargeGiftRewardInfoCellNode.ccbi",
                                                {node(m_pFrames[s], "1"), node(m_pIcons[s], "2"),
                                                 label(m_pCounts[s], "3", nullptr, {16, 1002}),
                                                 label(m_pNames[s], "4", nullptr, {16, 1002})},
                                                PanelLayout::Load::Plain,
                                                PanelLayout::Attach::None});
        if (!slot) continue;
        slot->ignoreAnchorPointForPosition(false);
        slot->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(slot);
        if (places[s])
            slot->setPosition(places[s]->getPosition() +
                              engine::Point(55.0f * static_cast<float>(s + 1), -30));
        if (m_pCounts[s]) m_pCounts[s]->setPosition(m_pCounts[s]->getPosition() + engine::Point(0, -24));
        if (m_pNames[s]) m_pNames[s]->setPosition(m_pNames[s]->getPosition() + engine::Point(0, -35));
    }
    return true;
}

void RechargeGiftRewardInfoCell::setInfo(int row, engine::Array* rewards) {
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getIconsFile()))
        return;
    SystemStyle* style = ::style();
    const int count = rewards ? static_cast<int>(rewards->count()) : 0;
    for (int s = 0; s < kSlots; ++s) {
        const int at = row * kSlots + s;
        auto* entry =
            at < count
                ? dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned int>(at)))
                : nullptr;
        m_types[s] = ReplyNumber::intOf(entry, "RewardType");
        m_ids[s] = ReplyNumber::intOf(entry, "GoodsId");
        m_nums[s] = ReplyNumber::intOf(entry, "GoodsNum");
        AwardConfig* award =
            m_types[s] >= 1 && m_ids[s] >= 1 && m_nums[s] >= 1
                ? Singleton<GoodsConfig>::instance()->getAwardConfigByClassAndType(m_types[s], m_ids[s])
                : nullptr;
        if (!award) {
            // A placeholder, past the tier's rewards too, so a reused row keeps nothing of another tier.
            m_types[s] = 0;
            if (m_pIcons[s]) m_pIcons[s]->initWithSpriteFrameName("equip_Placeholder.png");
            if (m_pNames[s]) m_pNames[s]->setString("");
            if (m_pCounts[s]) m_pCounts[s]->setString("");
        } else {
            if (m_pFrames[s]) m_pFrames[s]->initWithSpriteFrameName(award->getAwardBgFrameName());
            if (m_pIcons[s]) m_pIcons[s]->initWithFile(award->getAwardIconPath());
            if (m_pNames[s]) {
                m_pNames[s]->setString(award->getAwardName().c_str());
                style->setColor(m_pNames[s], award->getAwardQualityColor());
            }
            if (m_pCounts[s]) m_pCounts[s]->setString(("x" + std::to_string(m_nums[s])).c_str());
        }
        if (m_pIcons[s]) m_pIcons[s]->setScale(0.8f);
        if (m_pFrames[s]) m_pFrames[s]->setScale(1.0f);
    }
}

bool RechargeGiftRewardInfoCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    m_touched = -1;
    for (int s = 0; s < kSlots; ++s) {
        engine::Sprite* icon = m_pIcons[s];
        if (!icon || !icon->getParent()) continue;
        const engine::Size size = icon->getContentSize();
        if (size.width <= 0 || size.height <= 0) continue;
        if (icon->boundingBox().containsPoint(icon->getParent()->convertTouchToNodeSpace(touch))) {
            m_touched = s;
            break;
        }
    }
    return m_touched >= 0 && m_types[m_touched] >= 1 && m_ids[m_touched] >= 1;
}

void RechargeGiftRewardInfoCell::ccTouchEnded(engine::Touch*, engine::Event*) {
    if (m_touched >= 0)
        GoodsTipInfo::show(m_types[m_touched], m_ids[m_touched], global()->getScreenCenter(), 0);
}
