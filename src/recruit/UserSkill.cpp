/*
 * Builds a scrolling list of the skills of one type and pairs two such lists in a tab panel.
 * Making a page only lays it out; the rows are read when refresh runs as the page's tab callback,
 * and the table then asks back for each cell by index. The row array ties these steps together:
 * its count sizes the table, bounds the index and stops a second load.
 */
#include "recruit/UserSkill.h"

#include "config/SkillCfg.h"
#include "config/UserSkillCfg.h"
#include "engine/Create.h"
#include "engine/TableViewCell.h"
#include "recruit/UserSkillCell.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "widgets/TopAlignedList.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

namespace {
xTab* makeTabs(int firstType, const char* firstKey, int secondType, const char* secondKey) {
    // The tab panel takes the pages' one reference each.
    auto* first = new UserSkill(firstType);
    auto* second = new UserSkill(secondType);
    xTab* tab = xTab::create(first->getContentSize(), 1);
    if (!tab) {
        // No panel took the pages over, so the references from new are given up here, or both
        // pages would leak.
        first->release();
        second->release();
        return nullptr;
    }
    tab->initWithLayers(first, second, nullptr);
    const std::string a = panelText(firstKey);
    const std::string b = panelText(secondKey);
    tab->intiLabel(a.c_str(), b.c_str(), nullptr);
    // Both callbacks are registered before switchTo picks a page, since a page holds no rows until
    // refresh runs.
    tab->addFun(first, callfuncO_selector(UserSkill::refresh), nullptr);
    tab->addFun(second, callfuncO_selector(UserSkill::refresh), nullptr);
    tab->switchTo(0);
    return tab;
}
} // namespace

UserSkill::UserSkill(int type) : m_type(type), m_pRows(engine::Array::create()) {
    BaseView::init();
    build({"UserSkill", "UserSkill.ccbi", {node(m_pArea, "1")}});
}

UserSkill* UserSkill::create(int type) {
    auto* page = engine::create<UserSkill>(type);
    return page;
}

xTab* UserSkill::makeSkillTabs() {
    return makeTabs(1, "userunique", 3, "userspecialist");
}

void UserSkill::refresh(engine::Object*) {
    if (m_pRows->count() > 0) return;
    initTableView();
}

void UserSkill::initTableView() {
    m_pRows->removeAllObjects();
    // A null answer leaves the array empty, and the table is still built, with 0 rows.
    if (engine::Array* rows = Singleton<SkillCfg>::instance()->getUserSkillByType(m_type))
        m_pRows->addObjectsFromArray(rows);
    TopAlignedList::replace(m_pTable, this, m_pArea, static_cast<int>(m_pRows->count()), 4, this);
}

void UserSkill::tableListCellWithShowed(engine::TableViewCell* cell, int index, bool) {
    if (!cell) return;
    auto* row = cellRowTagged<UserSkillCell>(cell, 1, index);
    // An entry of another class casts to null, which UpdateSkill ignores, leaving the row as it
    // was.
    if (row && index >= 0 && index < static_cast<int>(m_pRows->count()))
        row->UpdateSkill(dynamic_cast<UserSkillCfg*>(m_pRows->objectAtIndex(static_cast<unsigned>(index))));
}
