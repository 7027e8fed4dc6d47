// The records of the target system: one day (DayInfoModel) a row of the mission-target table, its
// target (TargetInfoModel, under key 0 of the day) with the target's three rewards (RewardInfoModel)
// and four track buttons. A day owns its targets, a target its rewards; the manager that builds them
// (TargetSysMgr, activities/) owns the days through TargetSysBaseClass's day map.
//
// A target's track button leads to a feature of the game: click_Track_Event runs the jump of the
// button last tapped (the target's id) through TargetTrackPort; a track whose feature is gated (the
// player's level, a fight mode, a guide function) and not open only shows the refusal toast.
// Main thread only.
#pragma once

#include "engine/Object.h"

#include <map>
#include <memory>
#include <string>

class DayInfoModel;
class TargetInfoModel;

// Where a day lies against the day the server reports.
enum enumDayStatus { kDayBefore = -1, kDayCurrent = 0, kDayAfter = 1 };

class RewardInfoModel {
public:
    virtual ~RewardInfoModel() = default;
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual int getGoodsId() const { return m_goodsId; }
    virtual void setGoodsId(int id) { m_goodsId = id; }
    virtual int getGoodsNum() const { return m_goodsNum; }
    virtual void setGoodsNum(int count) { m_goodsNum = count; }
    virtual int getRewardType() const { return m_rewardType; }
    virtual void setRewardType(int type) { m_rewardType = type; }
    virtual bool getbIsHadReceive() const { return m_received; }
    virtual void setbIsHadReceive(bool received) { m_received = received; }
    virtual const std::string& getIconPath() const { return m_iconPath; }
    virtual void setIconPath(const std::string& path) { m_iconPath = path; }
    virtual const std::string& getDescription() const { return m_description; }
    virtual void setDescription(const std::string& text) { m_description = text; }

private:
    int m_id = 0;
    int m_goodsId = 0;
    int m_goodsNum = 0;
    int m_rewardType = 0;
    bool m_received = false;
    std::string m_iconPath;
    std::string m_description;
};

// What gates a track: nothing, the daily tasks' opening level, a fight mode of the fight table, a
// guide function, or the treasures' opening level.
enum class TrackGate { None, DailyTaskLevel, Fight, Function, TreasureLevel };

struct TrackEntry {
    int trackId;
    TrackGate gate;
    int value; // the fight kind or the function id of the gate
};

class TargetInfoModel {
public:
    static constexpr int kTrackCount = 15;
    // Every track id with its gate; the destinations are TargetTrackPort's.
    static constexpr TrackEntry kTracks[kTrackCount] = {
        {1, TrackGate::None, 0},  {2, TrackGate::DailyTaskLevel, 0}, {3, TrackGate::Fight, 8},
        {4, TrackGate::Fight, 1}, {5, TrackGate::Fight, 4},          {6, TrackGate::None, 0},
        {7, TrackGate::None, 0},  {8, TrackGate::Function, 1},       {9, TrackGate::Function, 2},
        {10, TrackGate::None, 0}, {11, TrackGate::None, 0},          {12, TrackGate::None, 0},
        {13, TrackGate::None, 0}, {14, TrackGate::Function, 11},     {15, TrackGate::TreasureLevel, 0},
    };

    virtual ~TargetInfoModel() = default;
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual const std::string& getTaskId() const { return m_taskId; }
    virtual void setTaskId(const std::string& id) { m_taskId = id; }
    virtual int getTaskStatus() const { return m_taskStatus; }
    virtual void setTaskStatus(int status) { m_taskStatus = status; }
    virtual int getTaskSelectedStatus() const { return m_selected; }
    virtual void setTaskSelectedStatus(int status) { m_selected = status; }
    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    virtual const std::string& getAimGrade() const { return m_aimGrade; }
    virtual void setAimGrade(const std::string& grade) { m_aimGrade = grade; }
    virtual const std::string& getCurrentGrade() const { return m_currentGrade; }
    virtual void setCurrentGrade(const std::string& grade) { m_currentGrade = grade; }

    std::map<int, std::unique_ptr<RewardInfoModel>>& getRewards_Map() { return m_rewards; }
    std::map<int, int>& getTrackId_Map() { return m_trackIds; }
    std::map<int, std::string>& getTrackName_Map() { return m_trackNames; }

    // The jump of the track behind the button last tapped (the id); nothing for a track outside 1-15.
    void click_Track_Event();
    // The jump of one track id: the refusal toast when its gate is shut; nothing outside 1-15.
    void quicklyEnterByTrackId(int trackId);
    // The table's entry of a track id; null outside 1-15.
    static const TrackEntry* trackEntry(int trackId);

private:
    int m_id = 0;
    std::string m_taskId;
    int m_taskStatus = 0;
    int m_selected = 0;
    std::string m_title;
    std::string m_aimGrade;
    std::string m_currentGrade;
    std::map<int, std::unique_ptr<RewardInfoModel>> m_rewards;
    std::map<int, int> m_trackIds;
    std::map<int, std::string> m_trackNames;
};

class DayInfoModel {
public:
    virtual ~DayInfoModel() = default;
    virtual int getId() const { return m_id; }
    virtual void setId(int id) { m_id = id; }
    virtual enumDayStatus getDayStatus() const { return m_status; }
    virtual void setDayStatus(enumDayStatus status) { m_status = status; }
    virtual const std::string& getTitle() const { return m_title; }
    virtual void setTitle(const std::string& title) { m_title = title; }
    std::map<int, std::unique_ptr<TargetInfoModel>>& getTargets_Map() { return m_targets; }
    // The day's target (key 0), or null.
    TargetInfoModel* target() const;

private:
    int m_id = 0;
    enumDayStatus m_status = kDayBefore;
    std::string m_title;
    std::map<int, std::unique_ptr<TargetInfoModel>> m_targets;
};

// What the manager, the panel's cells and its list delegates share: the manager, the panel (a weak
// handle: null once the panel has gone) and the day map (filled by the manager only).
class TargetSysBaseClass {
public:
    using DayMap = std::map<int, std::unique_ptr<DayInfoModel>>;

    virtual ~TargetSysBaseClass() = default;
    // A second manager is logged and replaces the first.
    virtual void setMgr(TargetSysBaseClass* mgr);
    // A C made by C::create() and given mgr; null when it cannot be made.
    template <class C> static C* madeFor(TargetSysBaseClass* mgr) {
        C* made = C::create();
        if (made) made->setMgr(mgr);
        return made;
    }
    virtual DayInfoModel* getCurrentDayInfoModel() { return nullptr; }
    virtual TargetInfoModel* getCurrentTargetInfoModel() { return nullptr; }
    virtual void day_Click_Event(int) {}
    virtual void target_Click_Event(int) {}
    virtual void add_TargetSystemView(engine::Object* view) { m_pView = view; }
    virtual engine::Object* getTargetSystemView() { return m_pView.get(); }
    virtual DayMap& getDayInfoModel_Map() { return m_days; }
    virtual std::string getTrackIconPathById(int) { return std::string(); }

    TargetSysBaseClass* getMgr() const { return m_pMgr; }

protected:
    TargetSysBaseClass* m_pMgr = nullptr;

private:
    engine::WeakPtr<engine::Object> m_pView;
    DayMap m_days;
};
