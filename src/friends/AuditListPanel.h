// AuditListPanel: the friend applications (view 561, "auditListTitle"): one AuditListCell an
// application (19002), a select-all box, and accept and refuse buttons that answer every ticked
// application at once (19003 {"FriendUserIds", "HandleType" 1 accept, 0 refuse}).
//
// Rules:
// - The buttons are on exactly while an application is ticked; a press with none ticked shows
//   "friendSelectTip" and sends nothing.
// - An accepted answer lowers the unread applications by the ones answered, never below 0, and asks the
//   list again; accepted or not, the friend list refreshes.
// - More than 3 applications scroll; none hides the table.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class Sprite;
} // namespace engine
class AuditListCell;
class XButton;
class XCustomButton;
class ZZ_TableView;

class AuditListPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 19002;
    static constexpr int kAnswerType = 19003;
    static constexpr int kFitRows = 3;

    static AuditListPanel* create();
    ~AuditListPanel() override;
    bool initView();
    void selectAll();
    void addButtonCallBack();
    void refuseButtonCallBack();
    void getApplyList(engine::Object* reply);
    void getApplyResult(engine::Object* reply);
    void cancelAllSelect(engine::Object* = nullptr);
    void checkAuditState(engine::Object* = nullptr);
    bool checkHaveSelected() const;
    engine::Array* getAllSelectApply() const;
    void showView();
    void refresh();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // The unread applications left once answered ones are taken away; never below 0.
    static int remainingUnread(int unread, int answered) { return unread > answered ? unread - answered : 0; }

    bool isAllSelected() const { return m_bSelectAll; }
    XButton* getAddButton() const { return m_pAdd; }
    XButton* getRefuseButton() const { return m_pRefuse; }
    ZZ_TableView* getTable() const { return m_pTable; }
    // The row most recently handed to the table (null before the first).
    AuditListCell* getLastShownRow() const { return m_pLastShown.get(); }
    // The layout's nodes, each held counted: the column headers, the count's caption and the count, the
    // buttons' anchor and the table's layer.
    VELMO_NODE_PROPERTY(engine::LabelTTF, Avatar, m_pAvatarHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pNameHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Grade, m_pGradeHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Time, m_pTimeHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Status, m_pStatusHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, FriendNumLable, m_pCaption)
    VELMO_NODE_PROPERTY(engine::LabelTTF, FriendNum, m_pCount)
    VELMO_NODE_PROPERTY(engine::Node, LocateNode, m_pLocate)
    VELMO_NODE_PROPERTY(engine::Node, TableLayer, m_pTableLayer)

private:
    void answer(int kind, XButton* pressed);

    engine::Node* m_pRoot = nullptr;
    XButton* m_pAdd = nullptr;
    XButton* m_pRefuse = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<AuditListCell> m_pLastShown;
    engine::RefPtr<engine::Dictionary> m_pRows;
    int m_answerKind = 0;
    bool m_bSelectAll = false;
    engine::RefPtr<engine::LabelTTF> m_pAvatarHead;
    engine::RefPtr<engine::LabelTTF> m_pNameHead;
    engine::RefPtr<engine::LabelTTF> m_pGradeHead;
    engine::RefPtr<engine::LabelTTF> m_pTimeHead;
    engine::RefPtr<engine::LabelTTF> m_pStatusHead;
    engine::RefPtr<engine::LabelTTF> m_pCaption;
    engine::RefPtr<engine::LabelTTF> m_pCount;
    engine::RefPtr<engine::Node> m_pLocate;
    engine::RefPtr<engine::Node> m_pTableLayer;
    XCustomButton* m_pSelectAll = nullptr;
    engine::Sprite* m_pSelectMark = nullptr;
};
