// HeroTowerBonusPanel: the boxes of a won hero tower fight ("HeroTowerBonusPanel.ccbi"): one closed box
// per reward in a strip under the turning light, the star and the sparkles. The player picks one box,
// or 7 s after the panel is built one is picked at random among the closed boxes; the picked box shows
// the won reward ("WillGet" 1). When its turn ends the other boxes show the other rewards in list order
// and the continue button appears; it closes the panel and dispatches "CLOSE_BONUS_PANEL".
//
// Rules:
// - One pick: later touches and the automatic pick do nothing.
// - Without a won reward (or without boxes) nothing turns, and the continue button appears when the
//   7 s are up.
// - The strip shows three boxes; from four on it scrolls, with fewer they stand centred. Its cells are
//   recycled, so each box's reward and turn are kept here by index and a card shows whatever box its
//   cell holds.
// - Modal: every touch is swallowed.
// Main thread only.
#pragma once

#include "battle/hud/GeneralBattleBonusCell.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class XCustomButton;
class ZZ_TableView;

class HeroTowerBonusPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    // Targeted and swallowing at the panel grade (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr float kAutoOpenSeconds = 7.0f;
    static constexpr int kCardTag = 999;
    static constexpr int kBoxesInView = 3;

    ~HeroTowerBonusPanel() override;
    // rewards: RewardModel records.
    static HeroTowerBonusPanel* create(engine::Array* rewards);
    bool initView(engine::Array* rewards);
    // The sparkles on the sparkle node (tag 10).
    void showLiZi();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void autoOpenBox(float dt);
    void toBoxOpen(engine::Object* sender);
    void toTouchBtn();
    // The box the automatic pick takes for a draw: the draw'th closed box (modulo their number); -1
    // with none closed.
    int pickIndex(int draw) const;

    bool isOpened() const { return m_opened; }
    int getBoxNum() const { return static_cast<int>(m_boxes.size()); }
    // The reward box index shows; none while it is closed.
    RewardModel* shownAt(int index) const;
    XCustomButton* getContinueButton() const { return m_pContinue; }
    ZZ_TableView* getTable() const { return m_pTable.get(); }

private:
    using Box = BoxTurn;
    RewardModel* rewardAt(int i) const;
    void turnBox(int index, RewardModel* reward);
    void stepTurns(float dt);
    void showContinue();

    engine::RefPtr<engine::Array> m_pRewards;
    std::vector<Box> m_boxes;
    engine::RefPtr<ZZ_TableView> m_pTable;
    engine::Node* m_pButtonPlace = nullptr;
    engine::Node* m_pStarPlace = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::Node* m_pLight = nullptr;
    engine::Node* m_pStrip = nullptr;
    engine::Node* m_pStarParent = nullptr;
    engine::Node* m_pSparkle = nullptr;
    XCustomButton* m_pContinue = nullptr;
    bool m_opened = false;
};
