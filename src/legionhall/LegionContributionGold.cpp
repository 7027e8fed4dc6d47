/*
 * Turns a slider position into a donation of gold or copper and keeps the labels in step with it.
 * After create has built the layout, setContribution adds the slider and buttons and fixes the
 * largest amount that can be chosen. Slider callbacks store the chosen amount and redraw the row
 * through setContributionValue, and the confirm button sends that amount. The reply handlers
 * settle the player's balance and, on success, start the slider again with a new maximum.
 */
#include "legionhall/LegionContributionGold.h"

#include "legion/SentCoins.h"

#include "config/base/TableRow.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/model/LegionModel.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Value.h"
#include "legion/LegionController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "widgets/XCustomButton.h"
#include "widgets/xSlider.h"

#include <string>

using namespace engine;

namespace {
// A node the layout did not supply counts as width 0, so the position sums below need no null
// checks of their own.
float widthOf(const Node* node) {
    return node ? node->getContentSize().width : 0;
}
} // namespace

LegionContributionGold* LegionContributionGold::create(int kind) {
    return engine::create<LegionContributionGold>(
        [kind](LegionContributionGold* p) { return p->init(kind); });
}

// The kind is stored first because the texts, the icon and held() depend on it. Slider, confirm
// and cancel do not exist yet after this; setContribution creates them.
bool LegionContributionGold::init(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    setPanelTouch(PanelTouchMode::Modal);
    const bool gold = m_kind == 1;
    if (!build({"LegionContributionGold",
                "LegionContributionGold.ccbi",
                {node(m_pSliderFrame, "5"), node(m_pConfirmPlace, "8"), node(m_pCancelPlace, "9"),
                 label(m_pCurrencyTitle, "10", gold ? "curGoldsTile" : "curCoppersTile", {16, 26}),
                 node(m_pIcon, "11"), label(m_pCurrency, "12", nullptr, {16, 28}), node(m_pRow, "13"),
                 node(m_pRowCentre, "14"), label(m_pLimit, "15", "LegionDonationLimitTile", {16, 1006}),
                 label(m_pContributionTitle, "13/1", "legoinCurGoldTile", {16, 26}),
                 label(m_pContribution, "13/2", nullptr, {16, 28}),
                 label(m_pDonationTitle, "13/3", "legoidDonationGoldNum", {16, 26}),
                 label(m_pAmount, "13/4", nullptr, {16, 28})}}))
        return false;
    if (m_pLimit) m_pLimit->setVisible(false);
    if (m_pIcon) {
        SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
        cache->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("component.plist"));
        if (SpriteFrame* f = cache->spriteFrameByName(gold ? "iconGold.png" : "iconCopper.png"))
            m_pIcon->setDisplayFrame(f);
        // The left-middle anchor makes the icon's x its left edge, so the title's x plus its width
        // can be used directly.
        m_pIcon->setAnchorPoint(Point(0, 0.5f));
        if (m_pCurrencyTitle)
            m_pIcon->setPosition(Point(m_pCurrencyTitle->getPosition().x + widthOf(m_pCurrencyTitle),
                                       m_pIcon->getPosition().y));
    }
    // Placed after the icon, whose frame and position must be set first because both enter the
    // sum: an icon at x 120 that is 30 wide puts the number at 158.
    if (m_pCurrency) {
        m_pCurrency->setString(std::to_string(held()).c_str());
        if (m_pIcon)
            m_pCurrency->setPosition(
                Point(m_pIcon->getPosition().x + widthOf(m_pIcon) + 8, m_pCurrency->getPosition().y));
    }
    return true;
}

int LegionContributionGold::held() const {
    PlayerInfo* player = ::player();
    return m_kind == 1 ? static_cast<int>(player->getGold()) : static_cast<int>(player->getCopper());
}

int LegionContributionGold::allowance() const {
    LegionController* legion = Singleton<LegionController>::instance();
    return m_kind == 1 ? legion->getCurContributionGold() : legion->getCurContributionCopper();
}

// The amount is a double, so copper is divided without integer rounding before toInt makes the
// shown number: 3 gold earn 15, 1000 copper earn 5.
int LegionContributionGold::contributionOf(int kind, double amount) {
    return kind == 1 ? ReplyNumber::toInt(amount * kGoldPerContribution)
                     : ReplyNumber::toInt(amount / kCopperPerContribution);
}

void LegionContributionGold::setCallBackFun(Object* target, SEL_CallFunc selector) {
    m_pTarget = target;
    m_selector = selector;
}

// Can be called again: existing slider and buttons are reused, while the limits are computed
// afresh. The record argument is not read; the figures come from the player and the legion
// controller.
void LegionContributionGold::setContribution(LegionModel*) {
    if (!m_pSlider && (m_pSlider = xSlider::create())) {
        m_pSlider->setSize(widthOf(m_pSliderFrame), 55);
        if (m_pSliderFrame) m_pSlider->setPosition(m_pSliderFrame->getPosition());
        addChild(m_pSlider);
        m_pSlider->setCallBack(this, slider_selector(LegionContributionGold::changeConValue),
                               slider_selector(LegionContributionGold::updateConValue));
    }
    const int allowed = allowance();
    if (m_pLimit) m_pLimit->setVisible(allowed <= 0);
    if (m_pSlider) m_pSlider->setUnit(m_kind == 1 ? 1 : kCopperPerContribution);
    // With 5000 copper held and 3000 still allowed the maximum is 3000; with 1200 held it is 1200.
    m_maximum = held() < allowed ? held() : allowed;
    setContributionValue(0, m_maximum);
    if (m_pSlider) m_pSlider->setValue(0, m_maximum);
    if (!m_pConfirm &&
        (m_pConfirm = XCustomButton::create(
             this, callfunc_selector(LegionContributionGold::contributionHandel), "tipsurebtn.png",
             "tipsurebtnOver.png", "tipsurebtn.png", "component.plist", -25))) {
        if (m_pConfirmPlace) m_pConfirm->setPosition(m_pConfirmPlace->getPosition());
        addChild(m_pConfirm);
    }
    if (!m_pCancel && (m_pCancel = XCustomButton::create(
                           this, callfunc_selector(LegionContributionGold::cancelHandel), "tipconcalbtn.png",
                           "tipconcalbtnOver.png", "tipconcalbtn.png", "component.plist", -25))) {
        if (m_pCancelPlace) m_pCancel->setPosition(m_pCancelPlace->getPosition());
        addChild(m_pCancel);
    }
}

// The slider passes its value in the width of a SizeValue; another kind of object leaves m_amount
// as it was. A non-null accept must point to an int, which is set to 1.
void LegionContributionGold::updateConValue(Object* values, void* accept) {
    if (accept) *static_cast<int*>(accept) = 1;
    if (auto* size = dynamic_cast<SizeValue*>(values))
        m_amount = xSlider::amountWithin(size->getValue().width, m_maximum);
    setContributionValue(m_amount, m_maximum);
    if (m_pSlider) m_pSlider->setRealMaxValue(m_maximum);
}

// Differs from updateConValue in the shown maximum, which is the slider's own, while m_maximum
// still bounds the amount.
void LegionContributionGold::changeConValue(Object* values, void*) {
    if (auto* size = dynamic_cast<SizeValue*>(values))
        m_amount = xSlider::amountWithin(size->getValue().width, m_maximum);
    setContributionValue(m_amount, m_pSlider ? m_pSlider->getMaxValue() : m_maximum);
    if (m_pSlider) m_pSlider->setRealMaxValue(m_maximum);
}

// Lays the row out from left to right, and the order matters: a label's text is set before its
// width places the next one. It draws the amount it is given and leaves m_amount alone.
void LegionContributionGold::setContributionValue(double amount, double maximum) {
    if (m_pAmount) {
        m_pAmount->setString(
            (std::to_string(ReplyNumber::toInt(amount)) + "/" + std::to_string(ReplyNumber::toInt(maximum)))
                .c_str());
        if (m_pDonationTitle)
            m_pAmount->setPosition(Point(m_pDonationTitle->getPosition().x + widthOf(m_pDonationTitle),
                                         m_pAmount->getPosition().y));
    }
    if (m_pContribution) m_pContribution->setString(std::to_string(contributionOf(m_kind, amount)).c_str());
    if (m_pContributionTitle && m_pAmount)
        m_pContributionTitle->setPosition(Point(m_pAmount->getPosition().x + widthOf(m_pAmount) + 20,
                                                m_pContributionTitle->getPosition().y));
    if (m_pContribution && m_pContributionTitle)
        m_pContribution->setPosition(
            Point(m_pContributionTitle->getPosition().x + widthOf(m_pContributionTitle),
                  m_pContribution->getPosition().y));
    // Half the summed width is taken off the centre's x. Widths of 80, 60, 90 and 30 plus 100 make
    // 360, so the row is placed 180 left of the centre.
    m_rowWidth = static_cast<int>(widthOf(m_pDonationTitle) + widthOf(m_pAmount) +
                                  widthOf(m_pContributionTitle) + widthOf(m_pContribution) + 100);
    if (m_pRow && m_pRowCentre)
        m_pRow->setPosition(Point(m_pRowCentre->getPosition().x - m_rowWidth / 2, m_pRow->getPosition().y));
}

void LegionContributionGold::contributionHandel() {
    if (m_amount <= 0) {
        toast("legioncontributiontip");
        return;
    }
    // The balance may have dropped since the slider's maximum was set, so it is read again here;
    // too large an amount ends without a message.
    if (m_amount > held()) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_kind), "CoinType");
    params->setObject(Integer::create(ReplyNumber::toInt(m_amount)), "CoinValue");
    // What is taken off the player rides with the donation: given back once when it fails, taken again
    // when the server accepts it after that.
    SentCoins* sent =
        SentCoins::create(m_kind == 1 ? "player_update_gold_event" : "player_update_copper_event",
                          ReplyNumber::toInt(m_amount));
    if (!request(kDonateType, params, callfuncO_selector(LegionContributionGold::onDonationBack),
                 {.button = m_pConfirm,
                  .refused = callfuncO_selector(LegionContributionGold::onDonationRefused),
                  .spinner = true,
                  .quiet = true,
                  .data = sent,
                  .failed = callfuncO_selector(LegionContributionGold::onDonationRefused)}))
        return;
    // Reached when request returned true, so a request that did not start takes nothing off the
    // balance.
    sent->take();
}

void LegionContributionGold::onDonationRefused(Object* reply) {
    // Refused, unanswered or not sent: the server kept nothing, so what was taken off comes back (once).
    if (SentCoins* sent = NetReply::dataAs<SentCoins>(reply)) sent->giveBack();
}

void LegionContributionGold::onDonationBack(Object* reply) {
    // Settled before held() is read below, so that the new maximum rests on the balance after the
    // donation.
    if (SentCoins* sent = NetReply::dataAs<SentCoins>(reply)) sent->take();
    m_amount = 0;
    m_maximum = ReplyNumber::intOf(NetReply::body(reply), "DevLeft");
    // Tested before the maximum is cut to the balance, because the label is about the allowance:
    // with DevLeft 300 and 120 held it stays hidden and the maximum becomes 120.
    if (m_pLimit) m_pLimit->setVisible(m_maximum <= 0);
    if (held() < m_maximum) {
        if (m_pCurrency) m_pCurrency->setString(std::to_string(held()).c_str());
        m_maximum = held();
    }
    LegionController* legion = Singleton<LegionController>::instance();
    if (m_kind == 1)
        legion->setCurContributionGold(static_cast<int>(m_maximum));
    else
        legion->setCurContributionCopperLeft(static_cast<int>(m_maximum));
    setContributionValue(0, m_maximum);
    if (m_pSlider) m_pSlider->setValue(0, m_maximum);
    toast("legionjunxianchenggongtip");
}

void LegionContributionGold::cancelHandel() {
    // The opener's callback may remove this panel, and the reference keeps it alive until
    // removeFromParentAndCleanup has run.
    RefPtr<LegionContributionGold> hold(this);
    if (Object* target = m_pTarget.get(); target && m_selector) (target->*m_selector)();
    removeFromParentAndCleanup(true);
}

void LegionContributionGold::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
