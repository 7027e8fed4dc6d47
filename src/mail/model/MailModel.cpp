/*
 * Turns list entries into mail records and keeps the attachments added to them later. The MailRead
 * helpers read a missing or wrongly typed key as empty text or null, so an incomplete entry gives
 * a sparse record and not a failure. Large attachment counts are stored in ten-thousands beside a
 * flag, and number and flag have to change together.
 */
#include "mail/model/MailModel.h"

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"

#include <algorithm>

using namespace engine;

namespace MailRead {
std::string textOf(Dictionary* dict, const char* key) {
    if (!dict) return {};
    auto* text = dynamic_cast<String*>(dict->objectForKey(key));
    return text ? text->getString() : std::string();
}
Array* arrayOf(Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<Array*>(dict->objectForKey(key)) : nullptr;
}
Dictionary* dictOf(Dictionary* dict, const char* key) {
    return dict ? dynamic_cast<Dictionary*>(dict->objectForKey(key)) : nullptr;
}
} // namespace MailRead

std::unique_ptr<AttachmentModel> AttachmentModel::fromCount(int attachmentId, int goodsType, int goodsId,
                                                            long long goodsNum) {
    // 100000 itself is still kept whole; 123456 becomes 12 with the flag set, and fullCount then
    // returns 120000, as the division drops the rest.
    if (goodsNum > MailModel::kMillionAbove)
        return std::make_unique<AttachmentModel>(attachmentId, goodsType, goodsId,
                                                 ReplyNumber::saturated(goodsNum / 10000), 1);
    return std::make_unique<AttachmentModel>(attachmentId, goodsType, goodsId,
                                             ReplyNumber::saturated(goodsNum), 0);
}

// Sets the flag anew each time, since a count can fall back below the limit: 25 flagged (250000)
// reduced to 50000 is stored as 50000 unflagged. A stale flag would make fullCount multiply it by
// 10000.
void AttachmentModel::setFullCount(long long count) {
    if (count > MailModel::kMillionAbove) {
        m_nNum = ReplyNumber::saturated(count / 10000);
        m_nIsMillion = 1;
    } else {
        m_nNum = ReplyNumber::saturated(count);
        m_nIsMillion = 0;
    }
}

MailModel::~MailModel() = default;

void MailModel::initialization() {
    m_nMailId = -1;
    m_strName.clear();
    m_strThem.clear();
    m_nCreateTime = 0;
    m_nUserType = 2;
    m_bRead = false;
    m_bSelect = false;
}

std::string MailModel::templateTitle(Dictionary* content) {
    const std::string key = "Title_" + MailRead::textOf(content, "1");
    return texts()->getSystemLanguage(key, nullptr);
}

std::string MailModel::templateText(Dictionary* content) {
    const std::string key = "Content_" + MailRead::textOf(content, "1");
    RefPtr<Array> values = Array::create();
    const int entries = content ? static_cast<int>(content->count()) : 0;
    // The dictionary's size is taken as its highest key: {"1": 7, "2": x, "3": y} asks for
    // "Content_7" with x and y. A missing number adds an empty string, so later values keep their
    // position.
    for (int i = 2; i <= entries; ++i)
        values->addObject(String::create(MailRead::textOf(content, std::to_string(i).c_str())));
    return texts()->getSystemLanguage(key, values.get());
}

void MailModel::fillFromListEntry(Dictionary* entry, int boxType, const std::vector<int>& marked) {
    setReadState(ReplyNumber::intOf(entry, "ReadStatus") == 1);
    setMailID(ReplyNumber::intOf(entry, "MailId"));
    setName(MailRead::textOf(entry, "NickName"));
    setCreateTime(ReplyNumber::int64Of(entry, "CreateTime"));
    const int userType = ReplyNumber::intOf(entry, "MailUserType");
    // User type 3 is system mail too, but its subject is plain text, so it takes the other branch.
    if (userType == 1 || userType == 4)
        setThem(templateTitle(MailRead::dictOf(entry, "Subject")));
    else
        setThem(MailRead::textOf(entry, "Subject"));
    setHasAttachment(ReplyNumber::intOf(entry, "HasAttachment") == 1);
    setUserType(userType);
    setType(boxType);
    // Compares m_nMailId, so it must follow setMailID. It only sets the mark and never clears one.
    if (std::find(marked.begin(), marked.end(), m_nMailId) != marked.end()) setSelect(true);
}

void MailModel::pushAttachment(AttachmentModel* attachment) {
    // Takes ownership of the raw pointer; the caller must not delete it.
    pushAttachment(std::unique_ptr<AttachmentModel>(attachment));
}

void MailModel::pushAttachment(std::unique_ptr<AttachmentModel> attachment) {
    if (!attachment) return;
    m_attachments.push_back(std::move(attachment));
    m_bHasAttachment = true;
}

// The pointers are borrowed: each is valid only until its attachment is deleted or the record
// goes.
std::vector<AttachmentModel*> MailModel::getAttachmentList() const {
    std::vector<AttachmentModel*> list;
    for (const auto& a : m_attachments)
        list.push_back(a.get());
    return list;
}

AttachmentModel* MailModel::findAttachment(int attachmentId) const {
    for (const auto& a : m_attachments)
        if (a->getAttachmentID() == attachmentId) return a.get();
    return nullptr;
}

void MailModel::delAttachment(int attachmentId) {
    auto it = std::find_if(m_attachments.begin(), m_attachments.end(),
                           [attachmentId](const auto& a) { return a->getAttachmentID() == attachmentId; });
    // An unknown id returns before the flag is touched, so a flag set from the list entry survives
    // while no attachments are loaded.
    if (it == m_attachments.end()) return;
    m_attachments.erase(it);
    if (m_attachments.empty()) m_bHasAttachment = false;
}

void MailModel::delAllAttachment() {
    m_attachments.clear();
    m_bHasAttachment = false;
}
