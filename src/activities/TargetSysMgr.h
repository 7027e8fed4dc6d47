// TargetSysMgr: the records of one target-system panel: it reads the mission-target table (one row a
// target and a day) and the track names, turns the reply of 22101 into one day a row, keeps the day and
// the target the panel shows, and tells the panel's three lists when to redraw.
//
// Rules:
// - Days follow the table's mission ids as numbers (2 before 10); the server's day ("D", from 1) is
//   current, the days before it are past (-1), those after it to come (1). A "D" below 1 builds nothing.
// - A mission state ("MLS": "MST" status, "MID" mission, "VAL" value reached) gives its target the value
//   as a number's text (0012 reads 12) and the status; one naming a mission the table lacks is logged and
//   skipped, the rest of the load stands.
// - Making a day current (the load, a tap on a day): its target, or its first target of status 3; then
//   the day, track and reward lists redraw, the last also redrawing the panel.
// - A track button (0-3) before any day is current does nothing; otherwise the day's target remembers
//   the button, the track and reward lists redraw and the target's track jump runs, last, since it may
//   close the panel and with it this manager.
// Not shared: each panel makes one and deletes it with itself. Main thread only.
#pragma once

#include "activities/model/TargetSysModels.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace engine {
class Object;
}
class TargetSysDaysListDelegate;
class TargetSysTrackListDelegate;
class TargetSysRewardsListDelegate;

class TargetSysMgr : public TargetSysBaseClass {
public:
    static constexpr const char* kTargetTable = "config/city/tb_cfg_mission_target.plist";
    static constexpr const char* kTrackNames = "config/city/translation.plist";
    // The table's targets in day order: the mission id's text and its target.
    using Targets = std::vector<std::pair<std::string, std::unique_ptr<TargetInfoModel>>>;

    TargetSysMgr();

    void add_DayDelegate(TargetSysDaysListDelegate* delegate);
    void add_TrackDelegate(TargetSysTrackListDelegate* delegate);
    void add_RewardDelegate(TargetSysRewardsListDelegate* delegate);

    // The reply of 22101; a reply that is not a success builds nothing (the request shows the refusal).
    void loadData(engine::Object* reply);
    // The mission-target table's targets, in day order (the reply is not read).
    Targets loadDataByCfgFile(engine::Object* reply);
    static void changeDayInfoStatus(DayInfoModel* day, int index, int currentIndex);
    void initData(int dayIndex);
    void refresh();
    // The target of a mission id on any day; null when none has it.
    TargetInfoModel* targetByTaskId(const std::string& taskId);

    DayInfoModel* getCurrentDayInfoModel() override { return m_pCurrentDay; }
    TargetInfoModel* getCurrentTargetInfoModel() override { return m_pCurrentTarget; }
    void day_Click_Event(int dayIndex) override;
    void target_Click_Event(int buttonIndex) override;
    std::string getTrackIconPathById(int trackId) override;

private:
    TargetSysDaysListDelegate* m_pDays = nullptr;
    TargetSysTrackListDelegate* m_pTracks = nullptr;
    TargetSysRewardsListDelegate* m_pRewards = nullptr;
    DayInfoModel* m_pCurrentDay = nullptr;
    TargetInfoModel* m_pCurrentTarget = nullptr;
    std::map<int, std::string> m_icons;
    engine::RefPtr<engine::Dictionary> m_pTrackNames;
};
