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
// - The row is a horizontal table of three boxes in view, scrolling from four on. Its cells are
//   recycled, so each box's reward and turn live here by index and a card shows whatever box its cell
//   holds; a turn runs and ends on this panel's clock whether its box is in view or not.
// Main thread only.
#pragma once

#include "battle/hud/GeneralBattleBonusCell.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class XCustomButton;
class ZZ_TableView;

class BattleResultBox : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr float kAutoOpenSeconds = 7.0f;
    static constexpr int kCellTag = 1;
    static constexpr int kCardTag = 999;
    static constexpr int kBoxesInView = 3;

    ~BattleResultBox() override;

    static BattleResultBox* create();
    bool init() override;
    // root is the result panel's layout; tip (a label) and strip (the boxes' area) are its nodes.
    void initView(engine::Array* rewards, XCustomButton* gotoCity, XCustomButton* next, engine::Node* root,
                  int battleType, engine::Node* tip, engine::Node* strip);
    // A new cell gets its card (tag 999); every cell then shows the box it now holds.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // Opens box index for the player; cell may be absent.
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void TableListCellWithSelected(int index) { TableListCellWithSelected(nullptr, index); }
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
    // The cards in creation order (one per table cell, not per box).
    const std::vector<GeneralBattleBonusCell*>& getCells() const { return m_cells; }
    ZZ_TableView* getTable() const { return m_pTable.get(); }
    // The card now showing box index; none while the box is out of view.
    GeneralBattleBonusCell* cardOf(int index) const;
    // The reward box index shows; none while it is face-down.
    RewardModel* shownAt(int index) const;
    bool isBoxOpen(int index) const { return shownAt(index) != nullptr; }
    bool buttonsShown() const { return m_buttonsShown; }

private:
    // One box of the row: the reward it shows and how far its turn is (below 0: face-down).
    using Box = BoxTurn;

    RewardModel* rewardAt(int i) const;
    void buildRow(engine::Node* strip);
    // Turns box index over to show reward.
    void turnBox(int index, RewardModel* reward);
    void stepTurns(float dt);
    void showButtons();

    engine::RefPtr<engine::Array> m_pRewards;
    std::vector<GeneralBattleBonusCell*> m_cells;
    std::vector<Box> m_boxes;
    engine::RefPtr<ZZ_TableView> m_pTable; // a child of the strip; held so that it can be let go of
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
