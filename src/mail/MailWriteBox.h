// MailWriteBox: the write page of the mail window ("MailWriteBoxPanel.ccbi"): recipients, subject and
// text, the add-contact button (the recipient picker) and the send button (request 18006). The draft is
// kept in three stored strings whenever the fields are away (another tab, the picker), and the mail
// controller asks checkHadWrite before the window closes.
//
// Rules:
// - Recipients are separated by ";" or "；"; they go as every non-empty piece followed by ";".
// - Checks before sending, first failure only: recipients, subject, text not empty, subject and text of
//   a counted length above 0 ("mailsendshoujianrenTip", "mailsendThemTip", "mailsendcontentTip",
//   "mailthemminTip", "mailcontenmTip").
// - An accepted reply naming unknown players puts back at most the first two (the toast ends "..."
//   from the third); one naming none empties the draft and goes to the received page. Either way the
//   sent list reloads ("MAIL_SEND_MAIL_BUSELF"). A refusal keeps the fields. The texts sent travel with
//   the request, and a reply puts back or empties only a field or stored text that still holds what
//   was sent: after the time-out the player may have written another mail.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>
#include <vector>

namespace engine {
class Array;
class LabelTTF;
} // namespace engine
class XButton;
class XCustomButton;
class xTextField;

class MailWriteBox : public BaseView {
public:
    static constexpr int kSendType = 18006;
    static constexpr int kReceiversMax = 45;
    static constexpr int kSubjectMax = 12;
    static constexpr int kContentMax = 200;

    static MailWriteBox* create();
    bool initialization();
    ~MailWriteBox() override;

    void creatTextBox();
    void refrech();
    // Leaving the page (the tab window's call on the page it leaves, and the frame's on close): the draft
    // goes into the stored strings and the fields go.
    void close() override;
    void openEvnet(engine::Object*) { refrech(); }
    void clickAddContactHandler(engine::Object* sender);
    void addContact(engine::Array* names);
    void clickSendBtn();
    void onSendBack(engine::Object* reply);
    void onSendRefused(engine::Object* reply);
    void setTextAfterInput(engine::Object*);
    bool checkHadWrite() const;
    void answerMail(engine::Dictionary* mail);
    // A contact reply, logged with its outcome only (no request answers here).
    void onListInfoBack(engine::Object* reply);

    // The recipients as sent: each non-empty piece between ";" and "；", followed by ";".
    static std::string normaliseRecipients(const std::string& text);
    // The recipient text with the picked names that it does not hold yet appended.
    static std::string withPickedNames(const std::string& text, const std::vector<std::string>& names);
    // The names the server did not find as put back (first) and as shown (second).
    static std::pair<std::string, std::string> unknownNames(const std::vector<std::string>& names);

    xTextField* getReceiverField() const { return m_pReceiverField; }
    xTextField* getSubjectField() const { return m_pSubjectField; }
    xTextField* getContentField() const { return m_pContentField; }
    XButton* getSendBtn() const { return m_pSendBtn; }
    const std::string& getStoredReceivers() const { return m_strReceivers; }
    const std::string& getStoredSubject() const { return m_strSubject; }

private:
    xTextField* makeField(engine::Node* area, const char* placeholder, int max, int mode,
                          const std::string& text);
    void storeFields();
    // Puts with in the place of a text the reply's mail sent (key of its request), in the field and in
    // the stored string (not in the field unless inField), wherever it still holds that text.
    void replaceSent(engine::Object* reply, const char* key, const std::string& with, bool inField = true);

    std::string m_strReceivers;
    std::string m_strSubject;
    std::string m_strContent;
    engine::LabelTTF* m_pTitles[3] = {};
    engine::Node* m_pLayoutNodes[4] = {}; // tags 4 to 7
    engine::Node* m_pAddPlace = nullptr;
    xTextField* m_pReceiverField = nullptr;
    xTextField* m_pSubjectField = nullptr;
    xTextField* m_pContentField = nullptr;
    XButton* m_pSendBtn = nullptr;
    std::string m_strAnswerName;
    XCustomButton* m_pAddContactBtn = nullptr;
};
