// FightPanel: the battle-modes hub, the first tab of the battle window (view 349; "FightPanel.ccbi":
// action points 0, the grid's frame 1, its caption 2, the column width 4): one entry per mode the
// battle-mode table opens now or at the next opening level, two rows of columns
// (c = max(4, ceil(n / 2)); column i shows entries i and i + c), scrolling only beyond four columns.
//
// Rules:
// - Modes 1, 2, 3, 4, 5, 6, 8, 101. The siege (2) and the rank fight (3) count their cool-downs from
//   Global's ends down to 0 on the shared one-second tick, which tells "UPDATA_FIGHT_CD" every second.
// - A mode below its opening level shows "snatchopen" and touching it only toasts.
// - The campaign closes the hub and opens the world map (241) to return to the hub.
// - A siege on cool-down offers the discounted speed-up; only a flag-1 91030 takes the gold, ends the
//   cool-down (Global's end and the entry) and goes on to the siege. A refusal changes nothing.
// - The rank fight asks 24001 first; any flag but 1 shows the server's message and keeps the hub; an
//   accepted reply fills the rank-fight model and opens the arena's three tabs (401).
// - The team instance opens through its controller; the siege (402), the closed world boss (520) and the
//   hero tower (5002, told it is opened in the city) open by view id after the hub closes.
// - The tab window's leave does not drop the page's replies (they go with the page): no request here
//   returns the cool-down, so a speed-up answered after a switch still takes the gold and ends it. A
//   reply that comes while the page is not shown opens nothing (no siege list, no arena window).
// - The purchase paths nothing in the hub reaches: 91031 buys siege attempts, 91010 ends the plunder
//   cool-down (its reply does nothing); nor the player battle's start after a battle login
//   (onLoginBattlePVC: only a flag-1 reply starts it, a flag-2 one shows the server's message).
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class FightPanelCow;
class FightPanelModel;
class ZZ_TableView;

class FightPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRankInfoType = 24001;
    static constexpr int kSpeedUpType = 91030;
    static constexpr int kBuySiegeTimesType = 91031;
    static constexpr int kSpeedUpRobType = 91010;

    // The caller holds the one reference.
    FightPanel();
    ~FightPanel() override;
    bool initView();

    // The tab panel's callback when this page is shown.
    void toUpdataEntryState(engine::Object* sender);
    void onUpdataEntryState(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int column, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int column) override;
    void toClickEntry(int column, int row);
    void clickOkButton();
    void speedUpSiege();
    void onSpeedUpSiege(engine::Object* reply);
    void onGetRankFightInfo(engine::Object* reply);
    void initRankFightView();
    void toBuySiegeTimes();
    void onBuySiegeTimes(engine::Object* reply);
    void speedUpRob();
    void onSpeedUpRob(engine::Object* reply) {}
    // Logs object.
    void enterPVPScene(engine::Object* object);
    void onLoginBattlePVC(engine::Object* reply);
    void cdTimer(engine::Object* sender);
    // The tab window's leave: the count-down stops; the page keeps its replies.
    void close() override;
    // The guide's pointer on the guided mode's icon (the task guide's "t_tag"), on the campaign at guide
    // step 3 and on the pacification at step 9.
    void newTaskindex();
    // The icon of a mode's cell (null when the mode is not listed); stops the grid scrolling.
    engine::Node* getCellLogoByindex(int mode);
    // The mode's 1-based place among the listed modes, 0 when it is not listed.
    int seachFameBattle(int mode) const;

    static int columnsFor(int entries);
    const std::vector<engine::RefPtr<FightPanelModel>>& getEntries() const { return m_entries; }
    FightPanelModel* getFightPanelModel(int mode) const;
    int getColumnCount() const { return m_columns; }
    ZZ_TableView* getGrid() const { return m_pTable; }
    engine::LabelTTF* getActionLabel() const { return m_pActionLabel; }
    bool isTicking() const { return m_bTicking; }
    int getEntryUpdates() const { return m_entryUpdates; }
    int getGuideCalls() const { return m_guideCalls; }

private:
    std::vector<FightPanelModel*> entryList() const;
    void closeHub();

    std::vector<int> m_modes;
    std::vector<engine::RefPtr<FightPanelModel>> m_entries;
    std::vector<FightPanelCow*> m_cows;
    int m_columns = 0;
    engine::Node* m_pRoot = nullptr;
    engine::LabelTTF* m_pActionLabel = nullptr;
    engine::LabelTTF* m_pActionCaption = nullptr;
    engine::Node* m_pGridFrame = nullptr;
    engine::Node* m_pColumnWidth = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    int m_clickedColumn = 0;
    int m_clickedRow = 0;
    bool m_bSiegeOpened = false;
    bool m_bTicking = false;
    int m_entryUpdates = 0;
    int m_guideCalls = 0;
};
