/*
 * Lays the emoticons out as sprites in table cells and turns a tap on a cell into an emoticon
 * number. Each sprite carries its number as its tag; a selected cell is searched for the sprite
 * under the touch, and the tag goes to the stored callback as an engine integer. The touch is
 * first moved by the offset and correction the owner set, so these must match the place where the
 * grid is drawn. The table size kept at creation gives the column width.
 */
#include "chat/ExpressingList.h"

#include "engine/Array.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "resources/PathManager.h"

using namespace engine;

ExpressingList* ExpressingList::createOver(Node* area, const Point& point, float rowsInView,
                                           const Size& windowSize, float correction, Object* target,
                                           SEL_CallFuncO handler) {
    if (!area) return nullptr;
    const Point at = area->getPosition();
    const Size size = area->getContentSize();
    ExpressingList* grid = createTable(Rect(at.x, at.y, size.width, size.height), point,
                                       kScrollViewDirectionVertical, kTableViewFillTopDown);
    if (!grid) return nullptr;
    grid->setClickEPCB(target, handler);
    grid->setTouchOffset(at);
    grid->setReferenceSize(windowSize);
    grid->setTouchCorrection(correction);
    grid->setRowNumber(5);
    // An area 200 high with 2.5 rows in view gives rows of 80.
    grid->setRowHight(size.height / rowsInView);
    grid->setIsScroll(true);
    grid->setDelegate(grid);
    // Everything the cells depend on is set above; loading earlier would build them from
    // incomplete settings.
    grid->reloadData();
    return grid;
}

ExpressingList* ExpressingList::createTable(const Rect& rect, const Point& point,
                                            ScrollViewDirection direction, TableViewVerticalFillOrder order) {
    ExpressingList* list = engine::create<ExpressingList>(
        [&](ExpressingList* l) { return l->ZZ_TableView::init(rect, point, direction, order); });
    // Kept because the cells divide this width into their columns.
    if (list) list->m_tableSize = rect.size;
    return list;
}

void ExpressingList::setClickEPCB(Object* target, SEL_CallFuncO handler) {
    m_pick = CallFuncO(target, handler);
}

void ExpressingList::tableListCellWithShowed(TableViewCell* cell, int row, bool) {
    if (!cell) return;
    // A cell may come back with another row's pictures, so it is emptied whether or not it is new.
    cell->removeAllChildrenWithCleanup(true);
    PathManager* paths = Singleton<PathManager>::instance();
    // The frames must be in the cache before sprites are made by frame name.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        paths->getPListFilePath("chatExpressions.plist"));
    Sprite* reference = Sprite::createWithSpriteFrameName("chatExp01.png");
    const float w = reference ? reference->getContentSize().width : 0;
    const int first = row * kPerRow + 1;
    // Row 1 holds 12 to 22; row 4 starts at 45 and stops after that one picture, because the count
    // ends there.
    for (int i = 0; i < kPerRow && first + i <= kCount; ++i) {
        const int n = first + i;
        Sprite* picture = Sprite::createWithSpriteFrameName(paths->getExpressionsFile(n));
        if (!picture) continue;
        picture->setAnchorPoint(Point(0, 0));
        // Columns are an eleventh of the table's width, so at 550 wide the third picture starts
        // 100 past the first. The margin is half the width of the reference picture, or 0 without
        // it.
        picture->setPosition(Point(w / 2 + m_tableSize.width / kPerRow * static_cast<float>(i), 9));
        cell->addChild(picture, 0, n);
    }
}

// Tags start at 1, so 0 is free to mean no hit. A box 30 wide at x = 100 accepts taps from 95 to
// 135.
int ExpressingList::pick(Node* cell, const Point& screen) const {
    if (!cell) return 0;
    Array* children = cell->getChildren();
    if (!children) return 0;
    for (Object* o : *children) {
        auto* child = static_cast<Node*>(o);
        const Rect box = child->boundingBox();
        const Point origin = cell->convertToWorldSpace(box.origin);
        if (Rect(origin.x - 5, origin.y - 5, box.size.width + 10, box.size.height + 10).containsPoint(screen))
            return child->getTag();
    }
    return 0;
}

void ExpressingList::TableListCellWithSelected(TableViewCell* cell, int) {
    Point at = getTouchPos() + m_touchOffset;
    at.x += m_touchCorrection;
    const int n = pick(cell, at);
    // A tap between pictures or on the empty part of the last row reports nothing.
    if (n == 0) return;
    engine::log("点中了%d", n);
    m_pick.invoke(Integer::create(n));
}
