/*
 * Shows a drawn treasure and lets the player confirm it or pay for another draw. initView fills
 * the labels once from the slot; the two buttons send their requests, and the reply handlers
 * change the slot or the gold and then tell the gathering panel through events. The panel owns the
 * closing: the dialog asks for it with "CLOSE_MESSAGE_DLG", which can drop the last reference to
 * it, so methods that dispatch this event hold the dialog until they return.
 */
#include "friends/JubaoMsgDlg.h"

#include "config/AwardConfig.h"
#include "config/GoodsConfig.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
void dispatch(const char* event, Object* object = nullptr) {
    GameEventListener::shareGameEventListener()->dispatcherEvent(event, object);
}
} // namespace

JubaoMsgDlg* JubaoMsgDlg::create(JubaoModel* slot) {
    // A null slot is refused here, so the other methods use m_pSlot without a check.
    if (!slot) return nullptr;
    return engine::create<JubaoMsgDlg>(&JubaoMsgDlg::initView, slot);
}

bool JubaoMsgDlg::initView(JubaoModel* slot) {
    if (!BaseView::init()) return false;
    m_pSlot = slot;
    LabelTTF *caption = nullptr, *treasure = nullptr, *redraws = nullptr, *costCaption = nullptr,
             *cost = nullptr;
    Node *surePlace = nullptr, *redrawPlace = nullptr;
    Node* root = build({"JubaoMsgDlg",
                        "JubaoMsgDlg.ccbi",
                        {label(caption, "0", "thisJubao", {18, 26}), label(treasure, "1"),
                         label(redraws, "2", "reSelectLabel", {18, 26}), label(m_pTimes, "3"),
                         label(costCaption, "4", "reSelectCost", {18, 26}), label(cost, "5"),
                         node(surePlace, "6"), node(redrawPlace, "7")}});
    if (!root) return false;
    SystemStyle* style = ::style();
    AwardConfig* award = goods()->getAwardConfigByClassAndType(slot->getType(), slot->getGoodsId());
    if (treasure) {
        treasure->setString(text("startJubao", {award ? award->getAwardName() : ""}).c_str());
        style->setDefaultFont(treasure, -1, 28, SystemStyle::kDefFontName);
    }
    if (m_pTimes) {
        m_pTimes->setString(
            text("friendNum", {std::to_string(slot->getReselectTime()), std::to_string(JubaoModel::kRedraws)})
                .c_str());
        // With no redraw left the counter gets a style of its own; toTouchReSelect refuses on the
        // same test.
        if (slot->getReselectTime() < 1)
            style->setDefaultFont(m_pTimes, style->getFontSizeOf(16), 1006, SystemStyle::kDefFontName);
        else
            style->setDefaultFont(m_pTimes, -1, 28, SystemStyle::kDefFontName);
    }
    if (cost) {
        cost->setString((std::to_string(slot->getReselectCost()) + texts()->getCoinNameByType(1)).c_str());
        style->setDefaultFont(cost, -1, 28, SystemStyle::kDefFontName);
    }
    // The buttons' own caption size (0).
    m_pSure = XButton::create(text("loginsureBtn"), this, callfunc_selector(JubaoMsgDlg::toTouchSure), 0, 50,
                              49, 1, 0);
    m_pReSelect = XButton::create(text("reSelectBtn"), this, callfunc_selector(JubaoMsgDlg::toTouchReSelect),
                                  0, 50, 49, 1, 0);
    // Both buttons are centred on their place from the layout; a button that has no place is still
    // added.
    for (auto [button, place] : {std::pair{m_pSure, surePlace}, std::pair{m_pReSelect, redrawPlace}}) {
        if (!button) continue;
        button->ignoreAnchorPointForPosition(false);
        button->setAnchorPoint(Point(0.5f, 0.5f));
        if (place) button->setPosition(place->getPosition());
        root->addChild(button);
    }
    PanelTouch::follow(this, 1, true);
    setTouchEnabled(true);
    return true;
}

bool JubaoMsgDlg::ccTouchBegan(Touch*, Event*) {
    // Claiming each touch is what lets the dialog swallow it; a false here would pass the touch on
    // to the views behind.
    return true;
}

void JubaoMsgDlg::toTouchSure() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(m_pSlot->getCollectId()), "CollectId");
    // The same handler serves a refusal: it then finds no body, skips the slot and the
    // "SURE_JUBAO" event, and still closes the dialog.
    request(kConfirmType, params, callfuncO_selector(JubaoMsgDlg::onSureJubao),
            {.refused = callfuncO_selector(JubaoMsgDlg::onSureJubao)});
}

void JubaoMsgDlg::onSureJubao(Object* reply) {
    RefPtr<JubaoMsgDlg> hold(this);
    if (Dictionary* body = NetReply::body(reply)) {
        // The slot is updated before the event, since JubaoPanel::toSureJubao starts the countdown
        // and chooses the button from the ready flag and the time left.
        m_pSlot->setReady(true);
        m_pSlot->setCD(JubaoModel::countdownOf(body, static_cast<Dictionary*>(reply)));
        dispatch("SURE_JUBAO", Integer::create(ReplyNumber::intOf(body, "ValidColTreaNum")));
    }
    dispatch("CLOSE_MESSAGE_DLG");
}

void JubaoMsgDlg::toTouchReSelect() {
    if (player()->getGold() < m_pSlot->getReselectCost()) {
        // Closing can release the dialog in the middle of this method, hence the hold.
        RefPtr<JubaoMsgDlg> hold(this);
        dispatch("CLOSE_MESSAGE_DLG");
        panels()->showGoldNotEnough();
        return;
    }
    if (m_pSlot->getReselectTime() < 1) {
        toastText(panelText("canNotReselecct"));
        return;
    }
    Dictionary* params = Dictionary::create();
    // 2 asks for a redraw; the panel's first draw sends the same request type with 1.
    params->setObject(Integer::create(2), "OpType");
    params->setObject(Integer::create(m_pSlot->getCollectId()), "CollectId");
    // The redraw's reply goes on to the gathering panel as a draw's does, carrying this slot the same way.
    Dictionary* slot = Dictionary::create();
    // JubaoPanel::slotOf finds the slot by this pair. The logged-in player's id is right here
    // because the panel offers drawing on the player's own slots alone.
    slot->setObject(Integer::create(player()->getID()), "UserId");
    slot->setObject(Integer::create(m_pSlot->getCollectId()), "CollectId");
    request(kDrawType, params, callfuncO_selector(JubaoMsgDlg::onReSelectJubao),
            {.textButton = m_pReSelect, .data = slot});
}

void JubaoMsgDlg::onReSelectJubao(Object* reply) {
    RefPtr<JubaoMsgDlg> hold(this);
    // The button is switched on again before the body is checked, so that a refused redraw can be
    // tried again in the open dialog.
    if (m_pReSelect) m_pReSelect->setEnabled(true);
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    player()->setGoldSub(ReplyNumber::intOf(body, "Pay"));
    // The reply is needed by the second event, after the handlers of the first have run.
    RefPtr<Object> keep(reply);
    // The order matters: "RESTART_JUBAO" makes the panel open a new dialog for the redrawn
    // treasure, and a close sent after it would remove that one.
    dispatch("CLOSE_MESSAGE_DLG");
    dispatch("RESTART_JUBAO", reply);
}
