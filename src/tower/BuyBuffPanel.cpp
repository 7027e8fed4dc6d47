/*
 * Fills one row per offer from the layout and carries a purchase from the button to the event that
 * announces it. Each buy button gets its own copy of its offer as argument, and that copy makes
 * the whole journey: the button hands it to toTouchBuy, which attaches it to the request, and
 * onTouchBuy takes it back out of the reply and dispatches it. The handlers therefore need no row
 * index. The usable score stored while building is what toTouchBuy later compares the price with.
 */
#include "tower/BuyBuffPanel.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButtonExt.h"

namespace {
constexpr int kDearColour = 1006;
constexpr int kValueColour = 28;
constexpr int kCaptionColour = 26;
constexpr int kBattleOffset = -173;
constexpr int kBattleButtonFactor = 10;
} // namespace

BuyBuffPanel* BuyBuffPanel::create(engine::Dictionary* offers, int usableScore, bool fromCity) {
    return engine::create<BuyBuffPanel>(&BuyBuffPanel::initPanel, offers, usableScore, fromCity);
}

bool BuyBuffPanel::initPanel(engine::Dictionary* offers, int usableScore, bool fromCity) {
    if (!BaseView::init()) return false;
    m_usableScore = usableScore;
    m_bFromCity = fromCity;
    // Rows are the nodes "0" to "2" and their parts are children of them, so the price of row 1 is
    // "1/3"; the plain names "3" to "5" belong to the score line.
    if (!build({"BuyBuffPanel",
                "BuyBuffView.ccbi",
                {label(m_pScoreCaption, "3", "canUseIntegral"), label(m_pScore, "4"), node(m_pScoreSign, "5"),
                 nodes(m_pRows, "", 0), nodes(m_pFrames, "", 0, "/0"), nodes(m_pPictures, "", 0, "/1"),
                 labels(m_pTexts, "", 0, {}, "/2"), labels(m_pPrices, "", 0, {}, "/3"),
                 nodes(m_pPlaces, "", 0, "/4"), nodes(m_pSigns, "", 0, "/5")}}))
        return false;
    SystemStyle* style = ::style();
    // Every text at the style's default size (a size below 0), in its own colour.
    const auto atDefaultSize = [style](engine::LabelTTF* label, int colour) {
        style->setDefaultFont(label, -1, colour, SystemStyle::kDefFontName);
    };
    atDefaultSize(m_pScoreCaption, kCaptionColour);
    atDefaultSize(m_pScore, kValueColour);
    for (int i = 0; i < kRows; ++i) {
        atDefaultSize(m_pTexts[i], kValueColour);
        atDefaultSize(m_pPrices[i], kValueColour);
    }
    if (m_pScore) {
        // The text goes in first, because the sign is placed by the width of the finished number.
        m_pScore->setString(std::to_string(usableScore).c_str());
        if (m_pScoreSign)
            m_pScoreSign->setPositionX(m_pScore->getPositionX() + m_pScore->getContentSize().width);
    }
    // Null offers give an empty dialog, not a failure. The keys are counted up from "0", so they
    // must run without a gap; entries beyond kRows are not shown.
    const int count = offers ? static_cast<int>(offers->count()) : 0;
    for (int i = 0; i < count && i < kRows; ++i) {
        auto* offer = dynamic_cast<engine::Dictionary*>(offers->objectForKey(std::to_string(i)));
        engine::Node* row = m_pRows[i];
        if (!offer || !row) continue;
        const std::string field = offer->valueForKey("Field")->getCString();
        if (engine::Sprite* picture = m_pPictures[i]) {
            showPicture(picture, Singleton<PathManager>::instance()->getPropertyLogo(field));
            fitWidth(picture, m_pFrames[i]);
        }
        // The text key is built from the offer's field, so each field the server can send needs
        // its own "HT" text.
        if (m_pTexts[i])
            m_pTexts[i]->setString(text("HT" + field, {offer->valueForKey("Value")->getCString()}).c_str());
        if (engine::LabelTTF* price = m_pPrices[i]) {
            style->setColor(price,
                            ReplyNumber::intOf(offer, "Score") > usableScore ? kDearColour : kValueColour);
            price->setString(offer->valueForKey("Score")->getCString());
            const float signWidth = m_pSigns[i] ? m_pSigns[i]->getContentSize().width : 0;
            // Centres price and sign as one group, measured after the price text is set. In a row
            // 200 wide, a price of 40 and a sign of 20 start at 70; the sign follows at 110 and
            // ends at 130, leaving 70 on both sides.
            price->setPositionX((row->getContentSize().width - price->getContentSize().width - signWidth) /
                                2);
            if (m_pSigns[i]) m_pSigns[i]->setPositionX(price->getPositionX() + price->getContentSize().width);
        }
        auto* copy = engine::Dictionary::createWithDictionary(offer);
        XButtonExt* buy = XButtonExt::create(
            text("buyLabel"), this, callfuncO_selector(BuyBuffPanel::toTouchBuy), copy, 2, 110, 49, 0, 0);
        if (!buy) continue;
        buy->setAnchorPoint(engine::Point(0.5f, 0.5f));
        if (m_pPlaces[i]) placeByCentre(buy, m_pPlaces[i]->getPosition());
        // The buttons have to be asked before the swallowing dialog. Were the grade -200, the
        // dialog would listen at -373 and the buttons at -2000, and the lower number comes first.
        if (!fromCity)
            buy->setButtonPriority(kBattleButtonFactor *
                                   global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel));
        row->addChild(buy);
        m_pButtons[i] = buy;
    }
    setPanelTouch(PanelTouchMode::ModalCloseOutside, fromCity ? 0 : kBattleOffset);
    return true;
}

void BuyBuffPanel::toTouchBuy(engine::Object* object) {
    auto* offer = dynamic_cast<engine::Dictionary*>(object);
    if (!offer) return;
    if (ReplyNumber::intOf(offer, "Score") > m_usableScore) return toast("integralNotEnough");
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::String::create(offer->valueForKey("Field")->getCString()), "Field");
    request(kBuyRequest, params, callfuncO_selector(BuyBuffPanel::onTouchBuy),
            {.data = offer, .stores = true});
}

void BuyBuffPanel::onTouchBuy(engine::Object* reply) {
    engine::Object* offer = NetReply::data(reply);
    // A listener may drop the dialog while the event runs; this reference keeps it alive for
    // closePanel.
    engine::RefPtr<BuyBuffPanel> keep(this);
    GameEventListener::shareGameEventListener()->dispatcherEvent("BUG_BUFF_EVENT", offer);
    closePanel();
}

void BuyBuffPanel::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
