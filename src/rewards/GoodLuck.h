// GoodLuck: the good-luck betting game (view 332). The player pays gold for a bet; the server answers
// with the gold won, and five digit reels (RollNum) roll to it. The server gives the bets left, the price
// of the next bet and the amount shown as "Max"; a player short of the price is led to the recharge shop.
//
// Rules:
// - Only a flag-1 reply counts. The record (23009) builds the content; a bet (23008) sends nothing while
//   another is under way (the request helper's button lock) or while the reels roll.
// - The price of a bet is the record's "Pay" for the first and the "Pay" of the reply before for each
//   later one. A press checks the gold first: short of the price with bets left, the button turns to
//   recharging (for good) and nothing is sent. The same test runs when the reels finish, with the
//   reply's "MyCoin". At the opening and the first two presses only a gold below the price is short;
//   when the reels finish and from the third press on, a gold equal to it is short too.
// - A flag-1 bet reply, late or not, lowers the gold by the price that bet was made at (riding with it)
//   and rolls the reels to "LastGain"; when they rest the gold becomes the reply's "MyCoin". A reply
//   whose roll the panel's close cut short still sets "MyCoin"; closing writes nothing else back.
// - A refusal with flag 2 shows "LessTimeIsZero" first when no bets are left, then the server's message.
// - A next price of 0 or below ends the game: "TimesFinish", the button off for good.
// - Recharging closes the panel through the panel manager and opens the recharge shop.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class RollNum;
class XCustomButton;

class GoodLuck : public BaseView {
public:
    static constexpr int kBetRequest = 23008;
    static constexpr int kRecordRequest = 23009;
    static constexpr int kReelsTag = 1000;

    enum class Action { None, Bet, Recharge };

    static GoodLuck* create();
    ~GoodLuck() override;
    bool init() override;
    void close() override;

    // The record (23009), behind the spinner.
    void callRecord();
    void getRecord(engine::Object* reply);
    void onBetButton();
    // The bet button's action while it opens nothing: onBetButton finds no step to take and does nothing.
    void callFunc() {}
    void callBet();
    void Recharge();
    void call(engine::Object* reply);
    void onBetRefused(engine::Object* reply);
    void Completed(float dt);

    // Tests.
    XCustomButton* getBetButton() const { return m_betBtn; }
    RollNum* getReels() const;
    Action getAction() const { return m_action; }
    engine::LabelTTF* getTopLabel() const { return m_topLabel; }
    engine::LabelTTF* getBetGoldLabel() const { return m_betGoldLabel; }
    engine::LabelTTF* getLessTimeLabel() const { return m_lessTimeLabel; }
    engine::LabelTTF* getMaxGoldLabel() const { return m_maxGoldLabel; }
    int getNextPrice() const { return m_bets == 0 ? m_pay : m_nextPay; }
    bool isRolling() const { return m_rolling; }
    bool isFinished() const { return m_done; }

private:
    void showRecord();
    void setAction(Action action);
    void showPriceShort(bool shortOfGold);

    engine::Node* m_layoutRoot = nullptr;
    engine::LabelTTF* m_topLabel = nullptr;
    engine::LabelTTF* m_betGoldLabel = nullptr;
    engine::LabelTTF* m_lessTimeLabel = nullptr;
    engine::LabelTTF* m_maxGoldLabel = nullptr;
    engine::Node* m_betPlace = nullptr;
    engine::Node* m_digitAnchors[5] = {};
    int m_max = 0;
    int m_less = 0;
    int m_lastGain = 0;
    int m_pay = 0;
    int m_nextPay = 0;
    int m_bets = 0;
    int m_myCoin = 0;
    bool m_rolling = false;
    bool m_coinPending = false;
    bool m_done = false;
    Action m_action = Action::None;
    XCustomButton* m_betBtn = nullptr;
};
