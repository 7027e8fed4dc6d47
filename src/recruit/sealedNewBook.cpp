/*
 * Runs a panel of three skill-book slots and the training of the chosen book. The constructor
 * builds the view and requests the list; getMsgBook fills m_pSlots, selects a slot and reloads the
 * table, whose cells read m_pSlots. sealedBookPartice checks and sends a training,
 * getMsgSealedBookPartice merges the answer into the book's dictionary, and showProgExp lets the
 * slot's cell move its bar. When the bar stops, the cell calls particBtnState, which unlocks the
 * panel. The touch switch of m_pShield is the blocked state that these steps share.
 */
#include "recruit/sealedNewBook.h"

#include "config/GoodsConfig.h"
#include "config/base/TableFile.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/SealedBookDetail.h"
#include "recruit/sealedNewBookSelect.h"
#include "resources/PathManager.h"
#include "smithy/StrengEquipAnm.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ShieldingLayer.h"
#include "widgets/XButton.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

using namespace engine;

namespace {
bool taskGuided() {
    return tasks()->getNumbyTag("markflag") == sealedNewBook::kTaskMark && tasks()->getNumbyTag("t_tag") == 1;
}
bool bookStep() {
    return guide()->getNewTaskProcessid() == sealedNewBook::kGuideStep;
}
// The guide's clear hole over a button: its anchor in world space, its size grown by 5.
void clipOver(const Node* button, int kind, int tipId, int layout) {
    const Size size = button->getContentSize();
    guide()->CreateClipNewindexCell(button->convertToWorldSpaceAR(Point()),
                                    Size(size.width + 5, size.height + 5), kind, tipId, layout);
}
} // namespace

sealedNewBook::sealedNewBook() : m_pSlots(Dictionary::create()) {
    BaseView::init();
    Node* decor[4] = {};
    std::vector<PanelRow> rows = SealedBookDetail::rows(m_detail);
    for (PanelRow row :
         {label(m_pEmpty, "48", "sealedNoBookTile", {22, 1002}), node(m_pCostIcon, "43"),
          label(m_detail.cost, "44", nullptr, {16, 28}), node(m_pButtonHolder, "42"), node(m_pListArea, "52"),
          node(decor[0], "35"), node(decor[1], "46"), node(decor[2], "47"), node(decor[3], "49")})
        rows.push_back(std::move(row));
    // The rows only name the pointers to fill; whatever reads m_detail, decor or the other layout
    // nodes has to come after this call.
    build({"sealedNewBook", "sealedNewBook.ccbi", std::move(rows)});
    if (m_pEmpty) m_pEmpty->setVisible(false);
    if (m_pCostIcon) m_pCostIcon->setVisible(true);
    SealedBookDetail::attachItem(m_detail);
    // The cost text starts one icon width to the right of the icon's position: x 100 and width 30
    // put it at 130.
    if (m_detail.cost && m_pCostIcon)
        m_detail.cost->setPositionX(m_pCostIcon->getPositionX() + m_pCostIcon->getContentSize().width);
    m_detailNodes = SealedBookDetail::shownNodes(m_detail);
    // The cost icon and the decoration join the detail nodes so that hideSealedInfo switches them
    // together. Entries may be null and are tested there.
    m_detailNodes.insert(m_detailNodes.end(), {m_pCostIcon, decor[0], decor[1], decor[2], decor[3]});
    m_pTrain = XButton::create(text("sealedBookSelectBtnTile1"), this,
                               callfunc_selector(sealedNewBook::sealedBookPartice), 1, 50, 37, 3, 0);
    if (m_pTrain) {
        m_pTrain->setButtonPriority(global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) +
                                    kTrainPriorityOffset);
        // Stays off until a list reply has put a book with a positive BookSkillId under the
        // selection.
        m_pTrain->setEnabled(false);
        if (m_pButtonHolder) m_pButtonHolder->addChild(m_pTrain);
    }
    PathManager* paths = Singleton<PathManager>::instance();
    RefPtr<Dictionary> books = TableFile::read(paths->getBookSkillFile());
    // Both tables fall back to an empty dictionary when the file or its "SubTrain" part cannot be
    // read, so SealedBookDetail is handed a dictionary in either case.
    m_pBookSkills = books ? books : RefPtr<Dictionary>(Dictionary::create());
    RefPtr<Dictionary> common = TableFile::read(paths->getCommonCfgFile());
    auto* sub = common ? dynamic_cast<Dictionary*>(common->objectForKey("SubTrain")) : nullptr;
    m_pSubTrain = sub ? sub : Dictionary::create();
    if (m_pListArea) {
        const Point at = m_pListArea->getPosition();
        const Size size = m_pListArea->getContentSize();
        m_pList =
            ZZ_TableView::createTableView(Rect(at.x, at.y, size.width, size.height),
                                          panels()->getTargetRelativeViewOffset(getContentSize()) + at,
                                          kCellTag, kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pList) {
            m_pList->setDelegate(this);
            m_pList->setIsScroll(true);
            // Half the area's height per row: two of the three slots fit at once and the third is
            // reached by scrolling.
            m_pList->setRowHight(size.height / 2);
            m_pList->setRowNumber(kSlots);
            m_pList->setTag(kCellTag);
            addChild(m_pList);
        }
    }
    m_pShield = ShieldingLayer::create();
    if (m_pShield) {
        m_pShield->setTouchEnabled(false);
        addChild(m_pShield, 10);
    }
    // Sent last, so that the reply finds the detail nodes, the table and the shield in place.
    sendMsgBook();
}

sealedNewBook::~sealedNewBook() {
    // The fighting power may have changed with the books.
    cityPort().updateFighting();
}

void sealedNewBook::open(const char* titleKey) {
    panels()->open(ViewIds::kSealedNewBook, {.title = panelText(titleKey)});
}

bool sealedNewBook::isBlocked() const {
    // There is no separate flag: the shield's touch switch is the state itself, and without a
    // shield the panel never counts as blocked.
    return m_pShield && m_pShield->isTouchEnabled();
}

void sealedNewBook::sendMsgBook() {
    request(kListType, nullptr, callfuncO_selector(sealedNewBook::getMsgBook),
            {.refused = callfuncO_selector(sealedNewBook::onListRefused), .spinner = true});
}

void sealedNewBook::onListRefused(Object* reply) {
    // Nothing on the panel changes here; if the first list is refused, the train button keeps the
    // disabled state set by the constructor.
    engine::logWarn("sealedNewBook: book list refused, flag %d", NetReply::flagOf(reply));
}

void sealedNewBook::getMsgBook(Object* reply) {
    GoodsConfig* goods = ::goods();
    // The reply replaces everything: kept books, slots and selection are emptied first, so a book
    // that is absent from it disappears. A training still under way keeps its own book, which
    // travels with the request.
    goods->removeAllBook();
    m_pSlots->removeAllObjects();
    m_pSelected = nullptr;
    Dictionary* body = NetReply::body(reply);
    auto* skills = body ? dynamic_cast<Array*>(body->objectForKey("Skills")) : nullptr;
    hideSealedInfo(skills && skills->count() > 0);
    if (skills)
        for (Object* o : *skills) {
            auto* book = dynamic_cast<Dictionary*>(o);
            if (!book) continue;
            const int slot = ReplyNumber::intOf(book, "PosId");
            // PosId 1 to 3 goes into that slot and 0 to the kept list; other values are dropped.
            // If two books name the same slot, the later one stays.
            if (slot >= 1 && slot <= kSlots)
                m_pSlots->setObject(book, std::to_string(slot));
            else if (slot == 0)
                goods->setSealedBook(book);
        }
    for (int slot = 1; slot <= kSlots; ++slot) {
        auto* book = dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(slot)));
        // A slot record can exist without a book, its BookSkillId being 0. With such a record in
        // slot 1 and a book in slot 2, slot 2 is selected.
        if (book && ReplyNumber::intOf(book, "BookSkillId") > 0) {
            // The order matters: selectSlot sets the train button's state, which
            // PointsealedNewBookBtn tests, and the table must have been filled before newTaskindex
            // looks for the first cell.
            selectSlot(slot);
            PointsealedNewBookBtn(true);
            refresh();
            newTaskindex();
            return;
        }
    }
    // No book in a slot: nothing to train.
    if (m_pTrain) m_pTrain->setEnabled(false);
    refresh();
    newTaskindex();
}

// True shows the detail and hides the empty label; false does the reverse. The train button's
// enabled state set here is provisional: getMsgBook or selectSlot settles it afterwards.
void sealedNewBook::hideSealedInfo(bool show) {
    if (m_pTrain) {
        m_pTrain->setVisible(show);
        m_pTrain->setEnabled(show);
    }
    for (Node* n : m_detailNodes)
        if (n) n->setVisible(show);
    if (m_pEmpty) m_pEmpty->setVisible(!show);
}

void sealedNewBook::refresh() {
    if (!m_pList) return;
    m_pList->setIsScroll(true);
    m_pList->setRowNumber(kSlots);
    m_pList->reloadData();
}

void sealedNewBook::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell || index < 0 || index >= kSlots) return;
    bool made = false;
    sealedNewBookCell* content = cellRowMade<sealedNewBookCell>(cell, kCellTag, made);
    if (!content) return;
    // Content that already sits in a reused table cell is not recorded again, so m_cells holds
    // each content once. Its references keep the contents available to cellOfSlot.
    if (made) {
        m_cells.emplace_back(content);
        if (index == 0) m_pFirstCell = content;
    }
    // Rows count from 0 and slots from 1, so row 0 serves slot 1. Target and slot are set at every
    // showing; an empty slot passes a null book, which setBookInfo accepts.
    content->setAddBtnSelect(this, callfuncO_selector(sealedNewBook::selectSealedBook1), index + 1);
    content->setBookInfo(dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(index + 1))),
                         m_pBookSkills.get(), index + 1);
}

void sealedNewBook::TableListCellWithSelected(TableViewCell*, int index) {
    // While a training is under way a tap must not move the selection.
    if (isBlocked()) return;
    selectSlot(index + 1);
}

sealedNewBookCell* sealedNewBook::cellOfSlot(int slot) const {
    auto* book = dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(slot)));
    const int id = ReplyNumber::intOf(book, "BookSkillId");
    sealedNewBookCell* found = nullptr;
    // Searches by the book a cell shows, not by its row. An empty slot has id 0 and must not match
    // a cell without a book, hence the id > 0 test. If several cells match, the last one made
    // wins; null means that no cell shows the book.
    for (const auto& cell : m_cells)
        if (id > 0 && cell->getSealedBook() == id) found = cell.get();
    return found;
}

void sealedNewBook::selectSlot(int slot) {
    auto* book = dynamic_cast<Dictionary*>(m_pSlots->objectForKey(std::to_string(slot)));
    if (!book) return;
    // A record with BookSkillId 0 can be selected too, but leaves the train button off. Slot 2 is
    // kept as row 1 for scrolling; a slot without a record leaves the old selection alone.
    m_pSelected = book;
    m_selectedRow = slot - 1;
    showSealedBookInfo(book);
    if (m_pTrain) m_pTrain->setEnabled(ReplyNumber::intOf(book, "BookSkillId") > 0);
}

int sealedNewBook::trainCost(int level) const {
    return SealedBookDetail::trainCost(m_pSubTrain.get(), level);
}

void sealedNewBook::SealedBookQualityColor(LabelTTF* label, int quality) {
    SealedBookDetail::SealedBookQualityColor(label, quality);
}

void sealedNewBook::showSealedBookInfo(Dictionary* book) {
    if (!book) return;
    // The list shown so far is passed in and the one returned takes its place, so m_pDescList has
    // to be updated on every call.
    m_pDescList =
        SealedBookDetail::show(this, m_detail, book, m_pBookSkills.get(), m_pSubTrain.get(), m_pDescList);
}

void sealedNewBook::sealedBookPartice() {
    // A second press is stopped twice over: by the pending request, and by the shield, which stays
    // on after the answer until the bar has stopped.
    if (!m_pSelected || isRequestPending() || isBlocked() ||
        ReplyNumber::intOf(m_pSelected.get(), "BookSkillId") < 1)
        return;
    guide()->removeClipNewindexCellAndUpdate();
    const int level = ReplyNumber::intOf(m_pSelected.get(), "CurLv");
    if (SealedBookDetail::isFull(level)) {
        toastText(text("sealedBookFullLeve"));
        return;
    }
    // Checked against the configured cost, and holding exactly that amount is enough. What is
    // really deducted later is the reply's "TrainCost".
    if (player()->getScoin() < trainCost(level)) {
        toastText(text("NotEnoughScoin"));
        guide()->updateNewTask(0, 0);
        tasks()->removeAndUpdate();
        return;
    }
    // The bar can move only in a cell that currently shows the book, so the table is reloaded,
    // brought to the selected row and held still before the request leaves.
    refresh();
    if (m_pList) {
        m_pList->offsetByIndex(m_selectedRow + 1, false);
        m_pList->stopScrolling();
    }
    // The shield and the button are locked before request(), so that a failure reported at once
    // finds them locked and can undo it.
    if (m_pShield) m_pShield->setTouchEnabled(true);
    Dictionary* params = Dictionary::create();
    // The server is told the book's id, not its slot.
    params->setObject(Integer::create(ReplyNumber::intOf(m_pSelected.get(), "BookSkillId")), "SID");
    if (m_pTrain) m_pTrain->setEnabled(false);
    // The shield goes with a refusal, the time-out or a training that could not leave; an answer keeps
    // it until the bar has moved. The book travels: a late answer trains it, whichever slot is selected.
    request(kTrainType, params, callfuncO_selector(sealedNewBook::getMsgSealedBookPartice),
            {.spinner = true,
             .data = m_pSelected.get(),
             .failed = callfuncO_selector(sealedNewBook::onTrainRefused)});
}

// Nothing was charged or merged yet, so only the guide state and the locks need undoing.
void sealedNewBook::onTrainRefused(Object*) {
    guide()->updateNewTask(0, 0);
    tasks()->removeAndUpdate();
    particBtnState();
}

namespace {
// Whether node is target or holds it somewhere below: stored in target, such a value would make a
// cycle of references that nothing ever frees.
bool reaches(Object* node, const Object* target, int depth = 0) {
    // Beyond depth 64 only the node itself is compared, which bounds the recursion even if the
    // data already holds a cycle. A null node gives false, as UpdataPdic passes a target that is
    // not null.
    if (!node || depth > 64) return node == target;
    if (node == target) return true;
    if (auto* list = dynamic_cast<Array*>(node)) {
        for (Object* item : *list)
            if (reaches(item, target, depth + 1)) return true;
    } else if (auto* dict = dynamic_cast<Dictionary*>(node)) {
        for (const auto& e : *dict)
            if (reaches(e->getObject(), target, depth + 1)) return true;
    }
    return false;
}
} // namespace

// Lays source over target: equal keys are overwritten and the others stay. CurLv 4 and SkillType 2
// merged with CurLv 5 and TrainCost 100 give CurLv 5, SkillType 2 and TrainCost 100. Values that
// contain target are left out.
void sealedNewBook::UpdataPdic(Dictionary* target, Dictionary* source) {
    if (!target || !source) return;
    for (const auto& e : *source)
        if (!reaches(e->getObject(), target)) target->setObject(e->getObject(), e->getStrKey());
}

void sealedNewBook::getMsgSealedBookPartice(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // This is the dictionary sent along with the request, not the current selection, which may
    // have changed since. Without it there is nothing to update and the panel is just unlocked.
    RefPtr<Dictionary> book = NetReply::dataAs<Dictionary>(reply);
    if (!book) {
        particBtnState();
        return;
    }
    // showProgExp moves the bar only while this is set, and clears it afterwards.
    m_bAnimating = true;
    PlayerInfo* player = ::player();
    // A cost of 0 or less charges nothing, and none takes the Scoin below 0.
    const int cost = ReplyNumber::intOf(body, "TrainCost");
    // With 30 held and a cost of 50, min takes 30 and leaves 0.
    if (cost > 0) player->setScoin(player->getScoin() - std::min(cost, player->getScoin()));
    const int slot = ReplyNumber::intOf(book.get(), "PosId");
    // Must come before the merge, which overwrites the book's CurLv: level 12 rising to 14 gives 2
    // here, but would give 0 afterwards.
    m_levelsGained =
        ReplyNumber::subtract(ReplyNumber::intOf(body, "CurLv"), ReplyNumber::intOf(book.get(), "CurLv"));
    // UpdataPdic reads string keys, so a body keyed by integers is not merged.
    if (body && body->keyKind() != Dictionary::KeyKind::Int) UpdataPdic(book.get(), body);
    // Indexed by "Multiple": 3 picks sealedBookPracticeTile3 and 5 picks sealedBookPracticeTile4.
    // The null places 0 and 4 show no toast.
    const char* keys[] = {
        nullptr, "sealedBookPracticeTile", "sealedBookPracticeTile2", "sealedBookPracticeTile3",
        nullptr, "sealedBookPracticeTile4"};
    const int multiple = ReplyNumber::intOf(body, "Multiple");
    if (ReplyNumber::intOf(body, "NewAddSkillId") >= 1) {
        // Training added a skill: the smithy's result popup, gone on the first touch.
        if (StrengEquipAnm* popup = StrengEquipAnm::create(2)) {
            popup->addFuncFinshed(this, callfunc_selector(sealedNewBook::removeSealedDescAnima));
            popup->setSealedBookLogo(ReplyNumber::intOf(book.get(), "SkillType"));
            popup->setBookSkillDesc(SealedBookDetail::addedSkills(body));
        }
    } else if (multiple >= 1 && multiple <= 5 && keys[multiple])
        toastText(text(keys[multiple], {std::to_string(ReplyNumber::intOf(body, "GainExp"))}));
    // A book outside the slots has no bar to wait for, so the panel is unlocked at once.
    if (slot > 0)
        showProgExp(slot, book.get());
    else
        particBtnState();
    // The detail is the selected slot's: it shows the new level only while the trained book is selected.
    if (book.get() == m_pSelected.get()) showSealedBookInfo(book.get());
    PointCloseBtn();
}

// Expects the book after the merge: ExpValue and CurLv are the new values, and the needed
// experience is looked up for the new level. Each branch leads to particBtnState, now or when the
// bar stops; otherwise the shield would stay on.
void sealedNewBook::showProgExp(int slot, Dictionary* book) {
    const int kind = ReplyNumber::intOf(book, "SkillType");
    const int level = ReplyNumber::intOf(book, "CurLv");
    sealedNewBookCell* cell = cellOfSlot(slot);
    if (cell && m_bAnimating) {
        cell->setAddMOveExpFinsh(this, callfunc_selector(sealedNewBook::particBtnState));
        cell->setKWProgressBarMove(ReplyNumber::intOf(book, "ExpValue"),
                                   SealedBookDetail::needExp(m_pBookSkills.get(), kind, level),
                                   m_levelsGained, level, true);
    } else {
        particBtnState();
    }
    m_bAnimating = false;
}

void sealedNewBook::particBtnState() {
    if (m_pShield) m_pShield->setTouchEnabled(false);
    if (m_pList) m_pList->setIsScroll(true);
    // Worked out from the present selection, not restored, because a new list may have cleared or
    // changed it during the training.
    if (m_pTrain)
        m_pTrain->setEnabled(m_pSelected && ReplyNumber::intOf(m_pSelected.get(), "BookSkillId") > 0);
}

void sealedNewBook::selectSealedBook1(Object* choice) {
    auto* dict = dynamic_cast<Dictionary*>(choice);
    const int slot = dict ? dict->valueForKey("selectIndexBook")->intValue() : 0;
    // A choice that is not a dictionary yields slot 0 and is refused here along with numbers above
    // 3.
    if (slot < 1 || slot > kSlots || isBlocked()) return;
    if (m_pTrain) m_pTrain->setEnabled(false);
    // Closing may drop the panel's last outside reference; this one keeps the object alive until
    // the function returns.
    RefPtr<sealedNewBook> hold(this);
    panels()->close(ViewIds::kSealedNewBook);
    sealedNewBookSelect::open(slot);
}

void sealedNewBook::removeSealedDescAnima() {
    if (Layer* guide = global()->getGuideLayer()) guide->removeChildByTag(StrengEquipAnm::kTag, true);
}

void sealedNewBook::PointsealedNewBookBtn(bool flag) {
    if (!flag || !taskGuided()) return;
    if (m_pTrain && m_pTrain->getEnabled()) {
        clipOver(m_pTrain, 2, 5, 14);
        return;
    }
    // The button cannot be pressed, so the task guide is ended instead of pointing at it.
    tasks()->removeAndUpdate();
    guide()->removeClipNewindexCellAndUpdate();
}

void sealedNewBook::newTaskindex() {
    if (!bookStep()) return;
    if (tasks()->getTempValue() == 1) {
        guide()->PointCloseButton(ViewIds::kSealedNewBook, 7, 81);
        return;
    }
    if (tasks()->getTempValue() != 0) return;
    // The cell is held weakly, so it can be null before the table is filled or after the cell has
    // gone; then no hole is cut.
    sealedNewBookCell* first = m_pFirstCell.get();
    if (first && first->getChoiceButton()) clipOver(first->getChoiceButton(), 1, 69, 0);
}

void sealedNewBook::PointCloseBtn() {
    if (!taskGuided()) return;
    guide()->removeClipAndNewindexCell();
    guide()->PointCloseButton(ViewIds::kSealedNewBook, 7, 81);
}

void sealedNewBook::close() {
    if (bookStep() && tasks()->getTempValue() == 1) {
        guide()->removeClipNewindexCellAndUpdate();
        guide()->pointToTaskIcon(false);
    }
    if (taskGuided()) {
        tasks()->removeAndUpdate();
        guide()->removeClipNewindexCellAndUpdate();
        guide()->pointToTaskIcon(false);
    }
    // The base close comes last, so the guide is handed on while the panel is still open.
    BaseView::close();
}
