/*
 * Edits, checks and sends one mail draft. While the page is open the draft lives in three input
 * fields, and otherwise in three stored strings: close copies the fields into the strings and
 * drops them, and refrech builds new fields from the strings. Sending reads the fields, and the
 * reply handlers change the draft through replaceSent, which compares it with the texts that were
 * sent. Methods that may run in either state therefore check the field pointers first.
 */
#include "mail/MailWriteBox.h"

#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "mail/MailViewIds.h"
#include "mail/model/MailModel.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/xTextField.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <algorithm>

using namespace engine;

namespace {
constexpr const char* kFullWidthSemicolon = "\xEF\xBC\x9B";
constexpr const char* kFont = "FZZhunYuan-M02S";

// Splits text at each separator and drops empty pieces, so "a;;b;" gives "a" and "b". After a
// trailing separator at equals text.size(), which is still a valid start for find and substr; that
// last round finds an empty piece and ends the loop. The separator must not be empty, or at would
// never advance.
std::vector<std::string> piecesOf(const std::string& text, const std::string& separator) {
    std::vector<std::string> pieces;
    std::size_t at = 0;
    while (at <= text.size()) {
        const std::size_t next = text.find(separator, at);
        const std::string piece = text.substr(at, next == std::string::npos ? std::string::npos : next - at);
        if (!piece.empty()) pieces.push_back(piece);
        if (next == std::string::npos) break;
        at = next + separator.size();
    }
    return pieces;
}

// A missing field and a null text both read as "", so callers need no null check of their own.
std::string textOfField(xTextField* field) {
    const char* text = field ? field->getContentText() : nullptr;
    return text ? text : "";
}
} // namespace

MailWriteBox* MailWriteBox::create() {
    return engine::create<MailWriteBox>(&MailWriteBox::initialization);
}

MailWriteBox::~MailWriteBox() = default;

bool MailWriteBox::initialization() {
    if (!BaseView::init()) return false;
    const LabelLook caption{15, 26};
    // The first three layout nodes give the place and size of the receiver, subject and content
    // fields; the fourth gives the place of the send button.
    build({"MailWriteBox",
           "MailWriteBoxPanel.ccbi",
           {label(m_pTitles[0], "1", "mailxieyoujianshoujianren", caption),
            label(m_pTitles[1], "2", "mailxieyoujianzhuti", caption),
            label(m_pTitles[2], "3", "mailxieyoujianneirong", caption), nodes(m_pLayoutNodes, "", 4),
            node(m_pAddPlace, "10")}});
    m_pAddContactBtn =
        XCustomButton::create(this, callfuncO_selector(MailWriteBox::clickAddContactHandler), "addIcon.png",
                              "addIcon.png", "addIconEnabled.png", "icon.plist", -25);
    if (m_pAddContactBtn) {
        addChild(m_pAddContactBtn);
        if (m_pAddPlace) m_pAddContactBtn->setPosition(m_pAddPlace->getPosition());
    }
    m_pSendBtn = XButton::create(text("mailfasong"), this, callfunc_selector(MailWriteBox::clickSendBtn), 0,
                                 50, 49, 1, 0);
    if (m_pSendBtn) {
        addChild(m_pSendBtn);
        if (m_pLayoutNodes[3]) m_pSendBtn->setPosition(m_pLayoutNodes[3]->getPosition());
    }
    on("MAIL_REMOVE_WRITE_EVENT", callfuncO_selector(MailWriteBox::openEvnet));
    return true;
}

xTextField* MailWriteBox::makeField(Node* area, const char* placeholder, int max, int mode,
                                    const std::string& value) {
    // Without a layout node the field still works: it takes a 200 by 30 size and keeps its default
    // position.
    const Size size = area ? area->getContentSize() : Size(200, 30);
    xTextField* field =
        xTextField::create(text(placeholder).c_str(), size, kTextAlignmentLeft, kFont, -1, true);
    if (!field) return nullptr;
    field->setMaxChar(max);
    if (mode == kInputModeMultiLine) field->setInputMode(kInputModeMultiLine);
    addChild(field);
    if (area) field->setPosition(area->getPosition());
    // The stored draft goes into the new field here, which is how text survives a visit to another
    // page.
    field->setContentText(value.c_str());
    field->setFocusOutCallBack(this, callfuncO_selector(MailWriteBox::setTextAfterInput));
    return field;
}

// Creates only the fields that are missing, so a second call neither stacks a field over an
// existing one nor resets what was typed.
void MailWriteBox::creatTextBox() {
    if (!m_pReceiverField)
        m_pReceiverField = makeField(m_pLayoutNodes[0], "mailshoujianrentip", kReceiversMax,
                                     kInputModeSingleLine, m_strReceivers);
    if (!m_pSubjectField)
        m_pSubjectField =
            makeField(m_pLayoutNodes[1], "mailzhutitip", kSubjectMax, kInputModeSingleLine, m_strSubject);
    if (!m_pContentField)
        m_pContentField =
            makeField(m_pLayoutNodes[2], "mailnenongtip", kContentMax, kInputModeMultiLine, m_strContent);
}

void MailWriteBox::refrech() {
    panels()->setBackFun(ViewIds::kMailWindow, nullptr, nullptr, nullptr);
    // close must come before creatTextBox: it saves what was typed and nulls the field pointers,
    // so that all three fields are then rebuilt from the strings. It also disables both buttons,
    // which is why they are enabled again at the end.
    close();
    creatTextBox();
    if (m_pSendBtn) m_pSendBtn->setEnabled(true);
    if (m_pAddContactBtn) m_pAddContactBtn->setEnabled(true);
}

void MailWriteBox::close() {
    if (m_pSendBtn) m_pSendBtn->setEnabled(false);
    // The entries hold references, so writing through them changes the members themselves. Copies
    // would leave the member pointers aimed at removed fields.
    struct {
        xTextField*& field;
        std::string& stored;
    } fields[] = {
        {m_pReceiverField, m_strReceivers}, {m_pSubjectField, m_strSubject}, {m_pContentField, m_strContent}};
    for (auto& f : fields) {
        if (!f.field) continue;
        // The text is read before the field is removed, since the member is a raw pointer and does
        // not keep the field alive.
        f.stored = textOfField(f.field);
        if (f.field->getParent()) f.field->removeFromParentAndCleanup(true);
        f.field = nullptr;
    }
    if (m_pAddContactBtn) m_pAddContactBtn->setEnabled(false);
}

// A field that does not exist leaves its stored string alone, so a late call cannot wipe a draft
// saved by close.
void MailWriteBox::storeFields() {
    if (m_pReceiverField) m_strReceivers = textOfField(m_pReceiverField);
    if (m_pSubjectField) m_strSubject = textOfField(m_pSubjectField);
    if (m_pContentField) m_strContent = textOfField(m_pContentField);
}

void MailWriteBox::setTextAfterInput(Object*) {
    storeFields();
}

// Looks at the stored strings, not at the fields; focus-out and close bring the strings up to
// date.
bool MailWriteBox::checkHadWrite() const {
    return !m_strReceivers.empty() || !m_strSubject.empty() || !m_strContent.empty();
}

void MailWriteBox::clickAddContactHandler(Object* sender) {
    // A click from a hidden node is ignored; a null sender, or one that is not a Node, passes.
    if (auto* node = dynamic_cast<Node*>(sender); node && !node->isVisible()) return;
    GameEventListener::shareGameEventListener()->dispatcherEvent("MAIL_SHOW_PLALYER_LIST", nullptr);
    // Once the fields are gone, names picked meanwhile go into m_strReceivers through addContact,
    // and the next refrech shows them.
    close();
}

// Splits by ";" first and then each piece by the full-width form, so "a；b;;c" becomes "a;b;c;" and
// a text of separators alone becomes "". Running it on its own result changes nothing, which
// replaceSent relies on when it compares recipients. Spaces are kept as typed.
std::string MailWriteBox::normaliseRecipients(const std::string& text) {
    std::string out;
    for (const std::string& piece : piecesOf(text, ";"))
        for (const std::string& name : piecesOf(piece, kFullWidthSemicolon))
            out += name + ";";
    return out;
}

// For the text "a;b" and the picked names b and c, b is already there and is left out, a ";" is
// added because the text does not end in one, and the result is "a;b;c;".
std::string MailWriteBox::withPickedNames(const std::string& text, const std::vector<std::string>& names) {
    const std::vector<std::string> existing = piecesOf(text, ";");
    std::string out = text;
    std::vector<std::string> kept;
    for (const std::string& name : names)
        if (std::find(existing.begin(), existing.end(), name) == existing.end()) kept.push_back(name);
    // The full-width semicolon takes three bytes in UTF-8, so it is matched against the last three
    // bytes and not against one char. An empty text counts as separated, which avoids a leading
    // ";".
    const bool endsSeparated = out.empty() || out.back() == ';' ||
                               (out.size() >= 3 && out.compare(out.size() - 3, 3, kFullWidthSemicolon) == 0);
    if (!endsSeparated)
        out += ";";
    else if (!out.empty())
        engine::log("后面已经加了：号");
    for (const std::string& name : kept)
        out += name + ";";
    return out;
}

void MailWriteBox::addContact(Array* names) {
    std::vector<std::string> picked;
    if (names)
        for (unsigned int i = 0; i < names->count(); ++i)
            if (auto* name = dynamic_cast<String*>(names->objectAtIndex(i)))
                picked.push_back(name->getString());
    // While the field exists it holds the newest text, so it is both the source and the target;
    // the stored string serves only when the page is closed.
    const std::string current = m_pReceiverField ? textOfField(m_pReceiverField) : m_strReceivers;
    const std::string text = withPickedNames(current, picked);
    if (m_pReceiverField)
        m_pReceiverField->setContentText(text.c_str());
    else
        m_strReceivers = text;
}

void MailWriteBox::clickSendBtn() {
    // Normalised before the check, so that a text such as ";;" counts as no recipient at all.
    const std::string receivers = normaliseRecipients(textOfField(m_pReceiverField));
    const std::string subject = textOfField(m_pSubjectField);
    const std::string content = textOfField(m_pContentField);
    if (receivers.empty()) {
        // Leftover separators are cleared from both places, so the field is truly empty when the
        // toast asks for a recipient. The later checks leave the draft untouched.
        m_strReceivers.clear();
        if (m_pReceiverField) m_pReceiverField->setContentText("");
        toast("mailsendshoujianrenTip");
        return;
    }
    if (subject.empty()) return toast("mailsendThemTip");
    if (content.empty()) return toast("mailsendcontentTip");
    if (!m_pSubjectField || m_pSubjectField->getCharLenght() <= 0) return toast("mailthemminTip");
    if (!m_pContentField || m_pContentField->getCharLenght() <= 0) return toast("mailcontenmTip");
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(receivers), "ToUserNickNames");
    params->setObject(String::create(subject), "Subject");
    params->setObject(String::create(content), "Content");
    // The texts sent travel with the request: after its time-out the player may write another mail.
    request(kSendType, params, callfuncO_selector(MailWriteBox::onSendBack),
            {.refused = callfuncO_selector(MailWriteBox::onSendRefused),
             .textButton = m_pSendBtn,
             .data = params});
}

// Reads back the text that was sent under key and replaces it where it still stands. The stored
// string and the field are tested separately, because either may have changed since. If "a;b;" was
// sent, a field showing "a；b" still matches, while "a;b;c" does not and is kept. A reply that
// carries no dictionary changes nothing.
void MailWriteBox::replaceSent(Object* reply, const char* key, const std::string& with, bool inField) {
    auto* sent = NetReply::dataAs<Dictionary>(reply);
    if (!sent) return;
    const std::string text = sent->valueForKey(key)->getString();
    // Recipients are compared as they are sent, whatever separators were typed.
    const bool receivers = std::string(key) == "ToUserNickNames";
    auto holds = [&](const std::string& s) { return (receivers ? normaliseRecipients(s) : s) == text; };
    struct {
        xTextField* field;
        std::string& stored;
    } places[] = {
        {m_pReceiverField, m_strReceivers}, {m_pSubjectField, m_strSubject}, {m_pContentField, m_strContent}};
    // The order of places matters here: 0 is the recipients, 1 the subject, and any other key
    // falls to 2, the content.
    auto& place = places[receivers ? 0 : std::string(key) == "Subject" ? 1 : 2];
    if (holds(place.stored)) place.stored = with;
    if (inField && place.field && holds(textOfField(place.field))) place.field->setContentText(with.c_str());
}

void MailWriteBox::onSendRefused(Object* reply) {
    engine::log("发送失败");
    // The stored recipients go as sent; the fields keep what they show.
    replaceSent(reply, "ToUserNickNames", "", false);
}

// One name gives "a" for both results and two give "a;b". With three or more the loop stops at the
// third, so a, b, c gives "a;b;" to put back and "a;b;..." to show. An empty list gives two empty
// strings.
std::pair<std::string, std::string> MailWriteBox::unknownNames(const std::vector<std::string>& names) {
    std::string kept, shown;
    const int count = static_cast<int>(names.size());
    for (int k = 1; k <= count; ++k) {
        if (k == 3) {
            shown = kept + "...";
            break;
        }
        kept += names[static_cast<std::size_t>(k - 1)];
        if (k < count) kept += ";";
        shown = kept;
    }
    return {kept, shown};
}

void MailWriteBox::onListInfoBack(Object* reply) {
    CJsonPrintObject::Print(reply);
    engine::log(NetReply::succeeded(reply) ? "申请信息好友 和军团列表 成功" : "申请信息好友 和军团列表 失败");
}

void MailWriteBox::onSendBack(Object* reply) {
    engine::log("发送成功");
    std::vector<std::string> unknown;
    // A reply without this array leaves unknown empty and so takes the branch for a fully
    // delivered mail.
    if (Array* names = MailRead::arrayOf(NetReply::body(reply), "InexistNames"))
        for (unsigned int i = 0; i < names->count(); ++i)
            if (auto* name = dynamic_cast<String*>(names->objectAtIndex(i)))
                unknown.push_back(name->getString());
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    if (!unknown.empty()) {
        const auto [kept, shown] = unknownNames(unknown);
        toast("mailSendResultCannotFindperson", {shown});
        // Only the recipients are replaced, by the names to correct; subject and content stay for
        // another try.
        replaceSent(reply, "ToUserNickNames", kept);
    } else {
        // Only what still holds the mail sent is emptied: a mail written since stays.
        for (const char* key : {"ToUserNickNames", "Subject", "Content"})
            replaceSent(reply, key, "");
        toast("mailSendScee");
        bus->dispatcherEvent("MAIL_SHOW_SHOUJIAN_LIST", nullptr);
    }
    bus->dispatcherEvent("MAIL_SEND_MAIL_BUSELF", nullptr);
}

// Starts an answer by emptying the fields and entering the sender's name as recipient. The name
// reaches the draft only through the receiver field, so the fields must exist by then, as they do
// after refrech. A mail without a "Name" text leaves the recipient empty.
void MailWriteBox::answerMail(Dictionary* mail) {
    for (xTextField* field : {m_pReceiverField, m_pSubjectField, m_pContentField})
        if (field) field->setContentText("");
    m_strAnswerName = MailRead::textOf(mail, "Name");
    if (m_pReceiverField) m_pReceiverField->setContentText(m_strAnswerName.c_str());
}
