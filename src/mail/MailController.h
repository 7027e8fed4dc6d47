// MailController: the mail box's hub. It answers the mail events of the bus (the window on the received
// page or on the write page, answering, the contact picker and its ticks, the new-mail push "101"),
// fetches the contacts (18001) and keeps them while the picker may need them, and guards the window's
// close while a draft exists once the player came back from the picker.
//
// Rules:
// - The window (view 211) and the picker (212) open by view id; their catalog rows build them through
//   buildWindow / buildPicker and report back with windowShown / pickerShown. A second opening while
//   211 is shown reuses the window that is shown.
// - "101": both unread counters + 1; the received list reloads page 1 when the window is open; the main
//   interface's markers refresh in the city.
// - The ticked count of the picker stays within 0 and the number of distinct contacts (friends plus the
//   members who are not friends).
// - Closing the window forgets its pages, so a later push touches only the counters.
// Reached as Singleton<MailController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Object.h"
#include "mail/model/MailPlayerModel.h"

#include <vector>

namespace engine {
class Dictionary;
}
class MailPlayerList;
class MailView;
class MailWriteBox;
class RequestDesk;
class xTab;

class MailController : public Singleton<MailController>, public engine::Object {
public:
    static constexpr int kContactType = 18001;

    MailController();
    ~MailController() override;

    void initialization() { registerEvent(); }
    bool isInitialized() const { return m_bInitialized; }
    void registerEvent();

    void showMail(engine::Object*);
    void showWriteView(engine::Object* dict);
    void answerMail(engine::Object* dict);
    void showShouJian(engine::Object*);
    void requestContactInfo(engine::Object*);
    void onContactInfoBack(engine::Object* reply);
    void onContactInfoRefused(engine::Object* reply);
    void showPlayerList(int withLegion);
    void selectedHandler(engine::Object* value);
    void addContact(engine::Object*);
    void clockCloseBtn(engine::Object*) {}
    void receiveMail(engine::Object*);
    void closeContactViewHandler();
    void showWranTip(engine::Object*);
    void sureClose();
    void cancelClose();
    void closeMailList();
    void cleanList();
    // Back to the received page, the frame's return button without a custom call.
    void showBackToReadBox(engine::Object*);
    // A reply that names the unread count ("UnReadNum"): both counters take it; the contacts go.
    void getUnReadMailNum(engine::Object* reply);

    // For the catalog rows of 211 and 212: the window on the received page, or (forWrite) all three
    // pages; then what follows once it is framed. Null when a page cannot be built.
    xTab* buildWindow(bool forWrite);
    void windowShown(bool forWrite, engine::Dictionary* addressee);
    xTab* buildPicker();
    void pickerShown();

    xTab* getMailTab() const { return m_pMailTab.get(); }
    MailView* getReceivedView() const { return m_pReceivedView.get(); }
    MailWriteBox* getWriteBox() const { return m_pWriteBox.get(); }
    xTab* getContactTab() const { return m_pContactTab.get(); }
    MailPlayerList* getFriendList() const { return m_pFriendList.get(); }
    MailPlayerList* getLegionList() const { return m_pLegionList.get(); }
    const std::vector<engine::RefPtr<MailPlayerModel>>& getFriends() const { return m_pFriends; }
    const std::vector<engine::RefPtr<MailPlayerModel>>& getLegionMembers() const { return m_pLegionMembers; }
    int getContactCount() const { return m_nContactCount; }

private:
    void forgetWindow();

    bool m_bOpenedForWrite = false;
    engine::WeakPtr<xTab> m_pMailTab;
    engine::WeakPtr<MailView> m_pReceivedView;
    engine::WeakPtr<MailView> m_pSentView;
    engine::WeakPtr<MailWriteBox> m_pWriteBox;
    engine::WeakPtr<xTab> m_pContactTab;
    engine::WeakPtr<MailPlayerList> m_pFriendList;
    engine::WeakPtr<MailPlayerList> m_pLegionList;
    std::vector<engine::RefPtr<MailPlayerModel>> m_pFriends;
    std::vector<engine::RefPtr<MailPlayerModel>> m_pLegionMembers;
    int m_nContactCount = 0;
    bool m_bRecipientsAdded = false;
    bool m_bInitialized = false;
    bool m_bWithLegion = false;
    engine::RefPtr<RequestDesk> m_pDesk;
};
