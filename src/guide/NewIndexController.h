// NewIndexController: the new-player guide.
//
// So far: the point of a node for the pointing hand; which guide step opens a guide-gated fight mode,
// from the guide file
// ("config/city/tb_cfg_guide.plist", rows by step with "GuideProcessId" and "OpenFunc"), loaded on first
// need and kept; the current guide step and its state; and taking the guide's mask (tag 999), pointer
// (tag 111) and pointer text (tag 113) off Global's guide layer, which a completed button click asks
// for; the reset of the hand-shown flags at login; whether a guide-gated feature is open and the
// pointer placed by the per-building menu (on the guide layer or on the menu itself). Placing them and the
// rest of the guide join this same class. Reached as guide(). Main thread
// only.
#pragma once

#include "core/base/Singleton.h"
#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Object.h"

#include <string>
#include <vector>

namespace engine {
class Dictionary;
class Node;
} // namespace engine
class RequestDesk;
class TaskCfg;

class NewIndexController : public Singleton<NewIndexController>, public engine::Object {
public:
    NewIndexController();
    ~NewIndexController() override;
    // --- the guide's progress (NewIndexController_progress.cpp) --------------------------------------
    static constexpr int kGuideGeneralRequest = 17004;
    // Step 5's dialogue or the action of the stored step (the step table); every step dialogue's end.
    void showNewTaskDlgBack(engine::Object* sender);
    // Opens the step's dialogue (ending in showNewTaskDlgBack) when the step has dialogue rows.
    void showNewTaskDlg(int step);
    // Step 5's windows: the next first line, until 3 runs the step (17004).
    void showGeneralTaskDlgBack(engine::Object* nextLine);
    // The reply to 17004: every "equipIds" entry of an integer type (key) and id (value) becomes
    // equipment, the rest is skipped (logged); then the general of "generalType" is presented.
    void getGeneralCallBack(engine::Object* reply);
    // 17004 refused, unanswered or not sent: while the guide still stands at step 5, the lord's menu
    // comes back and a refusal shows the server's message; the progress stays (5, 0) and nothing is
    // asked again until the step is entered anew. A success after the time-out still presents the general.
    void onGuideGeneralFailed(engine::Object* reply);
    // The guide row of step when it has no trigger; else null.
    TaskCfg* ForwardNextTask(int step);
    // The stored integer under the account prefix and suffix (0 when absent); checkIs: any hint flag set.
    int checkIndex(const char* suffix) const;
    bool checkIs() const;
    void showRoleBottom();
    // The two as a dialogue's end callback.
    void removeAllTaskandNewFrom(engine::Object*) { removeAllTaskandNew(); }
    void showRoleBottomFrom(engine::Object*) { showRoleBottom(); }
    // What the function-unlock presentation leaves for the lord's menu.
    void setTempType(int type) { m_tempType = type; }
    int getTempType() const { return m_tempType; }
    void setGeneralType(int type) { m_generalType = type; }
    int getGeneralType() const { return m_generalType; }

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
    // Stores the step and state; the start of step 3 (state 0) also stores "newTask3" = 3 for the account.
    void updateNewTask(int step, int state);

    // The spotlight (ClipLayer, tag 999) over the rectangle of that size centred on point (world space),
    // then setNewIndexPos1's pointer cell at point, of that kind, guide text and text-tip kind.
    void CreateClipNewindexCell(const engine::Point& point, const engine::Size& size, int kind, int tipId,
                                int layout);
    int getPointerKind() const { return m_pointerKind; }
    int getPointerTipId() const { return m_pointerTipId; }
    // At login, for a new account (level 1 or less, guide progress 4 or less) with a hint flag set: the
    // per-account flags "hand1" to "hand6" and "isCompleted" go back to 0.
    void UpdateUserdefault();

    // Takes the pointer and its text off the guide layer, when present.
    void removeNewIndex();
    // Takes only the pointer cell away (the guide layer's 111, or the one put on a panel): what a new
    // placement does first, so a guide tip or shade (113) stays.
    void removePointerCell();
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
    // Reports a finished guide step to the game server (13006 {"GuideProcessId": step}); a refusal is
    // only logged. Returns the request key ("" when nothing was sent).
    std::string informServerbyIndex(int step);

    // Feature tip: the guide's follow-up after a dialog closes. A player of level 15 or less whose task
    // guide is not in its first dialogue, with no panel shown, is pointed at the task icon
    // (setTaskIndexPos(2, 54)), with a 100 x 100 spotlight at level 5 or less; each such call is counted.
    void finishdlgCallBack10(engine::Object* object);
    // The upgrade's end: with a main interface, setTaskIndexPos(2, 54) at the task icon.
    void finishdlgCallBack9(engine::Object* sender);
    // A pointer cell (layout 1, no text tip) anchored at (1, 0.5) at point, whatever the kind: on the
    // guide layer, else on the running scene.
    void setTaskIndexPos(int kind, int tipId, const engine::Point& point);
    // The main interface's task icon (its centre-right point); (0, 0) without a main interface.
    static engine::Point taskIconPoint();
    // A guide dialogue's end: the pointer goes and the lord's menu comes back.
    void finishdlgCallBack3(engine::Object* sender);
    int getTaskIconPointings() const { return m_taskIconPointings; }
    // The backpack's closing dialogue's end: nothing.
    void finishdlgCallBack4(engine::Object* sender);
    // Presents a general just gained (the function-unlock layer, kind 1) and brings the lord's menu back.
    void runGenrallogoAnction(int generalType);

    // --- the per-building menu's guide calls ---
    // Whether feature number feature is open: a guide row opens it ("OpenFunc") at a "GuideProcessId" at
    // or below the player's guide progress. No row or no guide file: closed.
    bool checkFunIsOpen(int feature);
    // The pointer cell (NewIndexCell of layout 1, tag 111) at point anchored by its kind (1 (0, 0.5), 2
    // (1, 0.5), 3 (0, 0), 4 (1, 0), 5 (0.5, 0), 6 (0.5, 1), 7 (1, 1)), replacing the guide layer's: on the
    // target at z 1000 when it is a node, else on the guide layer at z 11000, else on the running scene.
    void setNewIndexPos1(const engine::Point& point, const char* text, engine::Object* target, int direction,
                         int textNumber, int textTipKind, int clickRing);
    int getPointerDirection() const { return m_pointerDirection; }
    // The pointer cell of guide text step (NewIndexCell of layout 0, tag 111) at point in parent's space
    // (z 1000; null: the guide layer, else the running scene), in place of the one shown (a guide tip or
    // shade stays), anchored by its kind (3 (0.08, 0), 4 (0.98, 0), the others as setNewIndexPos1) except
    // on the tablet, where it keeps its own anchor. The key is not read.
    void setNewIndexPos(const engine::Point& point, const char* key, engine::Node* parent, int kind,
                        int step);
    int getPointerStep() const { return m_pointerStep; }

    // --- the generals' and barracks' guide calls ---
    // Points (kind, tip) at the close button of the open frame of viewId; nothing when it is not open.
    void PointCloseButton(int viewId, int kind, int tipId);
    // Points at the main interface's task icon with the pointer (2, 54), over a 100 x 100 spotlight for
    // players below level 6 or when forced; each pointing is counted.
    void pointToTaskIcon(bool forced);
    // The city guide dialogues after the military adviser's choice: dialogue 2, then dialogue 3, then the
    // pointer goes and the lord's menu comes back.
    void finishdlg2(engine::Object* sender);
    void onefinishCallBack(engine::Object* sender);
    void finishdlgCallBack1(engine::Object* sender) { finishdlgCallBack3(sender); }
    // The military adviser's choice (adviser id 0 to 4; 13005 {"ArmyAdviserId": id + 1}), which outlives
    // the adviser panel, one at a time (a choice while another is under way is not sent): a flag-1 reply,
    // late or not, stores the adviser it was sent for, for the account ("page_index" id + 1,
    // "select_military" 1); a refusal shows the server's message and keeps the old choice.
    static constexpr int kAdviserRequest = 13005;
    void chooseAdviser(int adviserId);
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
    // The guide row that should run now as a new auto-released record: state 0 the step's row; state 1
    // the row of step + 1 when it has no trigger; null past step 18 (or at 18 with state 1), for state 1
    // at or past the file's row count, for step 0 or another state, or without the row.
    TaskCfg* getActivityNew(int step, int state);
    // Stores the step and state and resumes the row that should run: its dialogue (the lord's menu hidden;
    // for state 1 the progress moves to step + 1 first), or its action at once; finished step 3 without
    // a next row moves to (4, 0) and acts; anything else clears the progress.
    void resetNewIndex(int step, int state);
    // Marks the hand hints done: 1 under the account prefix followed by "hand1" to "hand6" and
    // "isCompleted", flushed. The step does not change what is written.
    void updateUserDefault(int step);
    // Closes every panel, takes the pointer, the task hands and state, the bottom menus and the city's
    // function tip away, then restarts the player's step: its dialogue (step 5: its conversation) or
    // its action.
    void removeAllTaskandNew();
    // The hand on a building of a type for a guide key: no step of the guide places it, so it does
    // nothing with its arguments.
    void getHandInBuildingbyBuildtype(int, const std::string&, int, int) {}

private:
    void onAdviserChosen(engine::Object* reply);
    void onStepReported(engine::Object* reply);
    void openStepDialogue(int step, engine::SEL_CallFuncO end);
    void unlockFunction(int funcId);
    void showGuideShade();
    int m_tempType = 0;
    int m_generalType = 0;
    engine::RefPtr<RequestDesk> m_pDesk; // the adviser's choice, the step reports, the guide general
    engine::Dictionary* guideRows();
    // How many guide rows name the feature with a step the player has reached.
    int openRowsOf(int feature);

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

// The new-player guide.
NewIndexController* guide();
