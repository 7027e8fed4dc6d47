/*
 * Shows equipment in a vertically scrolling grid and lets a piece be dragged out of it. A position
 * is at once the index in m_items and the tag of its cell, and the edits keep the two in step. A
 * press lifts a picture through selectItemByPosion, moves carry it along, and the release reports
 * the position to the callback for the target area or the one for elsewhere; a cancelled touch
 * puts the piece back. The picture hangs on the grandparent node, so dragging needs the view
 * placed two levels deep, and setCompareRect has to come before a drop.
 */
#include "smithy/views/XCustomScrollView.h"

#include "core/model/EquipModel.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "gems/views/GoodsCell.h"
#include "resources/PathManager.h"
#include "widgets/XScrollView.h"

using namespace engine;

XCustomScrollView* XCustomScrollView::createView(Array* items, const Point& viewOffset, int) {
    return engine::create<XCustomScrollView>(&XCustomScrollView::initView, items, viewOffset, 1);
}

int XCustomScrollView::getRolGap() {
    const Size win = Director::sharedDirector()->getWinSize();
    // Both sides must reach 1024 for the wide gap: 2048 by 1536 gives 32, while 1136 by 640 gives
    // 16.
    return win.width >= 1024 && win.height >= 1024 ? 32 : 16;
}

int XCustomScrollView::itemCount() const {
    Array* items = m_items.get();
    return items ? static_cast<int>(items->count()) : 0;
}

// Any position out of range gives null, so the -1 of positionAt can be passed straight in.
EquipModel* XCustomScrollView::itemAt(int position) const {
    Array* items = m_items.get();
    if (!items || position < 0 || position >= itemCount()) return nullptr;
    return dynamic_cast<EquipModel*>(items->objectAtIndex(static_cast<unsigned>(position)));
}

// Counts the container's children, so nothing but cells may be added to it.
int XCustomScrollView::getCellCount() const {
    return m_pContainer ? static_cast<int>(m_pContainer->getChildrenCount()) : 0;
}

GoodsCell* XCustomScrollView::cellAt(int position) const {
    return m_pContainer ? dynamic_cast<GoodsCell*>(m_pContainer->getChildByTag(position)) : nullptr;
}

bool XCustomScrollView::initView(Array* items, const Point& viewOffset, int) {
    if (!Layer::init()) return false;
    m_items = items;
    m_pScroll = XScrollView::create();
    if (!m_pScroll) return false;
    // Has to follow the assignment of m_items, which it counts, and precede the setters below,
    // which need the container it creates.
    const Size view = initContainer(items, 1);
    m_pScroll->setPosition(Point(0, 0));
    m_pScroll->setViewOffset(viewOffset);
    m_pScroll->setViewSize(view);
    m_pScroll->setContainer(m_pContainer);
    m_pScroll->setContentSize(m_pContainer->getContentSize());
    m_pScroll->setDirection(kScrollViewDirectionVertical);
    // Starts at the top of the list, since row 0 has the highest y: a view 300 high over content
    // 500 high gets the offset -200.
    m_pScroll->setContentOffset(Point(0, view.height - m_pContainer->getContentSize().height), false);
    m_pScroll->setCallBack(this, callfuncO_selector(XCustomScrollView::toBeenTouch),
                           callfuncO_selector(XCustomScrollView::toTouchMoved),
                           callfuncO_selector(XCustomScrollView::toTouchEnded));
    m_pScroll->setCancelCallBack(this, callfuncO_selector(XCustomScrollView::toTouchCancelled));
    m_pScroll->setTapCallBack(this, callfuncO_selector(XCustomScrollView::toTouchTap));
    setContentSize(view);
    addChild(m_pScroll);
    return true;
}

GoodsCell* XCustomScrollView::makeCell(int position) {
    EquipModel* item = itemAt(position);
    const bool filled = item && item->getEquipType() != 0;
    // A filled cell names the owned piece, so that it shows its picture and level.
    GoodsCell* cell = GoodsCell::create(filled ? item->getEquipId() : 0, 1, 0, 1, 0);
    if (!cell) return nullptr;
    // A record not yet owned (no id) still shows its type's picture.
    if (filled && item->getEquipId() == 0)
        cell->updataCell(static_cast<unsigned>(item->getEquipType()), 1, 0);
    cell->ignoreAnchorPointForPosition(false);
    cell->setAnchorPoint(Point(0, 0));
    // The last cell made sets the size for the whole grid, so cells must share one size.
    m_cellSize = cell->getContentSize();
    m_pContainer->addChild(cell, 0, position);
    return cell;
}

// Rows are placed from the top down: with 5 rows, position 0 sits at y = 4 * (h + g). An added row
// therefore moves every earlier cell up, which is why all are placed again.
void XCustomScrollView::placeCells(int rows) {
    const float g = static_cast<float>(getRolGap());
    const float w = m_cellSize.width;
    const float h = m_cellSize.height;
    for (int i = 0; i < getCellCount(); ++i)
        if (GoodsCell* cell = cellAt(i))
            cell->setPosition(Point((w + g) * static_cast<float>(i % kColumns),
                                    (h + g) * static_cast<float>(rows - 1 - i / kColumns)));
    m_pContainer->setContentSize(Size(g + kColumns * (w + g), g + static_cast<float>(rows) * (h + g)));
}

namespace {
// Fills at least one page, then rounds up to whole rows. If there were 4 columns and a page of 16,
// 10 items would give 16 positions and 17 would give 20.
int positionsFor(int n) {
    const int page = XCustomScrollView::kPageRows * XCustomScrollView::kColumns;
    if (n <= page) return page;
    return (n + XCustomScrollView::kColumns - 1) / XCustomScrollView::kColumns * XCustomScrollView::kColumns;
}
} // namespace

Size XCustomScrollView::initContainer(Array*, int) {
    const int total = positionsFor(itemCount());
    m_pContainer = Layer::create();
    for (int i = 0; i < total; ++i)
        makeCell(i);
    placeCells(total / kColumns);
    const float g = static_cast<float>(getRolGap());
    // This is the visible size of one page; the container itself can be taller.
    return Size(g + kColumns * (m_cellSize.width + g), g + kPageRows * (m_cellSize.height + g));
}

void XCustomScrollView::updataContainer() {
    if (!m_pContainer) return;
    const int total = positionsFor(itemCount());
    // Adds the missing cells after the present ones, which relies on the tags running from 0
    // without gaps.
    for (int i = getCellCount(); i < total; ++i)
        makeCell(i);
    placeCells(total / kColumns);
}

int XCustomScrollView::positionAt(const Point& point) const {
    // Takes the scroll offset out first: with an offset of -200, a touch at y 250 lies at 450 in
    // the container. A point in a gap between cells gives -1.
    const Point inContainer = m_pScroll ? point - m_pScroll->getContentOffset() : point;
    for (int i = 0; i < getCellCount(); ++i)
        if (GoodsCell* cell = cellAt(i); cell && cell->boundingBox().containsPoint(inContainer)) return i;
    return -1;
}

bool XCustomScrollView::selectItemByPosion(const Point& point) {
    // Recorded even when nothing is lifted, so m_selected may be -1 or an empty position
    // afterwards.
    m_selected = positionAt(point);
    EquipModel* item = itemAt(m_selected);
    if (!item || item->getEquipType() == 0) return false;
    Sprite* picture =
        Sprite::create(Singleton<PathManager>::instance()->getEqueipFilePath(item->getEquipType()));
    if (!picture) return false;
    // Comes after the picture has loaded, so a failed load leaves the cell as it was. A record
    // without an id keeps its picture in the cell during the drag.
    if (item->getEquipId() != 0) hideCellLodeByIndex(m_selected);
    Node* parent = getParent();
    Node* grand = parent ? parent->getParent() : nullptr;
    m_pDrag = Node::create();
    m_pDrag->addChild(picture);
    // Under the finger however the grid sits in its parent.
    if (grand && m_pScroll)
        m_pDrag->setPosition(grand->convertToNodeSpace(m_pScroll->convertToWorldSpace(point)));
    else
        m_pDrag->setPosition(point + (parent ? parent->getPosition() : Point()));
    if (grand) grand->addChild(m_pDrag.get());
    return true;
}

void XCustomScrollView::toBeenTouch(Object* object) {
    auto* press = dynamic_cast<Dictionary*>(object);
    if (!press) return;
    Point at;
    if (auto* p = dynamic_cast<PointValue*>(press->objectForKey("position"))) at = p->getValue();
    // The answer goes back through the press dictionary: "flag" is set when a piece was lifted and
    // left alone otherwise.
    if (selectItemByPosion(at)) press->setObject(String::create("1"), "flag");
}

void XCustomScrollView::toTouchMoved(Object* object) {
    auto* touch = dynamic_cast<Touch*>(object);
    Node* grand = getParent() ? getParent()->getParent() : nullptr;
    if (touch && grand && m_pDrag) m_pDrag->setPosition(grand->convertTouchToNodeSpace(touch));
}

void XCustomScrollView::toTouchEnded(Object* object) {
    auto* touch = dynamic_cast<Touch*>(object);
    Node* parent = getParent();
    Node* grand = parent ? parent->getParent() : nullptr;
    const Point at = touch && grand ? grand->convertTouchToNodeSpace(touch) : Point();
    // Keeps the view alive to the end of the method, as a callback may release it. The lifted cell
    // is not shown again here, so the callback has to do that or change the item. The elsewhere
    // callback can receive -1, the target one cannot.
    RefPtr<Object> hold(this);
    if (m_target.containsPoint(at)) {
        if (m_selected >= 0) m_onTarget.invoke(Integer::create(m_selected));
    } else {
        m_onElsewhere.invoke(Integer::create(m_selected));
    }
    if (m_pDrag) m_pDrag->removeFromParentAndCleanup(true);
    m_pDrag = nullptr;
}

void XCustomScrollView::dropLifted() {
    if (!m_pDrag) return;
    RefPtr<Node> drag = m_pDrag;
    // The member is cleared before the removal, so a nested call finds nothing left to drop.
    m_pDrag = nullptr;
    drag->removeFromParentAndCleanup(true);
    // The item did not change: its picture and level show again as they were.
    if (m_selected >= 0) showCellLodeByIndex(m_selected);
    m_selected = -1;
}

void XCustomScrollView::toTouchCancelled(Object*) {
    dropLifted();
}

void XCustomScrollView::toTouchTap(Object* object) {
    auto* press = dynamic_cast<Dictionary*>(object);
    auto* at = press ? dynamic_cast<PointValue*>(press->objectForKey("position")) : nullptr;
    if (!at) return;
    const int position = positionAt(at->getValue());
    if (position >= 0) m_onTap.invoke(Integer::create(position));
}

void XCustomScrollView::setTapCallBack(Object* target, SEL_CallFuncO onTap) {
    m_onTap = CallFuncO(target, onTap);
}

void XCustomScrollView::setCompareRect(const Rect& rect, Object* target, SEL_CallFuncO onTarget,
                                       SEL_CallFuncO onElsewhere) {
    // The rectangle is in the grandparent's coordinates, the space into which toTouchEnded
    // converts the release point.
    m_target = rect;
    m_callbackTarget = target;
    m_onTarget = CallFuncO(target, onTarget);
    m_onElsewhere = CallFuncO(target, onElsewhere);
}

void XCustomScrollView::updataScrollViewCellInfo(int position) {
    if (position < 0) return;
    GoodsCell* cell = cellAt(position);
    if (!cell) return;
    EquipModel* item = itemAt(position);
    const int type = item ? item->getEquipType() : 0;
    cell->updataCell(static_cast<unsigned>(type), 1, 0);
    // Lifting a piece hides its picture, so a refilled cell has to show it again.
    if (type != 0) showCellLodeByIndex(position);
}

void XCustomScrollView::showCellLodeByIndex(int position) {
    if (GoodsCell* cell = cellAt(position)) cell->showCellLogo();
}

void XCustomScrollView::hideCellLodeByIndex(int position) {
    if (GoodsCell* cell = cellAt(position)) cell->hideCellLogo();
}

void XCustomScrollView::removeCellInfoByindex(int position) {
    Array* items = m_items.get();
    if (!items || position < 0 || position >= itemCount()) return;
    // An empty model takes the item's place instead of the item being removed, so later items keep
    // their positions and cells.
    items->setObject(EquipModel::createZeroModel(), static_cast<unsigned>(position));
    updataScrollViewCellInfo(position);
}

// Types 3, 0, 5 give position 1 for reuse; types 3, 5 give position 2 with m_append set, meaning
// that the position does not exist yet and the item must be added.
int XCustomScrollView::findEmptyPositionFromCellData() {
    m_append = false;
    const int n = itemCount();
    if (n == 0) {
        m_append = true;
        return 0;
    }
    for (int i = 0; i < n; ++i)
        if (EquipModel* item = itemAt(i); item && item->getEquipType() == 0) return i;
    m_append = true;
    return n;
}

void XCustomScrollView::insertCellInfo(EquipModel* item) {
    Array* items = m_items.get();
    if (!item || !items) return;
    const int p = findEmptyPositionFromCellData();
    if (!m_append) {
        items->setObject(item, static_cast<unsigned>(p));
    } else {
        // The item is added first because updataContainer counts the items. Up to a full page the
        // cell already exists, and new cells are made once the items outnumber them; the scroll
        // view must then learn the larger content size.
        items->addObject(item);
        if (itemCount() > getCellCount()) {
            updataContainer();
            if (m_pScroll) m_pScroll->setContentSize(m_pContainer->getContentSize());
        }
    }
    updataScrollViewCellInfo(p);
}
