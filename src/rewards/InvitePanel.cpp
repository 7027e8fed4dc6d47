/*
 * Shows the player's invitation code and the number of people invited, and leads on to the share
 * page. Creating the panel only builds the layout; the code and the count arrive after
 * RequestServer, through getReturnData. The owner given at creation is kept just to be handed on
 * when the share page is opened.
 */
#include "rewards/InvitePanel.h"

#include "activities/ActivitiesEntrance_NewCell.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/String.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "rewards/RewardsViewIds.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"

#include <string>

namespace {
constexpr float kFade = 2.0f;
} // namespace

InvitePanel* InvitePanel::create(engine::Object* owner) {
    return engine::create<InvitePanel>(&InvitePanel::initWithOwner, owner);
}

bool InvitePanel::initWithOwner(engine::Object* owner) {
    if (!BaseView::init()) return false;
    m_owner = owner;
    initView();
    return m_layoutRoot != nullptr;
}

void InvitePanel::initView() {
    const LabelLook caption{18, 26};
    m_layoutRoot = build({"InvitePanel",
                          "Invite.ccbi",
                          {label(m_descLabel, "1", "InvitePanelDesc", caption), node(m_codeGroup, "2"),
                           label(m_codeTitleLabel, "2/1", "InviteCode", caption),
                           label(m_codeLabel, "2/2", nullptr, {18, 1005}), node(m_countGroup, "3"),
                           label(m_countTitleLabel, "3/1", "AlreadyInvite", caption),
                           label(m_countLabel, "3/2", nullptr, {18, 28}), node(m_sharePlace, "4")}});
    if (!m_layoutRoot) return;
    m_shareBtn = XButton::create(text("gamemenuMfengxiang"), this,
                                 callfunc_selector(InvitePanel::callSharePanel), 0, 50, 37, 3, 0);
    if (m_shareBtn) {
        // The button becomes a child of the panel, not of the marker, so it copies the marker's
        // position.
        if (m_sharePlace) m_shareBtn->setPosition(m_sharePlace->getPosition());
        m_shareBtn->setVisible(true);
        addChild(m_shareBtn);
    }
}

void InvitePanel::RequestServer() {
    request(kInfoType, nullptr, callfuncO_selector(InvitePanel::getReturnData), {.refusalFade = kFade});
}

void InvitePanel::askAgainWhileEmpty(engine::Object*) {
    // Asks only while no code has arrived and no request is under way, so repeated calls do not
    // pile up. A reply with an empty code leaves the way open for another try.
    if (m_invitationCode.empty() && !isRequestPending()) RequestServer();
}

void InvitePanel::getReturnData(engine::Object* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // A reply without a body leaves the code, the count and the button as they were.
    if (!body) return;
    m_invitationCode = body->valueForKey("InvitationCode")->getString();
    if (m_codeLabel) m_codeLabel->setString(m_invitationCode.c_str());
    m_invitationNum = ReplyNumber::intOf(body, "InvitationNum");
    // A count of 5 shows as "5" followed directly by the text of "People".
    if (m_countLabel) m_countLabel->setString((std::to_string(m_invitationNum) + text("People")).c_str());
    // The button starts visible and is only ever hidden here; a later reply with another status
    // does not bring it back.
    if (ReplyNumber::intOf(body, "Status") == 0 && m_shareBtn) m_shareBtn->setVisible(false);
}

void InvitePanel::callSharePanel() {
    // This panel goes with its tabs; only the owner is carried over, and the share page holds it weakly.
    engine::Object* owner = m_owner.get();
    // Closing the tabs may release the last references to the owner and to this panel. Both are
    // held until the method returns, so the owner can still be passed to open and the method does
    // not outlive its object.
    engine::RefPtr<engine::Object> holdOwner(owner);
    engine::RefPtr<InvitePanel> hold(this);
    panels()->close(ViewIds::kInviteTabs);
    panels()->open(ViewIds::kShareBlog, {.obj = owner});
}

// Hands the same owner and the share page's id to the activities cell, which takes over from
// there; this method closes nothing itself.
void InvitePanel::callFuncBack() {
    ActivitiesEntrance_NewCell::callFuncInvitePanel(m_owner.get(), ViewIds::kShareBlog);
}
