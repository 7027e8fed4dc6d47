// MailBoxView: the list of one mail box ("MailBoxPanel.ccbi"), received (1) or sent (2): pages of
// request 18003 kept as MailModel records, unread first and newest first, in MailItem rows; marks,
// deleting the marked mails (18002) and, in the received box, taking the attachments of the marked mails
// at once (18008). Choosing a row marks it read and asks the page to show it.
//
// Rules:
// - Page 1 replaces every record (marks of ids that come back are kept); a later page is asked for when
//   a reused cell shows the last row and more pages exist. The page counter follows the accepted
//   replies only, so a failed page (refused, unanswered or not sent) is asked again, never skipped; a
//   late reply is added only when it is the next page. Page 1 shows no spinner, later pages do.
// - Delete is enabled when something is marked and no marked mail still has attachments; one-key
//   receive when a marked mail has attachments. A delete of marked mail with attachments asks
//   "mailDelHasAttmentTip" instead of "MailDelTip"; a confirmed delete whose "result" is 0 or less
//   shows "maildelfail".
// - The list takes touches one by one at the panel grade without swallowing them and claims every one.
// - The unread count of Global follows every page reply ("UnReadCount"), each opened unread received
//   mail, each deletion and each one-key receive.
// Main thread only.
#pragma once

#include "engine/TableViewCell.h"
#include "ui/BaseView.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class MailItem;
class MailModel;
class XButton;
class ZZ_TableView;
class xCheckBox;

class MailBoxView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 18003;
    static constexpr int kDeleteType = 18002;
    static constexpr int kReceiveAllType = 18008;
    static constexpr int kRowTag = 1;

    static MailBoxView* create(int type);
    bool initialization(int type);
    ~MailBoxView() override;

    void requestInfo();
    void refrechData() { requestInfo(); }
    void sendMailBySelf(engine::Object*) { requestInfo(); }
    void requestOtherMail();
    void onRequestInfoBack(engine::Object* reply);
    void onRequestInfoRefused(engine::Object* reply);
    void onRequestOtherMailBack(engine::Object* reply);
    void onRequestOtherMailRefused(engine::Object* reply);
    void initTabelView();
    MailModel* getMailByID(int id) const;
    void refrechMailItem();
    void selectHandler();
    void clickAllHandler();
    void delMailTip();
    void delHandler();
    void cancelDelHandler();
    void onDelMailBack(engine::Object* reply);
    void onDelMailRefused(engine::Object* reply);
    void receiveAttachment();
    void onAttachmentBack(engine::Object* reply);
    void onAttachmentRefused(engine::Object* reply);
    // A delete or a one-key receive that ended without a success: the buttons follow the marks again.
    void onActionFailed(engine::Object* reply);
    // The list disables nothing of its own: its buttons follow the marks (selectHandler).
    void clickDisable() {}

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Targeted at the panel grade, not swallowing (PanelTouch::follow in initialization).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch*, engine::Event*) override { return true; }

    // Unread first, each part newest first; equal times keep their order.
    static void sortMail(std::vector<engine::RefPtr<MailModel>>& mails);
    // Newest first; equal times keep their order.
    static void sortMailByTime(std::vector<engine::RefPtr<MailModel>>& mails);

    int getMailType() const { return m_eMailType; }
    const std::vector<engine::RefPtr<MailModel>>& getMails() const { return m_mails; }
    int getPage() const { return m_nPage; }
    int getTotalPage() const { return m_nTotalPage; }
    // A later page asked for and not yet ended.
    bool isPageLoading() const { return m_bPageLoading; }
    ZZ_TableView* getTable() const { return m_pTableView; }
    XButton* getDelBtn() const { return m_pDelBtn; }
    XButton* getReceiveAllBtn() const { return m_pReceiveAllBtn; }
    engine::LabelTTF* getCountLabel() const { return m_pCountLabel; }
    bool isDelTipShown() const { return m_bDelTipShown; }
    // The row shown in a created cell, in creation order (tests).
    std::vector<MailItem*> shownRows() const;

private:
    void initDate(engine::Object* reply);
    void finishPageOne();
    void showCount();
    void setUnread(int n);

    engine::LabelTTF* m_pNameCaption = nullptr;
    engine::LabelTTF* m_pSubjectCaption = nullptr;
    engine::LabelTTF* m_pTimeCaption = nullptr;
    xCheckBox* m_pSelectAllBox = nullptr;
    engine::Node* m_pSelectPlace = nullptr;
    engine::Node* m_pDelPlace = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pTableParent = nullptr;
    engine::Node* m_pSpareNode = nullptr;
    engine::Node* m_pReceivePlace = nullptr;
    engine::Node* m_pRoot = nullptr;
    bool m_bSelectAll = false;
    ZZ_TableView* m_pTableView = nullptr; // a child of the table parent
    std::vector<engine::RefPtr<MailModel>> m_mails;
    std::vector<engine::WeakPtr<engine::TableViewCell>> m_cells;
    std::vector<int> m_selectedIds;
    int m_nPage = 0;
    int m_nTotalPage = 0;
    TablePlace m_place;
    int m_eMailType = 1;
    engine::LabelTTF* m_pCountCaption = nullptr;
    engine::LabelTTF* m_pCountLabel = nullptr;
    XButton* m_pDelBtn = nullptr;
    XButton* m_pReceiveAllBtn = nullptr;
    float m_fCellHeight = 0;
    int m_nMailCount = 0;
    bool m_bDelTipShown = false;
    bool m_bPageLoading = false;
};
