/*
 * Runs the gathering window: it loads the players and their slots, shows one player's slots and
 * offers the one action that fits the selected slot. m_targetId and m_pCurFriend name the player
 * viewed and m_selectIndex the slot; initButton turns them into the button's action, and
 * toTouchBtn carries it out. Requests on a slot carry the owner and slot number, so a reply
 * changes the right record even if the view has moved on. Handlers change the records first, then
 * redraw the cells and call reselect. A timer counts the gathering slots of all listed players
 * down.
 */
#include "friends/JubaoPanel.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/Global.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/views/GeneralTextTip.h"
#include "core/views/updateRewardPlayInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "friends/JubaoCell.h"
#include "friends/JubaoFriendList.h"
#include "friends/JubaoMsgDlg.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/MessagePrompt.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kHelpLines = 9;
constexpr int kColumns = 3;

void dispatch(const char* event, Object* object = nullptr) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, object);
}

std::string awardName(int type, int goodsId) {
    AwardConfig* award = goods()->getAwardConfigByClassAndType(type, goodsId);
    return award ? award->getAwardName() : "";
}

} // namespace

JubaoPanel* JubaoPanel::create(int userId) {
    return engine::create<JubaoPanel>(&JubaoPanel::initView, userId);
}

JubaoPanel::~JubaoPanel() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    // These are the four events registered in initView; the list has to be kept in step with it.
    for (const char* event : {"SURE_JUBAO", "RESTART_JUBAO", "CHANGE_JUBAO_DATA", "CLOSE_MESSAGE_DLG"})
        bus->removeEventListener(this, event);
    // The timer was registered with this panel as its target and must not fire on it any more.
    stopCountdown();
    if (m_pCollectTable) m_pCollectTable->setDelegate(nullptr);
    // The dialog is laid through the panel manager, not added as a child, so it would stay open
    // after the panel is gone.
    if (m_pMsgDlg) m_pMsgDlg->removeFromParentAndCleanup(true);
}

// The tests run from locked, to another player's slot, to the player's own. An own slot with a
// treasure, confirmed and with 120 s left, gives kProtect, or kNone when protected already; at 0 s
// it gives kCollect. A treasure drawn but not confirmed falls through to kStart, where toTouchBtn
// opens its dialog again.
JubaoPanel::Action JubaoPanel::actionFor(const JubaoModel& slot, bool owner) {
    if (!slot.getOpenFlag()) return owner ? kOpenSlot : kNone;
    if (!owner) return slot.getCanSteal() ? kSteal : kNone;
    if (slot.getType() > 0 && slot.getReady()) {
        if (slot.getCD() > 0) return slot.getIsProtecting() ? kNone : kProtect;
        return kCollect;
    }
    return kStart;
}

bool JubaoPanel::initView(int userId) {
    if (!BaseView::init()) return false;
    m_pRootNode =
        build({"JubaoPanel",
               "JuBao.ccbi",
               {node(m_pListArea, "0"), node(m_pActionPlace, "1"), node(m_pHelpPlace, "2"),
                node(m_pSlotArea, "3"), label(m_pCanLabel, "4", "canJubao", {16, 45}), node(m_pCount, "5"),
                label(m_pTimesLabel, "6", "times", {16, 45}), label(m_pNickName, "7", nullptr, {18, 45})}});
    if (!m_pRootNode) return false;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(JubaoPanel::toSureJubao), "SURE_JUBAO", nullptr);
    bus->addEventListener(this, callfuncO_selector(JubaoPanel::onJubao), "RESTART_JUBAO", nullptr);
    bus->addEventListener(this, callfuncO_selector(JubaoPanel::changeJubaoData), "CHANGE_JUBAO_DATA",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(JubaoPanel::closeMsgDlg), "CLOSE_MESSAGE_DLG", nullptr);
    // Must be set before getServerData below, which decides by it whose state to ask for.
    m_targetId = userId;
    if (m_pCount) m_pCount->setString("");
    // The captions stay hidden until the reply tells whose slots are shown; showJubaoInfo then
    // brings them back for the player's own.
    if (m_pCanLabel) m_pCanLabel->setVisible(false);
    if (m_pTimesLabel) m_pTimesLabel->setVisible(false);
    if (m_pNickName) m_pNickName->setString("");
    if (m_pHelpPlace)
        if (XCustomButton* help =
                XCustomButton::create(this, callfunc_selector(JubaoPanel::toShowHelp), "helpunselect.png",
                                      "help_select.png", "", "component.plist", -25)) {
            help->setAnchorPoint(Point(0.5f, 0.5f));
            m_pHelpPlace->addChild(help);
        }
    m_pActionBtn = XButton::create(" ", this, callfunc_selector(JubaoPanel::toTouchBtn), 0, 50, 49, 3, 0);
    if (m_pActionBtn && m_pActionPlace) {
        m_pActionBtn->ignoreAnchorPointForPosition(false);
        m_pActionBtn->setAnchorPoint(Point(0.5f, 0.5f));
        // The button has no action until a slot is selected; initButton makes it visible.
        m_pActionBtn->setVisible(false);
        m_pActionPlace->addChild(m_pActionBtn);
    }
    if (m_pSlotArea) {
        const Size area = m_pSlotArea->getContentSize();
        const Point at = m_pSlotArea->getPosition() + panels()->getTargetRelativeViewOffset(getContentSize());
        m_pCollectTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), at,
                                                    kScrollViewDirectionHorizontal, kTableViewFillTopDown);
        if (m_pCollectTable) {
            // The column width is cut to a whole number: an area 305 wide gives columns of 101,
            // not 101.67.
            m_pCollectTable->setRowHight(static_cast<float>(static_cast<int>(area.width / kColumns)));
            // No slots are known yet; refreshAllData sets the real number.
            m_pCollectTable->setRowNumber(0);
            m_pCollectTable->setDelegate(this);
            m_pSlotArea->addChild(m_pCollectTable);
        }
    }
    // Both arrays are made once and never replaced. The friend list is given this same
    // m_pFriendArray, and the loops over it rely on its not being null.
    m_pFriendArray = Array::create();
    m_pCellArray = Array::create();
    getServerData();
    m_pShield = ShieldingLayer::create();
    if (m_pShield) {
        addChild(m_pShield, 100);
        m_pShield->setTouchEnabled(false);
    }
    return true;
}

bool JubaoPanel::isMine() const {
    return m_targetId == player()->getID();
}

// Null until the first state reply has been taken in, so callers check it.
Array* JubaoPanel::viewedSlots() const {
    return m_pCurFriend ? m_pCurFriend->getCollectInfo() : nullptr;
}

JubaoModel* JubaoPanel::selectedSlot() const {
    // Rows count from 0 and slot numbers from 1: row 0 stands for CollectId 1.
    return m_pCurFriend ? m_pCurFriend->slotById(m_selectIndex + 1) : nullptr;
}

// Travels with a request and comes back with its reply. It fixes the owner and slot at the time of
// the tap, whatever the player selects while waiting; slotOf reads it.
Dictionary* JubaoPanel::slotRecord() const {
    Dictionary* record = Dictionary::create();
    record->setObject(Integer::create(m_targetId), "UserId");
    record->setObject(Integer::create(m_selectIndex + 1), "CollectId");
    return record;
}

JubaoModel* JubaoPanel::slotOf(Object* reply) const {
    auto* record = NetReply::dataAs<Dictionary>(reply);
    if (!record) return nullptr;
    const int owner = ReplyNumber::intOf(record, "UserId");
    const int collectId = ReplyNumber::intOf(record, "CollectId");
    // The record on view is preferred to one of the same player in the list, since it is the one
    // the cells and the button read. Null comes back if the player is no longer listed.
    if (m_pCurFriend && m_pCurFriend->getUserId() == owner) return m_pCurFriend->slotById(collectId);
    for (Object* o : *m_pFriendArray)
        if (auto* f = dynamic_cast<JubaoFriendModel*>(o); f && f->getUserId() == owner)
            return f->slotById(collectId);
    return nullptr;
}

void JubaoPanel::requestWithShield(int type, Dictionary* params, SEL_CallFuncO handler, Object* slot) {
    // The panel's own shield leaves the frame's close and return live: the screen is held as well.
    request(type, params, handler, {.shield = m_pShield, .data = slot, .stores = true});
}

void JubaoPanel::getServerData() {
    Dictionary* params = Dictionary::create();
    // The player's own state is asked for without "TargetId".
    if (!isMine()) params->setObject(Integer::create(m_targetId), "TargetId");
    request(kStateType, params, callfuncO_selector(JubaoPanel::onServerData));
}

void JubaoPanel::onServerData(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // The target and the redraw fee are stored before refreshAllData, which passes both on to the
    // records it fills.
    m_targetId = ReplyNumber::intOf(body, "TargetId");
    m_validCount = ReplyNumber::intOf(body, "ValidColTreaNum");
    m_reselectFee = global()->getGoldPrice(static_cast<float>(ReplyNumber::intOf(body, "ReSelectFee")));
    refreshAllData(reply);
    // The reload comes after the records are filled, since the table asks for its cells from them;
    // the first slot is then selected afresh.
    if (m_pCollectTable) m_pCollectTable->reloadData();
    TableListCellWithSelected(nullptr, 0);
    createFriendList();
    showJubaoInfo();
}

void JubaoPanel::refreshAllData(Object* reply) {
    // The whole reply is passed on, not just its body. fill returns the record to view and is
    // given the same array again, so the side list's pointer to it stays good.
    m_pCurFriend = JubaoFriendModel::fill(dynamic_cast<Dictionary*>(reply), m_targetId, player()->getID(),
                                          m_reselectFee, m_pFriendArray.get());
    Array* slots = viewedSlots();
    if (m_pCollectTable) {
        // Up to 3 slots fit without scrolling. The row count is set without a reload, which is
        // left to the callers.
        m_pCollectTable->setIsScroll(slots && slots->count() > kColumns);
        if (slots) m_pCollectTable->setRowNumber(static_cast<int>(slots->count()));
    }
    startCountdown();
}

// Every record's ready slots count down, the shown row's and those of every other player listed (the
// shown one is among them), so that a row shown again shows its time and its action.
bool JubaoPanel::anyGatheringRuns() const {
    for (Object* p : *m_pFriendArray) {
        auto* record = dynamic_cast<JubaoFriendModel*>(p);
        Array* slots = record ? record->getCollectInfo() : nullptr;
        if (!slots) continue;
        // The same test as in countdown, so the timer is not started with nothing to count.
        for (Object* o : *slots)
            if (auto* s = dynamic_cast<JubaoModel*>(o); s && s->getCD() >= 1 && s->getReady()) return true;
    }
    return false;
}

void JubaoPanel::startCountdown() {
    // The flag keeps the handler registered once, however many replies and view changes call this.
    if (m_bCounting || !anyGatheringRuns()) return;
    Singleton<TimerManager>::instance()->addTimerObjectForKey(this,
                                                              callfuncO_selector(JubaoPanel::countdown));
    m_bCounting = true;
}

void JubaoPanel::stopCountdown() {
    if (!m_bCounting) return;
    // The destructor comes through here too, possibly when the timer manager is already gone.
    if (Singleton<TimerManager>::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(JubaoPanel::countdown));
    m_bCounting = false;
}

void JubaoPanel::createFriendList() {
    // The list is built on the first state reply and kept; later replies refresh it through
    // refreshData.
    if (!m_pListArea || m_pFriendList) return;
    const Size area = m_pListArea->getContentSize();
    Rect rect(m_pListArea->getPosition() + panels()->getTargetRelativeViewOffset(getContentSize()), area);
    const int n = static_cast<int>(m_pFriendArray->count());
    if (n < JubaoFriendList::kRowsShown) {
        // With 2 players in an area 400 high, the rise is (4 - 2) * 100 = 200.
        const float rise = (JubaoFriendList::kRowsShown - n) * (area.height / JubaoFriendList::kRowsShown);
        rect.origin.y += rise;
        m_pListArea->setPositionY(m_pListArea->getPositionY() + rise);
    }
    m_pFriendList = JubaoFriendList::create(Rect(rect.origin, rect.size), m_pFriendArray.get());
    if (!m_pFriendList) return;
    // Row 0 stands if the viewed player is not found in the list.
    int row = 0;
    for (int i = 0; i < n; ++i)
        if (auto* f =
                dynamic_cast<JubaoFriendModel*>(m_pFriendArray->objectAtIndex(static_cast<unsigned>(i)));
            f && f->getUserId() == m_targetId) {
            row = i;
            break;
        }
    m_pFriendList->offsetByIndex(row);
    m_pListArea->addChild(m_pFriendList);
}

// The count with its captions and the nickname exclude each other: the first belong to the
// player's own slots, the second to another player's.
void JubaoPanel::showJubaoInfo() {
    const bool mine = isMine();
    if (m_pCount) m_pCount->setString(mine ? std::to_string(m_validCount).c_str() : "");
    if (m_pCanLabel) m_pCanLabel->setVisible(mine);
    if (m_pTimesLabel) m_pTimesLabel->setVisible(mine);
    if (m_pNickName) m_pNickName->setString(!mine && m_pCurFriend ? m_pCurFriend->getNickname().c_str() : "");
}

void JubaoPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    Array* slots = viewedSlots();
    if (!slots || !cell) return;
    JubaoModel* slot = m_pCurFriend->slotAt(index);
    if (!slot) {
        // A reused cell may still hold the view of an earlier slot, which would stay visible on a
        // row that has none.
        cell->removeAllChildrenWithCleanup(true);
        return;
    }
    bool made = false; // a slot made now shows its record already
    JubaoCell* row = cellRowMade<JubaoCell>(cell, kCellTag, made, slot);
    if (!row) return;
    if (made)
        m_pCellArray->addObject(row);
    else
        row->updateCell(slot);
}

// Also called from code with a null cell, to select a slot after a reload or to repeat the
// selection, so nothing here may use the cell.
void JubaoPanel::TableListCellWithSelected(TableViewCell*, int index) {
    Singleton<MusicController>::instance()->playEffect(22);
    m_selectIndex = index;
    // A cell stands for the slot it shows: after a reload the cells made first may show other rows, and
    // those a reload put aside are dropped.
    for (unsigned i = m_pCellArray->count(); i-- > 0;) {
        auto* c = dynamic_cast<JubaoCell*>(m_pCellArray->objectAtIndex(i));
        if (!c || !c->getParent()) {
            m_pCellArray->removeObjectAtIndex(i);
            continue;
        }
        // Each cell is told on or off, which clears the old frame in the same pass as it sets the
        // new one.
        c->showSelected(c->getSlot() && c->getSlot()->getCollectId() == index + 1);
    }
    initButton();
}

// Repeats the current selection after records have changed, so that the frames and the button's
// action fit them again.
void JubaoPanel::reselect() {
    TableListCellWithSelected(nullptr, m_selectIndex);
}

void JubaoPanel::initButton() {
    JubaoModel* slot = selectedSlot();
    if (!slot || !m_pActionBtn) return;
    const Action action = actionFor(*slot, isMine());
    // Indexed by the Action value: the labels must stand in the order of the enumerators, and a
    // new action needs its label at the same position.
    static const char* const kLabels[] = {"",          "jubao",        "collectTreasure", "stealTreasure",
                                          "openField", "protectingBtn"};
    m_pActionBtn->setVisible(action != kNone);
    if (action == kNone) return;
    m_btnType = action;
    m_pActionBtn->setLabel(text(kLabels[action]));
}

void JubaoPanel::toTouchBtn() {
    // Acts on the action stored when the button was last labelled, so what happens matches what
    // the button says.
    switch (m_btnType) {
    case kStart: {
        JubaoModel* slot = selectedSlot();
        if (!slot) return;
        // A treasure under kStart was drawn but not confirmed: its dialog opens again, with no new
        // draw and no check of the draws left.
        if (slot->getType() > 0) {
            showMsgDlg(slot);
            return;
        }
        // The number is the one the server last reported; with none left, no request goes out.
        if (m_validCount < 1) {
            toast("notJubaoTimes");
            return;
        }
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(m_selectIndex + 1), "CollectId");
        // 1 asks for a first draw, 2 in the dialog for a redraw.
        params->setObject(Integer::create(1), "OpType");
        requestWithShield(kDrawType, params, callfuncO_selector(JubaoPanel::onJubao), slotRecord());
        return;
    }
    case kCollect:
    case kSteal: {
        Dictionary* params = Dictionary::create();
        params->setObject(Integer::create(m_selectIndex + 1), "CollectId");
        // A theft has to name the owner; a collection is from the player's own slots.
        if (m_btnType == kSteal) params->setObject(Integer::create(m_targetId), "FriendId");
        requestWithShield(m_btnType == kSteal ? kStealType : kCollectType, params,
                          m_btnType == kSteal ? callfuncO_selector(JubaoPanel::onStealTreasure)
                                              : callfuncO_selector(JubaoPanel::onCollectTreasure),
                          slotRecord());
        return;
    }
    case kOpenSlot: {
        if (player()->getLevel() < kOpenLevel) {
            toast("jubaoOpenLv");
            return;
        }
        // The price follows the next slot due to be opened, which need not be the one selected.
        const int price = global()->getJubaoOpenCost(getOpenCollectIndex());
        panels()->showPayGoldMsg(price, this, callfunc_selector(JubaoPanel::toOpenCollect), nullptr,
                                 text("openCollectPrompt", {std::to_string(price)}), MessagePrompt::kPayGold);
        return;
    }
    case kProtect: {
        JubaoModel* slot = selectedSlot();
        if (!slot) return;
        const int price = global()->getGoldPrice(kProtectPrice);
        // Gold is checked before the prompt, so a player who can't pay is sent to the shortage
        // prompt and never asked to confirm.
        if (player()->getGold() < price) {
            panels()->showGoldNotEnough();
            return;
        }
        panels()->showPayGoldMsg(price, this, callfunc_selector(JubaoPanel::toSureProtecting), nullptr,
                                 text("protectingPrompt", {awardName(slot->getType(), slot->getGoodsId())}),
                                 MessagePrompt::kPayGold);
        return;
    }
    default:
        return;
    }
}

// Serves the reply of a first draw and, through "RESTART_JUBAO", that of a redraw from the dialog.
void JubaoPanel::onJubao(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // The slot drawn for (a redraw's reply carries its dialog's slot the same way).
    JubaoModel* slot = slotOf(reply);
    const int collectId = ReplyNumber::intOf(NetReply::dataAs<Dictionary>(reply), "CollectId");
    if (slot) {
        slot->setType(ReplyNumber::intOf(body, "RewardType"));
        slot->setGoodsId(ReplyNumber::intOf(body, "GoodsId"));
        slot->setCD(ReplyNumber::intOf(body, "NeedTime"));
        slot->setGoodsSum(ReplyNumber::intOf(body, "GoodsNum"));
        slot->setIsProtecting(false);
        slot->setCanSteal(false);
        slot->setCollectId(collectId);
        slot->setOpenFlag(true);
        slot->setSelected(true);
        // Until it is confirmed, the slot shows as not started and countdown passes over it. The
        // "NeedTime" set above therefore stands still, and the confirmation replaces it with the
        // time up to the real end.
        slot->setReady(false);
        // The reply counts the redraws used: with 2 of 5 used, 3 are left.
        slot->setReselectTime(
            ReplyNumber::subtract(JubaoModel::kRedraws, ReplyNumber::intOf(body, "ReSelect")));
        slot->setReselectCost(m_reselectFee);
        // Comes after all the fields, because the dialog reads the treasure, the redraws left and
        // their price once, when it is built.
        showMsgDlg(slot);
    }
    // The values go out as strings under the keys that JubaoCell::stopAnimation reads as numbers.
    Dictionary* drawn = Dictionary::create();
    drawn->setObject(String::create(std::to_string(collectId)), "CollectId");
    drawn->setObject(String::create(std::to_string(ReplyNumber::intOf(body, "RewardType"))), "RewardType");
    drawn->setObject(String::create(std::to_string(ReplyNumber::intOf(body, "GoodsId"))), "GoodsId");
    dispatch("STOP_JUBAO_MOIVE", drawn);
    reselect();
}

void JubaoPanel::toSureJubao(Object* count) {
    auto* left = dynamic_cast<Integer*>(count);
    // An event without a number leaves the last known count in place.
    if (left) m_validCount = left->getValue();
    showJubaoInfo();
    if (m_pFriendList) m_pFriendList->updateAllCell();
    // The dialog has just made a slot ready, so a timer that was stopped for lack of work may be
    // needed again.
    startCountdown();
    // The confirmed slot now has time left, so its button changes from starting to protecting.
    reselect();
    reportEndTime();
}

void JubaoPanel::reportEndTime() {
    // 0 means no treasure found so far, and is also what is reported if there is none. With 600 s
    // and 90 s left at server time 1000, the ends are 1600 and 1090, and 1090 is stored.
    long earliest = 0;
    if (Array* slots = viewedSlots()) {
        const long now = Singleton<TimerManager>::instance()->getServerTime();
        for (Object* o : *slots)
            if (auto* s = dynamic_cast<JubaoModel*>(o); s && s->getType() > 0) {
                const long end = s->getCD() + now;
                if (earliest == 0 || end < earliest) earliest = end;
            }
    }
    Singleton<BuildListModel>::instance()->setJubaoTime(earliest);
}

// The reward is applied when the body has a "Result" record. The tip is tied to "Mailed" instead:
// it shows when that is 0 and is left out otherwise.
void JubaoPanel::applyReward(Dictionary* body, const char* tipKey) {
    if (auto* result = dynamic_cast<Dictionary*>(body->objectForKey("Result"))) {
        Array* rewards = Array::create();
        rewards->addObject(result);
        updateRewardPlayInfo::create()->setUpdateRewardPlayInfo(rewards, false);
    }
    if (ReplyNumber::intOf(body, "Mailed") == 0)
        toastText(
            panelText(tipKey, {texts()->getBlessingNameByClassAndType(ReplyNumber::intOf(body, "RewardType"),
                                                                      ReplyNumber::intOf(body, "GoodsId")),
                               std::to_string(ReplyNumber::intOf(body, "GoodsNum"))}));
}

void JubaoPanel::onCollectTreasure(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    applyReward(body, "collectAcquire");
    // The slot is emptied before reportEndTime, which takes the earliest end from the slots that
    // still have a treasure.
    if (JubaoModel* slot = slotOf(reply)) slot->clearTreasure();
    Singleton<BuildListModel>::instance()->setJubaoTime(0);
    reportEndTime();
    refreshAllData(reply);
    if (m_pCollectTable) m_pCollectTable->reloadData();
    // The reload may have given the cells other slots, so the frames and the button are set again.
    reselect();
    // The rows still hold the records from before the refresh and are pointed at the current ones.
    if (m_pFriendList) m_pFriendList->refreshData(m_pFriendArray.get());
    dispatch("JUBAO_UPDATE");
}

void JubaoPanel::onStealTreasure(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    applyReward(body, "stealJubaoAcquire");
    refreshAllData(reply);
    if (m_pCollectTable) m_pCollectTable->reloadData();
    // Looked up after the refresh, so the flag is cleared on the record now in use. Without it,
    // reselect below would offer the theft again.
    if (JubaoModel* slot = slotOf(reply)) slot->setCanSteal(false);
    if (m_pFriendList) m_pFriendList->refreshData(m_pFriendArray.get());
    reselect();
}

int JubaoPanel::getOpenCollectIndex() const {
    return JubaoFriendModel::nextSlotToOpen(viewedSlots());
}

void JubaoPanel::toOpenCollect() {
    // No slot number is sent: the reply tells which slot was opened. The data is therefore just
    // the owner's id, not a slotRecord.
    requestWithShield(kOpenType, Dictionary::create(), callfuncO_selector(JubaoPanel::onOpenCollect),
                      Integer::create(m_targetId));
}

void JubaoPanel::onOpenCollect(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    player()->setGoldSub(ReplyNumber::intOf(body, "Pay"));
    m_validCount = ReplyNumber::intOf(body, "ValidColTreaNum");
    const int opened = ReplyNumber::intOf(body, "CollectId");
    // The slots of the player the opening was for; its row is selected while that player is viewed.
    const int owner = NetReply::dataInt(reply);
    JubaoFriendModel* slotsOwner = nullptr;
    for (Object* o : *m_pFriendArray)
        if (auto* f = dynamic_cast<JubaoFriendModel*>(o); f && f->getUserId() == owner) slotsOwner = f;
    // As in slotOf, the record on view goes before one from the list, because the cells shown read
    // it.
    if (m_pCurFriend && m_pCurFriend->getUserId() == owner) slotsOwner = m_pCurFriend.get();
    if (Array* slots = slotsOwner ? slotsOwner->getCollectInfo() : nullptr)
        for (Object* o : *slots)
            if (auto* s = dynamic_cast<JubaoModel*>(o); s && s->getCollectId() == opened)
                s->setOpenFlag(true);
    dispatch("JUBAO_UPDATE");
    showJubaoInfo();
    if (m_targetId == owner)
        TableListCellWithSelected(nullptr, ReplyNumber::subtract(opened, 1));
    else
        reselect();
}

void JubaoPanel::toSureProtecting() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_selectIndex + 1), "CollectId");
    requestWithShield(kProtectType, params, callfuncO_selector(JubaoPanel::onProtectingJubao), slotRecord());
}

void JubaoPanel::onProtectingJubao(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // A reply without "Pay" is charged at the price the prompt showed; a "Pay" of 0 is taken as it
    // is.
    const int pay =
        body->objectForKey("Pay") ? ReplyNumber::intOf(body, "Pay") : global()->getGoldPrice(kProtectPrice);
    player()->setGoldSub(pay);
    // A protected slot that is still gathering has no action, so the reselect below hides the
    // button.
    if (JubaoModel* slot = slotOf(reply)) slot->setIsProtecting(true);
    dispatch("JUBAO_UPDATE");
    reselect();
}

void JubaoPanel::countdown(Object*) {
    // The handlers run from here could drop the last reference to the panel.
    RefPtr<JubaoPanel> hold(this);
    bool running = false;
    bool shownEnded = false;
    for (Object* p : *m_pFriendArray) {
        auto* record = dynamic_cast<JubaoFriendModel*>(p);
        Array* slots = record ? record->getCollectInfo() : nullptr;
        if (!slots) continue;
        for (Object* o : *slots) {
            auto* s = dynamic_cast<JubaoModel*>(o);
            if (!s || s->getCD() <= 0 || !s->getReady()) continue;
            s->setCD(s->getCD() - 1);
            // With slots at 5 s and 1 s, one tick leaves 4 and 0: the first keeps the timer
            // running, and the second sets shownEnded if it belongs to the player on view.
            if (s->getCD() > 0)
                running = true;
            else if (record == m_pCurFriend.get())
                shownEnded = true;
        }
    }
    // A slot of the row shown has finished: its action changes within the same second.
    if (shownEnded) reselect();
    dispatch("JUBAO_UPDATE");
    // Stopped after the last update went out, so the cells also show the final state;
    // startCountdown registers the timer again when there is something to count.
    if (!running) stopCountdown();
}

void JubaoPanel::changeJubaoData(Object* index) {
    auto* row = dynamic_cast<Integer*>(index);
    // The index comes from a row of the side list and is checked against the array as it is now.
    if (!row || row->getValue() < 0 || row->getValue() >= static_cast<int>(m_pFriendArray->count())) return;
    auto* f = dynamic_cast<JubaoFriendModel*>(
        m_pFriendArray->objectAtIndex(static_cast<unsigned>(row->getValue())));
    // The player already on view is left alone, which keeps the selected slot.
    if (!f || f->getUserId() == m_targetId) return;
    // The countdown runs over every record: the row left keeps counting while another is shown.
    m_targetId = f->getUserId();
    // The target and the record change together and before the reload, which fills the cells from
    // the new record.
    m_pCurFriend = f;
    if (m_pCollectTable) m_pCollectTable->reloadData();
    TableListCellWithSelected(nullptr, 0);
    startCountdown();
    showJubaoInfo();
}

void JubaoPanel::showMsgDlg(JubaoModel* slot) {
    if (!global()->getPopupLayer()) return;
    // The member holds a single dialog, so an open one has to go before it is overwritten.
    closeMsgDlg();
    m_pMsgDlg = panels()->lay<JubaoMsgDlg>(ViewIds::kJubaoMsg, {.obj = slot});
}

void JubaoPanel::closeMsgDlg(Object*) {
    if (!m_pMsgDlg) return;
    // The member is cleared before the removal, so a second call meanwhile finds nothing to close,
    // and the local reference keeps the dialog alive until the removal is done.
    RefPtr<JubaoMsgDlg> gone = m_pMsgDlg;
    m_pMsgDlg = nullptr;
    gone->removeFromParentAndCleanup(true);
}

void JubaoPanel::toShowHelp() {
    Array* lines = Array::create();
    // The text keys count from 1, "jubaoInstructions1" to "jubaoInstructions9"; another line of
    // help needs kHelpLines raised with it.
    for (int i = 1; i <= kHelpLines; ++i)
        lines->addObject(String::create(text("jubaoInstructions" + std::to_string(i))));
    GeneralTextTip::showTextTip(lines, Size(0, 300), this);
}
