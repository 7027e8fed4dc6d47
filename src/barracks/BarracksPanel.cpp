#include "barracks/BarracksPanel.h"

#include "barracks/BarracksController.h"
#include "barracks/model/tagSOLDIERSSIMPLEINFO.h"
#include "config/BarracksTable.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"

#include <algorithm>

namespace {
int openLevelOf(const tagSOLDIERSINFO& record) {
    return record.simpleInfo
               ? Singleton<BarracksTable>::instance()->getOpenLevelByID(record.simpleInfo->soldierType)
               : 0;
}
} // namespace

BarracksPanel::BarracksPanel(std::vector<std::unique_ptr<tagSOLDIERSINFO>> records, int buildingLevel)
    : m_records(std::move(records)), m_buildingLevel(buildingLevel) {
    BaseView::init();
    build({"BarracksPanel", "BarracksView.ccbi", {node(m_pBgLayer, "1"), node(m_pListLayer, "2")}});
    if (m_pBgLayer) setContentSize(m_pBgLayer->getContentSize());
    sortItem();
}

BarracksPanel::~BarracksPanel() {
    if (Singleton<BarracksController>::hasInstance() &&
        Singleton<BarracksController>::instance()->getCurView() == this)
        Singleton<BarracksController>::instance()->setCurView(nullptr);
}

void BarracksPanel::showForBuilding(int buildId) {
    BarracksController* hub = Singleton<BarracksController>::instance();
    BarracksModel* model = hub->getBarracksSimpleInfo(buildId);
    auto* panel = new BarracksPanel(hub->getSoldiersListByID(buildId), model ? model->getBuildLevel() : 0);
    panel->autorelease();
    hub->setCurView(panel);
    const std::string titleKey = BarracksController::titleKeyOf(model ? model->getBuildType() : 0);
    Singleton<PopUpViewManager>::instance()->PopUpView(
        panel, kViewId, {.title = titleKey.empty() ? "" : panelText(titleKey)});
    panel->setguide();
}

void BarracksPanel::sortItem() {
    std::stable_sort(m_records.begin(), m_records.end(),
                     [](const auto& a, const auto& b) { return openLevelOf(*a) < openLevelOf(*b); });
}

void BarracksPanel::update(engine::Object*) {}

const tagSOLDIERSINFO* BarracksPanel::getRecord(std::size_t index) const {
    return index < m_records.size() ? m_records[index].get() : nullptr;
}

int BarracksPanel::getSoliderIndexByType(int soldierType) const {
    for (std::size_t i = 0; i < m_records.size(); ++i)
        if (m_records[i]->simpleInfo && m_records[i]->simpleInfo->soldierType == soldierType)
            return static_cast<int>(i);
    return -1;
}

int BarracksPanel::columnsFor(int n) {
    if (n <= 0) return 0;
    return scrollsFor(n) ? (n + 1) / 2 : std::min(kColumnLimit, n);
}

std::pair<int, int> BarracksPanel::cellOf(int k, int n) {
    const int columns = columnsFor(n);
    if (columns == 0) return {0, 0};
    return {k % columns, k / columns};
}
