// BattleResultBox: the row of face-down reward boxes after a victory of types 1, 3 and 6; the player
// opens as many as the battle won ("WillGet" 1), each showing the next won reward in the "Reward"
// array's order whatever box is touched.
//
// Rules:
// - 7 s after the row is built up to two boxes open at random for the player (only boxes whose card
//   exists); then, or when the player's share is open, the other cards turn over showing the other
//   rewards and the result panel's buttons appear.
// - With no won reward the buttons appear when the 7 s are up.
// - An open box, or a box past the player's share, does nothing.
// Main thread only.
#pragma once

#include "battle/hud/GeneralBattleBonusCell.h"
#include "engine/Array.h"
#include "ui/BaseView.h"

#include <vector>

class XCustomButton;

class BattleResultBox : public BaseView {
public:
    static constexpr float kAutoOpenSeconds = 7.0f;

    static BattleResultBox* create();
    bool init() override;
    void initView(engine::Array* rewards, XCustomButton* gotoCity, XCustomButton* next, engine::Node* root,
                  int battleType);
    // Opens box index for the player.
    void TableListCellWithSelected(int index);
    void autoOpenBox(float dt);
    // A free box from a: a past the end is 0, an opened box moves on; with every box open, a itself.
    int getRandIndex(int a) const;
    void toBoxOpen(engine::Object* sender);
    // Once the buttons show: at level 5 or less the guide masks all but the way back, points at it and
    // disables continue; at 6 to 10 a task hand points at it; above 10 nothing. Once per panel.
    void NewindexTask();
    bool guideShown() const { return m_guideShown; }
    // Removes the guide's mask (999), pointer (111) and task hand (201) from root, never the panel's own
    // buttons, which a road finds under tags of their own.
    static void removeGuideMarks(engine::Node* root, const engine::Node* keep1, const engine::Node* keep2);

    int getAllowed() const { return m_allowed; }
    int getBoxNum() const { return m_boxNum; }
    const std::vector<int>& getOpened() const { return m_opened; }
    const std::vector<GeneralBattleBonusCell*>& getCells() const { return m_cells; }
    bool buttonsShown() const { return m_buttonsShown; }

private:
    RewardModel* rewardAt(int i) const;
    void showButtons();

    engine::RefPtr<engine::Array> m_pRewards;
    std::vector<GeneralBattleBonusCell*> m_cells;
    XCustomButton* m_pGotoCity = nullptr;
    XCustomButton* m_pContinue = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pTip = nullptr;
    int m_battleType = 0;
    int m_allowed = 0;
    int m_boxNum = 0;
    std::vector<int> m_opened;
    bool m_buttonsShown = false;
    bool m_guideShown = false;
};
