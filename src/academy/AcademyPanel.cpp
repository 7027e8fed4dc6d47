/*
 * Turns a dictionary of technology models into icons, sorts them once and spreads them over a
 * horizontal table, two to a column. The panel holds its own reference to each icon, so icons
 * outlive the table cells they sit in and can be moved when the table is rebuilt. An icon's place
 * in the sorted list is its identity: it picks the cell, becomes the button's tag and leads a
 * click back to the icon.
 */
#include "academy/AcademyPanel.h"

#include "academy/AcademyViewIds.h"
#include "buildings/BuildingsViewIds.h"
#include "config/AcademyTable.h"
#include "core/base/GameEventListener.h"
#include "core/model/AcademyItemModel.h"
#include "engine/TableViewCell.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/AreaList.h"
#include "widgets/XCustomButton.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

namespace {
constexpr int kVisibleColumns = 5;
} // namespace

AcademyPanel::AcademyPanel(Dictionary* items, int academyLevel)
    : m_pModels(items), m_academyLevel(academyLevel) {
    BaseView::init();
    build({"AcademyPanel", "AcademyPanel.ccbi", {node(m_pBackground, "1"), node(m_pArea, "2")}});
    if (m_pBackground) {
        m_pBackground->setAnchorPoint(Point(0, 0));
        m_pBackground->setPosition(Point(0, 0));
    }
    if (m_pModels)
        for (const auto& e : *m_pModels) {
            // Entries that are not technology models, and icons that cannot be built, are skipped,
            // so the grid closes up without gaps.
            auto* model = dynamic_cast<AcademyItemModel*>(e->getObject());
            AcademyItem* item = model ? AcademyItem::create(model, academyLevel, this,
                                                            callfuncO_selector(AcademyPanel::clickEvent))
                                      : nullptr;
            if (item) m_items.emplace_back(item);
        }
    // Sorting comes before the table is built, since cells and button tags use positions in the
    // sorted list.
    sortItem();
    initTabelView();
}

void AcademyPanel::sortItem() {
    std::vector<int> needs;
    for (const auto& item : m_items)
        needs.push_back(item->neededAcademyLevel());
    std::vector<RefPtr<AcademyItem>> sorted;
    for (int i : sortedOrder(needs))
        sorted.push_back(m_items[static_cast<std::size_t>(i)]);
    m_items = std::move(sorted);
}

AcademyPanel::~AcademyPanel() {
    for (auto& item : m_items)
        item->removeFromParentAndCleanup(true);
}

// Each pass carries the smallest remaining need to the front. Needs {5, 1, 5, 3} give {1, 3, 0,
// 2}: the two fives stay in the order 0, 2 because only a strictly greater value is swapped. With
// j at least i, and i at least 1, the unsigned j - 1 cannot wrap; empty input skips the loops.
std::vector<int> AcademyPanel::sortedOrder(const std::vector<int>& values) {
    std::vector<int> order(values.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = static_cast<int>(i);
    const std::size_t n = order.size();
    for (std::size_t i = 1; i < n; ++i)
        for (std::size_t j = n - 1; j >= i; --j)
            if (values[static_cast<std::size_t>(order[j - 1])] > values[static_cast<std::size_t>(order[j])])
                std::swap(order[j - 1], order[j]);
    return order;
}

// Reuses the icons made by the constructor: neither their order nor their pictures are worked out
// again.
void AcademyPanel::refresh(Object*) {
    initTabelView();
    tasks()->removeTableTag();
}

// Null for an index outside the list is relied on by the cell filling, where the minimum of five
// columns can exceed the icons.
AcademyItem* AcademyPanel::getItemByIndex(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= m_items.size()) return nullptr;
    return m_items[static_cast<std::size_t>(index)].get();
}

void AcademyPanel::pointtabIndex(int viewId) {
    // The task guide's hand over the tab it leads to, on the tab window open as viewId.
    tasks()->setTabIndexPos(viewId, nullptr, 0);
}

void AcademyPanel::initTabelView() {
    if (m_pTable) {
        // The icons move to the new grid's cells.
        for (auto& item : m_items)
            item->removeFromParentAndCleanup(false);
        m_pTable->removeFromParentAndCleanup(true);
        m_pTable = nullptr;
    }
    if (m_items.empty() || !m_pArea) return;
    const int count = static_cast<int>(m_items.size());
    // 13 icons make 7 columns, 0 to 6 above and 7 to 12 below, with the last lower place empty; 3
    // icons still make 5 columns.
    m_columns = std::max((count + 1) / 2, kMinColumns);
    m_pTable = makeAreaList(m_pArea, getContentSize(), this,
                            {.rows = m_columns,
                             .scrolls = count > 2 * kVisibleColumns,
                             .rowsInView = kVisibleColumns,
                             .direction = kScrollViewDirectionHorizontal});
    if (!m_pTable) return;
    addChild(m_pTable);
}

void AcademyPanel::tableListCellWithShowed(TableViewCell* cell, int column, bool isNew) {
    if (!cell) return;
    if (isNew) cell->removeAllChildrenWithCleanup(true);
    auto place = [&](int index, float y) {
        AcademyItem* item = getItemByIndex(index);
        if (!item) return;
        item->setPosition(Point(10, y));
        // A node can have only one parent, so the icon leaves its earlier cell first; the panel's
        // reference keeps it alive in between.
        if (item->getParent()) item->removeFromParentAndCleanup(false);
        if (item->getSelectButton()) item->getSelectButton()->setTag(index);
        cell->addChild(item);
    };
    AcademyItem* upper = getItemByIndex(column);
    // The upper icon stands one icon height plus 10 up, clear of the lower one at 5: with icons 90
    // high, the lower spans 5 to 95 and the upper starts at 100.
    if (upper) place(column, upper->getContentSize().height + 10);
    if (column + m_columns < static_cast<int>(m_items.size())) place(column + m_columns, 5);
}

void AcademyPanel::clickEvent(Object* sender) {
    auto* button = dynamic_cast<Node*>(sender);
    if (button) chooseItem(button->getTag());
}

void AcademyPanel::chooseItem(int index) {
    AcademyItem* item = getItemByIndex(index);
    if (!item) return;
    AcademyItemModel* model = item->getInfo();
    AcademyTable* table = Singleton<AcademyTable>::instance();
    if (item->isOpen()) {
        if (model->getCurLevel() >= table->getMaxLevel(model->getType(), model->getId())) {
            toast("shuyuandadaozuigaodengjitip");
            return;
        }
        // Closing the views may drop the last outside references to this panel and its models, so
        // both are held until the event has been dispatched.
        RefPtr<AcademyItemModel> keep(model);
        RefPtr<AcademyPanel> self(this);
        PopUpViewManager* views = panels();
        views->close(ViewIds::kAcademy);
        views->close(ViewIds::kInternalAffairs);
        GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_SHOW_SOLDIERINFO", model);
        return;
    }
    if (m_academyLevel < item->neededAcademyLevel()) {
        // The level needed follows the caption directly.
        toastText(text("academyItemNeedAcaLevel") + std::to_string(item->neededAcademyLevel()));
        return;
    }
    // The academy is high enough: the unit's own building is not.
    const char* key =
        model->getType() == kTechMachine ? "shuyuanweikaifanggongfangtip" : "shuyuanweikaifangbingzhongtip";
    toastText(text(key, {model->getItem()->name}));
}
