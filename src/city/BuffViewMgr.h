// BuffViewMgr: the player's timed bonuses (buffs) for one city.
//
// The game-server login reply and push "214" bring the whole list ("BuffInfo"); loadData replaces the
// tree with it: groups by "BuffSort", child groups by "ViaId", records keyed in order of arrival (a
// buff id occurs once per child group, the later row winning in the earlier row's place).
//
// Rules:
// - Its own one-second tick on the director's scheduler (not TimerManager), started by the first load
//   that brings buffs and kept until the manager goes. Every tick counts one second off every record,
//   whatever the elapsed time; a record whose next count would reach 0 or less is removed instead, and
//   emptied child groups and groups go with it. So n seconds are removed on the n-th tick.
// - The tick shows and enables the main interface's buff button while any group is left, and hides
//   and disables it otherwise. While a buff list panel is registered the button stays disabled, and
//   the panel is rebuilt when the tree changed (a removal, or a load since the last rebuild), or else
//   has its countdowns refreshed.
// - The button is held weakly; the panel registers itself and unregisters in its destructor.
// - The city scene releases the manager when it goes (Singleton<BuffViewMgr>::releaseInstance()), so
//   the next city starts empty and fills from its own login reply or push "214".
// Main thread only.
#pragma once

#include "city/model/BuffViewBaseClass.h"
#include "core/base/Singleton.h"
#include "engine/Object.h"

#include <map>
#include <memory>
#include <string>

namespace engine {
class Dictionary;
class Scheduler;
} // namespace engine
class XCustomButton;

// The engine object comes first: the scheduler calls its selectors through an Object pointer.
class BuffViewMgr : public engine::Object, public BuffViewBaseClass, public Singleton<BuffViewMgr> {
public:
    using RecordList = std::map<int, std::unique_ptr<BuffInfoModel>>;

    static constexpr int kTitleCount = 15;
    static constexpr const char* kMissingDescription = "获取数据失败！";

    BuffViewMgr();
    ~BuffViewMgr() override;

    // --- loading and grouping ------------------------------------------------------------------------
    // Replaces the whole tree with the body's "BuffInfo" rows (a body without them empties it).
    void loadData(engine::Dictionary* body);
    // New records of the body's "BuffInfo" rows, keyed 0 ... n-1 in row order (rows that are not
    // dictionaries are skipped).
    RecordList processDataByDict(engine::Dictionary* body);
    static std::unique_ptr<BuffInfoModel> getBuffModelByInfo(const std::string& buffUser, int buffId,
                                                             int restTime, int buffType, int buffSort,
                                                             int viaId);
    static void initNewBuffInfo(const std::string& buffUser, int buffId, int restTime, int buffType,
                                int buffSort, int viaId, BuffInfoModel* record);
    // Files one record into the tree, making its group and child group when missing.
    void add_makeFiffGroup(std::unique_ptr<BuffInfoModel> record);
    void add_NewData(const std::string& buffUser, int buffId, int restTime, int buffType, int buffSort,
                     int viaId, bool refresh);
    // The group titles 1 to 15 from the language section "buff_cn".
    void initData();
    // Destroys the whole tree.
    void initBuffGroupInfoMap();

    // --- clock, button and panel ---------------------------------------------------------------------
    void startTimeClock();
    void endTimeClock();
    bool getClockEnableStatus() const { return m_bClockRunning; }
    void updateRestTime(float elapsed);
    // Removes one record of the tree and prunes what it leaves empty.
    void deleteBuffInfoModel(BuffInfoModel* record);
    bool getIsShowBuffIcon() const { return !m_groupMap.empty(); }
    bool checkIsShowBuffIconAtMainUI() const { return getIsShowBuffIcon(); }
    void setBuffBtnPtr(XCustomButton* button);
    XCustomButton* getBuffBtnPtr() const;
    void emptyBuffBtnPtr();
    void setBuffView(BuffViewBaseClass* view) { m_pBuffView = view; }
    BuffViewBaseClass* getBuffView() const { return m_pBuffView; }
    void closeBuffView() { m_pBuffView = nullptr; }
    bool getFullRefreshFlag() const { return m_bFullRefresh; }
    void refreshView() override;

    // --- texts and queries ---------------------------------------------------------------------------
    std::string getDescriptionByBuffId(int buffId) const;
    std::string getTitleByGroupId(int groupId) const;
    // The buff id of the active altar blessing, or -1.
    int get_DiTan_BuffId();
    float get_Copper_EffectValueByBuffId(int buffId, int buffType) const;
    float get_Munition_EffectValueByBuffId(int buffId, int buffType) const;
    float getTotal_Copper();
    float getTotal_Munition();
    // The dictionary's string values joined in its order ("" for none).
    static void initDescription(engine::Dictionary* dictionary, std::string* out);

private:
    float effectValue(int buffId, int buffType, int wanted) const;
    float totalOf(float (BuffViewMgr::*value)(int, int) const);

    bool m_bFullRefresh = false;
    bool m_bClockRunning = false;
    engine::WeakPtr<XCustomButton> m_pBuffBtn;
    std::map<int, std::string> m_titles;
    BuffViewBaseClass* m_pBuffView = nullptr; // not owned; the panel unregisters itself
    engine::RefPtr<engine::Scheduler> m_pScheduler;
};
