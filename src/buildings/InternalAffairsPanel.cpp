#include "buildings/InternalAffairsPanel.h"

#include "academy/AcademyController.h"
#include "academy/AcademyPanel.h"
#include "academy/AcademyStudentPanel.h"
#include "academy/model/AcademyModel.h"
#include "buildings/AchievementPanel.h"
#include "buildings/InternalAffairsCell.h"
#include "buildings/model/BuildListModel.h"
#include "buildings/model/InternalAffairsModelList.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Log.h"
#include "engine/TableViewCell.h"
#include "net/base/NetReply.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/ZZ_TableView.h"
#include "widgets/xTab.h"

using namespace engine;

InternalAffairsPanel* InternalAffairsPanel::create(int) {
    return engine::create<InternalAffairsPanel>(&InternalAffairsPanel::initView);
}

InternalAffairsPanel::~InternalAffairsPanel() {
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
    if (m_pHolder) {
        const Size area = m_pHolder->getContentSize();
        const Point at =
            Singleton<PopUpViewManager>::instance()->getTargetRelativeViewOffset(getContentSize()) +
            m_pHolder->getPosition();
        m_pTable = ZZ_TableView::createTable(Rect(0, 0, area.width, area.height), at,
                                             kScrollViewDirectionVertical, kTableViewFillTopDown);
        if (m_pTable) m_pHolder->addChild(m_pTable);
    }
    request(kListType, nullptr, callfuncO_selector(InternalAffairsPanel::getInternalAffairsInfo));
    return true;
}

void InternalAffairsPanel::showAcademyWindow(int buildingId, int startTab) {
    InternalAffairsPanel* affairs = create(buildingId);
    if (!affairs) return;
    // The tab takes over one reference of each page.
    affairs->retain();
    BaseView* first = nullptr;
    std::string firstTitle;
    AcademyController* academy = Singleton<AcademyController>::instance();
    AcademyModel* model = academy->getAcademyModel();
    if (model && model->hadStudenting()) {
        auto* study = new AcademyStudentPanel(model->getStudentModel());
        academy->setStudentView(study);
        first = study;
        firstTitle = panelText("academyStudentViewTile");
    } else {
        BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildInfoFromID(buildingId, false);
        if (!record)
            record =
                Singleton<BuildListModel>::instance()->getBuildinginfoByType(AcademyController::kAcademyType);
        RefPtr<Dictionary> items = model ? model->getModelListByType(2) : RefPtr<Dictionary>();
        first = new AcademyPanel(items.get(), record ? record->getBuildLevel() : 0);
        firstTitle = panelText("academyInterTech");
    }
    xTab* tab = xTab::create(affairs->getContentSize(), 1);
    if (!tab) {
        first->release();
        affairs->release();
        return;
    }
    tab->initWithLayers(first, affairs, nullptr);
    const std::string second = panelText("internalAffairsTitle");
    tab->intiLabel(firstTitle.c_str(), second.c_str(), nullptr);
    tab->switchTo(startTab == 1 ? 1 : 0);
    Singleton<PopUpViewManager>::instance()->PopUpView(tab, kWindowViewId, {.title = ""});
}

void InternalAffairsPanel::getInternalAffairsInfo(Object* reply) {
    Dictionary* body = NetReply::body(reply);
    if (!body) return;
    InternalAffairsModelList* list = Singleton<InternalAffairsModelList>::instance();
    list->setInternalAffairsListInfo(body);
    if (!m_pTable || !m_pHolder) return;
    const int rows = static_cast<int>(list->getInternalAffairsListInfo()->count());
    m_pTable->setRowNumber(rows);
    m_pTable->setIsScroll(rows > kVisibleRows);
    m_pTable->setRowHight(m_pHolder->getContentSize().height / kVisibleRows);
    m_pTable->setDelegate(this);
    m_pTable->reloadData();
}

int InternalAffairsPanel::getTydeByIndex(int row) {
    return Singleton<InternalAffairsModelList>::instance()->getTypeByIndex(row);
}

void InternalAffairsPanel::tableListCellWithShowed(TableViewCell* cell, int index, bool isNew) {
    if (!cell) return;
    InternalAffairsCell* row = nullptr;
    if (isNew) {
        row = InternalAffairsCell::create(index, true);
        if (!row) return;
        row->setTag(kCellTag);
        cell->addChild(row);
    } else {
        row = dynamic_cast<InternalAffairsCell*>(cell->getChildByTag(kCellTag));
    }
    if (row) row->setInfo(getTydeByIndex(index));
}

void InternalAffairsPanel::TableListCellWithSelected(TableViewCell*, int index) {
    engine::logDebug("InternalAffairsPanel: row %d", index);
}

void InternalAffairsPanel::onFrameClosed() {
    BaseView::onFrameClosed();
    AchievementPanel::guideAfterClose();
}
