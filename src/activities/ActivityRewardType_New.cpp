/*
 * Lists the timed gifts, keeps the chosen one and runs its claim. A choice goes from the table to
 * the contents panel and, as a gift id, to the owner's countdown; a claim leaves with that id and
 * ends in getReward or onRefused. Rows leave m_pArrGL in getReward and in DeleteExpiredReward,
 * which the UpdatePacksTime clock calls, so positions can shift while a claim is out and a gift is
 * found again by id, not by index. setBasePoint has to come before initView, or the owner misses
 * the first choice.
 */
#include "activities/ActivityRewardType_New.h"

#include "activities/ActivitiesViewIds.h"
#include "activities/ActivityRewardTypeCell_New.h"
#include "activities/ActivityReward_New.h"
#include "activities/UpdatePacksTime.h"
#include "city/CityContext.h"
#include "city/MainUI.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <cstdint>

// The clock holds a callback into this object and must drop it before the object is gone.
// hasInstance keeps the destructor from creating the clock just to cancel on it.
ActivityRewardType_New::~ActivityRewardType_New() {
    if (Singleton<UpdatePacksTime>::hasInstance()) Singleton<UpdatePacksTime>::instance()->CancelTarGet();
}

ActivityRewardType_New* ActivityRewardType_New::create(engine::Node* root, engine::Node* listArea,
                                                       ActivityRewardInfo_New* info, engine::Array* gifts,
                                                       const ActivityRewardTables& tables) {
    return engine::create<ActivityRewardType_New>(&ActivityRewardType_New::initWith, root, listArea, info,
                                                  gifts, tables);
}

// A null gifts becomes an empty array, so the other methods use m_pArrGL without a null check. A
// given array is shared, not copied: a row removed here is gone from the page's list too.
bool ActivityRewardType_New::initWith(engine::Node* root, engine::Node* listArea,
                                      ActivityRewardInfo_New* info, engine::Array* gifts,
                                      const ActivityRewardTables& tables) {
    if (!BaseView::init()) return false;
    m_pRoot = root;
    m_pListArea = listArea;
    m_pInfo = info;
    m_pArrGL = gifts ? gifts : engine::Array::create();
    m_tables = tables;
    return true;
}

// Null for an index out of range or an entry that is not a dictionary; callers use this as their
// test that a gift is there.
engine::Dictionary* ActivityRewardType_New::giftAt(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= m_pArrGL->count()) return nullptr;
    return dynamic_cast<engine::Dictionary*>(m_pArrGL->objectAtIndex(static_cast<unsigned>(index)));
}

ZZ_TableView* ActivityRewardType_New::getTable() const {
    return dynamic_cast<ZZ_TableView*>(getChildByTag(kTableTag));
}

// With an empty list the clock's target is still set, but no table is built and the owner is told
// nothing.
void ActivityRewardType_New::initView() {
    callFuncUpdateDtaRewardInfo(m_Select);
    Singleton<UpdatePacksTime>::instance()->setTarGet(
        this, callfuncO_selector(ActivityRewardType_New::DeleteExpiredReward), nullptr);
    if (engine::Dictionary* gift = giftAt(m_Select)) {
        m_GiftId = ReplyNumber::intOf(gift, "GiftId");
        if (m_pOwner) m_pOwner->setClickGiftId(m_GiftId);
        updataCell();
    }
}

void ActivityRewardType_New::updataCell() {
    if (!m_pListArea || !m_pRoot) return;
    const int n = static_cast<int>(m_pArrGL->count());
    const float height = m_pListArea->getContentSize().height;
    // Up to six gifts take a sixth of the area each; with more, six fill it and the rest scroll.
    // At height 600, three gifts give total 300 and rows of 100; eight give total 600, visible 6
    // and again rows of 100.
    const int visible = n < kRowsInView + 1 ? n : kRowsInView;
    const int total =
        n < kRowsInView + 1 ? static_cast<int>(height / kRowsInView * n) : static_cast<int>(height);
    // Also keeps an empty list from dividing by zero at total / visible below.
    if (visible < 1 || total < 1) return;
    ZZ_TableView* table = ZZ_TableView::createTable(
        engine::Rect(m_pListArea->getPosition(), engine::Size(m_pListArea->getContentSize().width, height)),
        panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pListArea->getPosition(),
        engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!table) return;
    table->setDelegate(this);
    table->setRowNumber(n);
    table->setIsScroll(n > kRowsInView);
    // An integer division, so fractions are dropped: height 500 with eight gifts gives rows of 83.
    table->setRowHight(static_cast<float>(total / visible));
    table->reloadData();
    addChild(table, 1, kTableTag);
}

void ActivityRewardType_New::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    ActivityRewardTypeCell_New* row = cellRowMade<ActivityRewardTypeCell_New>(cell, 0, made, 0);
    if (!row) return;
    // Each row view is recorded once, when it is made. A view that is shown again is already in
    // m_cells.
    if (made) m_cells.emplace_back(row);
    row->setInfo(index, m_pArrGL.get(), m_tables);
    // Set on each showing, since a view that comes back may still carry the highlight of its
    // earlier index.
    row->setSelected(index == m_Select);
}

void ActivityRewardType_New::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    engine::Dictionary* gift = giftAt(index);
    if (!gift) return;
    Singleton<MusicController>::instance()->playEffect(22);
    // Clears every recorded view instead of looking for the old choice, whose view may have moved
    // to another index.
    for (const auto& row : m_cells)
        row->setSelected(false);
    // The row view sits in its table cell under tag 0. If it is not found, m_Select still moves
    // and the highlight follows when the row is next shown.
    if (auto* row = cell ? dynamic_cast<ActivityRewardTypeCell_New*>(cell->getChildByTag(0)) : nullptr)
        row->setSelected(true);
    m_Select = index;
    m_GiftId = ReplyNumber::intOf(gift, "GiftId");
    if (m_pOwner) m_pOwner->setClickGiftId(m_GiftId);
    callFuncUpdateDtaRewardInfo(index);
}

void ActivityRewardType_New::callFuncUpdateDtaRewardInfo(int index) {
    if (m_pInfo) m_pInfo->callFuncUpdateData(index, m_pArrGL.get());
}

const char* ActivityRewardType_New::currencyOverflow(engine::Dictionary* contents) {
    if (!contents) return nullptr;
    PlayerInfo* player = ::player();
    // This counts keys, not items. An item takes three keys, so the bound reaches every item: two
    // items mean at least six keys. The loop relies on a number without a RewardType not reading
    // as 3.
    const unsigned int items = contents->count();
    for (unsigned int k = 1; k <= items; ++k) {
        const std::string n = std::to_string(k);
        if (contents->valueForKey("RewardType" + n)->intValue() != 3) continue;
        const int kind = contents->valueForKey("GoodsId" + n)->intValue();
        const int64_t amount = contents->valueForKey("GoodsNum" + n)->intValue();
        // Reaching the limit exactly is allowed: with 900 held and a limit of 1000, an amount of
        // 100 passes and 101 is refused.
        if (kind == 2 && int64_t{player->getJCoin()} + amount > player->getJCoinLimit())
            return "JcopperIsEnough";
        if (kind == 3 && int64_t{player->getCopper()} + amount > player->getCopperLimit())
            return "CopperIsEnough";
    }
    return nullptr;
}

void ActivityRewardType_New::callFuncReward() {
    engine::Dictionary* gift = giftAt(m_Select);
    if (!gift) return;
    // A gift without a contents row gives no tip here, so its claim is still sent.
    if (const char* tip = currencyOverflow(ActivityRewardInfo_New::contentsOf(gift, m_tables))) {
        panelToast(tip);
        return;
    }
    m_GiftId = ReplyNumber::intOf(gift, "GiftId");
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_GiftId), "GiftId");
    // The claim button is off until the claim ends; the gift rides with the request, since the clock
    // may take rows out (and move the choice) meanwhile. Its reply alone writes the rewards, so the
    // screen is held until it ends.
    if (m_pOwner) m_pOwner->setButtonEnd(false);
    // getReward reads .data back through NetReply::dataInt. It cannot use m_GiftId, which may name
    // another gift by then.
    request(kClaimType, params, callfuncO_selector(ActivityRewardType_New::getReward),
            {.spinner = true,
             .data = engine::Integer::create(m_GiftId),
             .failed = callfuncO_selector(ActivityRewardType_New::onRefused),
             .stores = true});
}

// Refused, unanswered or not sent: the button comes back and every row stays. When the clock took the
// last row out while the claim was out, the window was left open for it: the claim's end closes it now.
void ActivityRewardType_New::onRefused(engine::Object*) {
    if (m_pOwner) m_pOwner->setButtonEnd(true);
    if (m_pArrGL->count() == 0) closeWindow();
}

// Closing the panel may release this view, so callers touch no member after this call.
void ActivityRewardType_New::closeWindow() {
    panels()->close(ViewIds::kActivities);
    if (MainUI* main = Singleton<CityContext>::instance()->getMainUI())
        main->callFuncBackBox(engine::Integer::create(0));
}

int ActivityRewardType_New::rowOfGift(int giftId) const {
    for (unsigned int i = 0; i < m_pArrGL->count(); ++i)
        if (engine::Dictionary* gift = giftAt(static_cast<int>(i)))
            if (ReplyNumber::intOf(gift, "GiftId") == giftId) return static_cast<int>(i);
    return -1;
}

void ActivityRewardType_New::updatePlayInfo(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (auto* rewards = body ? dynamic_cast<engine::Array*>(body->objectForKey("Rewards")) : nullptr)
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(rewards, true);
}

// The order matters. m_Select goes to 0 before the rebuild because showing a row compares its
// index with it, and m_cells is emptied before it because the rebuild records the new views there.
// With no gifts left, no new table is added.
void ActivityRewardType_New::rowsChanged() {
    removeChildByTag(kTableTag, true);
    m_cells.clear();
    m_Select = 0;
    updataCell();
}

void ActivityRewardType_New::getReward(engine::Object* reply) {
    // Keeps this view alive to the end of the method, even if closeWindow drops the last other
    // reference.
    engine::RefPtr<ActivityRewardType_New> hold(this);
    const int claimed = NetReply::dataInt(reply);
    // The claimed gift's row, wherever it stands now (none when its expiry took it out already).
    const int row = rowOfGift(claimed);
    // If gifts 11, 12 and 13 were listed, 12 was claimed and 11 expired meanwhile, 12 now stands
    // at row 0 and is removed there.
    if (row >= 0) m_pArrGL->removeObjectAtIndex(static_cast<unsigned>(row));
    // The claimed gift leaves the clock: its deadline no longer counts.
    Singleton<UpdatePacksTime>::instance()->removeGift(claimed);
    Global* global = ::global();
    MainUI* main = Singleton<CityContext>::instance()->getMainUI();
    if (m_pArrGL->count() == 0) {
        updatePlayInfo(reply);
        global->setUnGetGiftNum(0);
        closeWindow();
        if (main) main->UpdateGiftNum();
        return;
    }
    global->setUnGetGiftNum(static_cast<int>(m_pArrGL->count()));
    if (main) main->UpdateGiftNum();
    rowsChanged();
    callFuncUpdateDtaRewardInfo(0);
    updatePlayInfo(reply);
    // The choice has fallen back to row 0, so the gift id and the owner's countdown must move with
    // it, or they would still point at the claimed gift.
    if (engine::Dictionary* first = giftAt(0)) {
        m_GiftId = ReplyNumber::intOf(first, "GiftId");
        if (m_pOwner) m_pOwner->setClickGiftId(m_GiftId);
    }
    if (m_pOwner) m_pOwner->setButtonEnd(true);
}

void ActivityRewardType_New::DeleteExpiredReward(engine::Object*) {
    engine::RefPtr<ActivityRewardType_New> hold(this);
    // The clock's gift id names the one that expired. Whichever row that was, the choice returns
    // to row 0 afterwards.
    const int found = rowOfGift(Singleton<UpdatePacksTime>::instance()->getGiftId());
    if (found < 0) return;
    m_pArrGL->removeObjectAtIndex(static_cast<unsigned>(found));
    rowsChanged();
    if (engine::Dictionary* first = giftAt(0)) {
        m_GiftId = ReplyNumber::intOf(first, "GiftId");
        if (m_pOwner) m_pOwner->setClickGiftId(m_GiftId);
        callFuncUpdateDtaRewardInfo(0);
        return;
    }
    // A claim still out is the only writer of its rewards: its end closes the window instead.
    if (isRequestPending()) return;
    closeWindow();
}
