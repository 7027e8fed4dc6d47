/*
 * Builds, fills and looks up the rows of two scrolling tables without keeping any state, so
 * callers hold the table pointers and tags themselves. makeGrid ends in reloadGrid, which turns
 * the entry count into rows through slotsFor, while makeStrip sets its row count directly. The
 * cells are filled by showBagRow and showGeneral, which reuse the content they find under a tag.
 * bagRow and lightStrip reach that content again by tag, so showBagRow and bagRow need the same
 * cellTag.
 */
#include "inventory/BagGridTables.h"

#include "core/model/BackPackModel.h"
#include "core/model/GeneralModel.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "generals/TrGeneral.h"
#include "guide/TaskIndexController.h"
#include "inventory/BagPackGridCell.h"
#include "resources/LanguageManager.h"
#include "ui/CellRow.h"
#include "widgets/ZZ_TableView.h"

#include <array>

using namespace engine;

namespace {
constexpr int kGuideBuildType = 18;
constexpr int kHeadTag = 1;
} // namespace

// Integer division rounds up to whole rows: 9 entries give (9 + 3) / 4 * 4 = 12 slots. Zero or a
// negative count still gives 8.
int BagGridTables::slotsFor(int entries) {
    return entries <= 8 ? 8 : (entries + 3) / 4 * 4;
}

ZZ_TableView* BagGridTables::makeGrid(Node* parent, ZZ_TableViewDelegate* delegate, Node* area,
                                      const Point& offset, int cellTag, int entries) {
    if (!area || !parent) return nullptr;
    const Size size = area->getContentSize();
    const Point at = area->getPosition();
    ZZ_TableView* grid =
        ZZ_TableView::createTableView(Rect(at.x, at.y, size.width, size.height), offset + at, cellTag,
                                      kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!grid) return nullptr;
    grid->setDelegate(delegate);
    // Two rows fill the area exactly, which is why reloadGrid turns scrolling on only from the
    // third row.
    grid->setRowHight(size.height / 2);
    parent->addChild(grid);
    reloadGrid(grid, entries);
    return grid;
}

void BagGridTables::reloadGrid(ZZ_TableView* grid, int entries) {
    if (!grid) return;
    const int rows = slotsFor(entries) / 4;
    grid->setRowNumber(rows);
    grid->setIsScroll(rows > 2);
    grid->reloadData();
}

ZZ_TableView* BagGridTables::makeStrip(Node* parent, ZZ_TableViewDelegate* delegate, Node* area,
                                       const Point& offset, int cellTag, int generals, int perRow,
                                       int current) {
    if (!area || !parent || perRow <= 0) return nullptr;
    Size size = area->getContentSize();
    // The extent comes from the full width, before narrowing. With width 500, perRow 5 and 3
    // generals it is 100, and the strip shrinks by 2 * 100 to 300, so the cells keep their size.
    const float extent = size.width / static_cast<float>(perRow);
    if (generals < perRow)
        size.width -= static_cast<float>(static_cast<int>(static_cast<float>(perRow - generals) * extent));
    const Point at = area->getPosition();
    ZZ_TableView* strip =
        ZZ_TableView::createTableView(Rect(at.x, at.y, size.width, size.height), offset + at, cellTag,
                                      kScrollViewDirectionHorizontal, kTableViewFillTopDown);
    if (!strip) return nullptr;
    strip->setDelegate(delegate);
    strip->setRowNumber(generals);
    strip->setIsScroll(generals > perRow);
    strip->setRowHight(extent);
    strip->reloadData();
    parent->addChild(strip);
    strip->offsetByIndex(current, false);
    return strip;
}

void BagGridTables::showGeneral(TableViewCell* cell, int index, GeneralModel* general, bool lit) {
    if (!general) return;
    TrGeneral* head = cellRowTagged<TrGeneral>(cell, kHeadTag, index, general->getGeneralType(), 0);
    if (!head) return;
    head->updateNameAndLv(texts()->getGeneralNameByType(general->getGeneralType()),
                          general->getGeneralLevel(), 0, general->getGeneralType());
    head->updatelightbg(lit);
}

void BagGridTables::lightStrip(ZZ_TableView* strip, int generals, int index) {
    if (!strip) return;
    // cellAtIndex may return null for an index; such a cell takes its light from the lit argument
    // when showGeneral fills it. An index outside the range turns off every head the loop reaches.
    for (int i = 0; i < generals; ++i)
        if (TableViewCell* c = strip->cellAtIndex(static_cast<unsigned>(i)))
            if (auto* head = dynamic_cast<TrGeneral*>(c->getChildByTag(kHeadTag)))
                head->updatelightbg(i == index);
}

void BagGridTables::showBagRow(TableViewCell* cell, int index, Array* list, int kind, Object* target,
                               SEL_CallFuncO selector, const Point& offset, const Rect& compare,
                               Object* context, int cellTag, SEL_CallFuncO compareA, SEL_CallFuncO compareB) {
    if (!cell || !list) return;
    std::array<BackPackModel*, 4> row{};
    for (int k = 0; k < 4; ++k) {
        // Row 2 covers entries 8 to 11; with 10 entries in the list the last two places stay null
        // and are passed on as null.
        const int at = index * 4 + k;
        if (at >= 0 && at < static_cast<int>(list->count()))
            row[static_cast<size_t>(k)] =
                static_cast<BackPackModel*>(list->objectAtIndex(static_cast<unsigned>(at)));
    }
    // A reused row takes its entries again; a new one is made with them.
    bool made = false;
    BagPackGridCell* content =
        cellRowMade<BagPackGridCell>(cell, cellTag, made, target, selector, row[0], row[1], row[2], row[3],
                                     kind, offset, compare, context);
    if (!content) return;
    if (!made)
        content->updataCell(target, selector, row[0], row[1], row[2], row[3], kind, offset, compare, context);
    // Set on both paths, since neither creation nor updataCell takes the compare callbacks.
    content->setCompareRect(compare, target, compareA, compareB);
}

Node* BagGridTables::bagRow(ZZ_TableView* grid, int index, int cellTag) {
    // A negative index is stopped before the cast, where -1 would become a huge unsigned row
    // number.
    TableViewCell* cell = grid && index >= 0 ? grid->cellAtIndex(static_cast<unsigned>(index)) : nullptr;
    return cell ? dynamic_cast<BagPackGridCell*>(cell->getChildByTag(cellTag)) : nullptr;
}

void BagGridTables::endGuideStep() {
    TaskIndexController* guide = tasks();
    if (guide->getNumbyTag("markflag") != 0 || guide->getbuildType() != kGuideBuildType) return;
    guide->removeTaskHand();
    guide->updateTaskData(0, 0, 0, 0, 0, 0, 0);
}
