// AreaList: a panel's list over an area of its layout, the form most panels and pages build by hand: a
// table the area's size that takes touches at the area's place in the framed window (the frame's offset
// for a window of frameSize, plus the area's position) and is drawn there (or at its own (0, 0) for a
// list added to the area or moved by its owner), with the delegate, the rows, the scroll switch and rows
// of the area's height (its width, across) shared by rowsInView, then loaded. The caller adds it where it
// belongs (z and tag are its own). Null without an area or a positive rowsInView. Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/ScrollView.h"

class ZZ_TableView;
class ZZ_TableViewDelegate;
namespace engine {
class Node;
}

struct AreaList {
    int rows = 0;
    bool scrolls = false;
    int rowsInView = 1;
    bool drawnAtArea = true;
    engine::ScrollViewDirection direction = engine::kScrollViewDirectionVertical;
};

ZZ_TableView* makeAreaList(engine::Node* area, const engine::Size& frameSize, ZZ_TableViewDelegate* delegate,
                           const AreaList& spec);

// A list made before given its rows again: the delegate, the count, scrolling only with more rows than
// rowsInView, rows of the area's height shared by rowsInView (0 without an area), then loaded. Nothing
// without a list or a positive rowsInView.
void reloadAreaList(ZZ_TableView* list, engine::Node* area, ZZ_TableViewDelegate* delegate, int rows,
                    int rowsInView);

// The bare form, for a list its owner fills later: a table the area's size that takes touches at the
// area's place in the framed window (as above), drawn at its own (0, 0) and added to the area; the
// delegate, rows and row extent are the caller's. Null without an area.
ZZ_TableView* addBareAreaList(engine::Node* area, const engine::Size& frameSize,
                              engine::ScrollViewDirection direction);
