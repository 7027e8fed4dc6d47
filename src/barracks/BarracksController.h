// BarracksController: the soldier hub: the player's total and free soldiers, one level per soldier sort,
// the soldier level list with its parts and the extra properties of the formation reply, the unit factor
// of soldier prices, the barracks building records by id, and the soldier rows of the two soldier files
// (each read on first need and kept).
//
// Rules:
// - Levels: one soldier type per sort; a newer type of a sort replaces the older one. A type without a
//   level reads 0 (logged).
// - The per-type soldier counts are filled by no reply: the unit lists stay empty; a count change on a
//   type without an entry changes nothing.
// - Buildings: registering an id again replaces its record and keeps one entry in BuildIds (ascending).
// - The one-second tick starts on "GAME_START_EVENT": below the cap every non-upgrading building gets
//   updateFactor (which does nothing: production is the server's), at the cap every building stops.
// - The production record of "production_soldiers_event" is an engine object the bus holds.
// Reached as Singleton<BarracksController>::instance(); lives through battles. Main thread only.
#pragma once

#include "barracks/model/tagSOLDIERSINFO.h"
#include "config/base/TableFile.h"
#include "core/base/Singleton.h"
#include "core/model/BarracksModel.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Object.h"

#include <memory>
#include <vector>

namespace engine {
class Node;
}
class BarracksPanel;
class SoldierBase;
class SoldierBaseCfg;
class SoldierInfo;

class BarracksController : public Singleton<BarracksController>, public engine::Object {
public:
    static constexpr const char* kOpenListEvent = "OPEN_BARRACKSLIST_VIEW_EVENT";
    static constexpr const char* kJoinQueueEvent = "BARRACKS_JOIN_TRAININGQUEUE";
    static constexpr const char* kProductionEvent = "production_soldiers_event";
    static constexpr const char* kLevelEvent = "UPDATE_SOLDIERS_LEVEL_EVENT";
    static constexpr const char* kBuildFinishEvent = "BUILDING_UPDATE_FINISH_EVENT";
    static constexpr const char* kDraftEvent = "OPEN_DRAFT_VIEW_EVENT";

    BarracksController();
    ~BarracksController() override;
    // One soldier type's tip at a level (SoldierInfoTip), filled, for a panel to place and add; null
    // when it cannot be built.
    static engine::Node* makeSoldierInfoTip(int soldierType, int level);

    // Subscribes the hub's events (a second subscription is ignored by the bus).
    void init();
    void registerEvent();
    bool isInitialized() const { return m_bInitialized; }

    // One SoldierInfo (type id and count) per soldier type of the soldier level list, appended to records.
    void getAllSoldier(engine::Array* records) const;
    // The record of that type, or null (auto-released, made anew on each call).
    SoldierInfo* getSoldierInfo(int id) const;

    // Totals and factors.
    int getAllSoldierNum() const { return m_allSoldierNum; }
    void setAllSoldierNum(int n) { m_allSoldierNum = n; }
    // The login's "Soldier" dictionary: "SoldierInfo"."Soldiers"."Soldier0" is the total.
    void setSoldiersInfo(engine::Dictionary* soldier);
    void initSoldiersNum(engine::Dictionary* soldiers);
    float getUnitNum() const { return m_unitNum; }
    void setUnitNum(float unitNum) { m_unitNum = unitNum; }
    int getNewRetainSoldieSum() const { return m_newRetainSoldieSum; }
    void setNewRetainSoldieSum(int n) { m_newRetainSoldieSum = n; }

    // Counts by type.
    int getSoldiersNumByID(int type) const;
    void updateSoldierNumByID(int type, int delta, int kind);
    void delSoldierByType(int type);

    // Levels.
    engine::Dictionary* getAllSoldiersLevel() const { return m_pAllSoldiersLevel.get(); }
    void setSoldierLevelByID(int type, int level);
    int getSoldierLevelByID(int type) const;
    void resetYongbingLevel(int type);

    // The soldier level list and its parts.
    void setSoldierLevelDic(engine::Dictionary* levels);
    engine::Array* getSoldierLevelDic() const { return m_pSoldierLevelDic.get(); }
    static int JudgeSort(int sort) { return sort == 2 || sort == 4 ? 2 : 1; }
    SoldierBase* isHaveSoldierPart(int part, int sort) const;
    engine::Array* GetAllSoldierPart(int part) const;
    int getSoldierPartNum(int part) const;
    SoldierBase* getSoldierPartInfo(int part) const;

    // Extra soldier properties; a null or empty dictionary keeps the old ones.
    void setSoldierNewPro(engine::Dictionary* properties);
    SoldierBase* getSoldierNewpro(int type) const;

    void setCurView(BarracksPanel* view) { m_pCurView = view; }
    BarracksPanel* getCurView() const { return m_pCurView; }
    bool getCanOpenUpWindow() const { return m_canOpenUpWindow; }
    void setCanOpenUpWindow(bool can) { m_canOpenUpWindow = can; }

    // The rows of the two soldier files, new objects; null when none.
    SoldierBaseCfg* getCfgBySoldiertype(int type);
    SoldierBaseCfg* getCfgBySoldiertypeLvel(int type, int level);

    // Buildings.
    void setBarracksInfo(BarracksModel* model, int buildId);
    void sortBuildID(int buildId);
    const std::vector<int>& getBuildIds() const { return m_buildIds; }
    BarracksModel* getBarracksSimpleInfo(int buildId);
    std::vector<std::unique_ptr<tagSOLDIERSINFO>> getSoldiersListByID(int buildId);
    int getMaxLevelByBuildType(int buildType) const;
    bool soldierTechIsOpen(int soldierType, int kind) const;
    // New array of SoldierBase records; null when no building of the kind (1: type 6, 2: 8, 3: 9).
    engine::Array* getOpenTainByType(int kind);

    // Events and the tick.
    void showBarracksListView(engine::Object* buildId);
    void startExecult(engine::Object*);
    void showDraftView(engine::Object*) {}
    void joinTrain(engine::Object* payload);
    void updateSoldierNumListener(engine::Object* record);
    void updateSoldierLevelThroughAcademy(engine::Object* levels);
    void buildingFinishUpate(engine::Object* buildId);
    void update(engine::Object* = nullptr);
    void soldiersProduction();
    void updateView();

    // The soldier cap and the per-second speed of the player's residence level.
    static int currentCap();
    static int speedPerSecond();
    // The list title key of a soldier-producing building type; empty for any other type.
    static const char* titleKeyOf(int buildType);

private:
    int buildTypeOf(int buildId) const;
    int soldierSortOf(int type);

    engine::RefPtr<engine::Dictionary> m_pBarracksDic;
    BarracksPanel* m_pCurView = nullptr;
    engine::RefPtr<engine::Dictionary> m_pAllSoldiersLevel;
    engine::RefPtr<engine::Dictionary> m_pSoldiersNumDic;
    engine::RefPtr<engine::Array> m_pSoldierLevelDic;
    engine::RefPtr<engine::Dictionary> m_pSoldierNewProDic;
    TableFile m_soldiers;
    TableFile m_levels;
    int m_allSoldierNum = 0;
    std::vector<int> m_buildIds;
    float m_unitNum = 0;
    int m_newRetainSoldieSum = 0;
    bool m_canOpenUpWindow = true;
    bool m_bInitialized = false;
};
