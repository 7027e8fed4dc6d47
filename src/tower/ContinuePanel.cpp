/*
 * Builds the offer once from the price and the player's souls, then turns either button into a
 * request or, when souls are short, into leaving the tower. Whether they are short is fixed in
 * initpanel and steers the message, the second button's caption and what toTouchContinue does, so
 * these agree even if the souls change later. Both requests go through proceed, which switches the
 * buttons off; onRefused switches them on again, while the accepted replies go on to their own
 * handlers.
 */
#include "tower/ContinuePanel.h"

#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "tower/TowerViewIds.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr int kMessageColour = 1015;
constexpr int kCaptionColour = 26;
constexpr int kValueColour = 28;
} // namespace

ContinuePanel* ContinuePanel::create(engine::Dictionary* price, bool restartAllowed, bool fromCity) {
    return engine::create<ContinuePanel>(&ContinuePanel::initpanel, price, restartAllowed, fromCity);
}

bool ContinuePanel::initpanel(engine::Dictionary* price, bool restartAllowed, bool fromCity) {
    if (!BaseView::init()) return false;
    m_restartAllowed = restartAllowed;
    m_bFromCity = fromCity;
    // Without a price record the price is 0, so continuing costs nothing.
    m_price = price ? ReplyNumber::intOf(price, "GoodsNum") : 0;
    // Must be settled before build, which picks the message by it. Souls equal to the price are
    // enough: 30 against 30 is not short.
    m_short = player()->getScoin() < m_price;
    if (!build({"ContinuePanel",
                "ContinuePanel.ccbi",
                {label(m_pMessage, "0", m_short ? "soulNoEnough" : "continueContent"),
                 label(m_pCaption, "1", "continueCost"), label(m_pPriceLabel, "5"), node(m_pCoin, "2"),
                 node(m_pRestartPlace, "3"), node(m_pContinuePlace, "4")}}))
        return false;
    // Every text at the style's default size (a size below 0), in its own colour.
    SystemStyle* style = ::style();
    style->setDefaultFont(m_pMessage, -1, kMessageColour, SystemStyle::kDefFontName);
    style->setDefaultFont(m_pCaption, -1, kCaptionColour, SystemStyle::kDefFontName);
    style->setDefaultFont(m_pPriceLabel, -1, kValueColour, SystemStyle::kDefFontName);
    if (m_pPriceLabel) {
        m_pPriceLabel->setString(std::to_string(m_price).c_str());
        if (m_pCaption) m_pPriceLabel->setPositionX(m_pCaption->getPositionX());
    }
    // The coin comes after the price text and its own picture are set, since both widths enter its
    // place. With the price at 100 and 40 wide, a coin 30 wide is put at 155, its centre half a
    // coin past the text.
    if (m_pCoin) {
        const int goods = price ? ReplyNumber::intOf(price, "GoodsId") : 0;
        showPicture(m_pCoin, Singleton<PathManager>::instance()->getTransparentCoin(goods));
        if (m_pPriceLabel)
            m_pCoin->setPositionX(m_pPriceLabel->getPositionX() + m_pPriceLabel->getContentSize().width +
                                  m_pCoin->getContentSize().width / 2);
    }
    m_pRestart = XButton::create(text("restartChallengeBtn"), this,
                                 callfunc_selector(ContinuePanel::toTouchReStart), 0, 0, 0, 2, 0);
    if (m_pRestart) {
        m_pRestart->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pRestartPlace) placeByCentre(m_pRestart, m_pRestartPlace->getPosition());
        m_pRestart->setEnabled(restartAllowed);
        addChild(m_pRestart);
    }
    // One button serves both cases; toTouchContinue tests the same m_short as this caption.
    m_pContinue = XButton::create(text(m_short ? "close" : "continueChallengeBtn"), this,
                                  callfunc_selector(ContinuePanel::toTouchContinue), 0, 0, 0, 2, 0);
    if (m_pContinue) {
        m_pContinue->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pContinuePlace) placeByCentre(m_pContinue, m_pContinuePlace->getPosition());
        addChild(m_pContinue);
    }
    setPanelTouch(PanelTouchMode::Modal);
    return true;
}

void ContinuePanel::setButtons(bool on) {
    // Restart keeps its own condition, so a refused continue does not open a restart that was not
    // allowed.
    if (m_pRestart) m_pRestart->setEnabled(on && m_restartAllowed);
    if (m_pContinue) m_pContinue->setEnabled(on);
}

void ContinuePanel::proceed(int value, engine::SEL_CallFuncO handler) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(value), "Proceed");
    // Off before the request leaves, so a second tap cannot send another. The order matters too: a
    // request that fails at once calls onRefused inside request, and switching off afterwards
    // would leave the buttons dead.
    setButtons(false);
    // Refused, unanswered or not sent (told at once): the buttons come back.
    // A continue's reply is what takes its price off the souls.
    request(kProceedRequest, params, handler,
            {.failed = callfuncO_selector(ContinuePanel::onRefused), .stores = value == 1});
}

void ContinuePanel::onRefused(engine::Object*) {
    setButtons(true);
}

void ContinuePanel::toTouchReStart() {
    proceed(0, callfuncO_selector(ContinuePanel::onTouchReStart));
}

void ContinuePanel::onTouchReStart(engine::Object*) {
    // Listeners may tear the tower down together with this panel, so it is held until the dispatch
    // returns. The buttons stay off here.
    engine::RefPtr<ContinuePanel> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("RESTART_HERO_TOWER", nullptr);
}

void ContinuePanel::toTouchContinue() {
    if (m_short) {
        // Closing the tower can release this panel while its own handler is still running.
        engine::RefPtr<ContinuePanel> keep(this);
        if (m_bFromCity)
            panels()->closeView(ViewIds::kHeroTower, true, true);
        else
            GameEventListener::shareGameEventListener()->dispatcherEvent("CHANGE_SCENE_EX", nullptr);
        return;
    }
    proceed(1, callfuncO_selector(ContinuePanel::onTouchContinue));
}

void ContinuePanel::onTouchContinue(engine::Object*) {
    PlayerInfo* player = ::player();
    // The amount is reduced here by the price fixed at building, not read from the reply, and
    // before the event, so listeners already see the new souls.
    player->setScoin(ReplyNumber::subtract(player->getScoin(), m_price));
    // Removal may give up the last reference, and the event is still to be sent.
    engine::RefPtr<ContinuePanel> keep(this);
    removeFromParentAndCleanup(true);
    GameEventListener::shareGameEventListener()->dispatcherEvent("CONTINUE_TO_PASS_EVENT", nullptr);
}

void ContinuePanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
