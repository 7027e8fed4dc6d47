/*
 * Shows the activities of a reply as a horizontal list with two entries to a column, and finds an
 * activity's icon for the guides to point at. onShowActivities copies and adjusts the entries,
 * then updateCell builds the list, which asks tableListCellWithShowed to fill each column. The
 * columns made are remembered in m_cells, and FindIconByID searches them after scrolling.
 * PointToIconByType depends on that search for both the icon and m_bSecondIcon.
 */
#include "activities/ActivitiesEntrance_New.h"

#include "activities/ActivitiesEntrance_NewCell.h"
#include "core/PlayerInfo.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/TableViewCell.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "widgets/AreaList.h"
#include "widgets/ZZ_TableView.h"

#include <string>

PanelID g_PanelID;

namespace {
constexpr int kCellTag = 0;
constexpr int kLockedGuideStep = 15;
constexpr int kGuideActivity = 8;
constexpr int kGuideStep = 16;
} // namespace

ActivitiesEntrance_New::~ActivitiesEntrance_New() = default;

ActivitiesEntrance_New* ActivitiesEntrance_New::create(bool showLoading, engine::Dictionary* reply) {
    return engine::create<ActivitiesEntrance_New>(&ActivitiesEntrance_New::initWithReply, showLoading, reply);
}

bool ActivitiesEntrance_New::initWithReply(bool showLoading, engine::Dictionary* reply) {
    if (!BaseView::init()) return false;
    m_bShowLoading = showLoading;
    m_pRoot = build({"ActivitiesEntrance_New",
                     "ActivitiesEntrance_New.ccbi",
                     {node(m_pContainer, "2"), node(m_pArrowLeft, "3"), node(m_pArrowRight, "4")}});
    if (!m_pRoot) return false;
    m_pRoot->setTag(1);
    // Must follow build: it uses the container, the root and the arrows that the layout supplies.
    onShowActivities(reply);
    return true;
}

void ActivitiesEntrance_New::onShowActivities(engine::Dictionary* reply) {
    engine::Dictionary* body = NetReply::body(reply);
    // Stored before updateCell runs, since each new column is given this value when it is made.
    m_useCode = ReplyNumber::intOf(body, "UseCode");
    auto* given = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("ActivityInfo")) : nullptr;
    // Copies of the entries 1 to the count: the padding and the locks below leave the reply as it was.
    m_pActivityInfo = engine::Dictionary::create();
    const int given_count = given ? static_cast<int>(given->count()) : 0;
    // Entries are read by the keys "1" to the count, not by iteration, which keeps their order. A
    // missing or malformed entry becomes an empty dictionary, so later entries keep their numbers.
    for (int k = 1; k <= given_count; ++k) {
        auto* entry = dynamic_cast<engine::Dictionary*>(given->objectForKey(std::to_string(k)));
        m_pActivityInfo->setObject(entry ? entry->copy() : engine::Dictionary::create(), std::to_string(k));
    }
    // An odd number of entries gets a blank partner to fill the last column: with 7 entries, key
    // "8" holds activity id 0, open level 0 and a valid number of -1.
    if (given_count % 2 != 0) {
        engine::Dictionary* empty = engine::Dictionary::create();
        empty->setObject(engine::String::create("0"), "ActivityId");
        empty->setObject(engine::String::create("0"), "OpenLevel");
        empty->setObject(engine::String::create("-1"), "ValidNum");
        m_pActivityInfo->setObject(empty, std::to_string(given_count + 1));
    }
    const int count = getCount();
    if (count <= kShortList) {
        if (m_pArrowLeft) m_pArrowLeft->setVisible(false);
        if (m_pArrowRight) m_pArrowRight->setVisible(false);
    }
    // Up to this guide step, entries with status 3 have their open level replaced by -1. It has to
    // happen before updateCell, which passes the entries on to the columns.
    if (player()->getGuideProcessId() <= kLockedGuideStep)
        for (int k = 1; k <= count; ++k) {
            auto* entry = dynamic_cast<engine::Dictionary*>(m_pActivityInfo->objectForKey(std::to_string(k)));
            if (entry && ReplyNumber::intOf(entry, "Status") == 3)
                entry->setObject(engine::String::create("-1"), "OpenLevel");
        }
    updateCell();
}

void ActivitiesEntrance_New::updateCell() {
    if (!m_pContainer || !m_pRoot) return;
    const int count = getCount();
    // Rounds up, so 7 or 8 entries need 4 columns and 9 need 5. Short lists are raised to
    // kColumnsInView, which keeps the view filled even with no entries.
    int columns = (count + 1) / 2;
    if (columns < kColumnsInView) columns = kColumnsInView;
    m_pTable = makeAreaList(m_pContainer, m_pRoot->getContentSize(), this,
                            {.rows = columns,
                             .scrolls = count > kShortList,
                             .rowsInView = kColumnsInView,
                             .direction = engine::kScrollViewDirectionHorizontal});
    if (!m_pTable) return;
    addChild(m_pTable);
}

void ActivitiesEntrance_New::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    bool made = false;
    ActivitiesEntrance_NewCell* column =
        cellRowMade<ActivitiesEntrance_NewCell>(cell, kCellTag, made, m_useCode, m_pContainer);
    if (!column) return;
    // Only a column reported as newly made is recorded, so one that is used again for another
    // index is not listed twice. setInfo runs in both cases, because the column may have shown
    // other entries before.
    if (made) m_cells.emplace_back(column);
    column->setInfo(index, m_pActivityInfo.get(), getCount());
    tasks()->removeTaskHand();
}

engine::Sprite* ActivitiesEntrance_New::FindIconByID(int id) {
    const int count = getCount();
    // Entries up to kShortList need no scrolling. The scroll comes before the search because the
    // search sees only icons held by columns already made, and an entry further along may not have
    // one yet.
    if (count > kShortList && m_pTable)
        for (int n = kShortList + 1; n <= count; ++n) {
            auto* entry = dynamic_cast<engine::Dictionary*>(m_pActivityInfo->objectForKey(std::to_string(n)));
            if (entry && ReplyNumber::intOf(entry, "ActivityId") == id) {
                // Entries count from 1 and columns from 0, two to a column: entries 9 and 10 both
                // give column 4.
                m_pTable->offsetByIndex((n - 1) / 2, false);
                break;
            }
        }
    // An icon is recognised by the Integer in its user object; one without it, or with an object
    // of another type, does not match.
    auto carries = [id](engine::Sprite* icon) {
        auto* mark = icon ? dynamic_cast<engine::Integer*>(icon->getUserObject()) : nullptr;
        return mark && mark->getValue() == id;
    };
    for (const auto& cell : m_cells) {
        if (carries(cell->getIconObj1())) {
            // The flag changes only on a match. After a null result it still describes an earlier
            // search, so read it only when an icon was returned.
            m_bSecondIcon = false;
            return cell->getIconObj1();
        }
        if (carries(cell->getIconObj2())) {
            m_bSecondIcon = true;
            return cell->getIconObj2();
        }
    }
    return nullptr;
}

void ActivitiesEntrance_New::PointToIconByType() {
    TaskIndexController* tasks = ::tasks();
    const int tag = tasks->getNumbyTag("t_tag");
    // Tags below 1 are refused, which also keeps the blank padding entry, whose id is 0, from
    // being a target.
    if (tasks->getNumbyTag("markflag") != kGuideMark || tag < 1) return;
    engine::Sprite* icon = FindIconByID(tag);
    if (!icon || !icon->getParent()) return;
    // The icon's position is relative to its parent, hence the parent check above and the
    // conversion to world space, which both guide calls below receive.
    const engine::Point at = icon->getParent()->convertToWorldSpace(icon->getPosition());
    NewIndexController* guide = ::guide();
    // Only activity 8 at guide step 16 gets the clipped guide, with 5 for a column's second icon
    // and 6 for its first. Other cases pass the position to the task guide.
    if (tag == kGuideActivity && guide->getNewTaskProcessid() == kGuideStep)
        guide->CreateClipNewindexCell(at, icon->getContentSize(), m_bSecondIcon ? 5 : 6, 80, 0);
    else
        tasks->setButtonPos(at, 0, 1, nullptr);
}
