/*
 * Fills the applications panel in two steps: initView builds the nodes and asks for the list, then
 * getApplyList takes the reply and has showView redraw the table. The ticks are kept in the
 * FriendModel records of the shared FriendModelList, not in the panel, so the rows, the select-all
 * box and the ids sent in an answer all work on the same flags. The rows report a changed tick by
 * notification, and checkAuditState then switches the two answer buttons. An accepted answer goes
 * through refresh, which starts the cycle again with a new request.
 */
#include "friends/AuditListPanel.h"

#include "core/Global.h"
#include "core/model/FriendModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/AuditListCell.h"
#include "friends/FriendListPanel.h"
#include "friends/model/FriendModelList.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/AreaList.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

#include <string>

using namespace engine;

namespace {
constexpr int kRowTag = 1;
constexpr DEFCOLOR kHeadColour = 26;
constexpr DEFCOLOR kCountColour = 28;

FriendModelList* records() {
    return Singleton<FriendModelList>::instance();
}

// Tells whether the sheet loaded, not whether the picture changed: an unknown frame or a null
// sprite leaves the picture as it was and still gives true. selectAll relies on this and goes no
// further only when the sheet itself fails.
bool showFrame(Sprite* sprite, const char* frame) {
    SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
    if (!cache->addSpriteFramesWithFile(
            Singleton<PathManager>::instance()->getPListFilePath("component.plist")))
        return false;
    if (SpriteFrame* f = cache->spriteFrameByName(frame); f && sprite) sprite->setDisplayFrame(f);
    return true;
}
} // namespace

AuditListPanel* AuditListPanel::create() {
    return engine::create<AuditListPanel>(&AuditListPanel::initView);
}

// m_pRows is null when initView stopped before creating it. The table was given this panel as its
// delegate, so it is taken off here, while the panel still exists.
AuditListPanel::~AuditListPanel() {
    if (m_pRows) m_pRows->removeAllObjects();
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

bool AuditListPanel::initView() {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    m_pRows = Dictionary::create();
    Node* selectPlace = nullptr;
    const LabelLook head{LabelLook::kLabelDefaultSize, kHeadColour};
    using P = AuditListPanel;
    m_pRoot = build(
        {"AuditListPanel",
         "AuditList.ccbi",
         {label(this, &P::setAvatar, "1", "legionIconHead", head),
          label(this, &P::setName, "2", "friendName", head),
          label(this, &P::setGrade, "3", "fightPowLabel", head),
          label(this, &P::setTime, "4", "applyTime", head),
          label(this, &P::setStatus, "5", "friendStatus", head), node(selectPlace, "6"),
          node(this, &P::setTableLayer, "7"), label(this, &P::setFriendNumLable, "8", "AuditNumLabel", head),
          node(this, &P::setLocateNode, "9"),
          label(this, &P::setFriendNum, "10", nullptr, {LabelLook::kLabelDefaultSize, kCountColour})}});
    if (m_pRoot) {
        // The button does not draw the tick. m_pSelectMark, placed on the same spot further down,
        // does so by changing between checkBoxUp.png and checkBoxSelected.png.
        m_pSelectAll =
            XCustomButton::create(this, callfunc_selector(AuditListPanel::selectAll), "checkBoxUp.png",
                                  "checkBoxUp.png", "checkBoxDisable.png", "component.plist", -25);
        if (m_pSelectAll && selectPlace) {
            m_pSelectAll->setPosition(selectPlace->getPosition());
            m_pRoot->addChild(m_pSelectAll);
        }
        // The count goes to the caption's x plus its width: a caption at 100 that is 80 wide puts
        // the count at 180. This is done once, as the caption's text is not changed later in this
        // class.
        LabelTTF* caption = getFriendNumLable();
        if (LabelTTF* count = getFriendNum(); caption && count)
            count->setPositionX(caption->getPositionX() + caption->getContentSize().width);
        m_pAdd = XButton::create(text("addBtn"), this, callfunc_selector(AuditListPanel::addButtonCallBack),
                                 0, 50, 49, 1, 0);
        // Example: an anchor at (600, 40) and a button of 120 by 50 give (480, 15). The refuse
        // button below then takes the same y, one accept-button width further left, at 360, so the
        // accept button must be placed first.
        if (Node* locate = getLocateNode(); m_pAdd && locate) {
            const Size b = m_pAdd->getContentSize();
            m_pAdd->setPosition(
                Point(locate->getPositionX() - b.width, locate->getPositionY() - b.height / 2));
            m_pAdd->setButtonPriority(-65535);
            m_pAdd->setEnabled(false);
            m_pRoot->addChild(m_pAdd);
        }
        m_pRefuse = XButton::create(text("refuseBtn"), this,
                                    callfunc_selector(AuditListPanel::refuseButtonCallBack), 0, 50, 49, 1, 0);
        if (m_pRefuse && m_pAdd) {
            m_pRefuse->setPosition(
                Point(m_pAdd->getPositionX() - m_pAdd->getContentSize().width, m_pAdd->getPositionY()));
            m_pRefuse->setButtonPriority(-65535);
            m_pRefuse->setEnabled(false);
            m_pRoot->addChild(m_pRefuse);
        }
        m_pTable = addBareAreaList(getTableLayer(), Size(700, 400), kScrollViewDirectionVertical);
        m_pSelectMark = Sprite::create();
        if (m_pSelectMark && selectPlace) {
            m_pSelectMark->setPosition(selectPlace->getPosition());
            m_pRoot->addChild(m_pSelectMark);
        }
    }
    // Sent after the nodes are built, because getApplyList fills them. It goes out even when the
    // layout gave no root, so the handlers test each node before they use it.
    request(kListType, Dictionary::create(), callfuncO_selector(AuditListPanel::getApplyList),
            {.quiet = true});
    on("CANCEL_ALL_SELECT", callfuncO_selector(AuditListPanel::cancelAllSelect));
    on("CHECK_SELECT_AUDIT", callfuncO_selector(AuditListPanel::checkAuditState));
    return true;
}

void AuditListPanel::getApplyList(Object* reply) {
    records()->setFriendApplyListInfo(NetReply::body(reply));
    const int n = static_cast<int>(records()->getFriendApplyListInfo()->count());
    if (LabelTTF* count = getFriendNum()) count->setString(std::to_string(n).c_str());
    if (m_pAdd) m_pAdd->setEnabled(false);
    if (m_pRefuse) m_pRefuse->setEnabled(false);
    if (m_pSelectAll) m_pSelectAll->setEnabled(true);
    // The select-all flag must be lowered before showView, which copies it into every record. A
    // new list therefore starts with nothing ticked, which matches the buttons switched off above.
    if (n >= 1) {
        showFrame(m_pSelectMark, "checkBoxUp.png");
        m_bSelectAll = false;
        showView();
    } else if (m_pTable) {
        m_pTable->setVisible(false);
    }
}

// Overwrites the tick of every record with the select-all state, so ticks set one by one are lost
// here. The records are set before the table is tested, and before the reload that makes the rows
// read them.
void AuditListPanel::showView() {
    for (DictElement* e : *records()->getFriendApplyListInfo())
        if (auto* a = dynamic_cast<FriendModel*>(e->getObject())) a->setIsSelect(m_bSelectAll ? 1 : 0);
    if (!m_pTable) return;
    const int n = static_cast<int>(records()->getFriendApplyListInfo()->count());
    m_pTable->setVisible(true);
    reloadAreaList(m_pTable, getTableLayer(), this, n, kFitRows);
}

// Rows are held by index, so showing an index again replaces the row held for it. setInfo runs at
// each showing, to give the row the record that belongs to this index now.
void AuditListPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    AuditListCell* row = cellRowTagged<AuditListCell>(cell, kRowTag, index, true);
    if (!row) return;
    m_pLastShown = row;
    m_pRows->setObject(row, std::to_string(index));
    row->setInfo(index);
}

// Lowers the flag without calling showView, so the other ticks stay. With 5 ticked by select-all
// and one then cleared, 4 remain, the buttons stay on, and the next press of select-all ticks all
// 5 again.
void AuditListPanel::cancelAllSelect(Object*) {
    m_bSelectAll = false;
    checkAuditState();
}

bool AuditListPanel::checkHaveSelected() const {
    return AuditListCell::getSelectCount() > 0;
}

void AuditListPanel::checkAuditState(Object*) {
    const bool on = checkHaveSelected();
    if (m_pRefuse) m_pRefuse->setEnabled(on);
    if (m_pAdd) m_pAdd->setEnabled(on);
}

void AuditListPanel::selectAll() {
    const bool next = !m_bSelectAll;
    // The flag changes only after the sheet has loaded, so a failed load leaves both the flag and
    // the ticks as they were.
    if (!showFrame(m_pSelectMark, next ? "checkBoxSelected.png" : "checkBoxUp.png")) return;
    m_bSelectAll = next;
    showView();
    // Must follow showView, since the buttons depend on the ticks it has just written.
    checkAuditState();
}

// The ids follow the dictionary's own order, and entries that are not a FriendModel are skipped.
// Records of users 11, 12 and 13 with 12 unticked give 11 and 13.
Array* AuditListPanel::getAllSelectApply() const {
    Array* ids = Array::create();
    for (DictElement* e : *records()->getFriendApplyListInfo())
        if (auto* a = dynamic_cast<FriendModel*>(e->getObject()); a && a->getIsSelect() != 0)
            ids->addObject(Integer::create(a->getUserId()));
    return ids;
}

void AuditListPanel::answer(int kind, XButton* pressed) {
    if (!checkHaveSelected()) {
        toast("friendSelectTip");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(getAllSelectApply(), "FriendUserIds");
    params->setObject(Integer::create(kind), "HandleType");
    // The kind and how many it answers ride with it: the ticks may move, and after its time-out
    // another answer may go, before its reply comes.
    Dictionary* answered = Dictionary::create();
    answered->setObject(Integer::create(kind), "HandleType");
    answered->setObject(Integer::create(AuditListCell::getSelectCount()), "Count");
    // An answer that did not go changes nothing: the button stays on, the kind under way stays.
    if (!request(kAnswerType, params, callfuncO_selector(AuditListPanel::getApplyResult),
                 {.refused = callfuncO_selector(AuditListPanel::getApplyResult),
                  .data = answered,
                  .stores = true}))
        return;
    if (pressed) pressed->setEnabled(false);
    m_answerKind = kind;
}

void AuditListPanel::addButtonCallBack() {
    answer(1, m_pAdd);
}

void AuditListPanel::refuseButtonCallBack() {
    answer(0, m_pRefuse);
}

void AuditListPanel::getApplyResult(Object* reply) {
    // Keeps the panel alive to the end of the handler, even if a call made in between drops
    // another reference to it.
    RefPtr<AuditListPanel> hold(this);
    if (NetReply::succeeded(reply)) {
        // This is the dictionary that answer() attached to the request, so the tip and the count
        // fit the answer sent and not the ticks of this moment.
        auto* answered = NetReply::dataAs<Dictionary>(reply);
        toast(ReplyNumber::intOf(answered, "HandleType") == 1 ? "friendAddSuccessTip" : "friendRefuseTip");
        Global* global = ::global();
        // 5 unread with 3 answered leaves 2, while 2 unread with 3 answered leaves 0. Both unread
        // counters get the same result.
        const int left = remainingUnread(global->getUnReadFriendNum(), ReplyNumber::intOf(answered, "Count"));
        global->setUnReadFriendNum(left);
        global->setUnRFriendNum(left);
        refresh();
    }
    FriendListPanel::refreshList();
}

// The held rows go first, as their indexes belong to the old list. The table keeps its present
// content until getApplyList receives the new one.
void AuditListPanel::refresh() {
    tasks()->removeTableTag();
    m_pRows->removeAllObjects();
    request(kListType, Dictionary::create(), callfuncO_selector(AuditListPanel::getApplyList),
            {.quiet = true});
}
