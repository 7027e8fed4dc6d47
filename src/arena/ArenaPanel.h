// ArenaPanel: the arena (view 503, full-screen holder, "arena.ccbi"): the player's standing from 91061
// (dan, points, arena coins, win ratio, season rank as five rich-text lines; the remaining count; the
// time left, counted down each second), the player's name line, and the matching: 91068, then the
// player-versus-player login, then the waiting look (Global's match state 1); the cancel closes the
// battle connection and sets the match state back to 0. updateOtherUserInfo (the city hub, on a confirmed
// match) shows the opponent and plays the versus animation, which opens the match-found dialog once per
// panel, 1.3 s in; a panel that goes before then (its close, the ranking, shop or reward button) opens
// the dialog as it goes, since the match is already confirmed and the dialog, on the top layer, is the
// only way into the fight.
//
// Rules:
// - Only a flag-1 reply changes anything; a refusal toasts the server's message.
// - Server numbers enter picture names as integers; the opponent's name goes into a plain label.
// - The ranking (506), shop (505) and reward (508) buttons close the panel and open their window; each
//   window's return road opens a fresh arena panel. The close button puts the city's lord's menu back;
//   the add button does nothing.
// Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class HTMLLabelTTF;
class XButton;
class XCustomButton;

class ArenaPanel : public BaseView {
public:
    static constexpr int kDataType = 91061;
    static constexpr int kMatchType = 91068;
    static constexpr int kLines = 5;

    static ArenaPanel* create();
    ~ArenaPanel() override;

    void getArenaData(engine::Object* reply);
    void updateTime(float);
    void refreshTimeLabel(int seconds);
    // "dateTime" with the whole days, hours and minutes of seconds.
    static std::string timeLeftText(int seconds);
    void refreshNameLv(int icon, const std::string& name, engine::Sprite* portrait, engine::LabelTTF* label,
                       int level);
    void matchBtn();
    void CityServiceCallBack(engine::Object* reply);
    void MatchCallBack(engine::Object* reply);
    void matchingBtn();
    void updateOtherUserInfo(int icon, const std::string& name, int level);
    void StartAction();
    void callback1();
    void endVsActionCallBack();
    void searchBtn();
    void shopBtn();
    void ArenaAwardBtn();
    void closeBtn();
    // The panel's close: a confirmed match whose dialog the animation has not opened yet opens it now.
    void close() override;
    void addBtn() {}
    // The five rich-text lines, one inside each info label, anchored as it is.
    void createHtml();
    // A picture button of the sheet: the one frame as every look, the panel as target, priority -25.
    XCustomButton* selectCallBack(engine::SEL_CallFunc selector, const char* frame, const char* sheet);
    // A text button of the key: style 1 (layout 0, 50, 49) or otherwise style 3 (layout 0, 50, 37).
    XButton* buttonselectCallBack(engine::SEL_CallFunc selector, const char* key, int style);

    // A window's return road: closes viewId and shows a fresh arena panel.
    static void backFrom(int viewId);

    int getDan() const { return m_dan; }
    bool hasOpenedDialog() const { return m_bDialogOpened; }
    HTMLLabelTTF* getLine(int index) const;
    engine::LabelTTF* getRestTimes() const { return m_pRestTimes; }
    engine::LabelTTF* getTimeLeft() const { return m_pTimeLeft; }
    engine::LabelTTF* getOpponentName() const { return m_pOpponentName; }
    engine::Sprite* getOpponent() const { return m_pOpponent; }
    XCustomButton* getMatchButton() const { return m_pMatch; }
    XCustomButton* getCancelButton() const { return m_pCancel; }
    XCustomButton* getRankButton() const { return m_pRank; }
    XCustomButton* getAddButton() const { return m_pAdd; }
    XCustomButton* getCloseButton() const { return m_pClose; }
    XButton* getShopButton() const { return m_pShop; }
    XCustomButton* getRewardButton() const { return m_pReward; }

private:
    bool initView();
    void showMatching(bool waiting);

    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pBackground = nullptr;
    engine::Node* m_pInfo = nullptr;
    engine::LabelTTF* m_pInfoLabels[kLines] = {};
    HTMLLabelTTF* m_pLines[kLines] = {};
    engine::LabelTTF* m_pCaption = nullptr;
    engine::LabelTTF* m_pTimeLeft = nullptr;
    engine::LabelTTF* m_pRestTimes = nullptr;
    engine::Sprite* m_pPortrait = nullptr;
    engine::Sprite* m_pOpponent = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pOpponentName = nullptr;
    engine::Node* m_pMatchPlace = nullptr;
    engine::Node* m_pRankPlace = nullptr;
    engine::Node* m_pShopPlace = nullptr;
    engine::Node* m_pRewardPlace = nullptr;
    engine::Node* m_pClosePlace = nullptr;
    engine::Node* m_pAddPlace = nullptr;
    engine::Node* m_pVsTop = nullptr;
    engine::Node* m_pVsBottom = nullptr;
    engine::Node* m_pVsSide = nullptr;
    XCustomButton* m_pMatch = nullptr;
    XCustomButton* m_pCancel = nullptr;
    XCustomButton* m_pRank = nullptr;
    XCustomButton* m_pAdd = nullptr;
    XCustomButton* m_pClose = nullptr;
    XButton* m_pShop = nullptr;
    XCustomButton* m_pReward = nullptr;
    int m_dan = 0;
    int m_deadline = 0;
    bool m_bDialogOpened = false;
    bool m_bMatchFound = false; // a match confirmed while the panel was up
    engine::Point m_vsTopHome, m_vsBottomHome, m_opponentHome;
};
