/*
 * Shows the interior types as a vertical list, filled from a server reply. The reply goes into the
 * shared model list first; the table is then reloaded with that list's count, and each row asks
 * the list for its type by index. A loaded flag and the pending state of the request decide
 * whether entering the page asks again.
 */
#include "buildings/InternalAffairsPanel.h"

#include "buildings/AchievementPanel.h"
#include "buildings/InternalAffairsCell.h"
#include "buildings/model/InternalAffairsModelList.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "net/base/NetReply.h"
#include "ui/CellRow.h"
#include "ui/PanelLayout.h"
#include "ui/PopUpViewManager.h"
#include "widgets/AreaList.h"
#include "widgets/ZZ_TableView.h"

using namespace engine;

InternalAffairsPanel* InternalAffairsPanel::create(int) {
    return engine::create<InternalAffairsPanel>(&InternalAffairsPanel::initView);
}

InternalAffairsPanel::~InternalAffairsPanel() {
    // The table is given this panel as the source of its rows, so it is taken out of the tree
    // before the panel's members go.
    if (m_pTable) m_pTable->removeFromParentAndCleanup(true);
}

bool InternalAffairsPanel::initView() {
    if (!BaseView::init()) return false;
    const LabelLook look{16, 26};
    m_pRoot = build({"InternalAffairsPanel",
                     "InternalAffairs.ccbi",
                     {node(m_pHolder, "7"), label(m_pIconText, "1", "internalIcon", look),
                      label(m_pNameText, "2", "internalName", look), label(m_pEffectText, "3", nullptr, look),
                      label(m_pStText, "5", "internalEffect", look)}});
    if (m_pEffectText) m_pEffectText->setString("");
    // Made before the request is sent, so that the reply finds a table to fill.
    m_pTable = addBareAreaList(m_pHolder, getContentSize(), kScrollViewDirectionVertical);
    request(kListType, nullptr, callfuncO_selector(InternalAffairsPanel::getInternalAffairsInfo));
    return true;
}

void InternalAffairsPanel::getInternalAffairsInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    // A reply without a body leaves m_loaded false, so a later onEnter can ask again.
    if (!body) return;
    m_loaded = true;
    InternalAffairsModelList* list = Singleton<InternalAffairsModelList>::instance();
    // Must come before the count and the reload, because the rows read their types from this list
    // while they are shown.
    list->setInternalAffairsListInfo(body);
    // The shared list is updated even when the layout gave no table or holder; just the display is
    // skipped.
    if (!m_pTable || !m_pHolder) return;
    const int rows = static_cast<int>(list->getInternalAffairsListInfo()->count());
    reloadAreaList(m_pTable, m_pHolder, this, rows, kVisibleRows);
}

int InternalAffairsPanel::getTydeByIndex(int row) {
    return Singleton<InternalAffairsModelList>::instance()->getTypeByIndex(row);
}

void InternalAffairsPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool) {
    // The table index is turned into a type id here, so the row order is that of the model list. A
    // null row is skipped.
    if (InternalAffairsCell* row = cellRowTagged<InternalAffairsCell>(cell, kCellTag, index, true))
        row->setInfo(getTydeByIndex(index));
}

void InternalAffairsPanel::TableListCellWithSelected(TableViewCell*, int index) {
    engine::logDebug("InternalAffairsPanel: row %d", index);
}

void InternalAffairsPanel::onEnter() {
    BaseView::onEnter();
    // A tab switch forgets the list's request: shown again with nothing come and nothing out, it asks.
    if (!m_loaded && !isRequestPending())
        request(kListType, nullptr, callfuncO_selector(InternalAffairsPanel::getInternalAffairsInfo));
}

void InternalAffairsPanel::close() {
    BaseView::close();
    // Runs after the base class has closed the view and uses no member of this panel.
    AchievementPanel::guideAfterClose();
}
