// heroRewardPanel: the hero tower window's ranking tab ("heroRankPanel.ccbi" by tag): the rank bands
// of the daily ranking (heroRankInfo), the chosen band's rewards (heroRankReward) and the look button
// that opens the full ranking (heroRank, view 5003).
//
// Rules:
// - showInfo (the tab's callback) shows the bands of the run Global keeps; without one it asks 91051
//   (spinner), whose accepted body is kept and shown; a refusal shows the server's message and leaves
//   the bands as they were.
// - The look button closes the window (5002) and opens the full ranking; the ranking's return
//   (returnToHreoTower) opens the window again on this tab.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
}
class heroRankInfo;
class heroRankReward;
class XCustomButton;

class heroRewardPanel : public BaseView {
public:
    static constexpr int kDataRequest = 91051;
    static constexpr int kRankingTab = 1;

    static heroRewardPanel* create();
    bool initView();
    void showInfo(engine::Object* sender = nullptr);
    void ResetData(engine::Object* reply);
    void updateReward(int key);
    void openRankView();
    // The full ranking's return: it closes and the hero tower window opens on the ranking tab.
    static void returnToHreoTower();

    heroRankInfo* getBands() const { return m_pInfo.get(); }
    heroRankReward* getStrip() const { return m_pReward.get(); }
    XCustomButton* getLookButton() const { return m_pLook; }

private:
    engine::RefPtr<heroRankReward> m_pReward;
    engine::RefPtr<heroRankInfo> m_pInfo;
    engine::Node* m_pRoot = nullptr;
    XCustomButton* m_pLook = nullptr;
    engine::Node* m_pBandArea = nullptr;
    engine::Node* m_pStripArea = nullptr;
    engine::Node* m_pLookPlace = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pNote = nullptr;
};
