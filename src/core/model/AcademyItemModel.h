// AcademyItemModel: one technology of the academy with the seconds left of its study.
//
// - The one-second tick counts the seconds down; a study set to N seconds finishes on the N-th tick,
//   and an item already at 0 never finishes again.
// - Finishing raises the level by one, never above the tree's table maximum, then announces it:
//   "INTERIOR_BONUS_RESET" {"interiorType", "bonusType": 2, "bonusValue"} for an interior technology,
//   "UPDATE_SOLDIERS_LEVEL_EVENT" {id: level} for the others; and always "ACADEMY_STUDY_FINISHED"
//   with the item, on which the game layer closes the study panel and reports the task.
// Main thread only.
#pragma once

#include "core/model/tagTECHITEM.h"
#include "engine/Object.h"

#include <memory>

class AcademyItemModel : public engine::Object {
public:
    static constexpr const char* kFinishedEvent = "ACADEMY_STUDY_FINISHED";

    // Takes the item (null makes a fresh one).
    explicit AcademyItemModel(tagTECHITEM* item = nullptr);
    static AcademyItemModel* create(tagTECHITEM* item);

    tagTECHITEM* getItem() const { return m_item.get(); }
    int getType() const { return m_item->type; }
    int getId() const { return m_item->id; }
    int getCurLevel() const { return m_item->curLevel; }
    int getBuildingId() const { return m_buildingId; }
    void setBuildingId(int id) { m_buildingId = id; }

    int getEndTime() const { return m_endTime; }
    // Stores the seconds left, 0 for anything not positive.
    void setEndTime(int seconds) { m_endTime = seconds > 0 ? seconds : 0; }
    bool isStudenting() const { return m_endTime > 0; }

    void update();
    void finishStudent();

    // "1_5": the tree, "_", the id.
    static std::string keyOf(int type, int id);

private:
    std::unique_ptr<tagTECHITEM> m_item;
    int m_buildingId = 0;
    int m_endTime = 0;
    bool m_wasStudying = false;
};
