/*
 * Lists the tiers, tracks the chosen one and claims its rewards. The list request leaves at
 * creation; its reply fills m_pTiers, builds the list and brings button, summary and rewards in
 * line with m_selected, and choosing a row repeats that last step. The tier dictionaries are the
 * shared state: a claim's reply writes the new "Status" into the tier, where updateButtonAndTop
 * finds it when the tier is chosen again. A claim sends m_selectedGold, so updateButtonAndTop has
 * to have run for the chosen tier first.
 */
#include "rewards/RechargeGiftType.h"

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
#include "rewards/RechargeGiftPanel.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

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
        // There is no tier to claim until the list has arrived, so the button starts off.
        m_pClaim->setEnabled(false);
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(activityId), "ActivityId");
    // The request goes out last, when the labels, the button and the activity id that its reply
    // handler uses are in place.
    request(kListType, params, callfuncO_selector(RechargeGiftType::getServerData), {.spinner = true});
    return true;
}

// Gives null before the list has arrived, for an index out of range, such as the -1 of a reply
// without data, and for an entry that is not a dictionary; callers rely on that instead of
// checking the index themselves.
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
    // A reply without a "Gifts" array counts as an empty list, so m_pTiers is not null from here
    // on.
    m_pTiers = gifts ? gifts : engine::Array::create();
    if (m_pPeriod)
        m_pPeriod->setString(
            text("RechargeGiftTopTo", {body ? body->valueForKey("StartTime")->getString() : "",
                                       body ? body->valueForKey("EndTime")->getString() : ""})
                .c_str());
    updataCell();
    // With no tier there is nothing to claim: the button stays off.
    if (m_pClaim) m_pClaim->setEnabled(m_pTiers->count() > 0);
    // This has to follow the general switch-on above: a chosen tier with status 0 or 2 turns the
    // button off again, while the reverse order would leave it on.
    updateButtonAndTop(m_selected);
}

void RechargeGiftType::updataCell() {
    // The old list goes before the check for no tiers, so an empty reply leaves no outdated rows
    // behind.
    removeChildByTag(kListTag, true);
    const int tiers = m_pTiers ? static_cast<int>(m_pTiers->count()) : 0;
    if (tiers == 0 || !m_pFrame || !m_pRoot) return;
    ZZ_TableView* list = RechargeGiftLayout::listOver(m_pFrame, m_pRoot);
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
    // The mark is set each time a row comes into view, because a choice made while the row had no
    // cell could not reach it.
    row->setSelected(index == m_selected);
}

void RechargeGiftType::TableListCellWithSelected(engine::TableViewCell*, int index) {
    m_selected = index;
    // Marks are changed on the existing cells instead of reloading, so the list keeps its scroll
    // position. Rows out of view have no cell and are skipped; tableListCellWithShowed marks them
    // later. The child tag 0 must match the one given to cellRowTagged there.
    if (ZZ_TableView* list = getList())
        for (int i = 0; i < list->getRowNumber(); ++i)
            if (engine::TableViewCell* shown = list->cellAtIndex(static_cast<unsigned int>(i)))
                if (auto* row = dynamic_cast<RechargeGiftTypeCell*>(shown->getChildByTag(0)))
                    row->setSelected(i == index);
    updateButtonAndTop(index);
}

void RechargeGiftType::updateButtonAndTop(int index) {
    engine::Dictionary* tier = tierAt(index);
    // With no such tier, the button, the summary, the rewards and the gold for the next claim all
    // stay as they were.
    if (!tier) return;
    const int status = ReplyNumber::intOf(tier, "Status");
    // This is the amount getReward sends to name the tier, so it must change together with the
    // selection.
    m_selectedGold = ReplyNumber::intOf(tier, "GoldNum");
    const int total = ReplyNumber::intOf(tier, "TotalGold");
    if (m_pClaim && (status == 1 || status == 0 || status == 2)) m_pClaim->setEnabled(status == 1);
    // The tier's gold fills the first and third places and "TotalGold" the second: a tier of 500
    // with a total of 320 passes 500, 320, 500.
    if (m_pSummary)
        m_pSummary->setString(
            text("RechargeGiftTop" + std::to_string(m_activityId),
                 {std::to_string(m_selectedGold), std::to_string(total), std::to_string(m_selectedGold)})
                .c_str());
    updateRewardInfo(tier);
}

void RechargeGiftType::updateRewardInfo(engine::Dictionary* tier) {
    engine::Array* rows = engine::Array::create();
    // Entries that are not dictionaries are dropped here, so they leave no gap among the four
    // slots of a row. A missing "RewardList" still passes an empty array on, which clears the
    // previous tier's rewards.
    if (auto* list = tier ? dynamic_cast<engine::Array*>(tier->objectForKey("RewardList")) : nullptr)
        for (engine::Object* row : *list)
            if (dynamic_cast<engine::Dictionary*>(row)) rows->addObject(row);
    if (RechargeGiftRewardInfo* rewards = m_pRewards.get()) rewards->updateRewardInfo(rows, 0);
}

void RechargeGiftType::getReward() {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_selectedGold), "GoldNum");
    params->setObject(engine::Integer::create(m_activityId), "ActivityId");
    // The chosen index travels with the request as its data, because m_selected may have changed
    // by the time the reply arrives.
    request(kClaimType, params, callfuncO_selector(RechargeGiftType::callFuncReward),
            {.textButton = m_pClaim.get(), .spinner = true, .data = engine::Integer::create(m_selected)});
}

void RechargeGiftType::callFuncReward(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // The tier claimed is the one chosen when the claim left.
    const int claimed = NetReply::dataInt(reply, -1);
    // The status is stored as text and read back as a number through intOf.
    if (engine::Dictionary* tier = tierAt(claimed))
        tier->setObject(engine::String::create(std::to_string(ReplyNumber::intOf(body, "Status"))), "Status");
    // If tier 2 was claimed and tier 4 chosen meanwhile, tier 2 gets the new status but the
    // button, which now speaks for tier 4, is left alone.
    if (m_pClaim && claimed == m_selected) m_pClaim->setEnabled(false);
    if (auto* gifts = body ? dynamic_cast<engine::Array*>(body->objectForKey("Gifts")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(gifts, true);
}
