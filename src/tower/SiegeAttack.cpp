/*
 * Lets the player pick an opponent to raid, see the rewards, buy more raids or pay for a new list
 * before the count-down ends. After init, refresh asks for the list; its reply, the paid one and
 * the one asked at the end of the count-down all pass through onSnatchModelCallBack, which
 * replaces the opponents, the prices and the end time and rebuilds both tables. The tables share
 * this object as delegate and are told apart by cell tag, while m_selected links the marked
 * opponent, the rewards and the buttons. A raid runs from gotoFighting, with a confirmation if the
 * player is protected, through gotoSiegeFighting to onGetPVCinfo.
 */
#include "tower/SiegeAttack.h"

#include "battle/scenes/BattleGlobal.h"
#include "city/CityViewIds.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/StringUtils.h"
#include "core/base/TimerManager.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "tower/PatchCell.h"
#include "tower/UserFightCell.h"
#include "tower/model/SnatchInfo.h"
#include "ui/CellRow.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "ui/base/SystemStyle.h"
#include "ui/model/WarCostInfo.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

namespace {
// These two tag the row inside a cell, whereas kOpponentTag and kRewardTag tell which table the
// cell belongs to.
constexpr int kOpponentCellTag = 10;
constexpr int kRewardCellTag = 11;
constexpr int kOpponentsInView = 4;
constexpr int kRewardsInView = 3;
constexpr float kRefusalFade = 2.0f;
// The phone's refresh button and the tablet's buy button are drawn at their own sizes.
constexpr int kPhone = 4;
constexpr float kPhoneRefreshScale = 1.3f;
constexpr float kPadBuyScale = 0.8f;
} // namespace

// The lists may outlive the panel through other references, so they must forget it as their
// delegate.
SiegeAttack::~SiegeAttack() {
    for (ZZ_TableView* list : {m_pOpponentList.get(), m_pRewardList.get()})
        if (list) list->setDelegate(nullptr);
}

SiegeAttack* SiegeAttack::create() {
    return engine::create<SiegeAttack>(&SiegeAttack::init);
}

bool SiegeAttack::init() {
    if (!BaseView::init()) return false;
    // Made empty before any reply, because opponentAt and the list builders use the array without
    // a null test.
    m_pOpponents = engine::Array::create();
    m_pRoot = build(
        {"SiegeAttack",
         "SiegeAttack.ccbi",
         {label(m_pEstimate, "1", "Estimate", {17, 32}), node(m_pOpponentArea, "2"), node(m_pRewardArea, "3"),
          node(m_pFightPlace, "4"), label(m_pRaidsCaption, "5", "siegeNum", {16, 32}), node(m_pRaids, "6"),
          label(m_pTimeCaption, "7", "refreshTime1", {16, 1006}), node(m_pTime, "8"),
          node(m_pRefreshPlace, "9"), node(m_pBuyPlace, "11")}});
    if (!m_pRoot) return false;
    m_pRefresh =
        XCustomButton::create(this, callfunc_selector(SiegeAttack::accelerateTime), "accelUnSelect.png",
                              "accelUnSelect.png", "accelUnSelected.png", "snatch.plist", -25);
    if (m_pRefresh) {
        if (m_pRefreshPlace) m_pRefresh->setPosition(m_pRefreshPlace->getPosition());
        // The refresh, buy and fight buttons start disabled, as there is neither an opponent nor a
        // price before the first reply.
        m_pRefresh->setEnabled(false);
        if (engine::Application::getTargetPlatform() == kPhone) {
            m_pRefresh->setScale(kPhoneRefreshScale);
            m_pRefresh->setDefaultScale(kPhoneRefreshScale);
        }
        m_pRoot->addChild(m_pRefresh);
    }
    m_pBuy = XCustomButton::create(this, callfunc_selector(SiegeAttack::AddSiegeAttack), "addIcon.png",
                                   "addIconSelect.png", "addIconEnabled.png", "icon.plist", -25);
    if (m_pBuy) {
        if (m_pBuyPlace) m_pBuy->setPosition(m_pBuyPlace->getPosition());
        m_pBuy->setEnabled(false);
        m_pBuy->setVisible(false);
        if (onPad()) {
            m_pBuy->setScale(kPadBuyScale);
            m_pBuy->setDefaultScale(kPadBuyScale);
        }
        m_pRoot->addChild(m_pBuy);
    }
    m_pFight = XButton::create(text("fightBtnTitle"), this, callfunc_selector(SiegeAttack::gotoFighting), 0,
                               50, 37, 3, 0);
    if (m_pFight) {
        m_pFight->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pFightPlace) placeByCentre(m_pFight, m_pFightPlace->getPosition());
        m_pFight->setEnabled(false);
        m_pFight->setVisible(false);
        // Order 1 draws the fight button above the root's children of order 0.
        m_pRoot->addChild(m_pFight, 1);
    }
    // The captions' places are noted once; each reply sets the numbers to the right of them.
    if (m_pRaidsCaption) m_raidsCaptionAt = m_pRaidsCaption->getPosition();
    if (m_pTimeCaption) m_timeCaptionAt = m_pTimeCaption->getPosition();
    return true;
}

// Gives null for an index outside the list, including the case of an empty one, so callers test
// the result instead of the index.
SnatchInfo* SiegeAttack::opponentAt(int index) const {
    return index >= 0 && static_cast<unsigned>(index) < m_pOpponents->count()
               ? dynamic_cast<SnatchInfo*>(m_pOpponents->objectAtIndex(static_cast<unsigned>(index)))
               : nullptr;
}

engine::Array* SiegeAttack::selectedRewards() const {
    SnatchInfo* chosen = opponentAt(m_selected);
    return chosen ? chosen->getArr() : nullptr;
}

// The price shown, the gold check and the amount taken off all go through here, which keeps the
// three in agreement.
int SiegeAttack::discounted(int price) const {
    return global()->getGoldPrice(static_cast<float>(price));
}

// Sends no parameters, which sets the free request apart from the paid one under the same number.
void SiegeAttack::refresh() {
    ++m_refreshes;
    request(kListRequest, nullptr, callfuncO_selector(SiegeAttack::onSnatchModelCallBack), {.spinner = true});
}

// A reply without a body changes nothing. Otherwise the selection has to be settled before the
// tables are built, and the raid count and CanBuy read before updateButton runs.
void SiegeAttack::onSnatchModelCallBack(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_pOpponents = engine::Array::create();
    bool chosen = false;
    if (auto* list = dynamic_cast<engine::Array*>(body->objectForKey("OpList")))
        for (engine::Object* o : *list) {
            SnatchInfo* info = SnatchInfo::create();
            if (!info->setSnatchInfo(dynamic_cast<engine::Dictionary*>(o))) continue;
            // The first opponent whose state is at least 1 becomes the selection: states 0, 0, 1,
            // 1 select index 2. The index is the number of entries kept so far, so one that
            // setSnatchInfo rejects does not shift it.
            if (!chosen && info->getFighting() >= 1) {
                m_selected = static_cast<int>(m_pOpponents->count());
                chosen = true;
            }
            m_pOpponents->addObject(info);
        }
    if (m_pOpponents->count() == 0) {
        // Nothing to show: the lists go rather than point at opponents no longer held.
        m_selected = 0;
        initGeneralTableView();
        initPatchTableView();
        if (m_pFight) {
            m_pFight->setEnabled(false);
            m_pFight->setVisible(false);
        }
        return;
    }
    // With no such opponent the former index stays if it still fits; 5 in a list of 3 falls back
    // to 0.
    if (static_cast<unsigned>(m_selected) >= m_pOpponents->count()) m_selected = 0;
    initGeneralTableView();
    initPatchTableView();
    if (m_pRefresh) m_pRefresh->setEnabled(true);
    WarCostInfo* cost = global()->getWarCostInfoByType(kFightType);
    // Without cost information the prices and the number of raids per purchase become 0.
    m_buyCost = cost ? cost->getBuyCost() : 0;
    m_refreshCost = cost ? cost->getSpeedUpCost() : 0;
    m_perPurchase = cost ? cost->getPreBuyCount() : 0;
    m_canBuy = ReplyNumber::intOf(body, "CanBuy");
    m_raidsLeft = ReplyNumber::intOf(body, "RestTimes");
    updateButton(m_selected);
    const int cd = ReplyNumber::intOf(body, "CdTime");
    if (m_pRaids) m_pRaids->setString(std::to_string(m_raidsLeft).c_str());
    if (m_pTime) m_pTime->setString(StringUtils::formatTime(cd).c_str());
    // The end is kept as a server time, not as a counter, so late or missed ticks do not add up:
    // 90 seconds received at 1000 end at 1090.
    m_refreshEnd = ReplyNumber::add(Singleton<TimerManager>::instance()->getServerTime(), cd);
    schedule(schedule_selector(SiegeAttack::updateTime), 1.0f);
    // A caption at (10, 20) that is 80 wide puts its number at (90, 23).
    if (m_pRaids && m_pRaidsCaption)
        m_pRaids->setPosition(m_raidsCaptionAt + engine::Point(m_pRaidsCaption->getContentSize().width, 3));
    if (m_pTime && m_pTimeCaption)
        m_pTime->setPosition(m_timeCaptionAt + engine::Point(m_pTimeCaption->getContentSize().width, 3));
    // Comes last because it needs the cells to exist, and because showing a cell takes the guide's
    // hand away.
    PointToLogo();
}

// Shares the area's width among perView cells and centres a shorter list. In an area 400 wide with
// 4 in view, 2 entries get cells of 100, a list 200 wide and a start moved right by 100. The new
// list is a child of this panel; without an area there is none.
ZZ_TableView* SiegeAttack::makeList(engine::Node* area, int count, int perView, int tag) {
    if (!area) return nullptr;
    const engine::Size size = area->getContentSize();
    const float row = size.width / static_cast<float>(perView);
    engine::Point origin = area->getPosition();
    float width = size.width;
    if (count < perView) {
        // The width taken off is cut to a whole number, so the list can be a fraction wider than
        // its cells: 410 wide for 3 of 4 entries takes off 102, not 102.5.
        width = size.width - static_cast<float>(static_cast<int>(row * static_cast<float>(perView - count)));
        origin.x += row * static_cast<float>(perView - count) * 0.5f;
    }
    // Over the area's own rectangle: the list is the panel's child.
    ZZ_TableView* list =
        ZZ_TableView::createTableView(engine::Rect(origin, engine::Size(width, size.height)),
                                      panels()->getTargetRelativeViewOffset(getContentSize()) + origin, tag,
                                      engine::kScrollViewDirectionHorizontal, engine::kTableViewFillTopDown);
    if (!list) return nullptr;
    list->setDelegate(this);
    list->setRowHight(row);
    list->setRowNumber(count);
    // Entries that fit the area stay still.
    list->setIsScroll(count > perView);
    addChild(list);
    // Needs the delegate, cell size and count set above. It may show cells before the caller has
    // stored the returned list, which is why tableListCellWithShowed goes by the cell's tag and
    // not by the list members.
    list->reloadData();
    return list;
}

// The list is rebuilt, not just reloaded, because its width and place depend on the number of
// entries. The old one loses its delegate before it goes, so it cannot call back during the
// change.
void SiegeAttack::initGeneralTableView() {
    if (m_pOpponentList) {
        m_pOpponentList->setDelegate(nullptr);
        m_pOpponentList->removeFromParentAndCleanup(true);
    }
    m_pOpponentList =
        makeList(m_pOpponentArea, static_cast<int>(m_pOpponents->count()), kOpponentsInView, kOpponentTag);
    // Brings the chosen opponent into view, since a new list starts at its beginning.
    if (m_pOpponentList) m_pOpponentList->offsetByIndex(m_selected, false);
}

// Runs for each new selection, as another opponent may have another number of rewards. With nobody
// chosen the count is 0.
void SiegeAttack::initPatchTableView() {
    if (m_pRewardList) {
        m_pRewardList->setDelegate(nullptr);
        m_pRewardList->removeFromParentAndCleanup(true);
    }
    engine::Array* rewards = selectedRewards();
    m_pRewardList =
        makeList(m_pRewardArea, rewards ? static_cast<int>(rewards->count()) : 0, kRewardsInView, kRewardTag);
}

// An opponent outside the visible part may have no cell, so null is an ordinary result here.
UserFightCell* SiegeAttack::opponentCell(int index) const {
    if (!m_pOpponentList || index < 0) return nullptr;
    engine::TableViewCell* cell = m_pOpponentList->cellAtIndex(static_cast<unsigned>(index));
    return cell ? dynamic_cast<UserFightCell*>(cell->getChildByTag(kOpponentCellTag)) : nullptr;
}

void SiegeAttack::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    if (cell->getTag() == kOpponentTag) {
        UserFightCell* row = cellRowTagged<UserFightCell>(cell, kOpponentCellTag, index);
        if (!row) return;
        row->setInfo(opponentAt(index));
        // The mark is set or removed at each showing, because a cell may have served another
        // opponent before.
        if (index == m_selected)
            row->SelectedEffect();
        else
            row->removeEffects();
        tasks()->removeTaskHand();
        return;
    }
    PatchCell* row = cellRowTagged<PatchCell>(cell, kRewardCellTag, index);
    engine::Array* rewards = selectedRewards();
    if (row && rewards && index >= 0 && static_cast<unsigned>(index) < rewards->count())
        row->setinfo(dynamic_cast<engine::Dictionary*>(rewards->objectAtIndex(static_cast<unsigned>(index))));
    tasks()->removeTaskHand();
}

// Taps on a reward are ignored, while a call without a cell is taken as meant for the opponents.
void SiegeAttack::TableListCellWithSelected(engine::TableViewCell* cell, int index) {
    if (cell && cell->getTag() != kOpponentTag) return;
    if (!opponentAt(index)) return;
    // Stored first, since the rewards built next are those of m_selected. The opponents are then
    // re-marked in place, which leaves their list where the player has scrolled it.
    m_selected = index;
    initPatchTableView();
    SelectgeneralEffect(index);
    updateButton(index);
    PointToBtn();
}

namespace {
// The guide leads to the siege.
bool guidedHere() {
    TaskIndexController* guide = tasks();
    return guide->getNumbyTag("markflag") == 102 && guide->getNumbyTag("t_tag") == 2;
}
} // namespace

void SiegeAttack::PointToLogo() {
    if (!guidedHere()) return;
    UserFightCell* cell = opponentCell(m_selected);
    engine::Sprite* portrait = cell ? cell->getPortrait() : nullptr;
    // The portrait's position is relative to its parent, so without one it cannot be turned into a
    // world position.
    if (!portrait || !portrait->getParent()) return;
    tasks()->setButtonPos(portrait->getParent()->convertToWorldSpace(portrait->getPosition()), 0, 2, nullptr);
}

void SiegeAttack::PointToBtn() {
    if (!guidedHere()) return;
    TaskIndexController* guide = tasks();
    // The old hand goes even if the fight button turns out to be off, so it does not keep pointing
    // at the portrait.
    guide->removeTaskHand();
    if (!m_pFight || !m_pFight->getEnabled() || !m_pFight->getParent()) return;
    // The button's centre in world space.
    engine::Point at = m_pFight->convertToWorldSpace(m_pFight->getAnchorPointInPoints());
    // Moves the hand above the centre by a third of the height: 20 for a button 60 high.
    at.y += m_pFight->getContentSize().height / 3;
    guide->setButtonPos(at, 0, 5, nullptr);
}

// Changes the cells that exist now; the others get their mark when they are next shown.
void SiegeAttack::SelectgeneralEffect(int index) {
    if (!m_pOpponentList) return;
    for (int i = 0; i < static_cast<int>(m_pOpponents->count()); ++i)
        if (UserFightCell* row = opponentCell(i)) {
            if (i == index)
                row->SelectedEffect();
            else
                row->removeEffects();
        }
}

// With raids left, buy is hidden and fight is shown, enabled for state 1. With none left, CanBuy 1
// shows buy in place of fight, and CanBuy 0 shows fight, enabled for state 1 and disabled for
// state 0. A missing opponent counts as state 0.
void SiegeAttack::updateButton(int index) {
    SnatchInfo* info = opponentAt(index);
    const int fighting = info ? info->getFighting() : 0;
    const auto setFight = [this](bool shown, bool on) {
        if (!m_pFight) return;
        m_pFight->setVisible(shown);
        m_pFight->setEnabled(on);
    };
    const auto setBuy = [this](bool on) {
        if (!m_pBuy) return;
        m_pBuy->setVisible(on);
        m_pBuy->setEnabled(on);
    };
    if (m_raidsLeft >= 1) {
        setBuy(false);
        setFight(true, fighting == 1);
        return;
    }
    setBuy(m_canBuy == 1);
    // Fight is hidden while raids can be bought; addSiegeNumCallBack brings it back by calling
    // this method with the new count.
    if (m_canBuy == 1) return setFight(false, false);
    if (m_canBuy == 0) {
        if (fighting == 1) setFight(true, true);
        if (fighting == 0) setFight(true, false);
    }
}

// Works out the rest from the server clock at each tick: an end of 1090 at time 1085 shows five
// seconds.
void SiegeAttack::updateTime(float) {
    const int left =
        ReplyNumber::subtract(m_refreshEnd, Singleton<TimerManager>::instance()->getServerTime());
    if (left > 0) {
        if (m_pTime) m_pTime->setString(StringUtils::formatTime(left).c_str());
        return;
    }
    if (m_pTime) m_pTime->setString("00:00:00");
    if (m_pRefresh) m_pRefresh->setEnabled(false);
    // A purchase or a paid refresh under way would turn the list away: the count-down asks again at its
    // next tick, and stops once the list has gone.
    if (isRequestPending()) return;
    // Stopped before asking, so the next tick does not ask a second time; a reply that holds
    // opponents starts the count-down again.
    unschedule(schedule_selector(SiegeAttack::updateTime));
    refresh();
}

// Nothing is sent or charged until the player agrees, which leads to OkAddBack.
void SiegeAttack::accelerateTime() {
    Tip::showTip(text("speedsiege", {std::to_string(discounted(m_refreshCost))}), this,
                 callfunc_selector(SiegeAttack::OkAddBack), nullptr, nullptr, false);
}

// The panel for missing goods opens in the city scene; elsewhere a short message has to do.
void SiegeAttack::goldShort(int cost) {
    if (player()->getCurrScene() == kSceneCity)
        return panels()->showGoodsNotEnough(1, cost, this, nullptr, nullptr, nullptr);
    toastText(text("noenoughgold"));
}

void SiegeAttack::OkAddBack() {
    // The count-down goes on behind the question and may be over by the time the player agrees.
    // There is then no waiting left to pay for.
    if (ReplyNumber::subtract(m_refreshEnd, Singleton<TimerManager>::instance()->getServerTime()) < 1) return;
    const int cost = discounted(m_refreshCost);
    if (player()->getGold() < cost) return goldShort(cost);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(1), "Speed");
    request(kListRequest, params, callfuncO_selector(SiegeAttack::OkAddCoolCallBack),
            {.spinner = true, .refusalFade = kRefusalFade});
}

// Reached after a paid refresh. The old count-down is ended here, and the list handler sets a new
// one from the reply.
void SiegeAttack::OkAddCoolCallBack(engine::Object* reply) {
    m_refreshEnd = Singleton<TimerManager>::instance()->getServerTime();
    if (m_pTime) m_pTime->setString("00:00:00");
    if (m_pRefresh) m_pRefresh->setEnabled(false);
    // Must come before onSnatchModelCallBack, which overwrites m_refreshCost: the player is
    // charged the price that was asked, not the next one.
    player()->setGold(ReplyNumber::subtract(player()->getGold(), discounted(m_refreshCost)));
    unschedule(schedule_selector(SiegeAttack::updateTime));
    onSnatchModelCallBack(reply);
}

void SiegeAttack::AddSiegeAttack() {
    Tip::showTip(text("buysiegeNum", {std::to_string(discounted(m_buyCost)), std::to_string(m_perPurchase)}),
                 this, callfunc_selector(SiegeAttack::OkAddSiegeNum), nullptr, nullptr, false);
}

void SiegeAttack::OkAddSiegeNum() {
    const int cost = discounted(m_buyCost);
    // Checked when the player agrees, not when the question opens, since the gold may have changed
    // in between.
    if (player()->getGold() < cost) return goldShort(cost);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(2), "CdType");
    request(kBuyRequest, params, callfuncO_selector(SiegeAttack::addSiegeNumCallBack), {.spinner = true});
}

// The reply's content is not read: the new count is the old one plus a purchase, so 0 left and 3
// per purchase give 3. The shared castle count is updated along with the panel's own.
void SiegeAttack::addSiegeNumCallBack(engine::Object*) {
    const int raids = ReplyNumber::add(m_perPurchase, m_raidsLeft);
    if (m_pRaids) m_pRaids->setString(std::to_string(raids).c_str());
    player()->setGold(ReplyNumber::subtract(player()->getGold(), discounted(m_buyCost)));
    global()->setCastleTimesValue(raids);
    m_raidsLeft = raids;
    updateButton(m_selected);
}

void SiegeAttack::gotoFighting() {
    if (m_pOpponents->count() == 0) return;
    tasks()->removeAndUpdate();
    SnatchInfo* chosen = opponentAt(m_selected);
    if (!chosen) return;
    // The opponent the confirmation names: a list that the count-down's 91018 brings meanwhile may
    // choose another.
    m_siegeFoeId = chosen->getUserId();
    // An end of protection at 5000 with the server at 4000 leaves 1000, so the player is asked
    // first; without protection the raid goes on at once.
    if (ReplyNumber::subtract(player()->getProtectEndTime(),
                              Singleton<TimerManager>::instance()->getServerTime()) > 0) {
        Tip::showTip(text("gongChengTip"), this, callfunc_selector(SiegeAttack::gotoSiegeFighting), nullptr,
                     nullptr, false);
        return;
    }
    gotoSiegeFighting();
}

// Searches by user id because an index means nothing once the list has been replaced. Null tells
// that the opponent is no longer listed.
SnatchInfo* SiegeAttack::listedOpponent(int userId) const {
    for (engine::Object* o : *m_pOpponents)
        if (auto* info = dynamic_cast<SnatchInfo*>(o); info && info->getUserId() == userId) return info;
    return nullptr;
}

void SiegeAttack::gotoSiegeFighting() {
    // The id is taken and cleared at once, so a confirmation arriving twice sends one raid; 0
    // stands for no opponent waiting.
    const int foe = m_siegeFoeId;
    m_siegeFoeId = 0;
    SnatchInfo* target = foe ? listedOpponent(foe) : nullptr;
    if (!target) return;
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(target->getUserId()), "targetUserId");
    params->setObject(engine::Integer::create(1), "fromType");
    request(kRaidRequest, params, callfuncO_selector(SiegeAttack::onGetPVCinfo),
            {.spinner = true, .battle = true});
}

void SiegeAttack::onGetPVCinfo(engine::Object* reply) {
    // removeAllView below can drop the last other reference to this panel, so it and the reply are
    // held until the battle has been entered.
    engine::RefPtr<SiegeAttack> hold(this);
    engine::RefPtr<engine::Object> setup(reply);
    // A failed reply is handed on with the panels and the protection left as they are.
    if (!NetReply::succeeded(reply)) {
        BattleGlobal::enterBattleOnReply(kBattleServiceScenePVC, reply, "plunder search");
        return;
    }
    // An accepted raid ends the player's protection, so the local end time is cleared and
    // gotoFighting no longer asks.
    player()->setProtectEndTime(0);
    panels()->removeAllView();
    BattleGlobal::enterBattleOnReply(kBattleServiceScenePVC, reply, "plunder search");
}

void SiegeAttack::returnfightPanel() {
    // Closing all views takes this panel along, and it has to last until the battle entry has been
    // opened.
    engine::RefPtr<SiegeAttack> hold(this);
    panels()->removeAllView();
    cityPort().openViewByViewId(0, ViewIds::kBattleEntry, 0, 0, nullptr);
}
