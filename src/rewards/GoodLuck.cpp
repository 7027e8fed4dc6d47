/*
 * Runs the betting panel from its record to the end of the last roll. init asks for the record,
 * whose reply creates the button and the resting reels and picks the button's first action. A
 * bet's reply stores the new numbers and starts a roll, and Completed, polled by the scheduler,
 * shows them and sets the gold once the reels rest. m_coinPending marks gold that has been
 * received but not yet given to the player, so either Completed or close hands it over.
 */
#include "rewards/GoodLuck.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Scheduler.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "rewards/RewardsLook.h"
#include "rewards/RewardsViewIds.h"
#include "rewards/RollNum.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"

using rewards_look::show;

namespace {
constexpr const char* kLayout = "GoodLuck.ccbi";
// Colour ids for the price: plain while the gold covers it, kShort when it does not. The closing
// "TimesFinish" text uses kShort as well.
constexpr int kPlain = 32;
constexpr int kShort = 1006;

engine::Scheduler* scheduler() {
    return engine::Director::sharedDirector()->getScheduler();
}

// The label default size in the default face, in a colour id.
void restyle(engine::LabelTTF* label, int colour) {
    if (label) style()->setDefaultFont(label, -1, colour, SystemStyle::kDefFontName);
}

int gold() {
    return player()->getGold();
}
} // namespace

GoodLuck* GoodLuck::create() {
    return engine::create<GoodLuck>(&GoodLuck::init);
}

GoodLuck::~GoodLuck() {
    // Keeps the scheduler from calling Completed on a destroyed panel.
    scheduler()->unscheduleAllForTarget(this);
}

bool GoodLuck::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook plain{LabelLook::kLabelDefaultSize, kPlain};
    m_layoutRoot =
        build({"GoodLuck",
               kLayout,
               {label(m_topLabel, "4", nullptr, plain), label(m_betGoldLabel, "6", nullptr, plain),
                label(m_lessTimeLabel, "7", nullptr, plain), label(m_maxGoldLabel, "9", nullptr, plain),
                node(m_betPlace, "10"), nodes(m_digitAnchors, "", 11)}});
    if (!m_layoutRoot) return false;
    // A starting value only: it goes back to the player after a bet's reply has replaced it with
    // "MyCoin".
    m_myCoin = gold();
    callRecord();
    return true;
}

void GoodLuck::callRecord() {
    request(kRecordRequest, nullptr, callfuncO_selector(GoodLuck::getRecord), {.refusalFade = 2.0f});
}

void GoodLuck::getRecord(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    m_max = ReplyNumber::intOf(body, "Max");
    m_less = ReplyNumber::intOf(body, "Less");
    m_lastGain = ReplyNumber::intOf(body, "LastGain");
    // The price of the first bet. getNextPrice returns it until a bet has been answered, then
    // m_nextPay.
    m_pay = ReplyNumber::intOf(body, "Pay");
    showRecord();
}

// Each run adds a new button and new reels and removes none; init asks for the record once.
void GoodLuck::showRecord() {
    m_betBtn = XCustomButton::create(this, callfunc_selector(GoodLuck::onBetButton), "bet.png", "bet.png",
                                     "bet.png", "GoodLuck.plist", -25);
    if (m_betBtn) {
        if (m_betPlace) m_betBtn->setPosition(m_betPlace->getPositionX(), m_betPlace->getPositionY() + 5);
        m_layoutRoot->addChild(m_betBtn);
    }
    show(m_topLabel, text("GoodLuckTopTTF"));
    show(m_maxGoldLabel, text("MaxGold", {std::to_string(m_max)}));
    show(m_lessTimeLabel, text("LessTime", {std::to_string(m_less)}));
    const int g = gold();
    // With a price of 100: 80 gold and 3 bets left leads to recharging; 100 gold leads to betting,
    // even with 0 bets left, where the server has to refuse. 80 gold and 0 bets left matches
    // neither case, so the action stays None and a press does nothing.
    if (g < m_pay && m_less >= 1) {
        showPriceShort(true);
        setAction(Action::Recharge);
    } else if (g >= m_pay && m_less >= 0) {
        showPriceShort(false);
        setAction(Action::Bet);
    } else {
        showPriceShort(false);
    }
    show(m_betGoldLabel, text("BetGold", {std::to_string(m_pay)}));
    if (RollNum* reels = RollNum::create()) {
        reels->setPos(
            {m_digitAnchors[0], m_digitAnchors[1], m_digitAnchors[2], m_digitAnchors[3], m_digitAnchors[4]});
        // These reels show the last gain without rolling, as star is not called. The tag below is
        // how getReels and call find them again.
        reels->setInitNum(m_lastGain);
        addChild(reels, 100, kReelsTag);
    }
}

void GoodLuck::showPriceShort(bool shortOfGold) {
    restyle(m_betGoldLabel, shortOfGold ? kShort : kPlain);
}

void GoodLuck::setAction(Action action) {
    // Recharging, once chosen, stays.
    if (m_action == Action::Recharge) return;
    m_action = action;
}

RollNum* GoodLuck::getReels() const {
    return dynamic_cast<RollNum*>(getChildByTag(kReelsTag));
}

void GoodLuck::onBetButton() {
    switch (m_action) {
    case Action::Bet:
        callBet();
        break;
    case Action::Recharge:
        Recharge();
        break;
    case Action::None:
        break;
    }
}

void GoodLuck::callBet() {
    // m_rolling covers the time between a reply and the resting reels, when no request is pending
    // any more; m_done covers a finished game.
    if (m_rolling || m_done || isRequestPending()) return;
    // The gold is checked before anything leaves: once two bets are answered, a gold that only equals
    // the price is short too; before that only a gold below it, which could never pay.
    const bool shortOfGold = m_bets >= 2 ? gold() <= getNextPrice() : gold() < getNextPrice();
    // With price and gold both 100, the second press still bets and the third, after two answered
    // bets, counts as short. With no bets left the request goes out whatever the gold.
    if (shortOfGold && m_less >= 1) {
        showPriceShort(true);
        // This press only switches the button over; the shop opens at the next one.
        setAction(Action::Recharge);
        return;
    }
    // The bet's price rides with it: after a time-out the player may bet again, and a late reply moves
    // the next price, meanwhile.
    request(kBetRequest, nullptr, callfuncO_selector(GoodLuck::call),
            {.button = m_betBtn,
             .refused = callfuncO_selector(GoodLuck::onBetRefused),
             .quiet = true,
             .data = engine::Integer::create(getNextPrice()),
             .stores = true});
}

void GoodLuck::onBetRefused(engine::Object* reply) {
    // Another flag shows nothing from here.
    if (NetReply::flagOf(reply) != 2) return;
    if (m_less <= 0) toast("LessTimeIsZero");
    RequestDesk::showRefusal(reply);
}

void GoodLuck::Recharge() {
    // The panel may be gone after this call, so the line after it uses no member.
    panels()->close(ViewIds::kGoodLuck);
    global()->openShoppingMall();
}

void GoodLuck::call(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    if (!body) return;
    // The old reels go first: the new ones get the same tag, and getReels must find the new ones.
    removeChildByTag(kReelsTag, true);
    m_max = ReplyNumber::intOf(body, "Max");
    m_less = ReplyNumber::intOf(body, "Less");
    m_lastGain = ReplyNumber::intOf(body, "LastGain");
    m_myCoin = ReplyNumber::intOf(body, "MyCoin");
    // Takes off the price this bet was sent with, so the gold drops while the reels roll. With 500
    // gold, a price of 100 and a gain of 150, the player sees 400 during the roll and then the
    // reply's "MyCoin", 550.
    player()->setGoldSub(NetReply::dataInt(reply));
    // From the first answered bet on, getNextPrice reads m_nextPay, which is set right below.
    ++m_bets;
    m_nextPay = ReplyNumber::intOf(body, "Pay");
    m_coinPending = true;
    if (RollNum* reels = RollNum::create()) {
        reels->setPos(
            {m_digitAnchors[0], m_digitAnchors[1], m_digitAnchors[2], m_digitAnchors[3], m_digitAnchors[4]});
        // The speed and the target number are set before star begins the roll.
        reels->setSpeed(50);
        reels->setNum(m_lastGain);
        reels->star();
        addChild(reels, 100, kReelsTag);
    }
    if (m_less <= 0) showPriceShort(false);
    m_rolling = true;
    if (m_betBtn) m_betBtn->setEnabled(false);
    // Polls about every hundredth of a second; Completed takes itself off the scheduler when the
    // roll is over.
    scheduler()->scheduleSelector(schedule_selector(GoodLuck::Completed), this, 0.01f, false);
}

void GoodLuck::Completed(float) {
    RollNum* reels = getReels();
    // Still rolling: the button is switched off again at each poll, whatever turned it on
    // meanwhile. If no reels could be created, the first poll goes straight on to the results, so
    // the gold is not held back.
    if (reels && !reels->getState()) {
        if (m_betBtn) m_betBtn->setEnabled(false);
        return;
    }
    // call stored these numbers without showing them, so the texts change only when the reels
    // rest.
    show(m_maxGoldLabel, text("MaxGold", {std::to_string(m_max)}));
    show(m_lessTimeLabel, text("LessTime", {std::to_string(m_less)}));
    show(m_betGoldLabel, text("BetGold", {std::to_string(m_nextPay)}));
    player()->setGold(m_myCoin);
    m_coinPending = false;
    // Here a gold equal to the next price is short.
    if (m_myCoin <= m_nextPay && m_less >= 1) {
        if (m_betGoldLabel) style()->setColor(m_betGoldLabel, kShort);
        setAction(Action::Recharge);
    }
    m_rolling = false;
    if (m_betBtn) m_betBtn->setEnabled(true);
    scheduler()->unscheduleSelector(schedule_selector(GoodLuck::Completed), this);
    // Comes after the button was switched on and the labels were filled, because it has to
    // overrule both.
    if (m_nextPay <= 0) {
        m_done = true;
        show(m_maxGoldLabel, text("TimesFinish"));
        restyle(m_maxGoldLabel, kShort);
        show(m_lessTimeLabel, "");
        show(m_betGoldLabel, "");
        if (m_betBtn) m_betBtn->setEnabled(false);
    }
}

void GoodLuck::close() {
    // Stops the polling first, so Completed cannot run on a closing panel.
    scheduler()->unscheduleAllForTarget(this);
    // A roll cut short by the close: its reply's gold still stands.
    if (m_coinPending) player()->setGold(m_myCoin);
    // Cleared so that a second close does not set the same gold again over a newer amount.
    m_coinPending = false;
    m_rolling = false;
    BaseView::close();
}
