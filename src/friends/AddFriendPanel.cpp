/*
 * Runs the add-friend window, which has two ways to send the same request. A typed nickname goes
 * out from buttonCallBack and is answered by getApplyFrinedResult; a candidate picked in a row
 * goes out from that row and is answered by onCandidateAsked. The candidates are requested at the
 * end of initView, and GetUserByRank stores them in FriendModelList before the table is loaded,
 * because the rows read them from there. Rows register through addRow so that an answer can reach
 * those still alive.
 */
#include "friends/AddFriendPanel.h"

#include "core/base/GameEventListener.h"
#include "core/model/FriendModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/AddFriendCell.h"
#include "friends/FriendsViewIds.h"
#include "friends/model/FriendModelList.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"
#include "ui/xTextField.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kRowTag = 1;
}

AddFriendPanel* AddFriendPanel::create() {
    return engine::create<AddFriendPanel>(&AddFriendPanel::initView);
}

// The table gets its rows through this window, so it is taken down along with it.
AddFriendPanel::~AddFriendPanel() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

bool AddFriendPanel::initView() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    m_pRoot =
        build({"AddFriendPanel",
               "AddFriend.ccbi",
               {node(this, &AddFriendPanel::setTableLayer, "0"), node(this, &AddFriendPanel::settextBox, "1"),
                node(this, &AddFriendPanel::setLocateNode, "2")}});
    if (m_pRoot) {
        m_pAdd = XButton::create(text("addBtn"), this, callfunc_selector(AddFriendPanel::buttonCallBack), 0,
                                 50, 49, 1, 0);
        if (Node* locate = getLocateNode(); m_pAdd && locate) {
            const Size b = m_pAdd->getContentSize();
            // With the anchor at (600, 50) and a button of 120 by 40, the position is (480, 30).
            m_pAdd->setPosition(
                Point(locate->getPositionX() - b.width, locate->getPositionY() - b.height / 2));
            m_pRoot->addChild(m_pAdd);
        }
        m_pTable = addBareAreaList(getTableLayer(), Size(700, 400), kScrollViewDirectionVertical);
        if (Node* box = gettextBox()) {
            m_pName = xTextField::create(text("inputNameTip").c_str(), box->getContentSize(),
                                         kTextAlignmentLeft, SystemStyle::kDefFontName,
                                         static_cast<float>(style()->getFontSize15()), false);
            if (m_pName) {
                m_pName->setMaxChar(kMaxNameChars);
                // Nicknames are text: the text keyboard.
                if (m_pName->getTextInput())
                    m_pName->getTextInput()->setKeyboardType(xTextInput::kKeyBoardDefault);
                m_pName->setPosition(box->getPosition());
                m_pRoot->addChild(m_pName);
            }
        }
    }
    // Sent even when the layout failed; GetUserByRank then keeps the list and skips the table.
    request(kCandidatesType, Dictionary::create(), callfuncO_selector(AddFriendPanel::GetUserByRank),
            {.quiet = true});
    return true;
}

void AddFriendPanel::GetUserByRank(Object* reply) {
    Singleton<FriendModelList>::instance()->setUserByRankListInfo(NetReply::body(reply));
    if (!m_pTable) return;
    // Five candidates give (5 + 1) / 2 = 3 rows, which fit; seven give 4, which scroll.
    const int rows =
        rowsFor(static_cast<int>(Singleton<FriendModelList>::instance()->getUserByRankListInfo()->count()));
    reloadAreaList(m_pTable, getTableLayer(), this, rows, kFitRows);
}

// Fills the row each time it is shown, so marks and names follow FriendModelList as it is at that
// moment.
void AddFriendPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    AddFriendCell* row = cellRowTagged<AddFriendCell>(cell, kRowTag, this);
    if (!row) return;
    m_pLastRow = row;
    row->setInfo(index);
}

void AddFriendPanel::buttonCallBack() {
    const char* name = m_pName ? m_pName->getContentText() : nullptr;
    if (!name || !*name) {
        toast("inputNameTip");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(String::create(name), "NickName");
    // Carries no nickname as data, so its answer is only a toast and marks no candidate.
    request(kApplyType, params, callfuncO_selector(AddFriendPanel::getApplyFrinedResult));
}

void AddFriendPanel::getApplyFrinedResult(Object*) {
    toast("friendRequestTip");
}

// The mark on the model covers rows filled later, since setInfo reads it; the loop covers rows
// already on screen, which would otherwise keep an active button until shown again. A candidate no
// longer in the list is not marked, but the rows are still checked by name.
void AddFriendPanel::onCandidateAsked(Object* reply) {
    RefPtr<AddFriendPanel> hold(this);
    if (FriendModel* candidate =
            Singleton<FriendModelList>::instance()->getByNmeInfo(NetReply::dataText(reply)))
        candidate->setIsSelect(1);
    for (const RefPtr<AddFriendCell>& row : m_rows.live())
        row->getApplyFrinedResult(reply);
    toast("friendRequestTip");
}

void AddFriendPanel::addRow(AddFriendCell* row) {
    m_rows.add(row);
}

// Closing may release the window, so hold keeps it until the event is out. The friend list is
// asked for only after this window has been closed.
void AddFriendPanel::callBackFun() {
    RefPtr<AddFriendPanel> hold(this);
    panels()->close(ViewIds::kAddFriend);
    Dictionary* request = Dictionary::create();
    request->setObject(Integer::create(28), "operateType");
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_FRIENDLIST", request);
}
