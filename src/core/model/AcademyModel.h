// AcademyModel: the academy building's record with one item per technology of the three trees.
//
// - Filled at construction from the academy table (soldier, interior, then machine technologies), each
//   item stamped with the academy's building id and stored under "tree_id".
// - setInfo applies the login's "TechInfo": "SoldierTechs" and "InterTechs" levels (an id of 101 or
//   more is a machine technology whatever its category says), and "BookUp", the study in progress.
//   Entries naming no item are skipped. A study whose end already passed finishes on the first tick.
// - A level above the table's maximum is kept as sent but looked up at the maximum.
// - getModelListByType: the items of one tree by integer id in fill order; soldier items of the two
//   other camps' barracks soldiers are left out.
// Main thread only.
#pragma once

#include "core/model/AcademyItemModel.h"
#include "core/model/BuildingModel.h"
#include "engine/Dictionary.h"

class AcademyModel : public BuildingModel {
public:
    AcademyModel();
    explicit AcademyModel(engine::Dictionary* building);
    static AcademyModel* create(engine::Dictionary* building = nullptr);

    void initialization();
    // Takes the academy building's id and level from its city record; the items carry the id.
    void takeRecord(const BuildingModel& record);
    void setInfo(engine::Dictionary* techInfo);
    void setCurLevelByTypeAndID(int type, int id, int level);
    AcademyItemModel* getModelByTypeAddID(int type, int id) const;
    void setModelBaseInfo(AcademyItemModel* item);
    void setStudentModel(AcademyItemModel* item) { m_pStudent = item; }
    AcademyItemModel* getStudentModel() const { return m_pStudent.get(); }
    bool hadStudenting() const;
    // A new dictionary (integer id to item) of one tree; the caller holds it.
    engine::RefPtr<engine::Dictionary> getModelListByType(int type) const;
    engine::Dictionary* getItems() const { return m_pItems.get(); }
    void update();

private:
    void applyLevels(engine::Object* entries, bool soldierList);

    engine::RefPtr<engine::Dictionary> m_pItems;
    engine::WeakPtr<AcademyItemModel> m_pStudent;
};
