// WorldBossInfo: the world boss while it is not open (view 520, "worldBossTitle"; "WorldBossInfo.ccbi"):
// the boss's name and HP, its two opening times, the time left until it opens and, once it is open, the
// challenge button that enters the world-boss room.
//
// Rules:
// - Built, the countdown caption, the not-yet-open notice, the challenge button and the HP bar are
//   hidden and the countdown is empty. Each showing asks 91022; only a flag-1 reply changes the page (a
//   refusal shows the server's message).
// - The reply's "RestTime" of 1 or more runs the countdown once a second on the shared timer; below 1
//   the challenge button shows when "WorldBossOpen" is non-zero, else the notice. The countdown
//   reaching 0 shows the notice and its caption while the boss is still closed; push "207" (the boss
//   opened) stops it and shows the challenge button.
// - The challenge button tells "ENTER_WORLD_BOSS_ROOM".
// - The boss ("NpcId", a general type): its circle portrait fitted to the box's width, its name, and the
//   frame and name colour of its quality (3 blue, 4 purple, else orange).
// - Three reward rows (WorldBossInfoCell) stacked up from the reward area: "HurtReward" lowest, then
//   "FinalReward", "OnceReward"; a list missing from the reply leaves its row out (logged), as a
//   missing second "TimeCfg" element leaves its line empty.
// The page is the first tab of view 520, the damage transcript (WorldBossTranscript) the second.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class KWProgressBar;
class WorldBossInfoCell;
class XButton;

class WorldBossInfo : public BaseView {
public:
    static constexpr int kInfoRequest = 91022;

    static WorldBossInfo* create();
    ~WorldBossInfo() override;
    bool initView();

    // Asks for the boss's information (the page's callback each time it is shown).
    void toRequestServerInfo(engine::Object* sender);
    void onRequestServerInfo(engine::Object* reply);
    void updataSurplusTime(engine::Object* sender);
    void toWorldBossOpen(engine::Object* push);
    void toTouchChallengeBtn();
    void initAwardInfo(engine::Dictionary* body);
    void updateGenerallogobg(int quality);

    // "%d%s": the HP in ten thousands, rounded up, and the "TenThousand" text.
    static std::string hpText(long long hp);

    int getSecondsLeft() const { return m_secondsLeft; }
    engine::LabelTTF* getName() const { return m_pName; }
    engine::LabelTTF* getCountdown() const { return m_pCountdown; }
    engine::LabelTTF* getCountdownCaption() const { return m_pCountdownCaption; }
    engine::LabelTTF* getOpenTime(int line) const { return line == 0 ? m_pOpenTimes[0] : m_pOpenTimes[1]; }
    engine::LabelTTF* getNotice() const { return m_pNotice; }
    KWProgressBar* getHpBar() const { return m_pHpBar; }
    XButton* getChallengeButton() const { return m_pChallenge; }
    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::Sprite* getQualityFrame() const { return m_pFrame; }
    // The area the reward rows stand on.
    engine::Node* getlegionLayer() const { return m_pRewardArea; }
    void setlegionLayer(engine::Node* area) { m_pRewardArea = area; }
    // The reward rows in the order "HurtReward", "FinalReward", "OnceReward"; null where left out.
    WorldBossInfoCell* getRewardRow(int i) const { return i >= 0 && i < 3 ? m_pRows[i] : nullptr; }

private:
    void stopCountdown();
    void showChallenge();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pRewardArea = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPictureWidth = nullptr;
    WorldBossInfoCell* m_pRows[3] = {};
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pHpPlace = nullptr;
    engine::LabelTTF* m_pOpenTimeCaption = nullptr;
    engine::LabelTTF* m_pCountdownCaption = nullptr;
    engine::LabelTTF* m_pCountdown = nullptr;
    engine::LabelTTF* m_pOpenTimes[2] = {};
    engine::Node* m_pChallengePlace = nullptr;
    engine::LabelTTF* m_pNotice = nullptr;
    KWProgressBar* m_pHpBar = nullptr;
    XButton* m_pChallenge = nullptr;
    int m_secondsLeft = 0;
    bool m_bTicking = false;
};
