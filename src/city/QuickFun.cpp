/*
 * Builds a flat list of feature ids and shows it as a two-row horizontal list. The position in
 * m_entries is the key to everything: lowerRowOffset splits it into upper and lower row, and
 * display, touch and guide lookup all use that same split. The constructor settles the entries
 * before initView builds the table, which calls back to fill its cells. A touch is turned from
 * column and root tag back into a position, then an id, and runEntry opens the panel for it.
 * m_shownCells remembers which cell shows which column, so guide marks can find a picture.
 */
#include "city/QuickFun.h"

#include "barracks/BarracksViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "city/CityViewIds.h"
#include "city/QuickFunCell.h"
#include "core/CityPort.h"
#include "core/MusicController.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/TableViewCell.h"
#include "generals/GeneralsViewIds.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "recruit/RecruitViewIds.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

#include <algorithm>

namespace {
constexpr int kRecruit = 101;
constexpr int kFormation = 102;
constexpr int kTreasure = 103;
constexpr int kSealedBooks = 1;
constexpr int kScience = 2;
constexpr int kGenerals = 11;
constexpr int kClickSound = 22;
constexpr int kMaxUnscrolledColumns = 4;
constexpr int kFormationTabs = 2;

// The anchor is taken in the node's own points and converted from there, so the result holds
// wherever the node sits in the tree.
engine::Point worldAnchor(engine::Node* node) {
    return node->convertToWorldSpace(node->getAnchorPointInPoints());
}
} // namespace

QuickFun* QuickFun::create() {
    // The constructor builds the whole menu.
    return engine::create<QuickFun>([](QuickFun* menu) { return menu->m_bBuilt; });
}

QuickFun* QuickFun::openQuickFun() {
    if (!panels()->open(ViewIds::kQuickFun)) return nullptr;
    return dynamic_cast<QuickFun*>(panels()->getPanelById(ViewIds::kQuickFun));
}

// The push order is the display order, and initView comes last because it counts and shows
// m_entries. Of the levels in m_openLevels only the treasure's is compared here; the candidates
// are left to the guide's filter.
QuickFun::QuickFun() {
    PlayerInfo* player = ::player();
    m_openLevels = {{kRecruit, 1},     {kFormation, 1}, {kTreasure, player->getBaoWuOpenLevel()},
                    {kSealedBooks, 1}, {kScience, 1},   {kGenerals, 1}};
    m_candidates = {kSealedBooks, kScience, kGenerals};
    m_entries = {kRecruit, kFormation};
    if (player->getLevel() >= m_openLevels[kTreasure]) m_entries.push_back(kTreasure);
    for (int id : guide()->getQuickOpenList(m_candidates))
        m_entries.push_back(id);
    m_bBuilt = initView();
}

QuickFun::~QuickFun() = default;

// 3 entries give 3 columns, 6 give 4, 9 give 5; a negative count gives 0. The result never exceeds
// lowerRowOffset, so an upper-row column never runs into the entries of the lower row.
int QuickFun::columnCount(int entries) {
    if (entries <= 4) return std::max(entries, 0);
    if (entries <= 8) return 4;
    return (entries + 1) / 2;
}

// The floor of 4 fills the upper row first: with 5 entries the offset is 4, so only the fifth goes
// below, under column 0. With 9 entries it is 5.
int QuickFun::lowerRowOffset(int entries) {
    return std::max((entries + 1) / 2, kMaxUnscrolledColumns);
}

bool QuickFun::initView() {
    if (!BaseView::init()) return false;
    m_pRoot = build(
        {"QuickFun",
         kLayoutFile,
         {node(m_pListArea, std::to_string(kListAreaTag)), node(m_pTemplate, std::to_string(kTemplateTag))},
         PanelLayout::Load::Owned});
    // Only a missing root fails the build; a missing list area or template still returns true and
    // leaves m_pTable null.
    if (!m_pRoot) return false;
    const int columns = columnCount(static_cast<int>(m_entries.size()));
    if (m_pListArea && m_pTemplate) {
        const engine::Size area = m_pListArea->getContentSize();
        const engine::Point position =
            panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()) + m_pListArea->getPosition();
        m_pTable = ZZ_TableView::createTableView(engine::Rect(0, 0, area.width, area.height), position,
                                                 kCellTag, engine::kScrollViewDirectionHorizontal,
                                                 engine::kTableViewFillTopDown);
        if (m_pTable) {
            m_pListArea->addChild(m_pTable);
            m_pTable->setRowNumber(columns);
            // The list runs sideways, so the size of a row along the scroll direction is the
            // template's width.
            m_pTable->setRowHight(m_pTemplate->getContentSize().width);
            m_pTable->setDelegate(this);
            m_pTable->setIsScroll(columns > kMaxUnscrolledColumns);
            // Comes after the delegate, row count and row size are set, since the reload works
            // from them.
            m_pTable->reloadData();
        }
    } else {
        engine::log("QuickFun: %s lacks its list area (tag %d) or column template (tag %d)", kLayoutFile,
                    kListAreaTag, kTemplateTag);
    }
    return true;
}

int QuickFun::getUpIndex(int column) const {
    if (column < 0 || column >= static_cast<int>(m_entries.size())) return -1;
    return m_entries[static_cast<size_t>(column)];
}

// The -1 for a column with nothing below reaches the cell's setData, which hides its lower entry.
int QuickFun::getDownIndex(int column) const {
    const int n = static_cast<int>(m_entries.size());
    const int position = column + lowerRowOffset(n);
    if (column < 0 || position >= n) return -1;
    return m_entries[static_cast<size_t>(position)];
}

QuickFunCell* QuickFun::getShownCell(int column) const {
    auto it = m_shownCells.find(column);
    return it == m_shownCells.end() ? nullptr : it->second.get();
}

void QuickFun::tableListCellWithShowed(engine::TableViewCell* cell, int column, bool) {
    QuickFunCell* content = cellRowTagged<QuickFunCell>(cell, kCellTag);
    if (!content) return;
    // A reused cell now shows only this column.
    std::erase_if(m_shownCells, [content](const auto& entry) { return entry.second.get() == content; });
    // Recorded after the old record is erased: a cell that moves from column 0 to column 5 is then
    // found under 5 only, and getLogoByType cannot take it for column 0.
    m_shownCells[column] = content;
    content->setData(getUpIndex(column), getDownIndex(column));
}

void QuickFun::TableListCellWithSelected(engine::TableViewCell* cell, int column) {
    Singleton<MusicController>::instance()->playEffect(kClickSound);
    tasks()->removeTaskHand();
    guide()->removeClipAndNewindexCell();
    auto* content = cell ? dynamic_cast<QuickFunCell*>(cell->getChildByTag(kCellTag)) : nullptr;
    engine::Node* root = content ? content->getRoot() : nullptr;
    if (!root || !m_pTable) return;
    // The list keeps the touch in its view's space.
    engine::Node* container = m_pTable->getContainer();
    engine::Node* view = container ? container->getParent() : nullptr;
    const engine::Point touch = m_pTable->getTouchPos();
    // Goes from the list's view space through world space into the cell root's space, where the
    // bounding boxes of its child entries are measured.
    const engine::Point local = root->convertToNodeSpace(view ? view->convertToWorldSpace(touch) : touch);
    // The entries by root tag, from 1 on, up to the first missing one.
    for (int tag : {QuickFunCell::kLowerTag, QuickFunCell::kUpperTag}) {
        engine::Node* entry = content->getEntryByTag(tag);
        if (!entry) break;
        const engine::Rect box = entry->boundingBox();
        // Only the height is tested, because the table has already chosen the column.
        if (entry->isVisible() && local.y >= box.getMinY() && local.y <= box.getMaxY()) {
            // This closes the menu, so the return right after it keeps the loop from touching
            // cells that may be gone and from starting a second entry.
            toClickEntry(column, tag);
            return;
        }
    }
}

// With 6 entries the offset is 4: in column 1 the upper tag gives position 1 and the lower tag 5.
// The lower tag in column 2 gives 6, which is out of range and does nothing.
void QuickFun::toClickEntry(int column, int entryTag) {
    engine::log("QuickFun: entry tag %d of column %d", entryTag, column);
    const int n = static_cast<int>(m_entries.size());
    int position = -1;
    if (entryTag == QuickFunCell::kUpperTag)
        position = column;
    else if (entryTag == QuickFunCell::kLowerTag)
        position = column + lowerRowOffset(n);
    if (position < 0 || position >= n) return;
    const int id = m_entries[static_cast<size_t>(position)];
    if (id < 0) return;
    // Closing the menu may drop the manager's hold on it.
    engine::RefPtr<QuickFun> hold(this);
    // The id was copied out beforehand, and the hold above keeps this object alive while runEntry
    // still runs on it.
    panels()->close(ViewIds::kQuickFun);
    runEntry(id);
}

void QuickFun::runEntry(int id) {
    switch (id) {
    case kRecruit:
        panels()->close(ViewIds::kQuickFun);
        panels()->open(ViewIds::kGeneralsRecruited);
        break;
    case kFormation:
        openFormation();
        break;
    case kTreasure:
        cityPort().openNewTreasure(0, 0, 0);
        break;
    case kSealedBooks:
        tasks()->setTempValue(0);
        panels()->open(ViewIds::kSealedNewBook);
        break;
    case kScience:
        panels()->open(ViewIds::kTraining, {.panel = "BarracksNewScience"});
        break;
    case kGenerals:
        // The general window on its details and skills.
        panels()->open(ViewIds::kGeneralsInfoControl);
        break;
    default:
        break;
    }
}

// The guide's build type counts from 1 and the tabs from 0: type 2 selects tab 1, while type 3
// gives 2 and falls back to tab 0. It counts only when the task mark is 100 and its tag is 102,
// the formation's own id; otherwise tab 0 opens.
void QuickFun::openFormation() {
    tasks()->setRequire(0);
    int index = 0;
    const int buildType = tasks()->getNumbyTag("t_buildtype");
    if (tasks()->getNumbyTag("markflag") == 100 && tasks()->getNumbyTag("t_tag") == 102 && buildType >= 1)
        index = buildType - 1;
    // A guide value naming no tab shows the first one.
    if (index >= kFormationTabs) index = 0;
    // The city's formation (mode 1), asking for its generals at once.
    panels()->open(ViewIds::kEmbattle, {.first = 1, .second = index});
}

// Searches from the back, so a repeated id resolves to its last position. With entries 101, 102,
// 1, 2, 11, id 11 is at position 4; the offset is 4, so it is the lower picture of column 0.
engine::Sprite* QuickFun::getLogoByType(int id) {
    auto found = std::find(m_entries.rbegin(), m_entries.rend(), id);
    if (found == m_entries.rend()) return nullptr;
    const int position = static_cast<int>(std::distance(found, m_entries.rend())) - 1;
    const int k = lowerRowOffset(static_cast<int>(m_entries.size()));
    const bool upper = position < k;
    QuickFunCell* cell = getShownCell(upper ? position : position - k);
    return cell ? cell->getLogoSpr(upper ? 0 : 1) : nullptr;
}

// Marks an entry only if its picture is on show now; otherwise that mark is skipped. The guide
// step and the task mark are checked independently, so one call can place both. The task's "t_tag"
// is used directly as an entry id.
void QuickFun::NewindexTask() {
    const int step = guide()->getNewTaskProcessid();
    if (step == 1) {
        if (engine::Sprite* logo = getLogoByType(kRecruit))
            guide()->CreateClipNewindexCell(worldAnchor(logo), logo->getContentSize(), 1, 12, 0);
    } else if (step == 14) {
        if (engine::Sprite* logo = getLogoByType(kSealedBooks))
            guide()->CreateClipNewindexCell(worldAnchor(logo), logo->getContentSize(), 6, 71, 0);
    }
    if (tasks()->getNumbyTag("markflag") == 100) {
        if (engine::Sprite* logo = getLogoByType(tasks()->getNumbyTag("t_tag")))
            tasks()->setButtonPos(worldAnchor(logo), 0, 1, nullptr);
    }
}
