/*
 * Builds the VIP gift panel, requests the tiers and turns the reply into two arrays kept in step:
 * a model and a rewards dictionary for each readable entry. The tier list and the reward grid are
 * created only once the reply has come, and are handed those same arrays. A choice in the list
 * returns as an event to onTierChosen, which updates the panel's own texts and then passes the
 * index on to the grid. One index therefore has to mean the same tier everywhere.
 */
#include "activities/VipGift.h"

#include "activities/VipGiftLists.h"
#include "activities/model/VipGiftModel.h"
#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"

#include <string>

namespace {
// Gives null for a null dictionary, a missing key or a value of another type, so callers need only
// one check.
engine::Dictionary* dictionaryIn(engine::Dictionary* dict, const std::string& key) {
    return dict ? dynamic_cast<engine::Dictionary*>(dict->objectForKey(key)) : nullptr;
}
} // namespace

VipGift* VipGift::create() {
    return engine::create<VipGift>(&VipGift::initView);
}

bool VipGift::initView() {
    if (!BaseView::init()) return false;
    const LabelLook look{16, 45};
    if (!build({"VipGift",
                "vipGift.ccbi",
                {
                    node(m_pListHolder, "1"),
                    node(m_pGridHolder, "2"),
                    node(m_pButtonHolder, "3"),
                    label(m_pInfo, "4/1", nullptr, look),
                    node(m_pDays, "5"),
                    label(m_pRemainCaption, "5/1", "remainDayLabel", look),
                    label(m_pDayCaption, "5/2", "dayLabel", look),
                    node(m_pRemain, "5/3"),
                }}))
        return false;
    // Days group and recharge button start hidden because which one applies is known only when a
    // tier is chosen.
    if (m_pDays) m_pDays->setVisible(false);
    m_pRecharge = XButton::create(text("firstRechargeLabel"), this,
                                  callfunc_selector(VipGift::callFuncReward), 0, 50, 37, 3, 0);
    if (m_pRecharge) {
        m_pRecharge->setVisible(false);
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pRecharge);
    }
    getData();
    // onGetData makes its first choice through this event, so the panel has to be listening by the
    // time the reply is handled.
    on(kTierEvent, callfuncO_selector(VipGift::onTierChosen));
    return true;
}

void VipGift::getData() {
    request(kDataType, nullptr, callfuncO_selector(VipGift::onGetData));
}

// Flattens the nested reward arrays into one dictionary with numbered keys: the second reward
// fills "RewardType2", "GoodsId2" and "GoodsNum2". Null gives an empty dictionary, so a tier
// without rewards still takes its place in m_pRewards.
engine::Dictionary* VipGift::rewardsOf(engine::Array* reward) {
    engine::Dictionary* rewards = engine::Dictionary::create();
    if (!reward) return rewards;
    static const char* const kKeys[] = {"RewardType", "GoodsId", "GoodsNum"};
    int n = 0;
    for (engine::Object* item : *reward) {
        // Counted before the type check, so a number always matches the reward's position, even
        // after an item that is not an array.
        ++n;
        auto* parts = dynamic_cast<engine::Array*>(item);
        for (unsigned int k = 0; k < 3; ++k)
            if (parts && k < parts->count())
                rewards->setObject(parts->objectAtIndex(k), kKeys[k] + std::to_string(n));
    }
    return rewards;
}

void VipGift::onGetData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Replaced before the "WealInfo" check, so getTier finds an empty array rather than null when
    // the reply has no tiers.
    m_pTiers = engine::Array::create();
    m_wealDays = ReplyNumber::intOf(body, "WealDays");
    engine::Dictionary* weal = dictionaryIn(body, "WealInfo");
    if (!weal) return;
    m_pRewards = engine::Array::create();
    const unsigned int count = weal->count();
    // The reply's keys start at 1 and the arrays at 0: entry "1" becomes tier 0. Both arrays grow
    // in the same pass, which keeps their indexes equal.
    for (unsigned int i = 1; i <= count; ++i) {
        engine::Dictionary* entry = dictionaryIn(weal, std::to_string(i));
        if (!entry) continue;
        VipGiftModel* tier = VipGiftModel::create();
        const int restDays = ReplyNumber::intOf(entry, "restday");
        // Held is derived from the days left: 12 gives a held tier with 12 days, 0 one that is not
        // held.
        tier->setFinishFlag(restDays > 0);
        tier->setRechargeCost(ReplyNumber::intOf(entry, "gold"));
        tier->setRemainDay(restDays);
        m_pTiers->addObject(tier);
        m_pRewards->addObject(rewardsOf(dynamic_cast<engine::Array*>(entry->objectForKey("reward"))));
    }
    engine::Node* root = m_pListHolder ? m_pListHolder->getParent() : nullptr;
    // Both lists are placed at this offset plus their holder's position. Without a list holder the
    // panel's own size stands in for the root's.
    const engine::Point offset =
        panels()->getTargetRelativeViewOffset(root ? root->getContentSize() : getContentSize());
    if (m_pListHolder) {
        const engine::Size size = m_pListHolder->getContentSize();
        m_pTierList = VipGiftType::create(offset + m_pListHolder->getPosition(),
                                          engine::Rect(0, 0, size.width, size.height), m_pTiers.get());
        // The member is a plain pointer; the holder owns the list once it is added.
        if (m_pTierList) m_pListHolder->addChild(m_pTierList);
    }
    if (m_pGridHolder) {
        const engine::Size size = m_pGridHolder->getContentSize();
        m_pGrid = VipGiftRightInfo::create(offset + m_pGridHolder->getPosition(),
                                           engine::Rect(0, 0, size.width, size.height), m_pRewards.get());
        if (m_pGrid) m_pGridHolder->addChild(m_pGrid);
    }
    // Tier 0 first: chosen in the list, which tells the panel and the grid.
    if (m_pTierList)
        m_pTierList->TableListCellWithSelected(nullptr, 0);
    else
        toClickButton(engine::Integer::create(0));
}

VipGiftModel* VipGift::getTier(int index) const {
    // The sign is tested before the cast, since -1 as unsigned would be a huge index.
    if (!m_pTiers || index < 0 || index >= static_cast<int>(m_pTiers->count())) return nullptr;
    return dynamic_cast<VipGiftModel*>(m_pTiers->objectAtIndex(static_cast<unsigned int>(index)));
}

void VipGift::onTierChosen(engine::Object* object) {
    // Keeps the panel alive until the grid has been updated as well.
    engine::RefPtr<VipGift> hold(this);
    toClickButton(object);
    // The reward grid shows the same tier (an index without one: an empty grid).
    if (m_pGrid) m_pGrid->toClickButton(object);
}

void VipGift::toClickButton(engine::Object* object) {
    auto* index = dynamic_cast<engine::Integer*>(object);
    VipGiftModel* tier = index ? getTier(index->getValue()) : nullptr;
    // An object that is not an Integer, or an index out of range, leaves the texts of the previous
    // tier standing.
    if (!tier) return;
    if (m_pInfo)
        m_pInfo->setString(
            text("vipGiftInfo", {std::to_string(tier->getRechargeCost()), std::to_string(m_wealDays)})
                .c_str());
    // Exactly one of the two is shown: the days left for a held tier, the recharge button
    // otherwise.
    const bool held = tier->getFinishFlag();
    if (m_pRecharge) m_pRecharge->setVisible(!held);
    if (m_pDays) m_pDays->setVisible(held);
    if (held && m_pRemain) m_pRemain->setString(std::to_string(tier->getRemainDay()).c_str());
}

void VipGift::callFuncReward() {
    // Closing may release the last other reference to the panel, while this method is still
    // running.
    engine::RefPtr<VipGift> hold(this);
    closePanel();
    global()->openShoppingMall();
}
