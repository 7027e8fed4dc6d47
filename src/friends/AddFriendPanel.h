// AddFriendPanel: asking another player for friendship (view 174, "addFriendTitle"): by typing his
// exact nickname or by picking one of the candidates the server offers (19005), two to a row
// (AddFriendCell). Both send 19010 {"NickName"}; the answer is a toast ("friendRequestTip" or the
// server's message). An empty name shows "inputNameTip" and sends nothing; the entry takes at most 12
// characters on the text keyboard. More than 3 rows scroll. Going back reopens the friend list. A
// candidate asked from a row is answered here (onCandidateAsked), on the nickname the request carried: a
// row shown anew or gone meanwhile loses no answer. Main thread only.
#pragma once

#include "engine/WeakList.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class AddFriendCell;
class XButton;
class ZZ_TableView;
class xTextField;

class AddFriendPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCandidatesType = 19005;
    static constexpr int kApplyType = 19010;
    static constexpr int kMaxNameChars = 12;
    static constexpr int kFitRows = 3;

    static AddFriendPanel* create();
    ~AddFriendPanel() override;
    bool initView();
    void buttonCallBack();
    void getApplyFrinedResult(engine::Object* reply);
    void GetUserByRank(engine::Object* reply);
    // A row's request of a candidate (19010, the nickname as its data): accepted, the candidate is
    // marked, every row made for this window turns off the button of the half showing him
    // (AddFriendCell::getApplyFrinedResult) and "friendRequestTip" is toasted.
    void onCandidateAsked(engine::Object* reply);
    void addRow(AddFriendCell* row);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void callBackFun();

    // Two candidates a row: n / 2 rounded up.
    static int rowsFor(int candidates) { return (candidates + 1) / 2; }
    ZZ_TableView* getTable() const { return m_pTable; }
    xTextField* getNameEntry() const { return m_pName; }
    XButton* getAddButton() const { return m_pAdd; }
    // The layout's nodes, each held counted: the add button's anchor, the table's layer, the name
    // entry's box.
    VELMO_NODE_PROPERTY(engine::Node, LocateNode, m_pLocate)
    VELMO_NODE_PROPERTY(engine::Node, TableLayer, m_pTableLayer)
    VELMO_NODE_PROPERTY(engine::Node, textBox, m_pTextBox)

private:
    engine::Node* m_pRoot = nullptr;
    XButton* m_pAdd = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    AddFriendCell* m_pLastRow = nullptr;
    xTextField* m_pName = nullptr;
    engine::RefPtr<engine::Node> m_pLocate;
    engine::RefPtr<engine::Node> m_pTableLayer;
    engine::RefPtr<engine::Node> m_pTextBox;
    engine::WeakList<AddFriendCell> m_rows;
};
