// InvitePanel: the own invitation, the first tab of the invitation tabs (view 344; "Invite.ccbi": 1 the
// description, 2 the code caption 1 and code 2, 3 the count caption 1 and count 2, 4 the share button's
// place): the player's invitation code, how many players entered it and the share button.
//
// Rules:
// - RequestServer asks 23022 (no spinner of its own). An accepted reply shows "InvitationCode" and
//   "InvitationNum" followed by "People"; a "Status" of 0 hides the share button for this panel's life.
//   A refusal shows the server's message for 2 s and changes nothing; a reply after the tab was left or
//   the tabs closed reaches nobody. Shown again by its tab while no code came, it asks 23022 again.
// - Share closes the tabs and opens the share page (343) with the tabs' owner, held weakly there: the
//   share page's return always opens the tabs again, handing them the owner while it lives.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
}
class XButton;

class InvitePanel : public BaseView {
public:
    static constexpr int kInfoType = 23022;

    static InvitePanel* create(engine::Object* owner);
    bool initWithOwner(engine::Object* owner);
    void initView();
    void RequestServer();
    // The tab's function: 23022 again while no code was shown and none is out.
    void askAgainWhileEmpty(engine::Object* sender = nullptr);
    void getReturnData(engine::Object* reply);
    void callSharePanel();
    // Back from the share page: the tabs again for this panel's owner. The share page's own return
    // (ShareBlog::callFuncBack) makes the same call, since this panel closes with its tabs.
    void callFuncBack();

    const std::string& getInvitationCode() const { return m_invitationCode; }
    engine::LabelTTF* getCodeLabel() const { return m_codeLabel; }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    XButton* getShareBtn() const { return m_shareBtn; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::LabelTTF* m_descLabel = nullptr;
    engine::Node* m_codeGroup = nullptr;
    engine::LabelTTF* m_codeTitleLabel = nullptr;
    engine::LabelTTF* m_codeLabel = nullptr;
    engine::Node* m_countGroup = nullptr;
    engine::LabelTTF* m_countTitleLabel = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    engine::Node* m_sharePlace = nullptr;
    std::string m_invitationCode;
    int m_invitationNum = 0;
    engine::WeakPtr<engine::Object> m_owner;
    XButton* m_shareBtn = nullptr;
};
