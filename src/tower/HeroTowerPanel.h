// HeroTowerPanel: the hero-tower window (view 5002, "HeroTowerPanel.ccbi"): the run's level, its four
// bonuses, the score of this run and the score that can be spent, the three opponents (HeroTowerCell),
// the help, the bonus exchange (BuyBuffPanel) and, after a lost run, the continue (ContinuePanel).
//
// Rules:
// - Built, the level captions are hidden, every value is empty and the exchange button hidden and off;
//   nothing is asked until updataView, whose integer says where the window was opened (1 the city).
//   Each updataView asks 91051 ({"FB": 1} from the battle scene; on the battle connection while the
//   game connection is down); only a flag-1 reply is read: its "body" is kept in Global and, with a
//   "RunWarInfo", shows the bonuses as "+%d", the two scores and the level between its captions,
//   rebuilds the three opponents (a cell whose layout is missing is skipped), replaces or removes the
//   continue ("CanProceed" 1 and not given up) and shows the exchange when "buffShow" has an offer.
// - A challenge ("CHALLENGE_HERO_TOWER" with the difficulty): with "cutPoint" 1 and fewer action points
//   than fight type 6 costs, the "pvexingdonglibuzhuqinggoumai" toast and nothing sent; one challenge
//   at a time; from the city the battle login (10008) first. Then 90011 {"Level", "Hard"} on the battle
//   connection: accepted, the fight starts (inside the battle every panel closes first); refused,
//   unanswered or not sent (the login or the challenge), the panel takes a new challenge. A login
//   answered after its time-out still goes on to 90011, the challenge under way again.
// - "BUG_BUFF_EVENT" takes the price from the usable score and adds the value to its bonus;
//   "CONTINUE_TO_PASS_EVENT" stops the action-point check until the next data; "RESTART_HERO_TOWER"
//   asks for the data again, and should that 91051 be refused, unanswered, not sent or accepted without
//   a "RunWarInfo", the continue offer (its buttons off since the restart) goes.
// - Give-up: a confirmation, then 91053; accepted, from the city the reply is shown as data with the
//   continue no longer offered, inside the battle the window leaves for the city.
// - The return closes the window: from the city back to the battle modes (349), else to the city; so
//   does its frame's close inside the battle ("CHANGE_SCENE_EX" once).
// Main thread only.
#pragma once

#include "tower/ContinuePanel.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class HeroTowerCell;
class XButton;
class XCustomButton;

class HeroTowerPanel : public BaseView {
public:
    static constexpr int kViewId = ViewIds::kHeroTower;
    static constexpr int kDataRequest = 91051;
    static constexpr int kChallengeRequest = 90011;
    static constexpr int kGiveUpRequest = 91053;
    static constexpr int kFightType = 6;

    // Built (initPanel); null when the layout cannot be read.
    static HeroTowerPanel* create();
    bool initPanel();
    // fromCity: an engine integer, 1 when opened in the city.
    void updataView(engine::Object* fromCity);
    void requestHeroTowerData(engine::Object* sender);
    void onUpdataView(engine::Object* reply);
    void showBuff();
    void toTouchHelpBtn();
    void toTouchChallenge(engine::Object* difficulty);
    void receiveLoginInfo(engine::Object* reply);
    void receiveChallengeInfo(engine::Object* reply);
    void toUpdataBuff(engine::Object* row);
    void toContinueToPass(engine::Object* sender);
    // Ask to confirm giving the run up: in the panel manager's prompt, or in a plain tip.
    void toTouchGiveUp();
    void toSureGiveUp();
    void toTouchSureBtn();
    void onTouchGiveUp(engine::Object* reply);
    void returnFightPanel();
    void toGotoCity(engine::Object* sender);
    void close() override;
    // The confirmation's text: "giveUpTip1" when the run's score reaches today's best, else "giveUpTip2".
    std::string giveUpText();

    bool isFromCity() const { return m_bFromCity; }
    bool isChallengePending() const { return m_bChallenging; }
    bool checksActionPoints() const { return m_bCheckPoints; }
    bool hasGivenUp() const { return m_bGaveUp; }
    int getRunLevel() const { return m_runLevel; }
    int getUsableScore() const { return m_usableScore; }
    int getDifficulty() const { return m_difficulty; }
    int getBonus(int i) const { return i >= 0 && i < 4 ? m_bonuses[i] : 0; }
    // Force, wit, leadership, speed.
    engine::LabelTTF* getBonusValue(int i) const { return i >= 0 && i < 4 ? m_pBonusValues[i] : nullptr; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelTTF* getLevelCaption(int i) const { return i == 0 ? m_pLevelBefore : m_pLevelAfter; }
    engine::LabelTTF* getRunScoreLabel() const { return m_pRunScore; }
    engine::LabelTTF* getUsableScoreLabel() const { return m_pUsableScore; }
    engine::Node* getCellContainer() const { return m_pCells; }
    HeroTowerCell* getCell(int i) const;
    ContinuePanel* getContinuePanel() const { return m_pContinue.get(); }
    XButton* getBuffButton() const { return m_pBuffButton; }
    XCustomButton* getHelpButton() const { return m_pHelpButton; }

private:
    void onChallengeRefused(engine::Object* reply);
    // 91051; failed: run when it ends without a success. The one a restart asks carries kAfterRestart.
    static constexpr int kAfterRestart = 1;
    void askData(engine::SEL_CallFuncO failed, bool afterRestart);
    // "RESTART_HERO_TOWER": the data asked again; should it fail, the continue offer goes.
    void onRestarted(engine::Object* sender);
    void onRestartDataFailed(engine::Object* reply);
    void setBonusShown(int i);
    void removeContinue();

    engine::LabelTTF* m_pBonusNames[4] = {};
    engine::LabelTTF* m_pBonusValues[4] = {};
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pLevelBefore = nullptr;
    engine::LabelTTF* m_pLevelAfter = nullptr;
    engine::LabelTTF* m_pRunScoreCaption = nullptr;
    engine::LabelTTF* m_pUsableScoreCaption = nullptr;
    engine::LabelTTF* m_pRunScore = nullptr;
    engine::LabelTTF* m_pUsableScore = nullptr;
    engine::Node* m_pShownWithData[2] = {};
    engine::Node* m_pBonusBoard = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    engine::Node* m_pBuffPlace = nullptr;
    engine::Node* m_pCells = nullptr;
    engine::Node* m_pRoot = nullptr;
    XButton* m_pBuffButton = nullptr;
    XCustomButton* m_pHelpButton = nullptr;
    engine::RefPtr<ContinuePanel> m_pContinue; // held: a paid continue removes itself
    bool m_bFromCity = false;
    bool m_bChallenging = false;
    bool m_bCheckPoints = false;
    bool m_bGaveUp = false;
    bool m_bLeaving = false;
    int m_usableScore = 0;
    int m_difficulty = 0;
    int m_runScore = 0;
    int m_todayBest = 0;
    int m_runLevel = 0;
    int m_bonuses[4] = {};
};
