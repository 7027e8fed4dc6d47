// TaskIndexController: the task guide's state.
//
// Where the guided task is done (seven integer marks, all present from construction on: "t_flag",
// "t_buildtype", "t_tag", "tabtag", "markflag", "BuildId", "zhanyitag"), the pointing hands placed for it
// (the task hand 201 on the guide layer or a caller's parent, the tab hand 202 on the guide layer or
// 10100 on the running scene, the building hand 1001 on the map's guide layer), the report of a
// finished task event to the game server (22004), a few scratch values panels share, and the gems the
// refining and synthesis panels have chosen. Reached as tasks().
// Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/NewTreasureModel.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <map>

#include <string>

namespace engine {
class Node;
}
class RequestDesk;

class TaskIndexController : public Singleton<TaskIndexController>, public engine::Object {
public:
    static constexpr int kTaskFinishType = 22004;
    TaskIndexController();
    ~TaskIndexController() override;

    // Sends {"EID"} with "TechCategory" and "TechType" for EID 3, else "BuildingType"; returns the
    // request key ("" when nothing was sent).
    std::string informServerTaskFinish(int eid, int buildingType, int techCategory, int techType);

    // A panel closing drops the tab hand (202) from the guide layer, when "tabtag" is above 1. The calls
    // are counted.
    void removeTableTag();
    // removeTaskHand, then every mark 0 (the tab hand stays).
    void removeAndUpdate();
    int getTableTagDrops() const { return m_tableTagDrops; }
    int getUpdates() const { return m_updates; }

    static constexpr int kTaskHandTag = 201;
    static constexpr int kUpperHandTag = 1001;
    // Takes child 1001 off Global's upper layer (the map's guide layer) and the task hand (201) off its
    // guide layer, each when present, and the task hand last placed on a caller's panel.
    void removeTaskHand();

    // The first-dialogue flag, set by the main interface's target and feature-tip entries.
    void setFistDlalogue(int flag) { m_fistDlalogue = flag; }
    int getFistDlalogue() const { return m_fistDlalogue; }
    // The task guide's marks that panels read ("markflag", "t_buildtype", "t_tag", ...): 0 for a key
    // that is not one of the seven. The task panel writes them when it leads the player somewhere.
    int getNumbyTag(const std::string& key) const;
    void setNumbyTag(const std::string& key, int value) { m_marks[key] = value; }
    // --- the per-building menu's task-guide calls ---
    // setTaskHandPos with the build type before the kind; point in world space.
    void setButtonPos(const engine::Point& point, int buildType, int handKind, engine::Node* parent);
    // The city camera to point (a map point), in half a second.
    void setWallHandPos(const engine::Point& point);
    static constexpr int kTabHandTag = 202;
    static constexpr int kSceneTabHandTag = 10100;
    // When "markflag" is markValue, the guided build type (if any) is guided, and "tabtag" is above 1:
    // an upward-pointing hand (kind 6) under tab "tabtag" - 1 of the tab window open as panelId, in
    // place of the task hand: tag 202 on the guide layer, or tag 10100 on the running scene when a
    // parent is named.
    void setTabIndexPos(int panelId, engine::Node* parent, int markValue);
    // The task guide's mark while a campaign task is guided.
    static constexpr int kCampaignMark = 102;
    // The same hand under the second tab of the tab window open as panelId, whatever the marks, as the
    // task hand (201). The last value is not read.
    void setZhanyiTabIndexPos(int panelId, engine::Node* parent, int value);
    int getHandBuildType() const { return m_handBuildType; }
    // The task hand (tag 201) of that kind at point: on parent at z 10000 when given, else on the guide
    // layer, else on the running scene; the guide layer's task hand goes first.
    void createTaskCell(int kind, const engine::Point& point, engine::Node* parent);
    // The same, unless buildType is not 0 and the task guide does not lead to that type ("t_flag" set
    // and "t_buildtype" equal).
    void setTaskHandPos(const engine::Point& point, int kind, int buildType, engine::Node* parent);
    int getbuildType() const { return getNumbyTag("t_buildtype"); }
    int getupgradeTag() const { return getNumbyTag("t_tag"); }
    // The gem selection registry: gem records (NewTreasureModel) held by key (1, 2 synthesis, 3, 4
    // refining: chosen gems; 5, 6 their previews). A record first drops the entry holding the same gem,
    // then takes the key; a preview never drops another entry, and a chosen gem never drops a preview's
    // key by id alone. No record: the key's entry goes; no record with key 0 empties the registry. The
    // records are held (they outlive the panels that chose them); anything but a gem record is ignored.
    void updateTreasureDic(engine::Object* model, int slot);
    std::size_t getTreasureCount() const { return m_treasures.size(); }
    NewTreasureModel* getTreasureModel(int slot) const;
    // The first chosen entry (key 4 or less) holding that gem goes.
    void removeModelByGemId(int gemId);
    // Every chosen entry (key 4 or less) of that grade goes.
    void removeModelByGemGrade(int grade);
    // The gem-bag column last touched (-1 for none).
    void setTreasureClick(int column) { m_treasureClick = column; }
    int getTreasureClick() const { return m_treasureClick; }
    // Quick menu: the task guide's state and its pointing hand.
    // Writes all seven state values; seven zeros clear the guided task.
    void updateTaskData(int flag, int buildType, int tag, int tabTag, int markFlag, int buildId,
                        int zhanyiTag);
    void setTempValue(int value) { m_tempValue = value; }
    int getTempValue() const { return m_tempValue; }
    void setRequire(int value) { m_require = value; }
    int getRequire() const { return m_require; }
    int getHandKind() const { return m_handKind; }
    // --- the generals' and barracks' guide calls ---
    // Every entry of the state back to 0, the keys kept.
    void updateTaskData1();
    // A left-pointing hand (kind 1) at point (world space; on parent when given) on a battle item,
    // while a task is guided and its "markflag" is markValue. The index is not read.
    void setBuildOtBattleItemPos(int index, const engine::Point& point, int markValue, engine::Node* parent);
    // A right-pointing hand (kind 2) at point (world space; on parent when given) on a soldier item,
    // while a task is guided.
    void setSoldierItemPos(const engine::Point& point, engine::Node* parent);
    // --- the backpack's guide calls ---
    // A left-pointing hand (kind 1) at point (world space), whatever the marks.
    void useGeneralProp(const engine::Point& point);
    // Takes the task hands away (tag 201 on the guide layer and any on a panel).
    void removeTaskHandBytag();
    // --- the task panels' jumps: where the hand goes -------------------------------------------------
    // True while a task is guided ("t_flag" not 0) to buildType ("t_buildtype").
    bool isHaveTaskIndex(int buildType) const;
    // The hand of that kind at point, when flag is 0.
    void setRoleHandPos(const engine::Point& point, int kind, int flag, engine::Node* parent);
    // 1: a down-right hand (kind 4) at the main interface's bottom-right task point; 2: a down-left one
    // (kind 3) at its bottom-left point moved by (-10, -10). Nothing without a main interface.
    void setBuildOrBattle(int which);
    // An upward hand (kind 6) at the player icon; at the shop button.
    void pointUserIcon();
    void pointToSoldierIcon();
    // A left hand (kind 1) at the game menu button; at the activities button.
    void setBoxAccountNum();
    void getActivitypos();
    static constexpr int kBuildingHandTag = 1001;
    // The hand over the open city building of that type (type 1 always kind 1, type 6 kind 6): above
    // level 5 a hand (tag 1001, scale 1.5) on the map guide layer and the map scrolled to it; at level 5
    // or below the guide's spotlight and pointer (tip 80) over it. Nothing for a building missing or not
    // open.
    void setHandInBuildingbyBuildtype(int buildType, int kind);
    // The building hand (1001) goes; "BuildId" becomes buildId.
    void setHandInBuildingCreatebyBuildId(int buildId, int kind);
    // The daily rank-fight task's road: 24001 through the controller's own request helper (its reply
    // outlives the closed daily panel), the spinner up until the reply; a success fills the rank-fight
    // model and opens the arena's window, a refusal shows the server's message. One at a time.
    static constexpr int kRankFightType = 24001;
    void askRankFight();
    void setFirstTempValue(int value) { m_firstTempValue = value; }
    int getFirstTempValue() const { return m_firstTempValue; }

private:
    void placeTabHand(int panelId, engine::Node* parent, int tabIndex, int tag);
    // The task hand at a point given in world space, in the space of the node that will hold it.
    void createTaskCellAtWorld(int kind, const engine::Point& world, engine::Node* parent);
    int m_fistDlalogue = 0;
    void informServerTaskFinishBack(engine::Object* reply);
    void onRankFight(engine::Object* reply);

    int m_handKind = 0;

    int m_tableTagDrops = 0;
    int m_updates = 0;
    std::map<std::string, int> m_marks;
    int m_handBuildType = 0;
    // Quick menu: the task guide's state and its pointing hand.
    int m_tempValue = 0;
    int m_firstTempValue = 0;
    int m_require = 0;
    // The hand placed on a panel rather than the guide layer, so that removing the hands finds it.
    engine::WeakPtr<engine::Node> m_pPanelHand;
    std::map<int, engine::RefPtr<NewTreasureModel>> m_treasures;
    int m_treasureClick = -1;
    engine::RefPtr<RequestDesk> m_pDesk; // the task reports and the rank-fight road's request
};

// The task guide.
inline TaskIndexController* tasks() {
    return Singleton<TaskIndexController>::instance();
}
