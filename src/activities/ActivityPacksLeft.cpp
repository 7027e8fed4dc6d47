/*
 * Joins the reply's action log with a config table and lists the result in a table widget. The
 * whole build happens inside create: initWith calls getInfo, which fills m_records, then sort
 * derives m_ordered from it and UpdateTable sets the widget up over that. Afterwards
 * tableListCellWithShowed reads m_ordered by row index, so the vector has to stay in step with the
 * row count given to the widget. The container is used here for its size only; adding this view to
 * it is left to the caller.
 */
#include "activities/ActivityPacksLeft.h"

#include "activities/ActivityPacksLeftCell.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/Log.h"
#include "engine/PropertyList.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/CellRow.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"

ActivityPacksLeft* ActivityPacksLeft::create(engine::Node* container, engine::Node* root,
                                             engine::Dictionary* body) {
    return engine::create<ActivityPacksLeft>(&ActivityPacksLeft::initWith, container, root, body);
}

bool ActivityPacksLeft::initWith(engine::Node* container, engine::Node* root, engine::Dictionary* body) {
    if (!CellView::init()) return false;
    // Both pointers are stored before getInfo, which runs on into UpdateTable and needs them for
    // the area and the offset.
    m_pContainer = container;
    m_pRoot = root;
    getInfo(body);
    return true;
}

void ActivityPacksLeft::getInfo(engine::Dictionary* body) {
    m_records.clear();
    engine::Dictionary* table = engine::PropertyList::dictionaryFromFile(
        Singleton<PathManager>::instance()->getConfigFilePath() + "tb_cfg_act_active_action.plist");
    // A null body, a missing log and a log of another type all end as zero entries, which gives an
    // empty list rather than a failure.
    auto* log = body ? dynamic_cast<engine::Dictionary*>(body->objectForKey("ActiveLog")) : nullptr;
    const int entries = log ? static_cast<int>(log->count()) : 0;
    // Entries are looked up by the keys "1", "2" and so on up to their count; a key that is
    // missing is skipped and does not end the loop.
    for (int k = 1; k <= entries; ++k) {
        auto* entry = dynamic_cast<engine::Dictionary*>(log->objectForKey(std::to_string(k)));
        if (!entry) continue;
        const int actionId = ReplyNumber::intOf(entry, "ActionId", ReplyNumber::kId);
        // The table row of the entry's action, whatever its position.
        engine::Dictionary* row = nullptr;
        std::string rowKey;
        if (table)
            for (engine::DictElement* element : *table) {
                auto* candidate = dynamic_cast<engine::Dictionary*>(element->getObject());
                if (candidate && candidate->valueForKey("ActionId")->intValue() == actionId) {
                    row = candidate;
                    rowKey = element->getStrKey();
                    break;
                }
            }
        if (!row) {
            engine::log("ActivityPacksLeft: action %d has no table row", actionId);
            continue;
        }
        Action action;
        // A negative count is kept: such an action is listed neither as started nor as done.
        action.dayTimes = ReplyNumber::intOf(entry, "DayTimes");
        action.timesLimit = row->valueForKey("TimesLimit")->intValue();
        // Points for doing the action once: a value of 5 with a count of 3 is listed as 15, and
        // with a count of 0 as 5, what the first time would bring.
        const int value = row->valueForKey("RewardValue")->intValue();
        // A day's count near INT_MAX times the points per time: kept in int by saturating.
        action.rewardValue = action.dayTimes != 0 ? ReplyNumber::multiply(value, action.dayTimes) : value;
        // The text is chosen by the key of the table row, not by the ActionId: the row keyed "7"
        // takes "ActionName7".
        action.actionName = panelText("ActionName" + rowKey);
        m_records.push_back(action);
    }
    sort();
}

// Makes one pass over m_records per group, so actions of the same group keep the order of the log.
// Counts and limits of 3/3, 0/5 and 2/4 come out as 2/4, 0/5, 3/3. The three tests exclude each
// other, so no action is listed twice; 0/0 fails the second and falls to the third.
void ActivityPacksLeft::sort() {
    m_ordered.clear();
    for (const Action& a : m_records)
        if (a.dayTimes > 0 && a.dayTimes < a.timesLimit) m_ordered.push_back(a);
    for (const Action& a : m_records)
        if (a.dayTimes == 0 && a.timesLimit != 0) m_ordered.push_back(a);
    for (const Action& a : m_records)
        if (a.dayTimes == a.timesLimit) m_ordered.push_back(a);
    UpdateTable();
}

void ActivityPacksLeft::UpdateTable() {
    if (!m_pContainer || !m_pRoot) return;
    const engine::Size area = m_pContainer->getContentSize();
    // The casts cut the fraction off the table's size, so 300.6 becomes 300; the row height below
    // still uses the uncut area.
    const engine::Size size(static_cast<float>(static_cast<int>(area.width)),
                            static_cast<float>(static_cast<int>(area.height)));
    m_pTable = ZZ_TableView::createTable(engine::Rect(0, 0, size.width, size.height),
                                         panels()->getTargetRelativeViewOffset(m_pRoot->getContentSize()),
                                         engine::kScrollViewDirectionVertical, engine::kTableViewFillTopDown);
    if (!m_pTable) return;
    m_pTable->setDelegate(this);
    m_pTable->setRowNumber(static_cast<int>(m_ordered.size()));
    m_pTable->setIsScroll(true);
    // The height is a float, so the division keeps its fraction: an area 500 high gives rows of
    // about 71.4.
    m_pTable->setRowHight(area.height / kRowsInView);
    m_pTable->reloadData();
    addChild(m_pTable);
}

void ActivityPacksLeft::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    // An index outside the list leaves the cell untouched.
    if (index < 0 || static_cast<std::size_t>(index) >= m_ordered.size()) return;
    if (ActivityPacksLeftCell* row = cellRowTagged<ActivityPacksLeftCell>(cell, kCellTag, index))
        row->setLeftShow(m_ordered[static_cast<std::size_t>(index)]);
}
