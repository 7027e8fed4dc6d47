// CorpsBossFinish: the result of the player's last fight in a boss room ("corps_boss_finish.ccbi"): the
// damage dealt, whether the boss was killed and up to three currency rewards. Shown with its button
// ("rewardbtn", tag 13) the player's press sends the room back to waiting; shown without it, it does so
// itself 1 s later ("ENTER_BOSS_CHALLENGE_SUMMARY", once).
//
// Rules:
// - Only currency rewards (type 3) take a slot, at most three; the icon by currency: 2 "top_jcoin.png",
//   8 "top_soul.png", 6 "top_contribution.png", any other "top_copper.png"; the count "X%d".
// - The killed mark changes its frame only when the state changes ("icon_killed.png" /
//   "icon_not_kill.png"); the first clean always shows not killed.
// - The button acts once per showing.
// Main thread only.
#pragma once

#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class CorpsModel;
class XButton;

class CorpsBossFinish : public engine::Layer {
public:
    static constexpr int kEnterTag = 13;
    static constexpr int kSlots = 3;
    static constexpr float kCloseSeconds = 1.0f;

    static CorpsBossFinish* create();
    bool init() override;

    void show(bool withButton);
    void refreshInfo(CorpsModel* model);
    void cleanInfo();
    void setHurt(long long hurt);
    void setIsKilled(bool killed);
    void cleanReward();
    void addReward(int rewardType, int goodsId, int goodsNum);
    void onBtnEnter();
    void onScheduleClose(float dt);

    static const char* currencyFrame(int goodsId);

    int getRewardCount() const { return m_rewardCount; }
    int getKilledFrameChanges() const { return m_killedChanges; }
    bool getKilledShown() const { return m_killedShown; }
    XButton* getButton() const { return m_pButton; }
    engine::LabelTTF* getHurtLabel() const { return m_pLabelHurt; }
    engine::LabelTTF* getCountLabel(int slot) const {
        return slot >= 0 && slot < kSlots ? m_pCounts[slot] : nullptr;
    }
    engine::Sprite* getIcon(int slot) const { return slot >= 0 && slot < kSlots ? m_pIcons[slot] : nullptr; }
    // The frame name each slot's icon took last ("" for none).
    const std::string& getIconFrame(int slot) const {
        return m_iconFrames[slot >= 0 && slot < kSlots ? slot : 0];
    }

private:
    engine::LabelTTF* m_pLabelStaticHurt = nullptr;
    engine::LabelTTF* m_pLabelHurt = nullptr;
    engine::LabelTTF* m_pLabelStaticReward = nullptr;
    engine::LabelTTF* m_pCounts[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Node* m_pButtonHolder = nullptr;
    engine::Sprite* m_pKilledIcon = nullptr;
    XButton* m_pButton = nullptr;
    bool m_killedShown = true;
    int m_rewardCount = 0;
    int m_killedChanges = 0;
    std::string m_iconFrames[kSlots];
};
