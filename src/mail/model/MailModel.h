// MailModel: one mail of a mail box list, with its attachments (AttachmentModel). The list builds one
// record per entry of its page reply (fillFromListEntry) and owns it; the reading panel completes it
// with the text and the attachments of the read reply. Records only hold data.
//
// Rules:
// - User types 1, 3 and 4 are system mail; 1 and 4 are template mail, whose subject and text come from
//   the language table's "email" section ("Title_<n>", "Content_<n>", n the template number the
//   server names). Any other user type (2 in practice) is a player's mail.
// - An attachment count above 100000 is kept as its whole ten-thousands, flagged as such.
// - The record owns its attachments; delAttachment removes only the first one of an id and clears the
//   attachment flag when none is left.
// Main thread only.
#pragma once

#include "engine/Object.h"
#include "net/base/ReplyNumber.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {
class Array;
class Dictionary;
class Object;
} // namespace engine

enum enumMAILTYPE { kMailReceived = 1, kMailSent = 2 };

class AttachmentModel {
public:
    AttachmentModel(int attachmentId, int goodsType, int goodsId, int num, int isMillion)
        : m_nGoodsType(goodsType), m_nGoodID(goodsId), m_nNum(num), m_nAttachmentID(attachmentId),
          m_nIsMillion(isMillion) {}
    // A record of a reply's count: above 100000 it is kept in ten-thousands.
    static std::unique_ptr<AttachmentModel> fromCount(int attachmentId, int goodsType, int goodsId,
                                                      long long goodsNum);

    int getAttachmentID() const { return m_nAttachmentID; }
    int getMailType() const { return m_nGoodsType; }
    int getGoodID() const { return m_nGoodID; }
    int getNum() const { return m_nNum; }
    int getIsMillion() const { return m_nIsMillion; }
    bool getSelected() const { return m_bSelected; }
    void setSelected(bool selected) { m_bSelected = selected; }
    void setNum(int num) { m_nNum = num; }
    void resetNum(int num) { m_nNum = num; }
    // The count in whole units, and setting it so (kept in ten-thousands again above 100000).
    long long fullCount() const { return m_nIsMillion ? static_cast<long long>(m_nNum) * 10000 : m_nNum; }
    void setFullCount(long long count);

private:
    int m_nGoodsType;
    int m_nGoodID;
    int m_nNum;
    int m_nAttachmentID;
    int m_nIsMillion;
    bool m_bSelected = true;
};

class MailModel : public engine::Object {
public:
    static constexpr long long kMillionAbove = 100000;
    static constexpr const char* kNoTemplateText = "语言包没有该语言";

    MailModel() { initialization(); }
    ~MailModel() override;
    void initialization();

    // Fills the record from one "mailDatas" entry of a list page of box type; marked when its id is in
    // marked (the ids the list kept from its previous contents).
    void fillFromListEntry(engine::Dictionary* entry, int boxType, const std::vector<int>& marked);
    // The template texts of a system mail: the title of the number in a {"1": n} dictionary, the text of
    // {"1": n, "2": first value, ...}. A dictionary without "1" reads as template "".
    static std::string templateTitle(engine::Dictionary* content);
    static std::string templateText(engine::Dictionary* content);

    void setMailID(int id) { m_nMailId = id; }
    int getMailID() const { return m_nMailId; }
    void setName(const std::string& name) { m_strName = name; }
    const char* getName() const { return m_strName.c_str(); }
    void setThem(const std::string& subject) { m_strThem = subject; }
    std::string getThem() const { return m_strThem; }
    void setContent(const std::string& content) { m_strContent = content; }
    std::string getContent() const { return m_strContent; }
    void setCreateTime(long long seconds) { m_nCreateTime = seconds; }
    long long getCreateTime() const { return m_nCreateTime; }
    void setUserType(int type) { m_nUserType = type; }
    int getUserType() const { return m_nUserType; }
    void setReadState(bool read) { m_bRead = read; }
    bool hadRead() const { return m_bRead; }
    void setType(int type) { m_nMailType = type; }
    int getMilType() const { return m_nMailType; }
    void setHasAttachment(bool has) { m_bHasAttachment = has; }
    bool hasAttachment() const { return m_bHasAttachment; }
    void setSelect(bool select) { m_bSelect = select; }
    bool getSelect() const { return m_bSelect; }

    bool isSystemMail() const { return m_nUserType == 1 || m_nUserType == 3 || m_nUserType == 4; }
    bool isTemplateMail() const { return m_nUserType == 1 || m_nUserType == 4; }

    void pushAttachment(AttachmentModel* attachment);
    void pushAttachment(std::unique_ptr<AttachmentModel> attachment);
    std::vector<AttachmentModel*> getAttachmentList() const;
    // The first attachment of the id, or null.
    AttachmentModel* findAttachment(int attachmentId) const;
    void delAttachment(int attachmentId);
    void delAllAttachment();

private:
    int m_nMailId = -1;
    std::string m_strName;
    std::string m_strThem;
    std::string m_strContent;
    long long m_nCreateTime = 0;
    int m_nUserType = 2;
    bool m_bRead = false;
    int m_nMailType = 0;
    std::vector<std::unique_ptr<AttachmentModel>> m_attachments;
    bool m_bHasAttachment = false;
    bool m_bSelect = false;
};

// Numbers of a reply arrive as decimal texts; anything else reads as 0.
namespace MailRead {
std::string textOf(engine::Dictionary* dict, const char* key);
engine::Array* arrayOf(engine::Dictionary* dict, const char* key);
engine::Dictionary* dictOf(engine::Dictionary* dict, const char* key);
} // namespace MailRead
