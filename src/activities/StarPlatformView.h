// StarPlatformView: the star platform (view 100000). Seven stars are lit one after the other; a pick of
// the current star (23017) needs a pick left and the gold of the next pick, and the server answers with
// the whole state (as the state request 23016 does): the star to pick now, the picks left, the next cost,
// the numbers on the stars and the player's Scoin, shown as the score.
//
// Rules:
// - Only a flag-1 reply counts, and only one whose "StarId" is 1 to 7 and that leaves seven or more star
//   numbers ("RewardCfg", sorted by star id, equal ids in arrival order; a reply without it keeps those
//   before): any other is logged, the task guide is cleared and the stars are drawn again as they stood,
//   so the current star takes taps again.
// - Stars before the current one are picked (off), the current one is lit (on, a looping highlight),
//   the rest are ahead (off).
// - A tap on the current star: no picks left shows "NotUsabelTime", gold below the cost the shortage
//   prompt (gold equal to the cost is enough); otherwise one pick is sent, its effect plays and the star
//   takes no tap until the reply. A pick that counts shows the score gained ("ObtainStar"), takes the cost
//   the panel holds when the reply comes (before the reply moves it on) from the gold and stores the new
//   Scoin: each accepted pick moves the price forward, so a second pick after a time-out costs the next.
// - The task guide points at the current star (markflag 104, t_tag 8) and, after the guided pick, at the
//   close button. Any answer to a pick, a refusal too, ends the guided pick: the task hands go and the
//   star is pointed at no more (a refusal then clears the guide as any refusal does).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "ui/BaseView.h"

class XCustomButton;

class StarPlatformView : public BaseView {
public:
    static constexpr int kStateRequest = 23016;
    static constexpr int kPickRequest = 23017;
    static constexpr int kStars = 7;

    enum StarBtnStatusE { kPicked = 0, kAhead = 1, kCurrent = 2 };

    static StarPlatformView* create();
    bool init() override;
    void close() override;

    void openPanel();
    void onMsgGetInfo(engine::Object* reply);
    void onRefused(engine::Object* reply);
    void onBtnClickStar(engine::Object* sender);
    void onMsgClickStar(engine::Object* reply);
    // A refused pick: the pick's guide step, then as any refusal.
    void onPickRefused(engine::Object* reply);
    void initStarBtn(int index, int status);
    void playClickEffect(int index);
    void onActEndClickEffect(engine::Node* sprite);
    XCustomButton* getSelectedStar() const;
    void PointToSelectedStar();

    // Tests.
    int getScore() const { return m_score; }
    int getPicksLeft() const { return m_picksLeft; }
    int getNextCost() const { return m_nextCost; }
    int getCurrentStar() const { return m_current; }
    engine::Array* getRewards() const { return m_pRewards.get(); }
    XCustomButton* getStarButton(int index) const;
    std::string getStarNumber(int index) const;
    engine::LabelTTF* getScoreLabel() const { return m_pLabelScore.get(); }
    engine::LabelTTF* getTimesLabel() const { return m_pLabelTimes.get(); }
    engine::LabelTTF* getCostLabel() const { return m_pLabelCost.get(); }
    bool hasState() const { return m_hasState; }

private:
    // Applies a state reply; false (logged, the guide cleared, the stars drawn as before) when it is
    // refused or not of the state's form.
    bool applyState(engine::Object* reply);
    void redraw();
    void clearGuide();
    // Step one of every pick answer: the guided pick ends (at its guide step the hands go, the scratch
    // value becomes 1 and the guide points at the close button; else the guide is cleared).
    void pickGuideStep();

    engine::RefPtr<engine::Array> m_pRewards;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_stars[kStars] = {};
    engine::RefPtr<engine::LabelTTF> m_pLabelScore;
    engine::RefPtr<engine::LabelTTF> m_pLabelTimes;
    engine::RefPtr<engine::LabelTTF> m_pLabelCost;
    engine::RefPtr<engine::LabelTTF> m_pLabelStaticScore;
    engine::RefPtr<engine::LabelTTF> m_pLabelStaticTimes;
    engine::RefPtr<engine::LabelTTF> m_pLabelStaticCost;
    int m_score = 0;
    int m_picksLeft = 0;
    int m_nextCost = 0;
    int m_current = 0;
    bool m_hasState = false;
};
