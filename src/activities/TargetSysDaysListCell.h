// TargetSysDaysListCell: a day row of the target-system panel's day list: "NumberDayLab" with its day's
// number; redrawn, the current day's row is selected ("btn_Selected_Status.png", colour id 1031, else
// "btn_UnSelected_Status.png" and 26) and its status icon marks a past day ("task_Outof..."), the
// reported day ("task_Doing_Icon.png") or nothing for a day to come. A row first shown by scrolling gets
// its label only, its look at the next redraw. The rows reach the records through the manager they are
// given (setMgr). Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "ui/CellView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class TargetSysDaysListCell : public CellView, public TargetSysBaseClass {
public:
    static constexpr const char* kSheet = "TargetSystem.plist";

    // The lists' sheet, read once; whether it reads.
    static bool loadSheet();
    static TargetSysDaysListCell* create();
    // Made for a list's table cell, given the manager (ui/CellRow.h).
    static TargetSysDaysListCell* create(TargetSysBaseClass* mgr);
    bool init() override;
    void refreshCellById(int index, bool now);
    void refresh();
    std::string getDayNameById(int index) const;
    void changeDayStatus(enumDayStatus status);

    int getIndex() const { return m_index; }
    engine::Sprite* getBackground() const { return m_pBackground; }
    engine::LabelTTF* getDayLabel() const { return m_pDay; }
    engine::Sprite* getStatusIcon() const { return m_pStatus; }

private:
    int m_index = 0;
    engine::Sprite* m_pBackground = nullptr;
    engine::LabelTTF* m_pDay = nullptr;
    engine::Sprite* m_pStatus = nullptr;
};
