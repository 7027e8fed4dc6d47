// MailReadBox: the reading panel of one mail box ("MailReadBoxPanel.ccbi"), reused for every mail opened
// there: request 18004 fills the record with the text and the attachments; a player's mail shows its
// subject and text (with a reply button in the received box, "MAIL_SHOW_ANSWER"), a system mail its
// subject and text (template mail from the "email" texts) and a strip of AttachMentItem cells, whose
// selected attachments request 18005 takes.
//
// Rules:
// - 18004 and 18005 act on the mail they were sent for, which travels with them: a reply for a mail no
//   longer shown updates its record only. A failed 18004 (refused, unanswered, not sent) keeps what the
//   record had and shows it (never the template of the mail read before).
// - 18005: each "Result" entry takes its "GoodsNum" off the attachment of its id, both counted in
//   whole units (an attachment kept in ten-thousands counts 10000 a unit), so a partial receive keeps
//   the rest; what was taken is applied to the player at once; a refusal changes nothing, and its end
//   without a success gives the receive button back as the marks have it.
// - The shown record is held by the panel, so a list reload does not pull it away mid-read.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "engine/TableViewCell.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class AttachmentModel;
class MailModel;
class XButton;
class XScale9Sprite;
class ZZ_TableView;

class AttachMentItem : public engine::Layer {
public:
    static AttachMentItem* create(AttachmentModel* attachment);
    bool initialization(AttachmentModel* attachment);

    void setSelected(bool selected);
    bool getSelected() const;
    int getAttachID() const;
    engine::LabelTTF* getCountLabel() const { return m_pCount; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    AttachmentModel* m_pAttachment = nullptr; // the mail's
    engine::Node* m_pNormalFrame = nullptr;
    engine::Node* m_pSelectedFrame = nullptr;
    engine::Node* m_pIconArea = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pCount = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};

class MailReadBox : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kReadType = 18004;
    static constexpr int kReceiveType = 18005;
    static constexpr int kCellTag = 1;

    static MailReadBox* create(int type);
    bool initialization(int type);
    ~MailReadBox() override;

    void showMail(MailModel* mail);
    void requestInfo();
    void onInfoBack(engine::Object* reply);
    void onInfoRefused(engine::Object* reply);
    void showPersonalMail();
    void showSystemMail(engine::Dictionary* content);
    void showAttachment();
    void hideAttachment();
    void initTabelView();
    void setReceiveState();
    // Both buttons off and out of sight.
    void hideBtn();
    void ReplyHandler();
    void receiveHandler();
    void receiveByClick(engine::Object* reply);
    // Applies one taken attachment to the player (an amount beyond int is credited as INT_MAX).
    void getAttackment(int type, int id, int value);
    void onReceiveRefused(engine::Object* reply);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    engine::LabelTTF* getSubjectLabel() const { return m_pSubjectLabel; }
    engine::LabelTTF* getContentLabel() const { return m_pContentLabel; }
    ZZ_TableView* getTable() const { return m_pTableView; }
    XButton* getReplyBtn() const { return m_pReplyBtn; }
    XButton* getReceiveBtn() const { return m_pReceiveBtn; }

private:
    void show();

    engine::LabelTTF* m_pSubjectTitle = nullptr;
    engine::LabelTTF* m_pContentTitle = nullptr;
    engine::LabelTTF* m_pSubjectLabel = nullptr;
    engine::LabelTTF* m_pContentLabel = nullptr;
    engine::LabelTTF* m_pAttachmentTitle = nullptr;
    engine::Node* m_pAttachmentNode = nullptr;
    engine::RefPtr<MailModel> m_pMailModel;
    engine::RefPtr<engine::Dictionary> m_pContent; // the template of the last reply
    int m_eMailType = 1;
    ZZ_TableView* m_pTableView = nullptr; // a child
    engine::Node* m_pAttachmentArea = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    XButton* m_pReplyBtn = nullptr;
    XButton* m_pReceiveBtn = nullptr;
};
