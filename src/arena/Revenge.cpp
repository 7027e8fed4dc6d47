/*
 * Shows the foe page and runs the exchanges that start from it: fetching the list, besieging a
 * foe, buying off the cool-down and removing a foe. A list reply rewrites the foes, the counts and
 * m_coolEnd, and then the table is built anew from them. m_coolEnd is a moment on the server
 * clock, shared by the one-second tick, the siege check and the speed-up. A siege can pass through
 * beginSiege twice: first to be parked behind the speed-up question, then again from the
 * speed-up's reply. Foes waiting on a question are held in members of their own, so a new list
 * cannot free them.
 */
#include "arena/Revenge.h"

#include "arena/RevengeCell.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Application.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "legion/model/RevengeModel.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "widgets/TopAlignedList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>
#include <string>

namespace {
constexpr const char* kNoTime = "00:00:00";
constexpr int kIdleColour = 41;
constexpr int kRunningColour = 1006;
} // namespace

// The foe array exists from the start, because foeAt, isListed and initTableView use it without a
// null test and may run before the first reply.
Revenge::Revenge() : m_pFoes(engine::Array::create()) {
    const LabelLook heading{15, 26};
    const LabelLook figure{15, 45};
    m_pRoot = build(
        {"Revenge",
         "revenge.ccbi",
         {label(m_pHead, "1", "legionIconHead", heading), label(m_pName, "2", "Name", heading),
          label(m_pVIP, "3", "gradeHead", heading), label(m_pFight, "4", "fightPowLabel", heading),
          node(m_pRevengeCelllayer, "5"), label(m_pMyRevenge, "6", nullptr, figure),
          node(m_pMyRevengeNode, "7"), label(m_pRevengeNum, "8", nullptr, figure),
          label(m_pRevengeLabel, "9", nullptr, figure), label(m_pConsumeAction, "10", nullptr, {14, 29}),
          label(m_pCollTime, "11", nullptr, {15, kIdleColour}), node(m_pCollTimeNode, "12"),
          node(m_pRemoveFriendNode, "13"), label(m_pRemoveFriend, "14", "removeRelation", figure)}});
    // The framed panel size when the layout cannot be read.
    if (!m_pRoot) {
        // The buttons are not created on this path and stay null. The updates of labels and of the
        // speed-up button further down test for null, so replies can still be taken in.
        setContentSize(engine::Size(800, 480));
        return;
    }
    if (m_pCollTime) m_pCollTime->setString(kNoTime);
    const bool pad = engine::Application::getTargetPlatform() == 5;
    m_pSpeedUp = XCustomButton::create(this, callfunc_selector(Revenge::accelerateTime), "speedupBtn_N.png",
                                       "speedupBtn_N.png", "speedupBtn_G.png", "fightPanel.plist", -25);
    if (m_pSpeedUp) {
        if (m_pCollTimeNode) m_pSpeedUp->setPosition(m_pCollTimeNode->getPosition());
        m_pRoot->addChild(m_pSpeedUp, 12);
        if (!pad) {
            m_pSpeedUp->setScale(1.3f);
            m_pSpeedUp->setDefaultScale(1.3f);
        }
        // Stays disabled until a list reply reports a cool-down above 0.
        m_pSpeedUp->setEnabled(false);
    }
    // The first field is a reference to the member pointer, so assigning b.member in the loop sets
    // m_pSiege or m_pRemove itself, even though b is const.
    struct Button {
        XCustomButton*& member;
        engine::SEL_CallFunc selector;
        const char* frame;
        const char* sheet;
        engine::Node* place;
    };
    for (const Button& b : {Button{m_pSiege, callfunc_selector(Revenge::becomePoe), "fighticon1.png",
                                   "fightPanel.plist", m_pMyRevengeNode},
                            Button{m_pRemove, callfunc_selector(Revenge::removePoe), "friendarmy.png",
                                   "component.plist", m_pRemoveFriendNode}}) {
        b.member = XCustomButton::create(this, b.selector, b.frame, b.frame, b.frame, b.sheet, -25);
        // A button that could not be created leaves its member null, and the loop goes on to the
        // next one.
        if (!b.member) continue;
        if (b.place) b.member->setPosition(b.place->getPosition());
        m_pRoot->addChild(b.member);
        if (!pad) {
            b.member->setScale(1.2f);
            b.member->setDefaultScale(1.2f);
        }
    }
}

Revenge::~Revenge() {
    // A page destroyed in the middle of a cool-down still has its tick scheduled, since the other
    // two places that unschedule it wait for the cool-down to end.
    unschedule(schedule_selector(Revenge::updateTime));
}

void Revenge::refresh(engine::Object*) {
    TaskIndexController* task = tasks();
    if (task->getNumbyTag("markflag") == 102) task->updateTaskData(0, 0, 0, 0, 0, 0, 0);
    request(kListType, nullptr, callfuncO_selector(Revenge::onRevengeModelCallBack), {.refusalFade = 2.0f});
}

void Revenge::onRevengeModelCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // A reply without a body leaves the list, the counts and the running cool-down as they were.
    if (!body) return;
    // The list is replaced, not merged: a foe missing from the reply disappears, and a reply
    // without "FoeList" leaves an empty list.
    m_pFoes = engine::Array::create();
    if (auto* list = dynamic_cast<engine::Array*>(body->objectForKey("FoeList")))
        for (engine::Object* o : *list) {
            auto* d = dynamic_cast<engine::Dictionary*>(o);
            // The first entry that is not a dictionary ends the reading. With dictionaries in
            // slots 0 and 1 and none in slot 2, two foes are listed, whatever follows.
            if (!d) break;
            m_pFoes->addObject(RevengeModel::create(d));
        }
    if (m_pRevengeNum)
        m_pRevengeNum->setString(std::to_string(ReplyNumber::intOf(body, "RestRevengeTimes")).c_str());
    // The count shown is the server's figure, not the length of the list just read.
    m_foeCount = ReplyNumber::intOf(body, "NowFoe");
    m_foeMax = ReplyNumber::intOf(body, "MaxFoe");
    updatePoeNum(m_foeCount, m_foeMax);
    if (m_pConsumeAction)
        m_pConsumeAction->setString(
            text("consumeAction", {std::to_string(ReplyNumber::intOf(body, "NeedActPoint"))}).c_str());
    const int cool = ReplyNumber::intOf(body, "RevengeCdTime");
    SystemStyle* style = ::style();
    if (cool > 0) {
        // The reply gives the time left, which is stored as an end moment: 90 left at server time
        // 1000 gives 1090. Each tick works from that moment, so a late or skipped tick causes no
        // drift.
        m_coolEnd = ReplyNumber::add(Singleton<TimerManager>::instance()->getServerTime(), cool);
        if (m_pCollTime) {
            m_pCollTime->setString(StringUtils::formatTime(cool).c_str());
            style->setColor(m_pCollTime, kRunningColour);
        }
        if (m_pSpeedUp) m_pSpeedUp->setEnabled(true);
        schedule(schedule_selector(Revenge::updateTime), 1.0f);
    } else {
        // An end moment of now leaves 0 remaining, so a tick still scheduled from an earlier list
        // stops itself the next time it runs.
        m_coolEnd = Singleton<TimerManager>::instance()->getServerTime();
        if (m_pCollTime) {
            m_pCollTime->setString(kNoTime);
            style->setColor(m_pCollTime, kIdleColour);
        }
        if (m_pSpeedUp) m_pSpeedUp->setEnabled(false);
    }
    initTableView();
}

void Revenge::updatePoeNum(int count, int maximum) {
    if (m_pMyRevenge)
        m_pMyRevenge->setString(text("myfoe", {std::to_string(count), std::to_string(maximum)}).c_str());
}

void Revenge::updateTime(float) {
    // Worked out afresh from the end moment: with an end of 1090, a tick at 1030 shows 60 left,
    // and one at 1095 gets -5 and ends the countdown.
    const int remaining =
        ReplyNumber::subtract(m_coolEnd, Singleton<TimerManager>::instance()->getServerTime());
    SystemStyle* style = ::style();
    if (remaining > 0) {
        if (m_pCollTime) {
            m_pCollTime->setString(StringUtils::formatTime(remaining).c_str());
            style->setColor(m_pCollTime, kRunningColour);
        }
        return;
    }
    unschedule(schedule_selector(Revenge::updateTime));
    if (m_pCollTime) {
        m_pCollTime->setString(kNoTime);
        style->setColor(m_pCollTime, kIdleColour);
    }
    if (m_pSpeedUp) m_pSpeedUp->setEnabled(false);
}

// The selection is not corrected when a shorter list arrives. With row 3 selected and two foes
// left this gives null, which the siege and remove handlers take as nothing to do.
RevengeModel* Revenge::foeAt(int index) const {
    if (index < 0 || static_cast<unsigned>(index) >= m_pFoes->count()) return nullptr;
    return dynamic_cast<RevengeModel*>(m_pFoes->objectAtIndex(static_cast<unsigned>(index)));
}

// Looks up with find, so asking for a row that was not shown adds no entry to the map.
RevengeCell* Revenge::cellAt(int index) const {
    auto it = m_cells.find(index);
    return it == m_cells.end() ? nullptr : it->second.get();
}

// The number of rows is handed over when the table is built, so a change to m_pFoes has to be
// followed by this call.
void Revenge::initTableView() {
    TopAlignedList::replace(m_pTable, this, m_pRevengeCelllayer, static_cast<int>(m_pFoes->count()),
                            kRowsInView, this);
}

void Revenge::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    RevengeCell* row = cellRowTagged<RevengeCell>(cell, 1, index);
    if (!row) return;
    // A row object may come back under another index, so its older entry goes first. Otherwise a
    // cell recorded under row 4 and now showing row 0 would, when row 0 is chosen, be lit through
    // entry 0 and darkened again through entry 4. Taking the iterator that erase returns keeps the
    // loop valid.
    for (auto it = m_cells.begin(); it != m_cells.end();)
        it = it->second.get() == row ? m_cells.erase(it) : std::next(it);
    if (RevengeModel* foe = foeAt(index)) row->updateFoe(foe, index);
    // Set on each showing, because a reused row still carries the highlight of the index it showed
    // before.
    row->setIsSelected(index == m_selected);
    m_cells[index] = row;
}

void Revenge::TableListCellWithSelected(engine::TableViewCell*, int index) {
    m_selected = index;
    setIsunselect(index);
}

// Despite the name, this also lights a row: the one equal to index, while the other recorded rows
// go dark. Entries whose cell is gone yield null and are passed over.
void Revenge::setIsunselect(int index) {
    for (auto& [row, cell] : m_cells)
        if (RevengeCell* shown = cell.get()) shown->setIsSelected(row == index);
}

void Revenge::becomePoe() {
    beginSiege(foeAt(m_selected));
}

void Revenge::beginSiege(RevengeModel* foe) {
    // A late speed-up reaching the page while another tab is shown opens nothing over that tab.
    if (!foe || !isRunning()) return;
    const int now = Singleton<TimerManager>::instance()->getServerTime();
    // Stored before either question opens, because the tip callbacks take no argument and
    // gotoGongCheng reads the foe from here.
    m_pSiegeFoe = foe;
    // With m_coolEnd at 1090 and now at 1030, 60 remain and the siege is parked. When the speed-up
    // is accepted, m_coolEnd becomes the current time, so the second pass finds 0 and goes on to
    // the protection check.
    if (ReplyNumber::subtract(m_coolEnd, now) > 0) {
        m_siegePending = 1;
        accelerateTime();
        return;
    }
    if (ReplyNumber::subtract(player()->getProtectEndTime(), now) < 1) {
        gotoGongCheng();
        return;
    }
    Tip::showTip(text("gongChengTip"), this, callfunc_selector(Revenge::gotoGongCheng), nullptr, nullptr,
                 false);
}

void Revenge::gotoGongCheng() {
    // The foe moves to a local reference and the member is cleared, so a second call finds nothing
    // to besiege. The local keeps the foe alive until the login request has been made.
    engine::RefPtr<RevengeModel> foe = m_pSiegeFoe;
    m_pSiegeFoe = nullptr;
    if (!foe) return;
    // The foe besieged travels with the login: the row chosen by its answer may be another.
    battleLogin(callfuncO_selector(Revenge::onLoginBattlePVC), {.data = foe.get()});
}

void Revenge::onLoginBattlePVC(engine::Object* reply) {
    // Only an accepted battle login reaches here: the siege goes on.
    RevengeModel* foe = NetReply::dataAs<RevengeModel>(reply);
    if (!foe) return;
    // Closing the battle entry can drop the last reference to this page while its own method is
    // running. The hold keeps the page alive to the end, and params is held in the same way across
    // the close.
    engine::RefPtr<Revenge> hold(this);
    engine::RefPtr<engine::Dictionary> params(engine::Dictionary::create());
    params->setObject(engine::Integer::create(foe->getUserId()), "targetUserId");
    params->setObject(engine::Integer::create(kSiegeFromType), "fromType");
    panels()->close(ViewIds::kBattleEntry);
    cityPort().enterBattlePVCScene(params.get());
}

// Serves both the speed-up button and a siege stopped by the cool-down, so both put the same
// priced question.
void Revenge::accelerateTime() {
    acceleSiege(kSpeedUpBase, "useMoneyAccelCool", callfunc_selector(Revenge::clickCallOkButton),
                callfunc_selector(Revenge::clickCanceButton));
}

void Revenge::acceleSiege(int base, const char* key, engine::SEL_CallFunc ok, engine::SEL_CallFunc cancel) {
    const int cost = global()->getGoldPrice(static_cast<float>(base));
    Tip::showTip(text(key, {std::to_string(cost)}), this, ok, cancel, nullptr, false);
}

void Revenge::clickCanceButton() {
    m_siegePending = 0;
    m_pSiegeFoe = nullptr;
}

void Revenge::clickCallOkButton() {
    // The price is worked out again on confirmation, so the gold is compared with the current
    // price, not the one the tip displayed. Having exactly the price is enough: at a cost of 8, 8
    // gold passes and 7 brings the shortage prompt.
    const int cost = global()->getGoldPrice(kSpeedUpBase);
    if (player()->getGold() < cost) {
        panels()->showGoodsNotEnough(1, cost, nullptr, nullptr, nullptr, nullptr);
        return;
    }
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(3), "CdType");
    // The foe whose siege waits for the speed-up travels with it (none when the button asked alone).
    request(kCoolType, params, callfuncO_selector(Revenge::OkAddCoolCallBack),
            {.data = m_siegePending ? m_pSiegeFoe.get() : nullptr,
             .refusalFade = 2.0f,
             .failed = callfuncO_selector(Revenge::onCoolFailed),
             .stores = true});
}

void Revenge::OkAddCoolCallBack(engine::Object* reply) {
    // Must come before beginSiege below, which would otherwise still see the cool-down and ask for
    // the speed-up again.
    m_coolEnd = Singleton<TimerManager>::instance()->getServerTime();
    if (m_pCollTime) {
        m_pCollTime->setString(kNoTime);
        style()->setColor(m_pCollTime, kIdleColour);
    }
    if (m_pSpeedUp) m_pSpeedUp->setEnabled(false);
    const int cost = global()->getGoldPrice(kSpeedUpBase);
    PlayerInfo* player = ::player();
    // Gold may have been spent between request and reply, so the result is held at 0: 5 gold less
    // a cost of 8 gives 0, not -3.
    player->setGold(std::max(0, ReplyNumber::subtract(player->getGold(), cost)));
    unschedule(schedule_selector(Revenge::updateTime));
    m_siegePending = 0;
    // The foe comes from the data sent with the request, not from m_pSiegeFoe. When none was sent,
    // the reply ends the cool-down and starts no siege.
    if (RevengeModel* foe = NetReply::dataAs<RevengeModel>(reply)) beginSiege(foe);
}

void Revenge::onCoolFailed(engine::Object*) {
    // Refused, unanswered, not sent or dropped: no siege waits for it any more. The cool-down comes
    // again with the list the tab asks for when it is shown.
    m_siegePending = 0;
    m_pSiegeFoe = nullptr;
}

void Revenge::removePoe() {
    RevengeModel* foe = foeAt(m_selected);
    if (!foe) return;
    // The tip names this foe; a list that comes while it is up may put another at the selected row.
    m_pRemoveFoe = foe;
    Tip::showTip(text("yousureRemovePoe", {foe->getNickName()}), this,
                 callfunc_selector(Revenge::OkremoveBack), nullptr, nullptr, false);
}

// Compares ids, not pointers, because each list reply creates new RevengeModel objects even for
// foes that were listed before.
bool Revenge::isListed(int userId) const {
    for (engine::Object* o : *m_pFoes)
        if (auto* foe = dynamic_cast<RevengeModel*>(o); foe && foe->getUserId() == userId) return true;
    return false;
}

void Revenge::OkremoveBack() {
    engine::RefPtr<RevengeModel> foe = m_pRemoveFoe;
    m_pRemoveFoe = nullptr;
    // The foe the tip named, and only while the list still holds him.
    if (!foe || !isListed(foe->getUserId())) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(foe->getUserId()), "UserId");
    // The foe removed travels with the request: the row selected meanwhile may be another.
    request(kRemoveType, params, callfuncO_selector(Revenge::removePoeCallBack),
            {.data = engine::Integer::create(foe->getUserId()), .refusalFade = 2.0f});
}

void Revenge::removePoeCallBack(engine::Object* reply) {
    const int removed = NetReply::dataInt(reply);
    // Stops at the first match, so the shift of later indexes caused by the removal does not
    // disturb the loop.
    for (unsigned int i = 0; i < m_pFoes->count(); ++i)
        if (auto* foe = dynamic_cast<RevengeModel*>(m_pFoes->objectAtIndex(i));
            foe && foe->getUserId() == removed) {
            m_pFoes->removeObjectAtIndex(i);
            break;
        }
    // Reset before the table is rebuilt, because rows read m_selected as they are shown.
    m_selected = 0;
    m_foeCount = std::max(0, m_foeCount - 1);
    updatePoeNum(m_foeCount, m_foeMax);
    initTableView();
}
