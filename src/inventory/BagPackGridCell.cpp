/*
 * Builds a table row of four inventory slots from a layout whose place nodes only supply
 * positions: each place is hidden and a BagPackGrid is put at the same point under the same root.
 * The entries are gathered into an array, so that building and updating both walk indexes 0 to 3.
 * An update refills the slots that exist and builds the ones that do not. Slots can be built only
 * once initView has set the root and stored the places, because their parent and position come
 * from there.
 */
#include "inventory/BagPackGridCell.h"

#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "inventory/BagPackGrid.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"

using namespace engine;

BagPackGridCell* BagPackGridCell::create(Object* target, SEL_CallFuncO selector, BackPackModel* entry1,
                                         BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4,
                                         int shownKind, const Point& offset, const Rect& compareRect,
                                         Object* context) {
    const std::array<BackPackModel*, kSlots> entries{entry1, entry2, entry3, entry4};
    return engine::create<BagPackGridCell>(&BagPackGridCell::initView, target, selector, entries, shownKind,
                                           offset, compareRect, context);
}

BagPackGridCell::~BagPackGridCell() {
    // Runs before the RefPtr members let go, so the places and slots are detached from the tree
    // while this row still holds them.
    removeAllChildrenWithCleanup(true);
}

bool BagPackGridCell::initView(Object* target, SEL_CallFuncO selector,
                               const std::array<BackPackModel*, kSlots>& entries, int shownKind,
                               const Point& offset, const Rect& compareRect, Object* context) {
    if (!Layer::init()) return false;
    m_pTarget = target;
    m_selector = selector;
    m_offset = offset;
    // Starts as four nulls: a place the layout does not supply stays null, and the checks below
    // pass over it.
    std::array<Scale9Sprite*, kSlots> places{};
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("icon.plist"));
    // Attach::None leaves the root without a parent; it is added to the row by hand once the slots
    // are in and its size has been read.
    m_pRoot = buildLayout(
        this, {"BagPackGridCell",
               "BagPackGridCell.ccbi",
               {node(places[0], "1"), node(places[1], "2"), node(places[2], "3"), node(places[3], "4")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::None});
    // The places are stored before any slot is built, since createWarPackGrid reads its position
    // back through getgridBg.
    for (int i = 0; i < kSlots; ++i) {
        setgridBg(i, places[static_cast<size_t>(i)]);
        if (places[static_cast<size_t>(i)]) places[static_cast<size_t>(i)]->setVisible(false);
    }
    for (int i = 0; i < kSlots; ++i)
        createWarPackGrid(target, selector, entries[static_cast<size_t>(i)], i, shownKind, offset,
                          compareRect, context);
    // Without a root no slot was built above either, so the row is then an empty layer that still
    // counts as created.
    if (m_pRoot) {
        setContentSize(m_pRoot->getContentSize());
        addChild(m_pRoot);
    }
    return true;
}

void BagPackGridCell::updataCell(Object* target, SEL_CallFuncO selector, BackPackModel* entry1,
                                 BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4,
                                 int shownKind, const Point& offset, const Rect& compareRect,
                                 Object* context) {
    const std::array<BackPackModel*, kSlots> entries{entry1, entry2, entry3, entry4};
    // A slot that already exists receives only the target, selector, entry and context; the kind,
    // offset and rectangle matter just for a slot built here for the first time.
    for (int i = 0; i < kSlots; ++i)
        upadateWarPackGrid(target, selector, entries[static_cast<size_t>(i)], i, shownKind, offset,
                           compareRect, context);
}

void BagPackGridCell::createWarPackGrid(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                        int index, int shownKind, const Point& offset,
                                        const Rect& compareRect, Object* context) {
    if (index < 0 || index >= kSlots || !m_pRoot) return;
    BagPackGrid* slot = BagPackGrid::create(target, selector, entry, compareRect, shownKind, offset, context);
    // A slot that could not be created leaves its index null, so the next updataCell tries to
    // build it again.
    if (!slot) return;
    setwarGrid(index, slot);
    if (Scale9Sprite* place = getgridBg(index)) slot->setPosition(place->getPosition());
    m_pRoot->addChild(slot);
}

void BagPackGridCell::upadateWarPackGrid(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                         int index, int shownKind, const Point& offset,
                                         const Rect& compareRect, Object* context) {
    if (index < 0 || index >= kSlots) return;
    if (BagPackGrid* slot = getwarGrid(index)) {
        slot->updataCell(target, selector, entry, context);
        return;
    }
    createWarPackGrid(target, selector, entry, index, shownKind, offset, compareRect, context);
}

void BagPackGridCell::setCompareRect(const Rect&, Object* target, SEL_CallFuncO a, SEL_CallFuncO b) {
    m_pTarget = target;
    m_compareA = a;
    m_compareB = b;
}

Scale9Sprite* BagPackGridCell::getgridBg(int i) const {
    return i >= 0 && i < kSlots ? m_gridBg[static_cast<size_t>(i)].get() : nullptr;
}

void BagPackGridCell::setgridBg(int i, Scale9Sprite* v) {
    // Setting the node already held returns early and leaves the reference untouched; an index
    // outside 0 to 3 is ignored.
    if (i < 0 || i >= kSlots || m_gridBg[static_cast<size_t>(i)].get() == v) return;
    m_gridBg[static_cast<size_t>(i)] = v;
}

BagPackGrid* BagPackGridCell::getwarGrid(int i) const {
    return i >= 0 && i < kSlots ? m_warGrid[static_cast<size_t>(i)].get() : nullptr;
}

void BagPackGridCell::setwarGrid(int i, BagPackGrid* v) {
    if (i < 0 || i >= kSlots || m_warGrid[static_cast<size_t>(i)].get() == v) return;
    m_warGrid[static_cast<size_t>(i)] = v;
}
