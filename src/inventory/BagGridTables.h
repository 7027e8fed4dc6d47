// BagGridTables: the lists the two wearing panels (the general equipment panel, the treasure panel)
// share: a vertical grid of bag rows of four (8 slots at least, else the count rounded up to rows of
// four; scrolling beyond two rows), a horizontal strip of generals, their cells, the strip's highlight
// and the guide's equipment step cleared by a tap. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"

namespace engine {
class Array;
class Node;
class Object;
class TableViewCell;
} // namespace engine
class GeneralModel;
class ZZ_TableView;
class ZZ_TableViewDelegate;

class BagGridTables {
public:
    static int slotsFor(int entries);
    // The grid over area (moved by offset), added to parent; null without an area.
    static ZZ_TableView* makeGrid(engine::Node* parent, ZZ_TableViewDelegate* delegate, engine::Node* area,
                                  const engine::Point& offset, int cellTag, int entries);
    static void reloadGrid(ZZ_TableView* grid, int entries);
    // The strip over area, perRow generals to its width (narrower with fewer), added to parent and
    // scrolled to current.
    static ZZ_TableView* makeStrip(engine::Node* parent, ZZ_TableViewDelegate* delegate, engine::Node* area,
                                   const engine::Point& offset, int cellTag, int generals, int perRow,
                                   int current);
    // A strip cell: the general's head (tag 1) made or refilled, lit when it is the current one.
    static void showGeneral(engine::TableViewCell* cell, int index, GeneralModel* general, bool lit);
    static void lightStrip(ZZ_TableView* strip, int generals, int index);
    // A grid row: the entries 4 x index .. of list, in a bag row (tag cellTag) made or updated.
    static void showBagRow(engine::TableViewCell* cell, int index, engine::Array* list, int kind,
                           engine::Object* target, engine::SEL_CallFuncO selector,
                           const engine::Point& offset, const engine::Rect& compare, engine::Object* context,
                           int cellTag, engine::SEL_CallFuncO compareA, engine::SEL_CallFuncO compareB);
    // The bag row of the grid's row index shown now, or null.
    static engine::Node* bagRow(ZZ_TableView* grid, int index, int cellTag);
    // The guide's equipment step ends at a tap on a bag item.
    static void endGuideStep();
};
