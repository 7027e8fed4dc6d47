// NewIndexController: the new-player guide.
//
// So far: the point of a node for the pointing hand; which guide step opens a guide-gated fight mode,
// from the guide file
// ("config/city/tb_cfg_guide.plist", rows by step with "GuideProcessId" and "OpenFunc"), loaded on first
// need and kept; the current guide step and its state; and taking the guide's mask (tag 999), pointer
// (tag 111) and pointer text (tag 113) off Global's guide layer, which a completed button click asks
// for; the reset of the hand-shown flags at login; whether a guide-gated feature is open and the
// pointer placed by the per-building menu (on the guide layer or on the menu itself). Placing them and the
// rest of the guide join this same class. Reached as Singleton<NewIndexController>::instance(). Main thread
// only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Node;
} // namespace engine
class TaskCfg;

class NewIndexController : public Singleton<NewIndexController>, public engine::Object {
public:
    // The "GuideProcessId" of the first row (file order) opening the function of the fight mode (2 -> 6,
    // 3 -> 7, 4 -> 8, 8 -> 9, 101 -> 10); 0 for any other mode, a missing row or no guide file.
    int getFrighGuideProcessID(int fightKind);

    // The node's position accumulated through its parents up to and including top (through every parent
    // when top is not an ancestor); (0, 0) for no node.
    static engine::Point getObjPoint(engine::Node* node, engine::Node* top);

    static constexpr int kGuideMaskTag = 999;
    static constexpr int kGuidePointerTag = 111;
    static constexpr int kGuidePointerTextTag = 113;
    // Players of this level or below still see the guide's leftover pointer.
    static constexpr int kLeftoverPointerMaxLevel = 15;

    // The current guide step (0 before the guide starts) and its state.
    int getNewTaskProcessid() const { return m_newTaskProcessid; }
    int getNewTaskProcessidStare() const { return m_newTaskProcessidStare; }
    void updateNewTask(int step, int state);

    // With a guide layer: replaces the guide's mask (tag 999) by a shade over the whole screen whose hole is
    // the rectangle of that size centred on point (world space), and its pointer (tag 111) by one at
    // point, of that kind and guide text. The pointer's look joins with the rest of the guide.
    void CreateClipNewindexCell(const engine::Point& point, const engine::Size& size, int kind, int tipId,
                                int layout);
    int getPointerKind() const { return m_pointerKind; }
    int getPointerTipId() const { return m_pointerTipId; }
    // At login, for a new account (level 1, guide progress 4 or less): the per-account hand-shown
    // flags "hand1" to "hand6" go back to 0.
    void UpdateUserdefault();

    // Takes the pointer and its text off the guide layer, when present.
    void removeNewIndex();
    // Takes a pointer off the running scene too, when one is there.
    void removeScenePointer();
    // From step 1 on and with a guide layer: takes the mask off it, then the pointer.
    void removeClipAndNewindexCellByGuid();
    // For players up to level 15 who finished the guide, with a guide layer: takes the leftover pointer.
    void removeTaskIndex();
    // The main interface's task icon: the mask with the pointer, the step report and its stored flag.
    // Takes the mask (tag 999) and then the pointer off the guide layer, when there is one, at any step.
    static constexpr int kGuideStepRequest = 13006;
    void removeClipAndNewindexCell();
    // Takes the function-unlock layer (tag 998) and the pointer text (tag 113) off the guide layer, each
    // when present.
    static constexpr int kFunctionUnlockTag = 998;
    void removeGetFunc();
    // Reports a finished guide step to the game server (13006 {"GuideProcessId": step}); the reply is
    // not read. Returns the request key ("" when nothing was sent).
    std::string informServerbyIndex(int step);

    // Feature tip: the guide's follow-up after a dialog closes. A player of level 15 or less whose task
    // guide is not in its first dialogue is to be pointed at the main interface's task icon; counted
    // until the pointing hand joins.
    void finishdlgCallBack10(engine::Object* object);
    // A guide dialogue's end: the pointer goes and the lord's menu comes back.
    void finishdlgCallBack3(engine::Object* sender);
    int getTaskIconPointings() const { return m_taskIconPointings; }
    // A guide dialogue's end: the guide's hand on the city building of type 7 (the first of its type on
    // the city map), nothing without one.
    void finishdlgCallBack4(engine::Object* sender);
    // Presents a general just gained (the function-unlock layer, kind 1) and brings the lord's menu back.
    void runGenrallogoAnction(int generalType);

    // --- the per-building menu's guide calls ---
    // Whether feature number feature is open: a guide row opens it ("OpenFunc") at a "GuideProcessId" at
    // or below the player's guide progress. No row or no guide file: closed.
    bool checkFunIsOpen(int feature);
    // With a guide layer: replaces the pointer (tag 111) by one at point (world space) pointing in
    // direction with guide text textNumber. The pointer's look joins with the rest of the guide.
    void setNewIndexPos1(const engine::Point& point, const char* text, engine::Object* target, int direction,
                         int textNumber, int, int);
    int getPointerDirection() const { return m_pointerDirection; }
    // The pointer of guide step step (tag 111) at point in parent's space (z 1000; null: the guide layer,
    // else the running scene), in place of the one shown; kind 5 stands it on its bottom middle. The key
    // is not read.
    void setNewIndexPos(const engine::Point& point, const char* key, engine::Node* parent, int kind,
                        int step);
    int getPointerStep() const { return m_pointerStep; }

    // --- the generals' and barracks' guide calls ---
    // Points (kind, tip) at the close button of the open frame of viewId; nothing when it is not open.
    void PointCloseButton(int viewId, int kind, int tipId);
    // Players below level 6, or any when forced, are pointed at the main interface's task icon; counted
    // until the icon's pointer joins.
    void pointToTaskIcon(bool forced);
    // Takes the guide tip or shade (113) off the guide layer, when present.
    void removePointerText();
    // The pointer (kind 2, tip 54) at the main interface's task icon, without a spotlight.
    void pointToTaskIcon1();
    // The spotlight and pointer (kind 3, tip 23) over the main interface's bottom-left task anchor: the
    // campaign task's road for young players.
    void PointToZhanyi();
    // Takes the mask and the pointer away and ends the current step's state.
    void removeClipNewindexCellAndUpdate();

    // Quick menu: which guide-opened entries show, and taking the guide's marks off.
    // Those candidates, in their order, whose function the guide file opens ("OpenFunc") at a step
    // ("GuideProcessId") the player's guide progress has reached.
    std::vector<int> getQuickOpenList(const std::vector<int>& candidates);

    // --- the city's start (what the city scene asks of the guide) ------------------------------------
    // The guide row of the step (of step + 1 for state 1) as a new auto-released record, when the row
    // exists and both its "TriggerType" and "TriggerValue" are 0; else null.
    TaskCfg* getActivityNew(int step, int state);
    // Stores the step and state, then opens the new-task dialogue (on the dialogue layer) when the
    // step's dialogue rows (of step + 1 for state 1) are not empty.
    void resetNewIndex(int step, int state);
    // Marks the hand hints done: 1 under the account prefix followed by "hand1" to "hand6" and
    // "isCompleted", flushed. The step does not change what is written.
    void updateUserDefault(int step);
    // Closes every panel, takes the guide's mask, pointers and the task hand away and resumes the
    // current guide step.
    void removeAllTaskandNew();
    // The hand on a building of a type for a guide key: no step of the guide places it, so it does
    // nothing with its arguments.
    void getHandInBuildingbyBuildtype(int, const std::string&, int, int) {}

private:
    engine::Dictionary* guideRows();

    engine::RefPtr<engine::Dictionary> m_pGuideRows;
    int m_newTaskProcessid = 0;
    int m_newTaskProcessidStare = 0;
    int m_pointerKind = 0;
    int m_pointerTipId = 0;
    int m_taskIconPointings = 0;
    int m_pointerDirection = 0;
    int m_pointerStep = 0;
    // The pointer placed on a panel rather than the guide layer, so that removing the pointer finds it.
    engine::WeakPtr<engine::Node> m_pPanelPointer;
};
