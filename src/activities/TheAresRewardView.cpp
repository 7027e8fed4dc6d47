/*
 * Shows which rewards belong to which rank tier and picks the player's own tier on each visit.
 * init collects the tagged holders of the layout and fills them with buttons, icons and labels,
 * whose vector index is the tier or slot number. onPanelCBRefresh drops the old choice and asks
 * the server; onMsgGetInfo writes the period and the rank ranges and then chooses a tier through
 * onBtnRanking, the same path as a press. From there updateRewards fills the slots by way of
 * setReward. m_pSelected ties these steps together, as it tells which button must be given back.
 */
#include "activities/TheAresRewardView.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "config/RewardInfo.h"
#include "config/TheAresListConfig.h"
#include "config/TheAresRewardData.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/XItemIcon.h"

#include <map>

namespace {
// The null test lets callers pass the result of getTierLabel straight in, which is null for a tier
// without a label.
void style(engine::LabelTTF* label, float size, int colour) {
    if (label) ::style()->setDefaultFont(label, size, colour, SystemStyle::kDefFontName);
}
float size16() {
    return static_cast<float>(::style()->getFontSize16());
}
float sizeDefault() {
    return ::style()->getLabelDefaultFontSize();
}
} // namespace

TheAresRewardView* TheAresRewardView::create() {
    return engine::create<TheAresRewardView>(&TheAresRewardView::init);
}

bool TheAresRewardView::init() {
    if (!BaseView::init()) return false;
    engine::Node* root =
        build({"TheAresRewardView",
               "TheAresRewardPanel.ccbi",
               {named(node(m_pLabelTime, "labelTime")), named(node(m_pLabelContent, "labelContent"))},
               PanelLayout::Load::Owned});
    if (!root) return false;
    // The holders by their tag ranges: tiers from 0, reward slots from 100, their names from 200.
    std::map<int, engine::Node*> tiers, slots, names;
    // Each range is shifted to start at 0, so tag 203 becomes names[3]. Tags below 0 or from 300
    // on are ignored, and of two children with the same tag the later one wins. The loops below
    // count up from 0 and stop at the first gap.
    if (engine::Array* children = root->getChildren())
        for (engine::Object* o : *children) {
            auto* child = dynamic_cast<engine::Node*>(o);
            if (!child) continue;
            const int tag = child->getTag();
            if (tag >= 0 && tag < 100) tiers[tag] = child;
            if (tag >= 100 && tag < 200) slots[tag - 100] = child;
            if (tag >= 200 && tag < 300) names[tag - 200] = child;
        }
    // The table says how many tiers there are; holders beyond it stay empty.
    const int bands = Singleton<TheAresListConfig>::instance()->getRewardDataCount();
    // The smaller number decides: five tiers in the table and holders 0 to 3 make four buttons.
    for (int i = 0; i < bands && tiers.count(i); ++i) {
        XCustomButton* button = XCustomButton::create(
            this, callfuncO_selector(TheAresRewardView::onBtnRanking), "RankingBtnUnselect.png",
            "RankingBtnUnselect.png", "RankingBtnSelect.png", "component.plist", -25);
        engine::LabelTTF* label = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        // Leaves before either one is stored, so the button and label vectors keep equal lengths
        // and one index fits both.
        if (!button || !label) break;
        // The tag is the way back from a button to its tier: onBtnRanking, restoreTier and
        // getSelectedTier all read it.
        button->setTag(i);
        tiers[i]->addChild(button);
        m_tierButtons.push_back(button);
        // The label is a child of this view, not of the holder or its button, so it needs the
        // holder's position; order 1 draws it above children of order 0.
        label->setPosition(tiers[i]->getPosition());
        addChild(label, 1);
        style(label, size16(), 28);
        m_tierLabels.push_back(label);
    }
    for (int j = 0; slots.count(j); ++j) {
        XItemIcon* icon = XItemIcon::create();
        if (!icon) break;
        slots[j]->addChild(icon);
        // Undoes a scale set in the layout, which would otherwise shrink or stretch the icon
        // inside.
        slots[j]->setScale(1);
        m_icons.push_back(icon);
    }
    for (int j = 0; names.count(j); ++j) {
        auto* label = dynamic_cast<engine::LabelTTF*>(names[j]);
        // A holder of another type ends the list, so there can be fewer names than icons;
        // getRewardName then returns null and its callers check for that.
        if (!label) break;
        style(label, sizeDefault(), 28);
        m_names.push_back(label);
    }
    // Both stay hidden until onMsgGetInfo has a period to show.
    for (engine::LabelTTF* label : {m_pLabelTime, m_pLabelContent}) {
        style(label, size16(), 41);
        if (label) label->setVisible(false);
    }
    if (m_pLabelContent) m_pLabelContent->setString(text("TheAresContent").c_str());
    return true;
}

XCustomButton* TheAresRewardView::getTierButton(int tier) const {
    return tier >= 0 && tier < getTierCount() ? m_tierButtons[tier].get() : nullptr;
}

engine::LabelTTF* TheAresRewardView::getTierLabel(int tier) const {
    return tier >= 0 && tier < static_cast<int>(m_tierLabels.size()) ? m_tierLabels[tier].get() : nullptr;
}

engine::LabelTTF* TheAresRewardView::getRewardName(int slot) const {
    return slot >= 0 && slot < static_cast<int>(m_names.size()) ? m_names[slot].get() : nullptr;
}

XItemIcon* TheAresRewardView::getRewardIcon(int slot) const {
    return slot >= 0 && slot < getSlotCount() ? m_icons[slot].get() : nullptr;
}

int TheAresRewardView::getSelectedTier() const {
    return m_pSelected ? m_pSelected->getTag() : -1;
}

// Reverses what onBtnRanking did to the button and its label; null is accepted, as on the first
// visit nothing is chosen yet.
void TheAresRewardView::restoreTier(XCustomButton* button) {
    if (!button) return;
    style(getTierLabel(button->getTag()), sizeDefault(), 28);
    button->setEnabled(true);
}

void TheAresRewardView::onPanelCBRefresh(engine::Object*) {
    restoreTier(m_pSelected);
    m_pSelected = nullptr;
    // Drops what an earlier visit still waits for, so that its late reply cannot change the choice
    // made in this one.
    forgetRequests();
    request(kInfoRequest, nullptr, callfuncO_selector(TheAresRewardView::onMsgGetInfo), {.quiet = true});
}

void TheAresRewardView::onMsgGetInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) {
        engine::logWarn("TheAresRewardView: the ranking period was refused");
        return;
    }
    if (m_pLabelTime) {
        m_pLabelTime->setVisible(true);
        m_pLabelTime->setString(text("TheAresDurationTime", {body->valueForKey("StartTime")->getCString(),
                                                             body->valueForKey("EndTime")->getCString()})
                                    .c_str());
    }
    if (m_pLabelContent) m_pLabelContent->setVisible(true);
    m_myRank = ReplyNumber::intOf(body, "MyRank");
    // -1 means no tier holds the rank. With tiers 1-1, 2-3 and 4-10, rank 3 gives index 1, while
    // rank 0 matches none and falls back to tier 0 below. If ranges overlap, the overlap is logged
    // and the last match wins.
    int match = -1;
    for (int i = 0; i < getTierCount(); ++i) {
        TheAresRewardData* band = Singleton<TheAresListConfig>::instance()->getRewardData(i);
        if (!band) continue;
        setBtnRank(i, band->m_rankStart, band->m_rankEnd);
        if (band->m_rankStart <= m_myRank && m_myRank <= band->m_rankEnd) {
            if (match >= 0) engine::logWarn("assertion: TheAresRewardView: somthing wrong with ranks config");
            match = i;
        }
    }
    // Without any button, as with an empty table, getTierButton returns null and nothing is
    // chosen.
    if (XCustomButton* button = getTierButton(match >= 0 ? match : 0)) onBtnRanking(button);
}

void TheAresRewardView::onBtnRanking(engine::Object* sender) {
    auto* button = dynamic_cast<XCustomButton*>(sender);
    if (!button) return;
    const int tier = button->getTag();
    // A disabled button cannot be pressed again, so the chosen tier is not reloaded by repeated
    // presses.
    button->setEnabled(false);
    style(getTierLabel(tier), size16(), 45);
    updateRewards(tier);
    // The comparison matters when a reply chooses the tier that is already chosen: restoring it
    // would enable the button just switched off.
    if (m_pSelected && m_pSelected != button) restoreTier(m_pSelected);
    m_pSelected = button;
}

void TheAresRewardView::updateRewards(int tier) {
    TheAresRewardData* band = Singleton<TheAresListConfig>::instance()->getRewardData(tier);
    // A tier missing from the table or without a reward list counts as 0 rewards, so the loop
    // clears every slot. The loop runs over slots, so with four slots and six rewards only the
    // first four appear.
    const int rewards = band && band->m_rewards ? static_cast<int>(band->m_rewards->count()) : 0;
    for (int j = 0; j < getSlotCount(); ++j) {
        // An entry that is not a RewardInfo becomes null and is treated like an unfilled slot.
        auto* reward = j < rewards ? dynamic_cast<RewardInfo*>(band->m_rewards->objectAtIndex(j)) : nullptr;
        if (reward) {
            setReward(j, reward->m_rewardType, reward->m_goodsId, reward->m_goodsNum);
            continue;
        }
        // A slot this tier does not fill shows nothing of the tier before.
        if (XItemIcon* icon = getRewardIcon(j)) icon->setVisible(false);
        if (engine::LabelTTF* name = getRewardName(j)) name->setString("");
    }
}

void TheAresRewardView::setBtnRank(int tier, int first, int last) {
    // A tier of one rank shows a single number: 1 and 1 give "1", while 4 and 10 give "4-10".
    const std::string range =
        first == last ? std::to_string(first) : std::to_string(first) + "-" + std::to_string(last);
    if (engine::LabelTTF* label = getTierLabel(tier)) label->setString(text("rank", {range}).c_str());
}

void TheAresRewardView::setReward(int slot, int awardClass, int goodsId, int count) {
    XItemIcon* icon = getRewardIcon(slot);
    if (icon) {
        // Needed because updateRewards hides the icons of unfilled slots, and this slot may have
        // been one of them.
        icon->setVisible(true);
        icon->setGoods(awardClass, goodsId);
        icon->setNumber(count, "x");
    }
    engine::LabelTTF* name = getRewardName(slot);
    AwardConfig* award = goods()->getAwardConfigByClassAndType(awardClass, goodsId);
    // Only the name depends on the award entry; the icon and its count are already set, so a slot
    // without a name label still shows its reward.
    if (!name || !award) return;
    // The colour follows the award's quality and replaces the one given in init, so it is set anew
    // with each name.
    style()->setColor(name, award->getAwardQualityColor());
    name->setString(award->getAwardName().c_str());
}
