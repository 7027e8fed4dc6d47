// HeroTowerPanel: the hero-tower window (view 5002, "HeroTowerPanel.ccbi"): the run's level, its four
// bonuses, the score of this run and the score that can be spent, and the floor's battle entry.
//
// Rules:
// - Built, the level captions are hidden and every value is empty; nothing is asked until updataView,
//   whose integer says where the window was opened (1 the city). Each updataView asks 91051 ({"FB": 1}
//   from the battle scene); only a flag-1 reply is read: its "body" is kept in Global and, with a
//   "RunWarInfo", shows the bonuses as "+%d", the two scores and the level between its captions.
// - The 90011 reply (the floor's set-up) enters the hero tower battle (type 11) when accepted, else
//   shows the server's message and the window stays.
// - The return closes the window: from the city back to the battle modes (349), else to the city.
// So far the run's values; its opponents, bonus exchange, continue and help join this same class.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}

class HeroTowerPanel : public BaseView {
public:
    static constexpr int kDataRequest = 91051;
    static constexpr int kChallengeRequest = 90011;

    // Built (initPanel); null when the layout cannot be read.
    static HeroTowerPanel* create();
    bool initPanel();
    // fromCity: an engine integer, 1 when opened in the city.
    void updataView(engine::Object* fromCity);
    void requestHeroTowerData(engine::Object* sender);
    void onUpdataView(engine::Object* reply);
    void receiveChallengeInfo(engine::Object* reply);
    void returnFightPanel();
    void toGotoCity(engine::Object* sender);

    bool isFromCity() const { return m_bFromCity; }
    int getRunLevel() const { return m_runLevel; }
    int getUsableScore() const { return m_usableScore; }
    int getRunScore() const { return m_runScore; }
    // Force, wit, leadership, speed.
    engine::LabelTTF* getBonusValue(int i) const { return i >= 0 && i < 4 ? m_pBonusValues[i] : nullptr; }
    engine::LabelTTF* getLevel() const { return m_pLevel; }
    engine::LabelTTF* getLevelCaption(int i) const { return i == 0 ? m_pLevelBefore : m_pLevelAfter; }
    engine::LabelTTF* getRunScoreLabel() const { return m_pRunScore; }
    engine::LabelTTF* getUsableScoreLabel() const { return m_pUsableScore; }

private:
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
    bool m_bFromCity = false;
    int m_usableScore = 0;
    int m_runScore = 0;
    int m_todayBest = 0;
    int m_runLevel = 0;
    int m_bonuses[4] = {};
};
