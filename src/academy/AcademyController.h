// AcademyController: the academy's hub: the academy building's model, the login's technology data,
// the academy panels opened from bus events and the one-second study tick.
//
// - initialization (after each login) forgets the lists and the study panel, takes the city list's
//   academy record (building type 1);
//   initModel takes the academy building's model and applies the kept "TechInfo" to it; before that
//   the controller holds an empty model (every technology at level 0, no study).
// - The panels reach it through the bus: "ACADEMY_SHOW_LISTVIEW_EVENT" {"viewindex"} opens the study
//   panel while a soldier or machine study runs, else the lists (0, 1 soldier tab; 3 machine tab; 2 the
//   city hub's interior panel, view 171; any other index opens nothing, logged);
//   "ACADEMY_SHOW_LISTVIEW_BY_TYPE_EVENT" (a tree), "ACADEMY_SHOW_STUDENTINFO_EVENT" (closes every
//   panel, then view 203), "ACADEMY_SHOW_SOLDIERINFO" (view 221, or 203 while it studies).
// - "GAME_START_EVENT" starts the tick on the shared one-second timer (once, however often it comes);
//   each tick counts the model down. A finished study closes the study panel (view 203) when it was
//   not an interior technology and reports the task (22004); while the panel's speed-up is out the
//   panel stays, and the first tick after that request ends closes it.
// Reached as Singleton<AcademyController>::instance(). Main thread only.
#pragma once

#include "academy/AcademyPanel.h"
#include "academy/AcademyStudentPanel.h"
#include "academy/AcademyTechInfoPanel.h"
#include "core/base/Singleton.h"
#include "core/model/AcademyModel.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

class xTab;

class AcademyController : public Singleton<AcademyController>, public engine::Object {
public:
    // The return button of a card opened from an altar's lucky records (object: the card's view id as
    // an engine Integer): the card closes and the list of the stored pair comes back.
    void backToLuckyRecords(engine::Object* viewId);
    static constexpr int kAcademyType = 1;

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

    void setStudentView(AcademyStudentPanel* panel) { m_pStudentView = panel; }
    AcademyStudentPanel* getStudentView() const { return m_pStudentView.get(); }
    // A study panel going away unregisters itself (only when it is the registered one).
    void forgetStudentView(AcademyStudentPanel* panel);

    void showListView(engine::Object* params);
    void showTechListViewByType(engine::Object* tree);
    void showStudentView(engine::Object* item);
    void showSoldierInfoView(engine::Object* item);
    // The two technology lists as tabs on tab, kept as this controller's lists; null when they cannot be
    // made. The lists' row makes them; openLists frames them.
    xTab* makeLists(int tab);
    void startExecult(engine::Object* sender);
    void startStudent(engine::Object* item);
    void update(engine::Object* sender);

private:
    void adoptAcademyRecord();
    void onStudyFinished(engine::Object* item);
    // Closes the finished study's panel (view 203) once no request of it is out.
    void closeFinishedStudy();
    // The two-tab list panel (view 202) on the soldier (0) or machine (1) tab.
    void openLists(int tab);

    void openInterior();

    engine::WeakPtr<AcademyStudentPanel> m_pStudentView;
    engine::WeakPtr<AcademyStudentPanel> m_pFinishedStudy; // view 203, its study finished by the count
    engine::WeakPtr<AcademyPanel> m_pSoldierList;
    engine::WeakPtr<AcademyPanel> m_pMachineList;
    engine::WeakPtr<AcademyTechInfoPanel> m_pDetail;

    engine::RefPtr<AcademyModel> m_pModel;
    engine::RefPtr<engine::Dictionary> m_pTechInfo;
    int m_initializations = 0;
};
