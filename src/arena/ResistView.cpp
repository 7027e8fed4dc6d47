/*
 * Shows a vassal's resistance against the current holder and starts the battle for it.
 * resistInfoCallback copies the server's "Revenge" record into the fields and redraws the lines,
 * the coins and the bar from them. The button's toResist checks the attempts left and logs in on
 * the socket, and the login reply leads to the battle scene. The record has to arrive before the
 * button is of use, because the attempts and the target's ids come from it.
 */
#include "arena/ResistView.h"

#include "buildings/BuildingsViewIds.h"
#include "core/CityPort.h"
#include "core/base/StringUtils.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/CAsyncSocket.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/KWProgressBar.h"
#include "widgets/XButton.h"

#include <string>

ResistView::ResistView(int buildingId) : m_buildingId(buildingId) {
    m_pRoot = build({"ResistView",
                     "resistView.ccbi",
                     {node(m_pResistNode, "1"), label(m_pCoin, "2", nullptr, {15, 28}),
                      label(m_pJcoin, "3", nullptr, {15, 28}), label(m_pCurLabel, "4", nullptr, {15, 26}),
                      label(m_pRemainLabel, "7", "retainResistNum", {15, 26}), node(m_pButtonNode, "9"),
                      label(m_pAlready, "10", "havePay", {15, 26}),
                      label(m_pSaveTime, "11", "resisitSucess", {15, 28})}});
    // The framed panel size when the layout cannot be read.
    if (!m_pRoot) {
        setContentSize(engine::Size(800, 480));
        // With no root there is no button either, and a later reply still fills the fields but
        // stops before it makes the bar.
        return;
    }
    // These lines mix two text styles, which a plain label cannot do, so rich-text labels are made
    // from the plain ones.
    m_pHolderLine = HTMLLabelTTF::createUnder(m_pCurLabel);
    m_pAttemptsLine = HTMLLabelTTF::createUnder(m_pRemainLabel);
    m_richSize = style()->getFontSize15();
    m_pButton =
        XButton::create(text("resist"), this, callfunc_selector(ResistView::toResist), 0, 50, 49, 1, 0);
    if (m_pButton) {
        m_pButton->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Makes the anchor count for the position, so that the button's centre lands on the layout
        // node. The node only lends its place; the button is a child of the root.
        m_pButton->ignoreAnchorPointForPosition(false);
        if (m_pButtonNode) m_pButton->setPosition(m_pButtonNode->getPosition());
        m_pRoot->addChild(m_pButton);
    }
}

void ResistView::resistInfoCallback(engine::Object* reply) {
    auto* dict = dynamic_cast<engine::Dictionary*>(reply);
    if (!NetReply::succeeded(dict)) {
        // A refusal shows the server's message, while a reply that is not a dictionary ends here
        // silently. Either way the panel keeps its earlier values.
        if (dict) texts()->printMessageByServerMsg(dict);
        return;
    }
    engine::Dictionary* body = NetReply::body(dict);
    auto* info = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("Revenge")) : nullptr;
    if (!info) return;
    m_gcoin = ReplyNumber::intOf(info, "Gcoin");
    m_holderName = info->valueForKey("HNickName")->getCString();
    m_jcoin = ReplyNumber::intOf(info, "Jcoin");
    m_revengeCount = ReplyNumber::intOf(info, "RevengeCount");
    m_holderId = ReplyNumber::intOf(info, "HolderId");
    m_maxRevengeCount = ReplyNumber::intOf(info, "MaxRevengeCount");
    m_progress = info->valueForKey("ProcessTotal")->floatValue();
    m_holderServerId = ReplyNumber::intOf(info, "HolderServerId");

    LanguageManager* language = texts();
    if (m_pHolderLine)
        m_pHolderLine->setString(
            (language->getHTMLText(text("youcur"), 28, m_richSize) +
             language->getHTMLText(LanguageManager::escapeMarkup(m_holderName), 45, m_richSize) +
             language->getHTMLText(text("thevassal"), 28, m_richSize))
                .c_str());
    if (m_pAttemptsLine)
        m_pAttemptsLine->setString((language->getHTMLText(text("retainResistNum"), 28, m_richSize) +
                                    language->getHTMLText(std::to_string(getAttemptsLeft()), 45, m_richSize))
                                       .c_str());
    if (m_pCoin) m_pCoin->setString(std::to_string(m_gcoin).c_str());
    if (m_pJcoin) m_pJcoin->setString(std::to_string(m_jcoin).c_str());

    if (m_pBar) {
        // Each reply builds a new bar, so the old one is removed first or they would pile up. The
        // pointer is cleared because the returns below can leave without making another.
        m_pBar->removeFromParentAndCleanup(true);
        m_pBar = nullptr;
    }
    if (!m_pRoot || !m_pResistNode) return;
    // The server sends a fraction and the bar counts to 100, so 0.35 becomes 35.
    const float percent = m_progress * 100;
    m_pBar = KWProgressBar::create(percent, 100, m_pResistNode->getContentSize().width, 1, "resistprogress");
    if (!m_pBar) return;
    std::string caption = text("resistprogress");
    const std::string value = StringUtils::floatToString(percent);
    // Replaces the four characters of the placeholder with the percentage; a caption without it is
    // shown unchanged.
    if (const auto at = caption.find("{S0}"); at != std::string::npos) caption.replace(at, 4, value);
    m_pBar->setLabel(caption.c_str());
    m_pBar->setPosition(m_pResistNode->getPosition());
    m_pRoot->addChild(m_pBar);
}

void ResistView::toResist() {
    // Checked here so that a press with no attempts left shows a toast and does not start a login.
    if (getAttemptsLeft() < 1) {
        panelToast("retainresistNum0");
        return;
    }
    CAsyncSocket::GetInstance()->login(this, callfuncO_selector(ResistView::onLoginBattlePVC));
}

void ResistView::onLoginBattlePVC(engine::Object* reply) {
    if (!NetReply::succeeded(reply)) return;
    // The close below may release this view, so it is held to the end of the function.
    engine::RefPtr<ResistView> hold(this);
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(m_holderId), "targetUserId");
    params->setObject(engine::Integer::create(m_holderServerId), "targetServerId");
    params->setObject(engine::Integer::create(kResistFromType), "fromType");
    // The parameters are filled from this view's fields before the close, then held so that they
    // last until the battle scene has been entered.
    engine::RefPtr<engine::Dictionary> keep(params);
    panels()->close(ViewIds::kResist);
    cityPort().enterBattlePVCScene(params);
}
