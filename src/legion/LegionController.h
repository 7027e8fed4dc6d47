// LegionController: the player's legion state and the entry to the legion windows.
//
// It keeps the legion id (with the has-legion flag, also in PlayerInfo; "206" is dispatched when the
// player has none), the current legion record (an empty one until the building list hands over the
// hall's), the contribution figures, the boss switch, the hall's counters and task flags and the
// player's post. Its bus events open the legion hub (215), the create-or-join window (204), the treasure
// boxes (208), their records (209) and the boss selection (216), all by view id; push "113" reports a
// changed membership.
//
// Rules:
// - "113" with an integer "ClubId" above 0 closes 204 and announces "LEGION_SHOW_LEGION_INFO"; 0 or less
//   is a removal (toast, every panel closed, the chat closed). A "ClubId" that is not an integer is
//   logged and ignored. Either accepted case sets the legion id.
// - The copper allowance is the main building level's "ClubDevoteLimit" less what was donated, never
//   below 0.
// Reached as Singleton<LegionController>::instance(). Main thread only.
#pragma once

#include "core/base/Singleton.h"
#include "core/model/LegionModel.h"
#include "engine/Object.h"

class LegionController : public Singleton<LegionController>, public engine::Object {
public:
    LegionController();
    ~LegionController() override;

    void initialization() { registerEvent(); }
    bool isInitialized() const { return m_bInitialized; }
    void registerEvent();

    void setLegionID(int id);
    // The server took the player's leave: no legion, and the generals list is asked for again.
    void leftLegion();
    int getLegionID() const { return m_legionId; }
    bool getHasLegion() const { return m_bHasLegion; }
    // The has-legion flag alone, as a legion information reply says it (the id stays).
    void setHasLegion(bool has) { m_bHasLegion = has; }
    int getCurContribution() const { return m_curContribution; }
    void setCurContribution(int value) { m_curContribution = value; }
    void setClubBossOpen(bool open, bool announce);
    bool getClubBossOpen() const { return m_bClubBossOpen; }
    // The legion hall of the player's city, handed over when the building list is filled.
    void setModel(LegionModel* model);
    LegionModel* getModel() const { return m_pModel.get(); }
    LegionModel* getMyLegionModel() const { return m_pModel.get(); }
    void setCurContributionGold(int v) { m_goldDonated = v; }
    int getCurContributionGold() const { return m_goldDonated; }
    void setCurContributionCopper(int donated) { m_copperAllowance = LegionModel::copperAllowance(donated); }
    int getCurContributionCopper() const { return m_copperAllowance; }
    // The copper still allowed today as a donation reply gives it ("DevLeft"), stored as it stands.
    void setCurContributionCopperLeft(int left) { m_copperAllowance = left > 0 ? left : 0; }
    void setProductionNum(int v) { m_production = v; }
    int getProductionNum() const { return m_production; }
    void setRewardState1(int v) { m_finished[0] = v; }
    void setRewardState2(int v) { m_finished[1] = v; }
    void setRewardState3(int v) { m_finished[2] = v; }
    int getRewardState1() const { return m_finished[0]; }
    int getRewardState2() const { return m_finished[1]; }
    int getRewardState3() const { return m_finished[2]; }
    void setRewardComplete1(int v) { m_rewarded[0] = v; }
    void setRewardComplete2(int v) { m_rewarded[1] = v; }
    void setRewardComplete3(int v) { m_rewarded[2] = v; }
    int getRewardComplete1() const { return m_rewarded[0]; }
    int getRewardComplete2() const { return m_rewarded[1]; }
    int getRewardComplete3() const { return m_rewarded[2]; }
    void setIsCrop(int v) { m_crop = v; }
    int getIsCrop() const { return m_crop; }
    void setPurchaseState(int v) { m_procureFinished = v; }
    int getPurchaseState() const { return m_procureFinished; }
    void setPurchaseComplete(int v) { m_procureRewarded = v; }
    int getPurchaseComplete() const { return m_procureRewarded; }
    void setColonel(int v) { m_memberType = v; }
    int getColonel() const { return m_memberType; }

    void showCreateOverall(engine::Object* = nullptr);
    // The legion hub as showCreateOverall, opening its hall once the legion information arrives (the
    // daily tasks' legion row; lower features reach it by
    // LegionEvents::kShowOverallAudience).
    void showCreateOverallOpenAudience(engine::Object* = nullptr);
    void showCreateView(engine::Object* = nullptr);
    void showTreasureView(engine::Object* = nullptr);
    void showLuckyView(engine::Object* = nullptr);
    void showSelectBossView(engine::Object* = nullptr);
    void listLegionInfo(engine::Object* push);
    void onOpenLegionBack(engine::Object* reply);

private:
    int m_curContribution = 0;
    bool m_bClubBossOpen = false;
    bool m_bHasLegion = false;
    int m_legionId = 0;
    engine::RefPtr<LegionModel> m_pModel;
    int m_goldDonated = 0;
    int m_copperAllowance = 0;
    int m_production = 0;
    int m_finished[3] = {};
    int m_rewarded[3] = {};
    int m_crop = 0;
    int m_procureRewarded = 0;
    int m_procureFinished = 0;
    int m_memberType = 0;
    bool m_bInitialized = false;
};
