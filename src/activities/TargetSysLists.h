// The target-system panel's three lists: the seven day rows (TargetSysDaysListCell), the target's four
// track buttons (TargetSysTrackListCell) and its three rewards (TargetSysRewardsListCell), each list
// filled and tapped through its delegate. Cells and delegates reach the records through the manager
// they are given (setMgr); a delegate keeps the cells it made by row, the table owning them.
//
// Rules:
// - A day row shows "NumberDayLab" with its day's number; redrawn, the current day's row is selected
//   ("btn_Selected_Status.png", colour id 1031, else "btn_UnSelected_Status.png" and 26) and its status
//   icon marks a past day ("task_Outof..."), the reported day ("task_Doing_Icon.png") or nothing for a
//   day to come. A row first shown by scrolling gets its label only, its look at the next redraw.
// - A track button shows the icon and the name of the current day's target's track at its index; a
//   button without a track (0) shows no icon.
// - A reward slot shows the current target's reward at its index when its type and goods id are both
//   set, else an empty icon; the reward list's redraw ends by redrawing the panel.
// - A tap on a day makes it current; a tap on a track button runs its jump, with the panel held until
//   the tap is over, since the jump may close it.
// Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>
#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XItemIcon;

class TargetSysDaysListCell : public BaseView, public TargetSysBaseClass {
public:
    static constexpr const char* kSheet = "TargetSystem.plist";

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

class TargetSysTrackListCell : public BaseView, public TargetSysBaseClass {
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

class TargetSysRewardsListCell : public BaseView, public TargetSysBaseClass {
public:
    static TargetSysRewardsListCell* create();
    // Made for a list's table cell, given the manager (ui/CellRow.h).
    static TargetSysRewardsListCell* create(TargetSysBaseClass* mgr);
    bool init() override;
    void refreshCellById(int index) { m_index = index; }
    void refresh();

    int getIndex() const { return m_index; }
    XItemIcon* getIcon() const { return m_pIcon; }
    // Whether the slot shows a reward (false: the empty icon).
    bool showsReward() const { return m_bShown; }

private:
    int m_index = 0;
    XItemIcon* m_pIcon = nullptr;
    bool m_bShown = false;
};

// What the three delegates share: the cells made, by row.
template <class Cell>
class TargetSysListDelegate : public BaseView, public TargetSysBaseClass, public ZZ_TableViewDelegate {
public:
    static constexpr int kCellTag = 0;

    void refresh() {
        for (auto& [index, cell] : m_cells)
            cell->refresh();
    }
    Cell* cellAt(int index) const {
        const auto it = m_cells.find(index);
        return it == m_cells.end() ? nullptr : it->second;
    }

protected:
    std::map<int, Cell*> m_cells;
};

class TargetSysDaysListDelegate : public TargetSysListDelegate<TargetSysDaysListCell> {
public:
    static TargetSysDaysListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
};

class TargetSysTrackListDelegate : public TargetSysListDelegate<TargetSysTrackListCell> {
public:
    static TargetSysTrackListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
};

class TargetSysRewardsListDelegate : public TargetSysListDelegate<TargetSysRewardsListCell> {
public:
    static TargetSysRewardsListDelegate* create();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Every slot, then the panel.
    void refresh();
};
