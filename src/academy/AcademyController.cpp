#include "academy/AcademyController.h"

#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "ui/PopUpViewManager.h"

using namespace engine;

AcademyController::AcademyController() : m_pModel(AcademyModel::create()) {
    initialization();
    m_initializations = 0;
}

AcademyController::~AcademyController() {
    if (TimerManager::hasInstance())
        Singleton<TimerManager>::instance()->removeTimerObjectForKey(
            this, callfuncO_selector(AcademyController::update));
}

void AcademyController::initialization() {
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(AcademyController::startExecult), "GAME_START_EVENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::startStudent), "ACADEMY_START_STUDENT",
                          nullptr);
    bus->addEventListener(this, callfuncO_selector(AcademyController::onStudyFinished),
                          AcademyItemModel::kFinishedEvent, nullptr);
    ++m_initializations;
}

void AcademyController::setInitInfo(Dictionary* techInfo) {
    m_pTechInfo = techInfo ? techInfo->copy() : nullptr;
}

void AcademyController::initModel(AcademyModel* model) {
    if (!model) return;
    m_pModel = model;
    m_pModel->setInfo(m_pTechInfo.get());
}

void AcademyController::startExecult(Object*) {
    Singleton<TimerManager>::instance()->addTimerObjectForKey(this,
                                                              callfuncO_selector(AcademyController::update));
}

void AcademyController::startStudent(Object* item) {
    if (auto* study = dynamic_cast<AcademyItemModel*>(item); study && m_pModel)
        m_pModel->setStudentModel(study);
}

void AcademyController::update(Object*) {
    RefPtr<AcademyController> keep(this);
    if (m_pModel) m_pModel->update();
}

void AcademyController::onStudyFinished(Object* object) {
    auto* item = dynamic_cast<AcademyItemModel*>(object);
    if (!item) return;
    if (item->getType() != kTechInterior)
        Singleton<PopUpViewManager>::instance()->removeViewById(kStudyViewId, false, true, true);
    Singleton<Global>::instance()->infromSeverFinishTask(3, item->getBuildingId(), item->getType(),
                                                         item->getId());
}
