/*
 * Builds one row of four slots from a layout and refreshes the slots when the row is given other
 * entries. The place backgrounds are recorded before the slots are made, because a slot takes its
 * position from the background with the same index. An update then refreshes a slot that exists
 * and creates one that doesn't. If the layout gives no root node, the row stays empty and no slot
 * is created, at first or later.
 */
#include "inventory/WarPackGridCell.h"

#include "engine/Create.h"
#include "engine/Scale9Sprite.h"
#include "inventory/WarPackGrid.h"
#include "ui/PanelLayout.h"

using namespace engine;

WarPackGridCell* WarPackGridCell::create(Object* target, SEL_CallFuncO selector, BackPackModel* entry1,
                                         BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4,
                                         int shownKind) {
    const std::array<BackPackModel*, 4> entries{entry1, entry2, entry3, entry4};
    return engine::create<WarPackGridCell>(&WarPackGridCell::initView, target, selector, entries, shownKind);
}

WarPackGridCell::~WarPackGridCell() {
    // Runs before the RefPtr members let go of slots and backgrounds, so the node tree is taken
    // apart first.
    removeAllChildrenWithCleanup(true);
}

bool WarPackGridCell::initView(Object* target, SEL_CallFuncO selector,
                               const std::array<BackPackModel*, 4>& entries, int shownKind) {
    if (!Layer::init()) return false;
    std::array<Scale9Sprite*, kColumns> places{};
    m_pRoot = buildLayout(
        this, {"WarPackGridCell",
               "wargridCell.ccbi",
               {node(places[0], "1"), node(places[1], "2"), node(places[2], "3"), node(places[3], "4")},
               PanelLayout::Load::Plain,
               PanelLayout::Attach::None});
    // A layout without a root still counts as success: the row exists, but it has no slots and its
    // content size is not set here.
    if (!m_pRoot) return true;
    for (int i = 0; i < kColumns; ++i) {
        setgridBg(i, places[static_cast<size_t>(i)]);
        // The backgrounds serve only as position marks. One that the layout lacks stays null, and
        // its slot is then added without being positioned.
        if (places[static_cast<size_t>(i)]) places[static_cast<size_t>(i)]->setVisible(false);
    }
    for (int i = 0; i < kColumns; ++i)
        createWarPackGrid(target, selector, entries[static_cast<size_t>(i)], i, shownKind);
    setContentSize(m_pRoot->getContentSize());
    addChild(m_pRoot);
    return true;
}

void WarPackGridCell::updataCell(Object* target, SEL_CallFuncO selector, BackPackModel* entry1,
                                 BackPackModel* entry2, BackPackModel* entry3, BackPackModel* entry4,
                                 int shownKind) {
    const std::array<BackPackModel*, 4> entries{entry1, entry2, entry3, entry4};
    for (int i = 0; i < kColumns; ++i)
        upadateWarPackGrid(target, selector, entries[static_cast<size_t>(i)], i, shownKind);
}

void WarPackGridCell::createWarPackGrid(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                        int index, int shownKind) {
    if (index < 0 || index >= kColumns || !m_pRoot) return;
    WarPackGrid* slot = WarPackGrid::create(target, selector, entry, shownKind);
    if (!slot) return;
    setwarGrid(index, slot);
    if (Scale9Sprite* place = getgridBg(index)) slot->setPosition(place->getPosition());
    m_pRoot->addChild(slot);
}

void WarPackGridCell::upadateWarPackGrid(Object* target, SEL_CallFuncO selector, BackPackModel* entry,
                                         int index, int shownKind) {
    if (WarPackGrid* slot = getwarGrid(index)) {
        // The shown kind is not passed to an existing slot; it counts only for a slot created
        // below.
        slot->updataCell(target, selector, entry);
        return;
    }
    createWarPackGrid(target, selector, entry, index, shownKind);
}

Scale9Sprite* WarPackGridCell::getgridBg(int i) const {
    return i >= 0 && i < kColumns ? m_gridBg[static_cast<size_t>(i)].get() : nullptr;
}

void WarPackGridCell::setgridBg(int i, Scale9Sprite* background) {
    // An index outside 0 to 3 is ignored. Storing a new background drops the reference to the
    // former one.
    if (i < 0 || i >= kColumns || m_gridBg[static_cast<size_t>(i)].get() == background) return;
    m_gridBg[static_cast<size_t>(i)] = background;
}

WarPackGrid* WarPackGridCell::getwarGrid(int i) const {
    return i >= 0 && i < kColumns ? m_warGrid[static_cast<size_t>(i)].get() : nullptr;
}

void WarPackGridCell::setwarGrid(int i, WarPackGrid* slot) {
    if (i < 0 || i >= kColumns || m_warGrid[static_cast<size_t>(i)].get() == slot) return;
    m_warGrid[static_cast<size_t>(i)] = slot;
}
