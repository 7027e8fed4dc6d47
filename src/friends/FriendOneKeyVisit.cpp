/*
 * Builds a modal window around a table the size of its container, then fills it by one of two
 * routes. Rows handed over at creation are copied and shown at once; a null argument sends the
 * request, and the table stays at zero rows until getVisitList stores the reply's array. Both
 * routes end in showRows, which sets the row count and reloads, and the table then calls back
 * tableListCellWithShowed, which reads m_pRows by index.
 */
#include "friends/FriendOneKeyVisit.h"

#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "friends/FriendOneKeyVisitCell.h"
#include "friends/VisitsController.h"
#include "net/base/CJsonPrintObject.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kFitRows = 3;
constexpr DEFCOLOR kTitleColour = 26;
} // namespace

FriendOneKeyVisit* FriendOneKeyVisit::create(Array* rows) {
    return engine::create<FriendOneKeyVisit>(&FriendOneKeyVisit::initView, rows);
}

// The table was given this object as its delegate, so it is detached before the members that the
// callback reads are destroyed.
FriendOneKeyVisit::~FriendOneKeyVisit() {
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

bool FriendOneKeyVisit::initView(Array* rows) {
    if (!BaseView::init()) return false;
    setPanelTouch(PanelTouchMode::Modal);
    LabelTTF *list = nullptr, *reward = nullptr, *info = nullptr;
    if (!build({"FriendOneKeyVisit",
                "FriendOneKeyVisit.ccbi",
                {label(list, "0", "friendListTitle", {LabelLook::kLayoutSize, kTitleColour}),
                 label(reward, "1", "LabelGainReward", {LabelLook::kLayoutSize, kTitleColour}),
                 label(info, "2", "friendVisitInfo", {LabelLook::kLayoutSize, kTitleColour}),
                 node(m_pContainer, "3")}}))
        return false;
    if (m_pContainer) {
        const Size area = m_pContainer->getContentSize();
        m_pTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), Point(0, 0),
                                             kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) {
            m_pContainer->addChild(m_pTable);
            // Zero rows until showRows runs, so the reload below needs no row while m_pRows is
            // still null.
            m_pTable->setRowNumber(0);
            m_pTable->setIsScroll(false);
            // Built only to measure the row height from its layout; it is not added to the table.
            FriendOneKeyVisitCell* probe = FriendOneKeyVisitCell::create();
            m_pTable->setRowHight(probe ? probe->getContentSize().height : 0);
            m_pTable->setDelegate(this);
            m_pTable->reloadData();
        }
    }
    // An empty array still counts as rows: the table stays empty and no request goes out. The copy
    // keeps later additions or removals in the caller's array from shifting the indexes.
    if (rows) {
        m_pRows = Array::create();
        for (Object* o : *rows)
            m_pRows->addObject(o);
        showRows();
    } else {
        // The visit takes the one-key flag; it comes back when the visit does not go through.
        request(kOneKeyType, Dictionary::create(), callfuncO_selector(FriendOneKeyVisit::getVisitList),
                {.quiet = true,
                 .data = Integer::create(VisitsController::takeOneKeyVisit()),
                 .failed = callfuncO_selector(FriendOneKeyVisit::onVisitFailed)});
    }
    return true;
}

void FriendOneKeyVisit::showRows() {
    if (!m_pTable) return;
    m_pTable->setRowNumber(getRowCount());
    // With 3 rows the table stays fixed, with 4 it scrolls.
    m_pTable->setIsScroll(getRowCount() > kFitRows);
    m_pTable->reloadData();
}

void FriendOneKeyVisit::getVisitList(Object* reply) {
    CJsonPrintObject::Print(reply);
    Dictionary* body = NetReply::body(reply);
    // A body without an array under this key leaves m_pRows null, which getRowCount reports as 0,
    // so showRows empties the table.
    m_pRows = body ? dynamic_cast<Array*>(body->objectForKey("OneKeyInfo")) : nullptr;
    showRows();
}

// The value taken from VisitsController when the request was made travels with it as its data and
// is read back from the reply here, so no member has to hold it.
void FriendOneKeyVisit::onVisitFailed(Object* reply) {
    VisitsController::giveBackOneKeyVisit(NetReply::dataInt(reply));
}

void FriendOneKeyVisit::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    if (!m_pRows || index < 0 || index >= getRowCount()) return;
    if (FriendOneKeyVisitCell* row = cellRow<FriendOneKeyVisitCell>(cell))
        row->setInfo(dynamic_cast<Dictionary*>(m_pRows->objectAtIndex(static_cast<unsigned int>(index))));
}
