/*
 * Builds a table before any data exists, then rebuilds it once a reply has set the card dictionary
 * and the row count. The table asks for its rows through a delegate call, which fills cells from
 * that shared dictionary. A button press comes back with the cell and its claim data, and the
 * claim's reply writes the new state into the same dictionary, so rows drawn later pick it up.
 * Table rows count from 0, while card keys and the row number sent with a claim count from 1.
 */
#include "rewards/RewardByMonth.h"

#include "activities/RechargeMgr.h"
#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "rewards/RewardByMonthCell.h"
#include "ui/CellRow.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "widgets/AreaList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

RewardByMonth* RewardByMonth::create() {
    return engine::create<RewardByMonth>(&RewardByMonth::init);
}

bool RewardByMonth::init() {
    if (!BaseView::init()) return false;
    m_pRoot = build(
        {"RewardByMonth",
         "RewardByMonth.ccbi",
         {node(m_pRechargeHolder, "1"), node(m_pListArea, "2"), label(m_pInfo, "3", nullptr, {16, 41})}});
    if (!m_pRoot) return false;
    // Runs before the request, while m_rows still has its default of 3 and m_pCards is null, so
    // the cells appear unfilled and their buttons stay hidden.
    updateCell();
    askCards();
    return true;
}

void RewardByMonth::askCards() {
    request(kCardsType, nullptr, callfuncO_selector(RewardByMonth::getServer), {.spinner = true});
}

void RewardByMonth::onEnter() {
    BaseView::onEnter();
    // A tab switch forgets the list asked at creation: shown again without it, the page asks again.
    if (!m_pCards && !isRequestPending()) askCards();
}

// Looks the table up by tag instead of storing it, because updateCell() replaces it. The result is
// null when no table could be made.
ZZ_TableView* RewardByMonth::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kTableTag));
}

void RewardByMonth::updateCell() {
    if (!m_pListArea || !m_pRoot) return;
    // The old table goes first, so kTableTag names one table at a time. Set m_rows before calling:
    // the row count and scrolling are fixed when the table is made.
    removeChildByTag(kTableTag, true);
    ZZ_TableView* table =
        makeAreaList(m_pListArea, m_pRoot->getContentSize(), this,
                     {.rows = m_rows, .scrolls = m_rows > kRowsInView, .rowsInView = kRowsInView});
    if (!table) return;
    addChild(table, 1, kTableTag);
}

void RewardByMonth::getServer(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    auto* cards = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("CardInfo")) : nullptr;
    // Without a card list the accepted reply shows no card rather than three rows of nothing.
    m_pCards = cards ? cards : engine::Dictionary::create();
    // A reply without a list gives 0 rows here, yet m_pCards is no longer null, which stops
    // onEnter() from asking again.
    m_rows = static_cast<int>(m_pCards->count());
    m_claimable = 0;
    // Keys run from "1" to the count. Cards with flags 1, 2 and 1 give a count of 2; a number with
    // no card is passed over.
    for (int r = 1; r <= m_rows; ++r) {
        auto* card = dynamic_cast<engine::Dictionary*>(m_pCards->objectForKey(std::to_string(r)));
        if (card && ReplyNumber::intOf(card, "Flag") == 1) ++m_claimable;
    }
    player()->setFuliYueKa(m_claimable > 0, true);
    updateCell();
    // Made once, on the first accepted reply; a further reply keeps this button rather than
    // stacking another on the holder.
    if (!m_pRecharge) {
        m_pRecharge = XCustomButton::create(this, callfunc_selector(RewardByMonth::callFuncRecharge),
                                            "RechargeButton.png", "RechargeButton.png", "RechargeButton.png",
                                            "SignIn_New.plist", -25);
        addCentred(m_pRechargeHolder, m_pRecharge);
    }
    if (m_pInfo) m_pInfo->setString(text("CardInfo").c_str());
}

void RewardByMonth::tableListCellWithShowed(engine::TableViewCell* cell, int row, bool) {
    auto* shown = cellRowTagged<RewardByMonthCell>(cell, 0, this,
                                                   callfuncND_selector(RewardByMonth::callFuncGetReward));
    if (!shown) return;
    if (m_pCards) shown->setInfo(row, m_pCards.get());
}

void RewardByMonth::TableListCellWithSelected(engine::TableViewCell*, int) {
    // The claim buttons say their own card.
}

void RewardByMonth::callFuncGetReward(engine::Node* node, void* data) {
    // The cast is unchecked, so the sender must pass exactly an engine::Dictionary pointer, as
    // RewardByMonthCell::callFuncReward() does.
    auto* claim = static_cast<engine::Dictionary*>(data);
    auto* cell = dynamic_cast<RewardByMonthCell*>(node);
    if (!claim || !cell) return;
    if (ReplyNumber::intOf(claim, "Flag") == -1) {
        callFuncRecharge();
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(ReplyNumber::intOf(claim, "type")), "RewardType");
    params->setObject(engine::Integer::create(ReplyNumber::intOf(claim, "CardLevel")), "RewardLevel");
    // The row travels with the request because the reply is matched to its card by it: table row 0
    // sends "1", which finds key "1" again and gives index 0.
    const std::string row = std::to_string(ReplyNumber::intOf(claim, "idx"));
    request(kClaimType, params, callfuncO_selector(RewardByMonth::getRewardMonth),
            {.spinner = true, .data = engine::String::create(row)});
}

void RewardByMonth::getRewardMonth(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (auto* gains = body ? dynamic_cast<engine::Array*>(body->objectForKey("RewardInfo")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(gains, true);
    const std::string row = NetReply::dataText(reply);
    auto* card =
        m_pCards && !row.empty() ? dynamic_cast<engine::Dictionary*>(m_pCards->objectForKey(row)) : nullptr;
    // Read before the next step overwrites the flag. With a stored 1 and a reply of 2, reading
    // afterwards would see 2 and the claimable count would never drop.
    const bool wasClaimable = card && ReplyNumber::intOf(card, "Flag") == 1;
    if (card)
        card->setObject(engine::String::create(std::to_string(ReplyNumber::intOf(body, "Flag"))), "Flag");
    // The cell showing that card now; one scrolled away reads the card when shown again.
    const int index = NetReply::dataInt(reply) - 1;
    ZZ_TableView* table = getTable();
    // The test for a negative index matters because -1 cast to unsigned would become a huge row
    // number.
    engine::TableViewCell* shown =
        table && index >= 0 ? table->cellAtIndex(static_cast<unsigned>(index)) : nullptr;
    // Comparing the cell's own index keeps a cell that has been filled for another row from being
    // switched off.
    if (auto* cell = shown ? dynamic_cast<RewardByMonthCell*>(shown->getChildByTag(0)) : nullptr;
        cell && cell->getIndex() == index) {
        cell->setEnabled(false);
        cell->setLabelText(text("haveGetReward"));
    }
    // Only a card that could be claimed leaves the count, which never goes below none.
    if (wasClaimable && m_claimable > 0) --m_claimable;
    player()->setFuliYueKa(m_claimable > 0, true);
}

void RewardByMonth::callFuncRecharge() {
    RechargeMgr::openOverPanels(this);
}
