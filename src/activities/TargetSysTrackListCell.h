// TargetSysTrackListCell: a track button of the target-system panel: the icon and the name of the
// current day's target's track at its index; a button without a track (0) shows no icon.
// Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "ui/CellView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class TargetSysTrackListCell : public CellView, public TargetSysBaseClass {
public:
    static TargetSysTrackListCell* create();
    // Made for a list's table cell, given the manager (ui/CellRow.h).
    static TargetSysTrackListCell* create(TargetSysBaseClass* mgr);
    bool init() override;
    void refreshCellById(int index) { m_index = index; }
    void refresh();
    // Track buttons have no status look; the sheet is made sure of.
    void changeTargetStatus(int status);

    int getIndex() const { return m_index; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::LabelTTF* getName() const { return m_pName; }

private:
    int m_index = 0;
    engine::Sprite* m_pIcon = nullptr;
    engine::LabelTTF* m_pName = nullptr;
};
