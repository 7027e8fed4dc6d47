// AcademyController: the academy's hub: the academy building's model, the login's technology data,
// the academy panels opened from bus events and the one-second study tick.
//
// - initModel takes the academy building's model and applies the kept "TechInfo" to it; before that
//   the controller holds an empty model (every technology at level 0, no study).
// - "GAME_START_EVENT" starts the tick on the shared one-second timer (once, however often it comes);
//   each tick counts the model down. A finished study closes the study panel (view 203) when it was
//   not an interior technology and reports the task (22004).
// Reached as Singleton<AcademyController>::instance(). Main thread only.
#pragma once

#include "academy/model/AcademyModel.h"
#include "core/base/Singleton.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class AcademyController : public Singleton<AcademyController>, public engine::Object {
public:
    static constexpr int kListViewId = 202;
    static constexpr int kStudyViewId = 203;
    static constexpr int kDetailViewId = 221;

    AcademyController();
    ~AcademyController() override;

    // Subscribes the bus events again (a repeated subscription is ignored).
    void initialization();
    int getInitializationCount() const { return m_initializations; }

    // Keeps a copy of the login reply's "TechInfo" (null keeps none).
    void setInitInfo(engine::Dictionary* techInfo);
    engine::Dictionary* getInitInfo() const { return m_pTechInfo.get(); }

    void initModel(AcademyModel* model);
    AcademyModel* getAcademyModel() const { return m_pModel.get(); }

    void startExecult(engine::Object* sender);
    void startStudent(engine::Object* item);
    void update(engine::Object* sender);

private:
    void onStudyFinished(engine::Object* item);

    engine::RefPtr<AcademyModel> m_pModel;
    engine::RefPtr<engine::Dictionary> m_pTechInfo;
    int m_initializations = 0;
};
