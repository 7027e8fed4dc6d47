// BattleResultView: the result panel laid over a battle scene ("BattleResultView.ccbi"): victory or
// defeat, up to three stars, the battle's rewards and the two ways out (back to the city, or on to the
// next fight of the mode).
//
// Rules:
// - A result without "body", without its entry "0" or without a record, and any defeat, show the
//   defeat form with the back-to-city button (tag 16's place; both buttons in the row for a siege
//   defeat or a rank fight that can proceed).
// - A victory loops the particles (tag 15, "BR_lizi_1..12.png" at 0.05 s, scale 1.3).
// - Stars: 3 or more lit, lit, lit; 2 lit, lit, dark; 1 lit, dark, dark; anything else three dark.
// - Victory buttons by type: 1 and 3 the row (campaign with "ShowWarMap" 1, rank fight with
//   "CanProceed") or back-to-city alone at tag 0, both hidden until the boxes are open; 6 back-to-city
//   alone at tag 13 (a type-6 victory also needs a way out); 4 and 2 the row; others alone at tag 13.
// - Back to the city: at level 10 or less the "newTask3" setting becomes 0; "CHANGE_SCENE_EX", the
//   battle socket closed. Continue: by type the chapter (1), the team instance (4), the siege (2) or
//   the rank-fight field (3); the panel goes.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"

#include <array>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class BattleResultBox;
class XCustomButton;

class BattleResultView : public BaseView {
public:
    // The reward grid's cells (tags 21 to 25 of its tag 1).
    static constexpr int kGridCells = 5;
    static constexpr const char* kSheet = "generalBattleReward.plist";
    static constexpr const char* kParticleSheet = "BRLizi.plist";
    static constexpr int kButtonPriority = -25;
    // The two ways out stand under these tags on the layout's root, so that a road's tag path finds each.
    static constexpr int kGotoCityTag = 201;
    static constexpr int kContinueTag = 202;

    static BattleResultView* create();
    bool init() override;
    void initData(engine::Dictionary* result, int battleType);

    // 1 lit, 0 dark, for a star count.
    static std::array<int, 3> starFlagsOf(int stars);

    void toTouchGotoCity();
    void toBeContinue();
    void toCheckGotoCity(engine::Object* sender);
    void gotoCity(engine::Object* sender);

    bool isVictory() const { return m_victory; }
    int getStarCount() const { return m_starCount; }
    const std::array<int, 3>& getStarFlags() const { return m_starFlags; }
    XCustomButton* getGotoCityButton() const { return m_pGotoCity; }
    XCustomButton* getContinueButton() const { return m_pContinue; }
    engine::Node* getRoot() const { return m_pRoot; }
    BattleResultBox* getBox() const { return m_pBox; }
    engine::Node* getRewardStrip() const { return m_pStrip; }
    engine::Node* getRewardGrid() const { return m_pGrid; }
    engine::Node* getParticles() const { return m_pParticles; }

private:
    void initView();
    void showVictory();
    void showFailure();
    void showStar();
    void showOtherStar(engine::Node* node);
    // Star i takes its frame and pops; halfway through it starts the next (showOtherStar).
    void startStar(int i);
    void showLiZi();
    void showZhanYiReward();
    void showReward();
    void showBox();
    void placeRow();
    void placeAlone(engine::Node* place);
    void restoreMusic();
    engine::Array* records() const { return m_pResults.get(); }

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pVictory = nullptr;
    engine::Node* m_pStarBanner = nullptr;
    engine::Node* m_pLight = nullptr;
    engine::Node* m_pStrip = nullptr;
    engine::Node* m_pVictory6 = nullptr;
    engine::Node* m_pGrid = nullptr;
    engine::Node* m_pAloneVictory = nullptr;
    engine::Node* m_pDefeat = nullptr;
    engine::Node* m_pAloneDefeat = nullptr;
    engine::Node* m_pParticles = nullptr;
    engine::Node* m_pRowAnchor = nullptr;
    engine::Node* m_pBoxTip = nullptr;
    engine::Node* m_pBoxStrip = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pDefeatLight = nullptr;
    engine::Node* m_pDefeatBanner = nullptr;
    engine::Sprite* m_pStars[3] = {};
    // The reward grid's cells and each cell's parts.
    engine::Node* m_pGridCells[kGridCells] = {};
    engine::Sprite* m_pGridIcons[kGridCells] = {};
    engine::LabelTTF* m_pGridCounts[kGridCells] = {};
    engine::Node* m_pGridFrames[kGridCells] = {};
    engine::LabelTTF* m_pGridNames[kGridCells] = {};
    XCustomButton* m_pGotoCity = nullptr;
    XCustomButton* m_pContinue = nullptr;
    BattleResultBox* m_pBox = nullptr;
    engine::RefPtr<engine::Array> m_pResults;
    std::array<int, 3> m_starFlags{0, 0, 0};
    int m_starCount = 0;
    int m_battleType = 0;
    bool m_showWarMap = false;
    int m_canProceed = 0;
    bool m_victory = false;
    bool m_hasEntry = false;
};
