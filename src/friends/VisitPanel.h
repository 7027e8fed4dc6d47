// VisitPanel: the interface laid over a visited friend's city ("VisitPanel"): the visited player (head
// picture, level, name, the visit's coins and favour), the gifts the visitor may still give, the
// flowers left, and a strip of the visitor's friends (VisitFriendLogo) to go on to another city. Its
// buttons send flowers (21004), open the gift window (560), start a paid one-key visit (563) and go
// home ("CHANGE_SCENE").
//
// Rules:
// - Every figure is read from the visit data (VisitsController::getVisitsModel) when shown.
// - Flowers: none left gives "noFlowersTip" and sends nothing; an accepted reply adds its "GainFavor" to
//   the visit's favour and the strip's friend, takes one flower and plays the flower animation. At most
//   99 flowers are shown.
// - The gift badge shows the visit's gifts less the last "MINUS_GIVECOUNT", never below 0.
// - Leaving (clearData) switches the panel off, drops the panel's own pending requests (never the
//   connection's other callbacks) and releases the visit controller. A strip cell asks to visit that
//   friend (21001); only an accepted visit switches the panel off (the controller then holds the next
//   city's data), so a refused, unanswered or unsent one leaves this city and its panel as they were.
// - The one-key visit hides its button and marks the strip's friends visited as it goes; when it does
//   not go through (the flag given back), the button shows again and those friends are unmarked.
// - Touches are claimed only over the strip; elsewhere they reach the city below.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class Action;
class Animation;
class LabelBMFont;
class LabelTTF;
class Sprite;
} // namespace engine
class RequestDesk;
class XCustomButton;
class ZZ_TableView;

class VisitPanel : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kFlowerType = 21004;
    static constexpr int kStripColumns = 4;
    static constexpr int kMaxFlowersShown = 99;

    static VisitPanel* create();
    VisitPanel();
    ~VisitPanel() override;
    bool init() override;

    void registeredEvent();
    void removeEvent();
    void updataInfo(engine::Object* = nullptr);
    void updataFollow(engine::Object* = nullptr);
    void minusCanGiveCount(engine::Object* given);
    void callbackBtnBx();
    void btnOneKeyVisit();
    void sendOneKeyVisit();
    void openOneKey();
    // The one-key visit did not go through (VisitsController::kOneKeyBackEvent): its button shows again
    // and the strip's friends it marked are unmarked.
    void onOneKeyVisitBack(engine::Object* = nullptr);
    void sendFlowers();
    void getSendFlowers(engine::Object* reply);
    void backCity();
    void initFollow();
    void cleanAction();
    void initTabelView();
    void clearData();
    // The visit to a friend chosen in the strip was accepted.
    void onVisitAccepted();

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    static int shownFlowers(int flowers) { return flowers < 100 ? flowers : kMaxFlowersShown; }
    ZZ_TableView* getStrip() const { return m_pTable; }
    int getVisitedIndex() const { return m_visitedIndex; }
    XCustomButton* getGiveButton() const { return m_pGiveButton; }
    XCustomButton* getOneKeyButton() const { return m_pOneKeyButton; }
    XCustomButton* getBackButton() const { return m_pBackButton; }
    engine::LabelTTF* getGiveBadge() const { return m_pGiveBadge; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getCoinsLabel() const { return m_pCoins; }
    engine::LabelTTF* getFavourLabel() const { return m_pFavour; }
    engine::LabelBMFont* getFlowersLabel() const { return m_pFlowers; }
    bool isRequestPending() const;

private:
    void onFlowersRefused(engine::Object* reply);
    // Everything of clearData but the visit controller's release.
    void switchOff();
    void showOneKey(bool shown);

    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    int m_visitedIndex = -1;
    XCustomButton* m_pFlowerButton = nullptr;
    XCustomButton* m_pBackButton = nullptr;
    XCustomButton* m_pGiveButton = nullptr;
    XCustomButton* m_pOneKeyButton = nullptr;
    engine::LabelTTF* m_pGiveBadge = nullptr;
    engine::Sprite* m_pHead = nullptr;
    float m_headScale = 1;
    engine::LabelBMFont* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pCoins = nullptr;
    engine::LabelTTF* m_pFavour = nullptr;
    engine::LabelBMFont* m_pFlowers = nullptr;
    engine::Node* m_pStripFrame = nullptr;
    engine::Node* m_pStripArea = nullptr;
    engine::Node* m_pPlayerGroup = nullptr;
    engine::Node* m_pLeftGroup = nullptr;
    engine::Node* m_pRightGroup = nullptr;
    engine::Node* m_pBackPlace = nullptr;
    engine::Node* m_pFlowerPlace = nullptr;
    engine::RefPtr<engine::Sprite> m_pFollowSprite;
    engine::RefPtr<engine::Array> m_pFollowFrames;
    engine::RefPtr<engine::Animation> m_pFollowAnimation;
    engine::RefPtr<engine::Action> m_pFollowSequence;
    engine::RefPtr<RequestDesk> m_pDesk;
    bool m_bEvents = false;
    std::vector<int> m_oneKeyMarked; // the strip's friends the one-key visit under way marked visited
    bool m_bCleared = false;
};
