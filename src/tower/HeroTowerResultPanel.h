// HeroTowerResultPanel: the end of a hero tower fight, laid over the run-war battle scene
// ("HeroTowerResultPanel.ccbi").
//
// Rules:
// - "body"/"0"/"Result" 1 is a victory: with "bReward5" (an array, even empty) the boxes
//   (HeroTowerBonusPanel) come first and the victory screen ("heroTowerRewardPanel.ccbi": the "bReward"
//   rewards five to a view, centred below six, scrolling from six) follows "CLOSE_BONUS_PANEL";
//   without, the victory screen at once. Its continue opens the hero tower (view 5002, opened from the
//   battle: its close leaves for the city) and the panel goes.
// - Anything else is a defeat ("heroTowerFailure.ccbi"): the level reached, the run's score, the rank
//   ("noRanking" at 0 or below) and, when "ProceedCost" has at least two entries, the paid continue
//   beside the way to the city (which alone stands centred otherwise).
// - The continue checks the souls of the result ("MyScoin") against the price ("soulNoEnough" when
//   short; equal is enough), then sends 91054 {"Proceed": 1}; accepted, the hero tower opens and the
//   panel goes; refused, the server's message and the button works again, as it does at the time-out
//   or when nothing could leave.
// - Busy while the tower is being opened or the continue is under way: presses then do nothing. A
//   failed opening clears it. The way to the city dispatches "CHANGE_SCENE_EX" once.
// - Modal: every touch is swallowed.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class XCustomButton;
class ZZ_TableView;

class HeroTowerResultPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    // Targeted and swallowing at the panel grade (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kProceedRequest = 91054;
    static constexpr int kRewardsInView = 5;
    static constexpr int kCellTag = 999;

    ~HeroTowerResultPanel() override;
    static HeroTowerResultPanel* create(engine::Dictionary* result);
    bool initView(engine::Dictionary* result);
    void initSuccessReward();
    // The victory screen's sparkles on its sparkle node (tag 10).
    void showLiZi();
    void initFailureInfo(engine::Dictionary* body);
    void toCloseBonusPanel(engine::Object* sender);
    void toTouchNextBtn();
    void toTouchContinueBtn();
    void toTouchGotoCityBtn(engine::Object* sender);
    // Opens the hero tower; false (the busy flag cleared) when it could not be opened.
    bool toTouchConfirmBtn(int level);
    void onTouchContinue(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    engine::Dictionary* getResult() const { return m_pResult.get(); }
    bool isVictory() const { return m_victory; }
    bool isBusy() const { return m_busy; }
    bool isContinueOffered() const { return m_continueOffered; }
    engine::Array* getRewards() const { return m_pRewards.get(); }
    engine::Array* getBoxRewards() const { return m_pBoxRewards.get(); }
    // The screens' buttons (null until their screen is built).
    XCustomButton* getNextButton() const { return m_pNext; }
    XCustomButton* getContinueButton() const { return m_pContinue; }
    XCustomButton* getCityButton() const { return m_pCity; }
    engine::LabelTTF* getRankLabel() const { return m_pRank; }
    engine::LabelTTF* getLevelLabel() const { return m_pLevel; }
    engine::LabelTTF* getScoreLabel() const { return m_pScore; }
    ZZ_TableView* getRewardTable() const { return m_pTable.get(); }
    bool isSuccessShown() const { return m_successShown; }

private:
    void onContinueRefused(engine::Object* reply);

    engine::RefPtr<engine::Dictionary> m_pResult;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::Node* m_pSparkle = nullptr;
    engine::RefPtr<engine::Array> m_pRewards;
    engine::RefPtr<engine::Array> m_pBoxRewards;
    engine::RefPtr<ZZ_TableView> m_pTable;
    XCustomButton* m_pNext = nullptr;
    XCustomButton* m_pContinue = nullptr;
    XCustomButton* m_pCity = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::LabelTTF* m_pRank = nullptr;
    int m_scoin = 0;
    int m_continueCost = 0;
    bool m_continueOffered = false;
    bool m_victory = false;
    bool m_busy = false;
    bool m_leaving = false;
    bool m_successShown = false;
};
