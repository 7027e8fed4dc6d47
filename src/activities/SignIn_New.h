// SignIn_New: the daily sign-in (view 331, alone or as the first page of the city's sign-in tabs). It
// shows the week's seven rewards from the sign-in data the game-server login stored, marks the days taken
// and the player's count, and takes today's reward with one request (23007).
//
// Rules:
// - Day i against the count n: i < n taken ("haveGetReward" in colour 1006); i = n today (its marker
//   hidden; taken once "IsGet" is 1, and then the button is hidden and off); i > n to come.
// - Only a flag-1 claim counts: today shows taken, the rewards are applied, the stored "IsGet" becomes
//   "1", view 331 closes and the welfare marker hears that nothing is left to sign for (kind 2). A
//   refused claim shows the server's message and changes nothing; one claim at a time.
// - A touch that begins on a day's icon is claimed and, ending on any day's icon, shows the tip of the
//   day it began on; a second touch while one is active is refused; a cancelled touch ends the active one,
//   and so does the page leaving the scene (a tab window switching away drops its touch uncancelled).
// - Without the page's sheet the layout stays as it is: nothing is filled, the sentence around the
//   counter included.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XCustomButton;

class SignIn_New : public BaseView {
public:
    static constexpr int kClaimRequest = 23007;
    static constexpr int kDays = 7;

    static SignIn_New* create();
    bool init() override;

    void callReward();
    void getReward(engine::Object* reply);

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    void onExit() override;

    // Tests.
    XCustomButton* getTakeButton() const { return m_takeBtn; }
    engine::LabelTTF* getDayLabel(int day) const {
        return day >= 1 && day <= kDays ? m_rewardLabels[day - 1] : nullptr;
    }
    engine::Node* getDayMarker(int day) const {
        return day >= 1 && day <= kDays ? m_markers[day - 1] : nullptr;
    }
    engine::Sprite* getDayIcon(int day) const {
        return day >= 1 && day <= kDays ? m_icons[day - 1] : nullptr;
    }
    engine::LabelTTF* getCountLabel() const { return m_countLabel; }
    // The sentence around the counter: 0 before it, 1 after it.
    engine::LabelTTF* getSentenceLabel(int part) const { return part == 0 ? m_lab1 : m_lab2; }
    int getSignInCount() const { return m_signInCount; }
    bool isTaken() const { return m_isGet != 0; }
    bool isTouchActive() const { return m_touchActive; }

private:
    void intiView();
    void initPanelInfo();
    void showTaken(int day);
    // The day (1 to 7) whose icon holds the touch, 0 for none.
    int dayAt(engine::Touch* touch) const;
    void layOutSentence();
    void endTouch();

    engine::Node* m_root = nullptr;
    engine::Sprite* m_background = nullptr;
    engine::Sprite* m_titles[kDays] = {};
    engine::Node* m_markers[kDays] = {};
    engine::Sprite* m_frames[kDays] = {};
    engine::Sprite* m_icons[kDays] = {};
    engine::LabelTTF* m_rewardLabels[kDays] = {};
    engine::LabelTTF* m_lab1 = nullptr;
    engine::LabelTTF* m_countLabel = nullptr;
    engine::LabelTTF* m_lab2 = nullptr;
    engine::Node* m_btnHolder = nullptr;
    engine::Node* m_iconSize = nullptr;
    engine::Node* m_frameSize = nullptr;
    int m_signInCount = 0;
    int m_isGet = 0;
    int m_goodsIds[kDays] = {};
    int m_rewardTypes[kDays] = {};
    bool m_hit = false;
    int m_selected = 0;
    XCustomButton* m_takeBtn = nullptr;
    bool m_touchActive = false;
};
