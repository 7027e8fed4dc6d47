/*
 * Runs the academy's studies and its panels from events on the game's listener bus.
 * initialization() binds the events and adopts the academy from the city's building list; the game
 * start event then puts update() on the timer, which drives the model and the open study panel.
 * Requests to show something are routed by technology type: soldier and machine technologies to
 * the tabbed lists, interior ones to the city hub, and a running study to its own panel. A
 * finished study closes its panel, at once or on a later tick, and is reported to the server.
 */
#include "academy/AcademyController.h"

#include "academy/AcademyViewIds.h"
#include "academy/LuckNotice.h"

#include "academy/AcademyPanel.h"
#include "academy/AcademyTechInfoPanel.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "guide/TaskIndexController.h"
#include "ui/LoadingView.h"
#include "ui/PanelText.h"
#include "ui/PopUpViewManager.h"
#include "widgets/xTab.h"

using namespace engine;

AcademyController::AcademyController() : m_pModel(AcademyModel::create()) {
    initialization();
    // The constructor's own run is not counted: after two further calls of initialization() the
    // counter reads 2.
    m_initializations = 0;
}

AcademyController::~AcademyController() {
    // During shutdown the timer manager may already be gone, and it must not be asked for again
    // just to remove an entry.
    if (TimerManager::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(AcademyController::update));
}

void AcademyController::initialization() {
    // A new login starts with no lists and no registered study panel.
    m_pSoldierList.reset();
    m_pMachineList.reset();
    m_pStudentView.reset();
    m_pFinishedStudy.reset();
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(AcademyController::startExecult), "GAME_START_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::startStudent), "ACADEMY_START_STUDENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::showListView),
                          "ACADEMY_SHOW_LISTVIEW_EVENT", nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::showTechListViewByType),
                          "ACADEMY_SHOW_LISTVIEW_BY_TYPE_EVENT", nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::showStudentView),
                          "ACADEMY_SHOW_STUDENTINFO_EVENT", nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::showSoldierInfoView),
                          "ACADEMY_SHOW_SOLDIERINFO", nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::onStudyFinished),
                          AcademyItemModel::kFinishedEvent, nullptr);
    ++m_initializations;
    // Comes last, and replaces the current model only if the city list has a usable academy;
    // otherwise the earlier model stays.
    adoptAcademyRecord();
}

void AcademyController::adoptAcademyRecord() {
    // The city list's academy (type 1): its own model when the list made one, else its id and level.
    BuildingModel* record = Singleton<BuildListModel>::instance()->getBuildinginfoByType(kAcademyType);
    // An id below 1 counts as no academy.
    if (!record || record->getBuildId() < 1) return;
    if (auto* academy = dynamic_cast<AcademyModel*>(record)) {
        // A model already in use is left alone, so setInfo() does not run on it a second time.
        if (academy != m_pModel.get()) initModel(academy);
        return;
    }
    RefPtr<AcademyModel> model = AcademyModel::create();
    model->takeRecord(*record);
    initModel(model.get());
}

// The copy waits here until initModel() hands it to a model. The current model is not updated by
// this call, so the information has to arrive before the model is adopted. Null clears what was
// stored.
void AcademyController::setInitInfo(Dictionary* techInfo) {
    m_pTechInfo = techInfo ? techInfo->copy() : nullptr;
}

void AcademyController::initModel(AcademyModel* model) {
    if (!model) return;
    m_pModel = model;
    m_pModel->setInfo(m_pTechInfo.get());
}

void AcademyController::startExecult(Object*) {
    // The destructor removes the timer entry by this same target and selector, so the two must
    // stay the same.
    Singleton<TimerManager>::instance()->addTimerObjectForKey(this,
                                                              callfuncO_selector(AcademyController::update));
}

void AcademyController::startStudent(Object* item) {
    if (auto* study = dynamic_cast<AcademyItemModel*>(item); study && m_pModel)
        m_pModel->setStudentModel(study);
}

void AcademyController::update(Object*) {
    // Holds a reference for the whole tick, since a handler run by the model or by a closing panel
    // could drop the last one while this method still uses its members.
    RefPtr<AcademyController> keep(this);
    if (m_pModel) m_pModel->update();
    // Tries again each tick to close a panel that onStudyFinished() had to leave open.
    closeFinishedStudy();
    // A panel closed by the finish has left its parent.
    AcademyStudentPanel* panel = m_pStudentView.get();
    if (panel && panel->getParent()) panel->update(nullptr);
}

void AcademyController::closeFinishedStudy() {
    AcademyStudentPanel* panel = m_pFinishedStudy.get();
    // A speed-up still out keeps its panel, whose reply is the one to write the gold; the first tick
    // after it ends closes it, unless the panel has gone meanwhile.
    if (panel && panel->isRequestPending()) return;
    m_pFinishedStudy.reset();
    // The id may by now belong to a newer panel; only the very panel whose study finished is
    // closed.
    if (panel && panels()->getPanelById(ViewIds::kAcademyStudent) == panel)
        panels()->close(ViewIds::kAcademyStudent);
}

void AcademyController::forgetStudentView(AcademyStudentPanel* panel) {
    // Only the panel that is registered may clear the entry, so an older panel going away late
    // does not unregister its successor.
    if (m_pStudentView.raw() == panel) m_pStudentView.reset();
}

void AcademyController::openLists(int tab) {
    panels()->frame(ViewIds::kAcademy, {.first = tab});
}

// Needs a model, which is read without a check. Tab 0 holds the soldier technologies and tab 1 the
// machine ones, matching the numbers openLists() passes on.
xTab* AcademyController::makeLists(int tab) {
    const int level = m_pModel->getBuildLevel();
    auto* soldiers = new AcademyPanel(m_pModel->getModelListByType(kTechSoldier).get(), level);
    auto* machines = new AcademyPanel(m_pModel->getModelListByType(kTechMachine).get(), level);
    xTab* tabs = xTab::create(soldiers->getContentSize(), 1);
    if (!tabs) {
        // Both panels were made with new and no tab exists to hold them, so they are released
        // here.
        soldiers->release();
        machines->release();
        return nullptr;
    }
    tabs->initWithLayers(soldiers, machines, nullptr);
    const std::string first = panelText("academySoldierTech");
    const std::string second = panelText("academyMachineTechTile");
    tabs->intiLabel(first.c_str(), second.c_str(), nullptr);
    tabs->addFun(soldiers, callfuncO_selector(AcademyPanel::refresh), nullptr);
    tabs->addFun(machines, callfuncO_selector(AcademyPanel::refresh), nullptr);
    tabs->switchTo(tab);
    m_pSoldierList = soldiers;
    m_pMachineList = machines;
    return tabs;
}

// Interior technologies have no panel here: the city hub opens their view from a dictionary of
// parameters. Without a hub the request is logged and dropped.
void AcademyController::openInterior() {
    if (!cityPort().hubUp()) {
        engine::logWarn("AcademyController: no city hub for the interior panel");
        return;
    }
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(3), "operateType");
    // The city list's academy, whether or not its model has reached the controller yet.
    params->setObject(
        Integer::create(Singleton<BuildListModel>::instance()->getBuildIDBybuildType(kAcademyType)),
        "buildingId");
    params->setObject(Integer::create(1), "viewindex");
    cityPort().openView(params);
}

void AcademyController::showListView(Object* object) {
    if (!m_pModel) {
        engine::logWarn("AcademyController: no academy model");
        return;
    }
    AcademyItemModel* study = m_pModel->getStudentModel();
    // A running soldier or machine study takes the place of the lists, whichever page was asked
    // for. A running interior study does not block them.
    if (m_pModel->hadStudenting() && study->getType() != kTechInterior) {
        showStudentView(study);
        return;
    }
    auto* params = dynamic_cast<Dictionary*>(object);
    // An argument that is not a dictionary reads as page 0, which opens the soldier tab.
    const int index = params ? params->valueForKey("viewindex")->intValue() : 0;
    if (index < 0 || index > 3) {
        engine::logWarn("AcademyController: no academy page %d", index);
        return;
    }
    if (index == kTechInterior) {
        openInterior();
        return;
    }
    openLists(index == kTechMachine ? 1 : 0);
    // Tabs and pages count differently: the machine page opens tab 1 but is compared as 2, while
    // page 0 opens tab 0 and is compared as 0. If the task index already holds that number under
    // "tabtag", the pointtabIndex() call is skipped.
    const int wanted = index == kTechMachine ? 2 : index;
    if (tasks()->getNumbyTag("tabtag") != wanted && m_pSoldierList)
        m_pSoldierList.get()->pointtabIndex(ViewIds::kAcademy);
}

// Takes the type as an Integer, with soldier as the default. Unlike showListView(), it does not
// turn to the study panel while a study runs.
void AcademyController::showTechListViewByType(Object* object) {
    if (!m_pModel) return;
    auto* tree = dynamic_cast<Integer*>(object);
    const int type = tree ? tree->getValue() : kTechSoldier;
    if (type == kTechInterior) {
        openInterior();
        return;
    }
    openLists(type == kTechMachine ? 1 : 0);
    Singleton<LoadingView>::instance()->closeLoading();
}

void AcademyController::showStudentView(Object* object) {
    // The item may be held only by a panel that removeAllView() is about to destroy, so it is kept
    // alive until the new panel has it.
    RefPtr<Object> keep(object);
    panels()->removeAllView();
    auto* item = dynamic_cast<AcademyItemModel*>(object);
    if (!item) return;
    // update() ticks the panel registered here, so it is looked up again once the frame has
    // opened.
    if (panels()->frame(ViewIds::kAcademyStudent, {.obj = item}))
        m_pStudentView = dynamic_cast<AcademyStudentPanel*>(panels()->getPanelById(ViewIds::kAcademyStudent));
}

void AcademyController::showSoldierInfoView(Object* object) {
    auto* item = dynamic_cast<AcademyItemModel*>(object);
    if (!item) return;
    // An item under study gets the study panel instead of the detail panel.
    if (item->isStudenting()) {
        showStudentView(item);
        return;
    }
    if (panels()->frame(ViewIds::kAcademyTechInfo,
                        {.first = m_pModel ? m_pModel->getBuildLevel() : 0, .obj = item}))
        m_pDetail = dynamic_cast<AcademyTechInfoPanel*>(panels()->getPanelById(ViewIds::kAcademyTechInfo));
}

// The panel is looked up at the moment of the finish; when none is open, closeFinishedStudy() has
// nothing to close. Interior studies skip this step, but the server is told for every type, even
// while a pending speed-up keeps the panel open.
void AcademyController::onStudyFinished(Object* object) {
    auto* item = dynamic_cast<AcademyItemModel*>(object);
    if (!item) return;
    if (item->getType() != kTechInterior) {
        m_pFinishedStudy =
            dynamic_cast<AcademyStudentPanel*>(panels()->getPanelById(ViewIds::kAcademyStudent));
        closeFinishedStudy();
    }
    global()->infromSeverFinishTask(3, item->getBuildingId(), item->getType(), item->getId());
}

// The records are reopened even when no view id came with the call; the id only says which view to
// close first.
void AcademyController::backToLuckyRecords(Object* viewId) {
    auto* id = dynamic_cast<Integer*>(viewId);
    if (id) panels()->close(id->getValue());
    LuckNotice::reopenFromStore();
}
