// LimitTimeWarView: the pacification (limited-time war) panel (view 100005,
// "battle_module/LimitTimeWarView.ccbi" in the standard frame titled "scouring_title").
//
// Rules:
// - updateView asks 91016; an accepted reply sets the war: its id, the seconds left in the phase, whether
//   it is open, the fight period, the leading general, whether the player finished it, the cost and the
//   rewards. Any reply refreshes the panel. Push "219" opens the war (its end less its start to go).
// - States: no war (seconds below 0: no-war picture, button off, countdown stopped), waiting (closed:
//   "next_scouring", countdown to the start, button hidden unless the fight period is 0), about to
//   begin (the wait ended before "219": "PINGLUANJJKS", button shown off), open (countdown to the end,
//   button on), finished (button shown off, the stamp), over (the end came: button hidden unless the
//   fight period is 0).
// - Reward counts, with a fight period above 0, scale by the player's level: count × (1 + (level − 15) ×
//   0.0625) in double precision, truncated. A count below 2 shows no number. Four slots at least,
//   scrolling from five.
// - The attack: the battle login, then 97001 {"WarId"} on the battle connection; accepted, the timed
//   war starts (type 17) with "LimitTimeWarId" put into the reply's body; refused, nothing starts.
// - The time reads "hh:mm:ss" (a negative time as 0).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "tower/TowerViewIds.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;
class ZZ_TableView;

class LimitTimeWarView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kViewId = ViewIds::kLimitTimeWar;
    static constexpr int kInfoRequest = 91016;
    static constexpr int kEnterRequest = 97001;
    static constexpr int kSlots = 4;

    ~LimitTimeWarView() override;
    static LimitTimeWarView* create();
    bool init() override;
    void updateView();
    int getUpdates() const { return m_updates; }
    void onMsgGetInfo(engine::Object* reply);
    void onPushStartFight(engine::Object* push);
    void onScheduleCountDown(float dt);
    void refresh();
    // At the new-player guide's step 9: the spotlight and pointer on the attack button.
    void newTaskindex();
    void onBtnScouring();
    void onLoginBattle(engine::Object* reply);
    void onReceiveEnterBattle(engine::Object* reply);
    void setTime(int seconds);
    void setWarName(int id);
    void setFigure(int generalId);
    void setScouringBtn(bool visible, bool enabled);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    // Reward counts as the war gives them at the player's level (a fight period above 0 scales them).
    static int scaledCount(int count, int level, int fightPeriod);
    static std::string timeText(int seconds);

    int getWarId() const { return m_warId; }
    int getRemaining() const { return m_remaining; }
    bool isFighting() const { return m_fighting; }
    bool isLive() const { return m_live; }
    bool isFinished() const { return m_finished; }
    bool isCounting() const { return m_counting; }
    engine::Array* getRewards() const { return m_pRewards.get(); }
    XCustomButton* getButton() const { return m_pButton; }
    engine::LabelBMFont* getTimeLabel() const { return m_pLabelTime; }
    engine::LabelTTF* getWaitLabel() const { return m_pLabelTime1; }
    engine::LabelTTF* getTitleLabel() const { return m_pLabelTitleNext; }
    engine::Sprite* getNoWar() const { return m_pSpriteNoWar; }
    engine::Sprite* getStamp() const { return m_pSpriteIcon; }
    engine::Sprite* getWarName() const { return m_pSpriteWarName; }
    ZZ_TableView* getRewardList() const { return m_pList.get(); }

private:
    void readRewards(engine::Array* rows);
    void onRefused(engine::Object* reply);

    engine::Sprite* m_pSpriteTimeBG = nullptr;
    engine::LabelBMFont* m_pLabelTime = nullptr;
    engine::LabelTTF* m_pLabelTime1 = nullptr;
    engine::LabelTTF* m_pLabelTitleNext = nullptr;
    engine::Sprite* m_pSpriteFigure = nullptr;
    engine::Sprite* m_pSpriteWarName = nullptr;
    engine::Node* m_pNodeRewardList = nullptr;
    engine::LabelTTF* m_pLabelReward = nullptr;
    engine::Node* m_pNodeBtn = nullptr;
    engine::LabelTTF* m_pLabelCost = nullptr;
    engine::Sprite* m_pSpriteIcon = nullptr;
    engine::Sprite* m_pSpriteNameBG = nullptr;
    engine::Sprite* m_pSpriteFigureGray = nullptr;
    engine::LabelTTF* m_pLabelNoBattle = nullptr;
    engine::Sprite* m_pSpriteNoWar = nullptr;
    XCustomButton* m_pButton = nullptr;
    engine::LabelTTF* m_pButtonText = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
    engine::RefPtr<engine::Array> m_pRewards;
    int m_warId = 0;
    int m_remaining = 0;
    int m_leader = 0;
    int m_fightPeriod = -1;
    int m_cost = 0;
    bool m_fighting = false;
    bool m_live = true;
    bool m_finished = false;
    bool m_counting = false;
    float m_baseScale = 1;
    int m_updates = 0;
};
