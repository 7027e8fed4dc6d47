/*
 * Lists the player's friends two to a row and runs the give and claim requests for one friend or
 * for all. init prepares an empty table and two disabled buttons, then asks for the list.
 * onServerDataCallBack is the one place where the list is rebuilt: the first load, both bulk
 * actions and a single claim end there. A single give only changes its record, so it needs no more
 * than a recount and a redraw of the entry showing it. Records are compared by pointer, and a
 * rebuild replaces them with new objects.
 */
#include "friends/InteractionPanel.h"

#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/FriendsViewIds.h"
#include "friends/InteractionCell.h"
#include "friends/InteractionInsideCell.h"
#include "friends/model/InteractionInfoModel.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kRowTag = 1;
constexpr int kButtonAhead = -175;
constexpr float kReceiveAllFade = 4.0f;
} // namespace

InteractionPanel* InteractionPanel::create() {
    return engine::create<InteractionPanel>(&InteractionPanel::init);
}

// This panel is the table's delegate, so the table is removed before the panel is gone.
InteractionPanel::~InteractionPanel() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

// The request goes out last, because its answer fills the table and sets the two buttons made
// here.
bool InteractionPanel::init() {
    if (!BaseView::init()) return false;
    on("UPDATA_INTERACTION_BUTTON", callfuncO_selector(InteractionPanel::updataButtonState));
    setPanelTouch(PanelTouchMode::Modal);
    Node* root = build({"InteractionPanel",
                        "InteractionPanel.ccbi",
                        {node(m_pContainer, "0"), node(m_pReceiveAnchor, "1"), node(m_pGiveAnchor, "2")}});
    if (!root) return false;
    if (m_pContainer) {
        const Size area = m_pContainer->getContentSize();
        m_pTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height),
                                             panels()->getTargetRelativeViewOffset(getContentSize()) +
                                                 m_pContainer->getPosition(),
                                             kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) {
            m_pContainer->addChild(m_pTable);
            m_pTable->setRowNumber(0);
            // Three rows fill the visible area, with the height cut to a whole number: an area 400
            // high gives rows of 133.
            m_pTable->setRowHight(static_cast<float>(static_cast<int>(area.height / 3)));
            m_pTable->setDelegate(this);
        }
    }
    // Under the cocos2d touch rule a lower value is asked first, so the negative step puts the
    // buttons ahead of the panel: a panel value of -200 gives -375.
    const int priority = global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kButtonAhead;
    m_pGiveAll = XButton::create(text("allGiveLable"), this,
                                 callfunc_selector(InteractionPanel::showInteractionMsg), 0, 50, 49, 1, 0);
    m_pReceiveAll = XButton::create(text("allReceiveLable"), this,
                                    callfunc_selector(InteractionPanel::toClickAllReceive), 0, 50, 49, 1, 0);
    if (m_pGiveAll) {
        if (m_pGiveAnchor) m_pGiveAll->setPosition(m_pGiveAnchor->getPosition());
        // Stays off until countButtons has found a friend who was not given to.
        m_pGiveAll->setEnabled(false);
        m_pGiveAll->setButtonPriority(priority);
        addChild(m_pGiveAll);
    }
    if (m_pReceiveAll) {
        if (m_pReceiveAnchor) m_pReceiveAll->setPosition(m_pReceiveAnchor->getPosition());
        m_pReceiveAll->setEnabled(false);
        m_pReceiveAll->setButtonPriority(priority);
        addChild(m_pReceiveAll);
    }
    getServerData();
    return true;
}

// Refused and accepted answers share one handler, so a refusal also ends with the table redrawn.
void InteractionPanel::getServerData() {
    tasks()->removeTableTag();
    request(kListType, Dictionary::create(), callfuncO_selector(InteractionPanel::onServerDataCallBack),
            {.refused = callfuncO_selector(InteractionPanel::onServerDataCallBack), .quiet = true});
}

// Takes any index and gives null outside the list; the row code relies on this when the last row
// has one friend.
InteractionInfoModel* InteractionPanel::recordAt(int index) const {
    if (!m_pList || index < 0 || index >= getRecordCount()) return nullptr;
    return dynamic_cast<InteractionInfoModel*>(m_pList->objectAtIndex(static_cast<unsigned int>(index)));
}

// Sets both bulk buttons from the records. With 5 friends of whom 2 were given to, m_notGiven
// becomes 3 and giving stays possible; with no friends 0 equals 0 and the give button goes off.
void InteractionPanel::countButtons() {
    int given = 0;
    // Indexed by gift kind 1 to 3; slot 0 is unused.
    int unclaimed[4] = {};
    for (int i = 0; i < getRecordCount(); ++i) {
        InteractionInfoModel* r = recordAt(i);
        if (!r) continue;
        if (r->getGiveId() > 0) ++given;
        if (r->getReceiveId() >= 1 && r->getReceiveId() <= 3 && !r->getIsReceive())
            ++unclaimed[r->getReceiveId()];
    }
    if (m_pGiveAll) {
        if (given == getRecordCount()) {
            m_pGiveAll->setEnabled(false);
        } else {
            m_notGiven = ReplyNumber::subtract(getRecordCount(), given);
            m_pGiveAll->setEnabled(true);
        }
    }
    // The full flags are set alike on all records of a list, so the first one can answer for the
    // rest. Claiming is possible when some kind has an unclaimed gift and is not full: one gift of
    // a full kind 1 leaves the button off, a further one of an open kind 2 turns it on.
    InteractionInfoModel* any = recordAt(0);
    bool claim = false;
    for (int k = 1; k <= 3; ++k)
        if (unclaimed[k] > 0 && !(any && any->isKindFull(k))) claim = true;
    if (m_pReceiveAll) m_pReceiveAll->setEnabled(claim);
}

// The old list is emptied before the reply is looked at, so a refusal leaves no friends on show.
// The reply is held because this also runs from an event.
void InteractionPanel::onServerDataCallBack(Object* reply) {
    RefPtr<Object> keep(reply);
    if (!m_pList)
        m_pList = Array::create();
    else
        m_pList->removeAllObjects();
    if (NetReply::succeeded(reply)) {
        Dictionary* body = NetReply::body(reply);
        auto* rows = body ? dynamic_cast<Array*>(body->objectForKey("FriendData")) : nullptr;
        if (rows && rows->count() > 0) {
            // These flags belong to the whole reply, not to one friend, and are copied to every
            // record so that an entry can judge its gift alone.
            const bool act = ReplyNumber::intOf(body, "ActPointFull") != 0;
            const bool train = ReplyNumber::intOf(body, "TrainNumFull") != 0;
            const bool strength = ReplyNumber::intOf(body, "StrengthenFull") != 0;
            for (Object* o : *rows) {
                InteractionInfoModel* r = InteractionInfoModel::create(dynamic_cast<Dictionary*>(o));
                if (!r) continue;
                r->setActPointFullFlag(act);
                r->setTrainNumFullFlag(train);
                r->setStrengthFullFlag(strength);
                m_pList->addObject(r);
            }
            countButtons();
        }
    } else if (auto* message = dynamic_cast<Dictionary*>(reply)) {
        texts()->printMessageByServerMsg(message);
    }
    if (m_pTable) {
        // Rounds up so that an odd last friend gets a row: 5 records give 3 rows, 0 give none.
        m_pTable->setRowNumber((getRecordCount() + 1) / 2);
        m_pTable->reloadData();
    }
}

// A claim announces itself with its reply, which is read as a new list; a give sends null, and
// then only the buttons are worked out again.
void InteractionPanel::updataButtonState(Object* reply) {
    if (reply)
        onServerDataCallBack(reply);
    else
        countButtons();
}

void InteractionPanel::showInteractionMsg() {
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(3), "GiveId");
    // The count of friends not yet given to rides along: a row's give may land before a late reply.
    request(kGiveAllType, params, callfuncO_selector(InteractionPanel::onClickAllGive),
            {.refused = callfuncO_selector(InteractionPanel::onAllGiveRefused),
             .textButton = m_pGiveAll,
             .data = Integer::create(m_notGiven)});
}

// No record is changed by a refusal, so turning the button back on is enough.
void InteractionPanel::onAllGiveRefused(Object*) {
    if (m_pGiveAll) m_pGiveAll->setEnabled(true);
}

void InteractionPanel::onClickAllGive(Object* reply) {
    // Enabled before the list is read, so that countButtons has the last word and can turn the
    // button off again when nobody is left to give to.
    if (m_pGiveAll) m_pGiveAll->setEnabled(true);
    // The number shown is the count sent along with the request, not the current m_notGiven.
    toast("givingTipAll",
          {std::to_string(NetReply::dataInt(reply)), std::to_string(global()->getFriendGivingAct())});
    onServerDataCallBack(reply);
}

void InteractionPanel::toClickAllReceive() {
    request(kReceiveAllType, Dictionary::create(), callfuncO_selector(InteractionPanel::onClickAllReceive),
            {.refused = callfuncO_selector(InteractionPanel::onAllReceiveRefused),
             .textButton = m_pReceiveAll,
             .stores = true});
}

void InteractionPanel::onAllReceiveRefused(Object*) {
    if (m_pReceiveAll) m_pReceiveAll->setEnabled(true);
}

void InteractionPanel::onClickAllReceive(Object* reply) {
    if (m_pReceiveAll) m_pReceiveAll->setEnabled(true);
    // The list is refreshed first, so it is up to date even when the reply has no "RecvInfo" and
    // the method ends early.
    onServerDataCallBack(reply);
    Dictionary* body = NetReply::body(reply);
    auto* got = body ? dynamic_cast<Dictionary*>(body->objectForKey("RecvInfo")) : nullptr;
    if (!got) return;
    const int p = ReplyNumber::intOf(got, "RecvPoint");
    const int t = ReplyNumber::intOf(got, "RecvTrain");
    const int s = ReplyNumber::intOf(got, "RecvStr");
    toastText(text("yijianlinqutishi", {std::to_string(p), std::to_string(t), std::to_string(s)}),
              kReceiveAllFade);
    PlayerInfo* player = ::player();
    // Of the three amounts only the action points are added to the player here; the other two
    // appear in the message.
    player->setActionPoint(ReplyNumber::add(player->getActionPoint(), p));
}

// Gives null when the window is not open, which is how a friend entry decides between asking
// through the window and through its own desk.
InteractionPanel* InteractionPanel::opened() {
    return dynamic_cast<InteractionPanel*>(panels()->getPanelById(ViewIds::kInteraction));
}

// Looks for the entry that shows this very record now, as rows are reused for other friends. Rows
// without a cell are skipped, since they read the record when they are next filled. A record from
// before a rebuild matches no entry.
void InteractionPanel::showRecord(InteractionInfoModel* record) {
    if (!m_pTable || !record) return;
    for (int i = 0; i < m_pTable->getRowNumber(); ++i) {
        TableViewCell* cell = m_pTable->cellAtIndex(static_cast<unsigned int>(i));
        auto* row = cell ? dynamic_cast<InteractionCell*>(cell->getChildByTag(kRowTag)) : nullptr;
        if (!row) continue;
        for (InteractionInsideCell* entry : {row->getLeft(), row->getRight()})
            if (entry && entry->getRecord() == record) entry->initButtonAndLabel(record);
    }
}

void InteractionPanel::onGiveBack(Object* reply) {
    // The event sent inside given may lead to this panel's release, and showRecord still needs it
    // afterwards.
    RefPtr<InteractionPanel> hold(this);
    InteractionInsideCell::given(reply);
    showRecord(InteractionInsideCell::recordOf(reply));
}

// No showRecord is needed here: the event sent by received carries the reply back to
// updataButtonState, which rebuilds the list and reloads the rows.
void InteractionPanel::onReceiveBack(Object* reply) {
    RefPtr<InteractionPanel> hold(this);
    InteractionInsideCell::received(reply);
}

void InteractionPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    // Row 2 shows records 4 and 5; with 5 records in the list the second is null and the right
    // place stays hidden or empty.
    InteractionInfoModel* first = recordAt(2 * index);
    InteractionInfoModel* second = recordAt(2 * index + 1);
    bool made = false; // a row made now shows its pair already
    InteractionCell* row = cellRowMade<InteractionCell>(cell, kRowTag, made, first, second);
    if (row && !made) row->updataCell(first, second);
}
