/*
 * Lets the player pick a coin and an amount, then sends the contribution and settles the coins
 * when the answer comes. The slider's callbacks write m_amount, which the colours, the shortage
 * check and the request then read. After init, setBaseUnit has to come before setContribution,
 * because the latter ends by selecting copper with the stored step. A SentCoins object travels
 * with the request, so the reply handlers can return or retake exactly the amount that was sent.
 */
#include "legion/LegionContributionPanel.h"

#include "legion/SentCoins.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/xSlider.h"

#include <string>

using namespace engine;

namespace {
constexpr float kSliderHeight = 55;

// A missing node counts as 0 wide.
float widthOf(Node* n) {
    return n ? n->getContentSize().width : 0;
}
} // namespace

LegionContributionPanel* LegionContributionPanel::create() {
    return engine::create<LegionContributionPanel>(&LegionContributionPanel::init);
}

bool LegionContributionPanel::init() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    const LabelLook caption{18, 26}, value{18, 28};
    build({"LegionContributionPanel",
           "LegionContribution.ccbi",
           {node(m_pCopperPlace, "6"), node(m_pJCoinPlace, "7"), node(m_pSliderPlace, "5"),
            label(m_pCopper, "1"), label(m_pJCoin, "2"), node(m_pLine, "12"), node(m_pCentre, "13"),
            label(m_pAmountCaption, "12/3", "legionjunxianshulaing", caption),
            label(m_pAmount, "12/4", nullptr, value),
            label(m_pEarnedCaption, "12/10", "LegioncontributionTile", caption),
            label(m_pEarned, "12/11", nullptr, value),
            button(m_pConfirm, "8", callfunc_selector(LegionContributionPanel::contributionHandel),
                   ButtonSkins::kConfirm),
            button(m_pCancel, "9", callfunc_selector(LegionContributionPanel::cancelHandel),
                   ButtonSkins::kCancel)}});
    layoutLine();
    return true;
}

// Places the earned caption 20 after the amount text and the earned figure right behind the
// caption, so it has to run again whenever a text changes width. With the amount at x 100 and 80
// wide, the caption goes to 200; a caption 60 wide puts the figure at 260.
void LegionContributionPanel::layoutLine() {
    if (!m_pAmount || !m_pEarnedCaption || !m_pEarned || !m_pAmountCaption) return;
    m_pEarnedCaption->setPositionX(m_pAmount->getPositionX() + m_pAmount->getContentSize().width + 20);
    m_pEarned->setPositionX(m_pEarnedCaption->getPositionX() + m_pEarnedCaption->getContentSize().width);
    m_lineWidth =
        static_cast<int>(m_pAmountCaption->getContentSize().width + m_pAmount->getContentSize().width +
                         m_pEarnedCaption->getContentSize().width + m_pEarned->getContentSize().width);
    // Widths of 90, 80, 60 and 30 add up to 260, so the line starts 130 left of the centre node.
    // The halving is done on integers: 261 also gives 130.
    if (m_pLine && m_pCentre)
        m_pLine->setPositionX(m_pCentre->getPositionX() - static_cast<float>(m_lineWidth / 2));
}

// Stores the steps without touching the slider; they take effect at the next selectType. The JCoin
// step comes first.
void LegionContributionPanel::setBaseUnit(double jcoinStep, double copperStep) {
    m_jcoinStep = jcoinStep;
    m_copperStep = copperStep;
}

void LegionContributionPanel::setCallBackFun(Object* target, SEL_CallFunc selector) {
    // Held weakly, so the opener may be destroyed while the panel is open; cancelHandel then finds
    // null and skips the callback.
    m_pCloseTarget = WeakPtr<Object>(target);
    m_closeSelector = selector;
}

XCustomButton* LegionContributionPanel::coinButton(SEL_CallFunc handler, Node* place) {
    XCustomButton* b = XCustomButton::create(this, handler, "radioUp.png", "radioUp.png", "radioSelected.png",
                                             "component.plist", -25);
    if (!b) return nullptr;
    if (place) b->setPosition(place->getPosition());
    addChild(b);
    b->closeButtonMovie(true);
    return b;
}

// May be called again on an open panel: the slider and the two coin buttons are created once and
// kept, while balances, allowance and selection are set afresh.
void LegionContributionPanel::setContribution(LegionModel* model) {
    m_pModel = model;
    setCopper();
    setJCoin();
    if (!m_pSlider && (m_pSlider = xSlider::create())) {
        m_pSlider->setSize(widthOf(m_pSliderPlace), kSliderHeight);
        if (m_pSliderPlace) m_pSlider->setPosition(m_pSliderPlace->getPosition());
        addChild(m_pSlider);
        m_pSlider->setCallBack(this, slider_selector(LegionContributionPanel::changeConValue),
                               slider_selector(LegionContributionPanel::updateConValue));
        m_pSlider->setUnit(kMoveStep);
    }
    m_limit = Singleton<LegionController>::instance()->getCurContributionCopper();
    setContributionValue(0, m_limit);
    if (m_pSlider) {
        m_pSlider->setValue(0, m_limit);
        m_pSlider->setRealMaxValue(m_limit);
    }
    if (!m_pCopperBtn)
        m_pCopperBtn =
            coinButton(callfunc_selector(LegionContributionPanel::clickCopperHandler), m_pCopperPlace);
    if (!m_pJCoinBtn)
        m_pJCoinBtn =
            coinButton(callfunc_selector(LegionContributionPanel::clickJCoinHandler), m_pJCoinPlace);
    // Comes last because it needs the slider and both buttons: it replaces the 1000 step set above
    // with the copper step and disables the copper button.
    selectType(kCopper);
}

void LegionContributionPanel::setCopper(Object*) {
    if (m_pCopper) m_pCopper->setString(std::to_string(player()->getCopper()).c_str());
}

void LegionContributionPanel::setJCoin(Object*) {
    if (m_pJCoin) m_pJCoin->setString(std::to_string(player()->getJCoin()).c_str());
}

// Changes the texts alone; m_amount and m_limit are left to the callers. An amount of 25500 with a
// limit of 100000 shows "25500/100000" and 25 earned, since the cast drops the fraction. The new
// texts differ in width, hence the layout at the end.
void LegionContributionPanel::setContributionValue(double amount, double limit) {
    const std::string shown =
        std::to_string(static_cast<long long>(amount)) + "/" + std::to_string(static_cast<long long>(limit));
    if (m_pAmount) m_pAmount->setString(shown.c_str());
    if (m_pEarned) m_pEarned->setString(std::to_string(static_cast<long long>(amount / kMoveStep)).c_str());
    layoutLine();
}

// The slider passes a SizeValue with the amount in its width and the limit to show in its height;
// another kind of object is ignored. The amount is held within m_limit before it is stored. If
// accepted is given, it must point to an int, which is set to 1.
void LegionContributionPanel::updateConValue(Object* node, void* accepted) {
    auto* size = dynamic_cast<SizeValue*>(node);
    if (!size) return;
    m_amount = xSlider::amountWithin(size->getValue().width, m_limit);
    setContributionValue(m_amount, size->getValue().height);
    if (accepted) *static_cast<int*>(accepted) = 1;
    if (m_pSlider) m_pSlider->setRealMaxValue(m_limit);
}

// Does the work of updateConValue and also sets the step to 1000 and refreshes the colours. The
// coin's own step returns when a coin is selected again.
void LegionContributionPanel::changeConValue(Object* node, void*) {
    auto* size = dynamic_cast<SizeValue*>(node);
    if (!size) return;
    if (m_pSlider) m_pSlider->setUnit(kMoveStep);
    m_amount = xSlider::amountWithin(size->getValue().width, m_limit);
    setContributionValue(m_amount, size->getValue().height);
    if (m_pSlider) m_pSlider->setRealMaxValue(m_limit);
    updateColor();
}

void LegionContributionPanel::clickCopperHandler() {
    selectType(kCopper);
}

void LegionContributionPanel::clickJCoinHandler() {
    selectType(kJCoin);
}

// Disabling the chosen coin's button and enabling the other makes the two act as a radio pair. The
// amount is kept across the switch, so the colours must be checked against the other balance.
void LegionContributionPanel::selectType(int coinType) {
    m_coinType = coinType;
    if (m_pSlider) m_pSlider->setUnit(coinType == kCopper ? m_copperStep : m_jcoinStep);
    if (m_pJCoinBtn) m_pJCoinBtn->setEnabled(coinType != kJCoin);
    if (m_pCopperBtn) m_pCopperBtn->setEnabled(coinType != kCopper);
    updateColor();
}

// Puts both balances back to 28 first, so a mark left from an earlier amount or coin disappears,
// then gives 1006 to the chosen coin if the amount exceeds its balance. With copper chosen, 5000
// against a balance of 4000 marks the copper label; exactly 4000 does not.
void LegionContributionPanel::updateColor() {
    SystemStyle* style = ::style();
    PlayerInfo* player = ::player();
    const float size = static_cast<float>(style->getFontSize15());
    for (LabelTTF* coin : {m_pCopper, m_pJCoin})
        if (coin) style->setDefaultFont(coin, size, 28, "FZZhunYuan-M02S");
    if (m_coinType == kJCoin && m_amount > player->getJCoin() && m_pJCoin)
        style->setDefaultFont(m_pJCoin, size, 1006, "FZZhunYuan-M02S");
    if (m_coinType == kCopper && m_amount > player->getCopper() && m_pCopper)
        style->setDefaultFont(m_pCopper, size, 1006, "FZZhunYuan-M02S");
}

void LegionContributionPanel::contributionHandel() {
    if (m_amount <= 0) return toast("legioncontributiontip");
    PlayerInfo* player = ::player();
    const bool copper = m_coinType == kCopper;
    // The same integer goes into the request and into SentCoins, so what is taken off matches what
    // the server is asked to take.
    const int amount = ReplyNumber::toInt(m_amount);
    // Nothing is sent or taken off while the balance is short; the prompt's callbacks decide
    // whether the contribution is tried again, dropped, or the panel closed.
    if ((copper ? player->getCopper() : player->getJCoin()) < m_amount) {
        panels()->showGoodsNotEnough(static_cast<int16_t>(copper ? kCopper : kJCoin), amount, this,
                                     callfunc_selector(LegionContributionPanel::autoContr),
                                     callfunc_selector(LegionContributionPanel::cancelAutoCont),
                                     callfunc_selector(LegionContributionPanel::closeThis));
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_coinType), "CoinType");
    params->setObject(Integer::create(amount), "CoinValue");
    // What leaves rides with the request: the coins taken off now are given back once if it fails, and
    // taken again if it is accepted after that.
    SentCoins* sent =
        SentCoins::create(copper ? "player_update_copper_event" : "PLAYER_UPDATE_JCOIN_EVENT", amount);
    // When request returns false the coins have not been touched, because take() runs after this
    // test.
    if (!request(kContributeType, params, callfuncO_selector(LegionContributionPanel::onContributionInfoBack),
                 {.button = m_pConfirm,
                  .refused = callfuncO_selector(LegionContributionPanel::onContributionRefused),
                  .spinner = true,
                  .quiet = true,
                  .data = sent,
                  .failed = callfuncO_selector(LegionContributionPanel::onContributionLapsed)}))
        return;
    // Keeps the player from cancelling while the answer is pending; onContributionInfoBack and
    // giveBack enable the button again.
    if (m_pCancel) m_pCancel->setEnabled(false);
    sent->take();
}

// Shared ending for a refusal and for a lapsed request. The coins return before the labels and
// colours are refreshed, since those read the player's balance. m_amount stays, so the same
// contribution can be confirmed again.
void LegionContributionPanel::giveBack(Object* reply) {
    if (m_pCancel) m_pCancel->setEnabled(true);
    if (SentCoins* sent = NetReply::dataAs<SentCoins>(reply)) sent->giveBack();
    setCopper();
    setJCoin();
    updateColor();
}

void LegionContributionPanel::onContributionInfoBack(Object* reply) {
    if (m_pCancel) m_pCancel->setEnabled(true);
    // Accepted after its time-out gave the coins back: the server took them, so they go again.
    if (SentCoins* sent = NetReply::dataAs<SentCoins>(reply)) sent->take();
    // Cleared before updateColor, so neither balance stays marked, and confirming again without
    // moving the slider gives the toast for an empty amount.
    m_amount = 0;
    Dictionary* body = NetReply::body(reply);
    auto* left = body ? dynamic_cast<String*>(body->objectForKey("DevLeft")) : nullptr;
    // A reply whose "DevLeft" is missing or not a String counts as no allowance left and shows
    // "0/0"; one with "40000" shows "0/40000".
    m_limit = left ? ReplyNumber::intOf(left) : 0;
    setContributionValue(0, m_limit);
    if (m_pSlider) {
        m_pSlider->setValue(0, m_limit);
        m_pSlider->setRealMaxValue(m_limit);
    }
    setCopper();
    setJCoin();
    updateColor();
    toast("legionjunxianchenggongtip");
}

void LegionContributionPanel::onContributionRefused(Object* reply) {
    engine::log("LegionContributionPanel: the contribution was refused (flag %d)", NetReply::flagOf(reply));
    // The coins taken off when the request left come back: the server kept none of them.
    giveBack(reply);
}

void LegionContributionPanel::onContributionLapsed(Object* reply) {
    // Unanswered or not sent: the way out comes back, and so do the coins until an answer says otherwise.
    if (RequestDesk::isStandIn(reply)) giveBack(reply);
}

// Goes through the full check again, so a balance that is still short opens the prompt once more
// instead of sending.
void LegionContributionPanel::autoContr() {
    contributionHandel();
}

void LegionContributionPanel::cancelAutoCont() {
    if (m_pConfirm) m_pConfirm->setEnabled(true);
    if (m_pCancel) m_pCancel->setEnabled(true);
}

// Closes without running the opener's callback, unlike cancelHandel.
void LegionContributionPanel::closeThis() {
    closePanel();
}

void LegionContributionPanel::cancelHandel() {
    // The callback may make the opener drop this panel; the extra reference keeps it alive until
    // closePanel has run.
    RefPtr<LegionContributionPanel> hold(this);
    Object* target = m_pCloseTarget.get();
    if (target && m_closeSelector) (target->*m_closeSelector)();
    closePanel();
}

void LegionContributionPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
