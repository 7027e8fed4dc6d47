/*
 * Shows the kept books in a reusable grid and holds one chosen book, m_pChosen, which the change
 * request and the sale both start from. A touch arrives in two parts: ccTouchBegan stores the
 * point, the grid's selection callback brings the row, and chooseAt joins them to find the place.
 * Requests answer through callbacks: an accepted change closes the panel, an accepted sale drops
 * the book and runs refresh() again. On the way out, close() reads a flag in Global to decide
 * whether it must arrange the book panel's reopening itself.
 */
#include "recruit/sealedNewBookSelect.h"

#include "config/GoodsConfig.h"
#include "config/base/TableFile.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "recruit/RecruitViewIds.h"
#include "recruit/SealedBookDetail.h"
#include "recruit/sealedBookScrollDsc.h"
#include "recruit/sealedNewBook.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/Tip.h"
#include "widgets/XButton.h"
#include "widgets/XItemIcon.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
// Four fixed rows of three give 12 places, so 11 books fit with one to spare; from 12 on the grid
// scrolls.
constexpr int kScrollAbove = 11;
constexpr int kFixedRows = 4;
constexpr int kRowTag = 1;
constexpr int kPlaceQuality = 3;

} // namespace

// One row of the grid ("sealedBookStuntCell.ccbi"): three places (children 1-3), each holding an item
// icon, and their name labels (children 4-6).
class sealedNewBookSelect::BookRow : public Node {
public:
    static BookRow* create() {
        return engine::create<BookRow>([](BookRow* row) { return row->init(); });
    }
    bool init() {
        if (!Node::init()) return false;
        if (!buildLayout(this, {"sealedNewBookSelect",
                                "sealedBookStuntCell.ccbi",
                                {nodes(m_places, "", 1), nodes(m_names, "", 4)},
                                PanelLayout::Load::Plain,
                                PanelLayout::Attach::Add}))
            return false;
        for (int i = 0; i < kPerRow; ++i) {
            if (!m_places[i]) continue;
            m_icons[i] = XItemIcon::create();
            if (m_icons[i]) m_places[i]->addChild(m_icons[i]);
        }
        return true;
    }
    XItemIcon* icon(int place) const { return place >= 0 && place < kPerRow ? m_icons[place] : nullptr; }
    LabelTTF* name(int place) const { return place >= 0 && place < kPerRow ? m_names[place] : nullptr; }

private:
    Node* m_places[kPerRow] = {};
    LabelTTF* m_names[kPerRow] = {};
    XItemIcon* m_icons[kPerRow] = {};
};

sealedNewBookSelect::sealedNewBookSelect(int slot) : m_slot(slot) {
    initView();
}

sealedNewBookSelect::~sealedNewBookSelect() = default;

void sealedNewBookSelect::open(int slot) {
    panels()->open(ViewIds::kSealedNewBookSelect, {.first = slot});
}

void sealedNewBookSelect::initView() {
    BaseView::init();
    Node* decor[4] = {};
    std::vector<PanelRow> rows = SealedBookDetail::rows(m_detail);
    for (PanelRow row : {label(m_pEmpty, "48", "sealedNoBookTile", {20, 1006}), node(m_pGridArea, "15"),
                         node(m_pSellHolder, "38"), node(m_pChangeHolder, "37"), node(decor[0], "35"),
                         node(decor[1], "45"), node(decor[2], "46"), node(decor[3], "47")})
        rows.push_back(std::move(row));
    build({"sealedNewBookSelect", "sealedNewBookSelect.ccbi", std::move(rows)});
    // Not swallowing: the grid still sees the touch; the point tells which place of a row it hit.
    PanelTouch::follow(this, kTouchPriorityOffset, false);
    setTouchEnabled(true);
    SealedBookDetail::attachItem(m_detail);
    m_pSell = XButton::create(text("sealedBookSellBtnTile"), this,
                              callfunc_selector(sealedNewBookSelect::sellSealedBook), 1, 50, 37, 3, 0);
    if (m_pSell && m_pSellHolder) m_pSellHolder->addChild(m_pSell);
    m_pChange = XButton::create(text("sealedBookSelectBtnTile"), this,
                                callfunc_selector(sealedNewBookSelect::changeSealedBook), 1, 50, 37, 3, 0);
    if (m_pChange && m_pChangeHolder) m_pChangeHolder->addChild(m_pChange);
    // Node pointers are copied by value here, so this has to come after build(): earlier the decor
    // entries would still be null and hideSealedInfo would skip them for good.
    m_detailNodes = SealedBookDetail::shownNodes(m_detail);
    m_detailNodes.insert(m_detailNodes.end(), {decor[0], decor[1], decor[2], decor[3]});
    RefPtr<Dictionary> books = TableFile::read(Singleton<PathManager>::instance()->getBookSkillFile());
    m_pBookSkills = books ? books : RefPtr<Dictionary>(Dictionary::create());
    if (m_pGridArea) {
        const Point at = m_pGridArea->getPosition();
        const Size size = m_pGridArea->getContentSize();
        m_pGrid =
            ZZ_TableView::createTableView(Rect(at.x, at.y, size.width, size.height),
                                          panels()->getTargetRelativeViewOffset(getContentSize()) + at,
                                          kCellTag, kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pGrid) {
            m_pGrid->setIsScroll(true);
            m_pGrid->setRowHight(size.height / kFixedRows);
            m_pGrid->setDelegate(this);
            m_pGrid->setTag(kCellTag);
            addChild(m_pGrid);
        }
    }
    m_pKept = goods()->getAllSealedBook();
    if (m_pKept && m_pKept->count() > 0) {
        choose(dynamic_cast<Dictionary*>(m_pKept->objectAtIndex(0)));
        hideSealedInfo(true);
    } else {
        hideSealedInfo(false);
    }
    refresh();
}

void sealedNewBookSelect::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}

bool sealedNewBookSelect::ccTouchBegan(Touch* touch, Event*) {
    if (touch) m_touch = touch->getLocation();
    return true;
}

// Passing true shows the buttons and the detail and hides the empty label; false does the reverse.
// Nodes that are null are skipped.
void sealedNewBookSelect::hideSealedInfo(bool show) {
    for (Node* n : {static_cast<Node*>(m_pSell), static_cast<Node*>(m_pChange)})
        if (n) n->setVisible(show);
    for (Node* n : m_detailNodes)
        if (n) n->setVisible(show);
    if (m_pEmpty) m_pEmpty->setVisible(!show);
}

void sealedNewBookSelect::refresh() {
    const int count = m_pKept ? static_cast<int>(m_pKept->count()) : 0;
    if (m_pGrid) {
        const bool scroll = count > kScrollAbove;
        m_pGrid->setIsScroll(scroll);
        // Integer division plus one leaves room for a remainder: 14 books give 14 / 3 + 1 = 5
        // rows, 15 places, the last one drawn empty.
        m_pGrid->setRowNumber(scroll ? count / kPerRow + 1 : kFixedRows);
        m_pGrid->reloadData();
    }
    // Filling a cell clears its highlights, so the first icon is marked only after the reload.
    // With no books left, the earlier choice is not touched here.
    if (count > 0) {
        choose(dynamic_cast<Dictionary*>(m_pKept->objectAtIndex(0)));
        if (XItemIcon* first = placeIcon(0, 0)) first->setSelected(true);
    }
}

XItemIcon* sealedNewBookSelect::placeIcon(int rowNode, int place) const {
    if (rowNode < 0 || rowNode >= static_cast<int>(m_rows.size())) return nullptr;
    return m_rows[static_cast<std::size_t>(rowNode)]->icon(place);
}

void sealedNewBookSelect::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!cell) return;
    bool made = false;
    BookRow* row = cellRowMade<BookRow>(cell, kRowTag, made);
    if (!row) return;
    // Only a newly made row node is recorded; adding a reused one again would list it twice.
    if (made) m_rows.emplace_back(row);
    const int count = m_pKept ? static_cast<int>(m_pKept->count()) : 0;
    for (int i = 0; i < kPerRow; ++i) {
        XItemIcon* icon = row->icon(i);
        LabelTTF* name = row->name(i);
        if (!icon) continue;
        // Row 2, place 1 is book 2 * 3 + 1 = 7; with 7 books or fewer that is past the end, so the
        // book is null and the place is emptied.
        const int at = index * kPerRow + i;
        auto* book = at < count
                         ? dynamic_cast<Dictionary*>(m_pKept->objectAtIndex(static_cast<unsigned int>(at)))
                         : nullptr;
        if (book) SealedBookQualityColor(name, SealedBookDetail::kNameQuality);
        const int kind = ReplyNumber::intOf(book, "SkillType");
        if (book && kind != 0) {
            if (name) name->setVisible(false);
            icon->setNumber(ReplyNumber::intOf(book, "CurLv"), "+");
            icon->setPathstr(Singleton<PathManager>::instance()->getSealedBookFilePath(kind, 4).c_str());
            icon->setSelectBoxColor(kPlaceQuality);
            // A reused icon may still carry the highlight of the book it showed before.
            icon->setSelected(false);
        } else {
            if (name) name->setString("");
            icon->setEmpty();
        }
    }
}

void sealedNewBookSelect::TableListCellWithSelected(TableViewCell* cell, int index) {
    if (cell && cell->getTag() != kCellTag) return;
    chooseAt(index, m_touch);
}

// Turns a row and a point into a book: finds the row node now showing that row, then asks its
// icons which one contains the point. When none does, m_pChosen stays as it was.
void sealedNewBookSelect::chooseAt(int row, const Point& world) {
    for (std::size_t r = 0; r < m_rows.size(); ++r)
        for (int i = 0; i < kPerRow; ++i)
            if (XItemIcon* icon = placeIcon(static_cast<int>(r), i)) icon->setSelected(false);
    const int count = m_pKept ? static_cast<int>(m_pKept->count()) : 0;
    // The row node showing that row: the grid reuses its cells, so find it by the row's first place.
    for (std::size_t r = 0; r < m_rows.size(); ++r) {
        auto* tableCell = dynamic_cast<TableViewCell*>(m_rows[r]->getParent());
        if (!tableCell || static_cast<int>(tableCell->getIdx()) != row) continue;
        for (int i = 0; i < kPerRow; ++i) {
            XItemIcon* icon = placeIcon(static_cast<int>(r), i);
            const int at = row * kPerRow + i;
            // The list may end inside a row: with 10 books, row 3 holds only index 9, and its
            // other places give 10 and 11. For a null list count is 0, so this test also keeps the
            // list from being dereferenced below.
            if (!icon || at >= count || !icon->isClickInCell(world)) continue;
            icon->setSelected(true);
            choose(dynamic_cast<Dictionary*>(m_pKept->objectAtIndex(static_cast<unsigned int>(at))));
            return;
        }
    }
}

// A null book, such as an entry that is not a dictionary, keeps the earlier choice. m_pChosen
// holds its own reference, so the record stays valid even after it leaves the kept list.
void sealedNewBookSelect::choose(Dictionary* book) {
    if (!book) return;
    m_pChosen = book;
    showSealedBookInfo(book);
}

void sealedNewBookSelect::SealedBookQualityColor(LabelTTF* label, int quality) {
    SealedBookDetail::SealedBookQualityColor(label, quality);
}

// The current list is handed over and m_pDescList takes whatever comes back, so the next call and
// the clean-up after a sale work on the latest one.
void sealedNewBookSelect::showSealedBookInfo(Dictionary* book) {
    m_pDescList = SealedBookDetail::show(this, m_detail, book, m_pBookSkills.get(), nullptr, m_pDescList);
}

void sealedNewBookSelect::changeSealedBook() {
    NewIndexController* guide = ::guide();
    if (!m_pChosen) {
        toastText(text("sealedNoBook"));
        guide->removeClipNewindexCellAndUpdate();
        return;
    }
    // A second tap while a change or sale is out is dropped, so one choice is not sent twice.
    if (isRequestPending()) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(ReplyNumber::intOf(m_pChosen.get(), "BookSkillId")), "From");
    params->setObject(Integer::create(m_slot), "To");
    request(kChangeType, params, callfuncO_selector(sealedNewBookSelect::getChangeSealedBook),
            {.refused = callfuncO_selector(sealedNewBookSelect::onChangeRefused), .spinner = true});
}

// The step is read before the guide's cell is removed, and the server is told only at this panel's
// own step, so a change made outside it reports nothing.
void sealedNewBookSelect::getChangeSealedBook(Object*) {
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() == kGuideStep) guide->informServerbyIndex(kGuideStep);
    guide->removeClipAndNewindexCell();
    // Closing may drop the last outside reference to this panel; the hold keeps it alive until the
    // method returns.
    RefPtr<sealedNewBookSelect> hold(this);
    panels()->close(ViewIds::kSealedNewBookSelect);
}

// The request helper has shown the server's message; the guide step ends with the refusal.
void sealedNewBookSelect::onChangeRefused(Object*) {
    NewIndexController* guide = ::guide();
    guide->removeClipAndNewindexCell();
    guide->updateNewTask(0, 0);
}

void sealedNewBookSelect::sellSealedBook() {
    if (!m_pChosen) {
        toastText(text("sealedNoBook"));
        return;
    }
    const int price = SealedBookDetail::salePrice(m_pBookSkills.get(), m_pChosen.get());
    Tip::showTip(text("sealedBookSaleTile", {std::to_string(price)}), this,
                 callfunc_selector(sealedNewBookSelect::sendSellsealedBook), nullptr, nullptr, false);
}

void sealedNewBookSelect::sendSellsealedBook() {
    // Both conditions are tested again because the confirmation comes later: by then an earlier
    // sale may have cleared the choice, or a request may be out.
    if (!m_pChosen || isRequestPending()) return;
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(ReplyNumber::intOf(m_pChosen.get(), "BookSkillId")), "SID");
    // A refusal shows the server's message (the request helper's toast) and changes nothing else. The
    // book travels: another chosen while the sale is out is not the one sold.
    request(kSaleType, params, callfuncO_selector(sealedNewBookSelect::getSellSealedBook),
            {.spinner = true, .data = m_pChosen.get()});
}

void sealedNewBookSelect::getSellSealedBook(Object* reply) {
    const int gained = ReplyNumber::intOf(NetReply::body(reply), "GC");
    toastText(text("sealedBookSalePromit", {std::to_string(gained)}));
    PlayerInfo* player = ::player();
    // Only what the sale brought is added: a sum of 0 or less adds nothing.
    if (gained > 0) player->setScoin(ReplyNumber::add(player->getScoin(), gained));
    if (Dictionary* sold = NetReply::dataAs<Dictionary>(reply)) goods()->sellSealedBool(sold);
    // Cleared before refresh(), which chooses only if a book is left; with an empty list the sold
    // book would otherwise remain chosen.
    m_pChosen = nullptr;
    if (!m_pKept || m_pKept->count() == 0) {
        hideSealedInfo(false);
        if (m_pDescList) m_pDescList->removeFromParentAndCleanup(true);
        m_pDescList = nullptr;
    }
    refresh();
}

// Registers closeSelectWindow before the base class closes the view, so the callback is in place
// when that happens. After toOpenSealedBook the flag is 1 and no callback is added, since that
// method opens the book panel itself. The flag is cleared either way, so it counts for one close.
void sealedNewBookSelect::close() {
    Global* global = ::global();
    // The return road has reopened the book panel already.
    if (!global->getSealedBookFlag())
        panels()->addCloseViewCallBack(ViewIds::kSealedNewBookSelect, this,
                                       callfuncO_selector(sealedNewBookSelect::closeSelectWindow), nullptr);
    global->setSealedBookFlag(0);
    BaseView::close();
}

void sealedNewBookSelect::closeSelectWindow(Object*) {
    tasks()->setTempValue(1);
    sealedNewBook::open("sealedBookPopviewTile1");
}

// The flag has to be set before the close, which reads and clears it. The hold covers the time
// after the close, when this object may have no other owner.
void sealedNewBookSelect::toOpenSealedBook() {
    RefPtr<sealedNewBookSelect> hold(this);
    global()->setSealedBookFlag(1);
    panels()->close(ViewIds::kSealedNewBookSelect);
    sealedNewBook::open("sealedPanelTile");
}

// Acts only at guide step 14. With a book to choose, it frames the change button, placed by its
// anchor in world space, with 5 added to each dimension: a 100 by 40 button gets 105 by 45.
// Without books there is nothing to change, so the mask is removed and the guide updated.
void sealedNewBookSelect::newTaskindex() {
    NewIndexController* guide = ::guide();
    if (guide->getNewTaskProcessid() != kGuideStep) return;
    if (m_pKept && m_pKept->count() > 0 && m_pChange) {
        const Size size = m_pChange->getContentSize();
        guide->CreateClipNewindexCell(m_pChange->convertToWorldSpaceAR(Point()),
                                      Size(size.width + 5, size.height + 5), 5, 69, 0);
    } else {
        guide->removeClipNewindexCellAndUpdate();
    }
}
