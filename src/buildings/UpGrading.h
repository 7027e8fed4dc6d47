// UpGrading: the panel of an upgrade under way (view 106, "UpGrading.ccbi"): the lord's mansion at its
// next level with the target text and the badge of its current level, the next level's copper cost, the
// countdown bar of the building it was opened for, the gold speed-up with its price, the cancel button
// and the speed-up item section (item 1716, two hours a use).
//
// Rules:
// - Every second: R = the building's upgrade end time - the server time. R > 0: the bar, the gold price
//   and the upgrading state again. R <= 0: the state clears and the timer stops; below the highest level
//   the confirmation tip goes, views 2 and 106 close and the end-of-upgrade step runs. While a request
//   is under way at R <= 0 the timer keeps ticking and does this at its first tick after the request
//   ends.
// - Gold (15004 {"BuildingId"}): gold below the price opens the gold shortage prompt and sends nothing;
//   nothing is sent when the record is not upgrading. Only "flag" 1 finishes: the gold from body "Coin1"
//   (kept when the body has none), the state cleared, the level + 1, a worker back, view 106 closed.
//   The gold button comes back after the shortage prompt and on any reply or the time-out; a refusal
//   shows the server's message as a toast.
// - Cancel (15003 {"BuildingId"}, after the confirmation tip): applied on its "flag"-1 reply only: half
//   the next level's cost (the interior bonus of type 7 applied, cut toward zero; then halved toward
//   zero) back, a worker back, the state cleared and the end time now, view 106 closed. A refusal shows
//   the message and changes nothing. One cancellation at a time; the mark clears on any reply, a
//   time-out or a missing record (the tip goes, nothing is sent). The cancel button is on while the
//   building's record is upgrading.
// - Items (15902 {"BuildingId", "GoodsNum": 1}, getPropnNum first fills the section): "flag" 1 takes one
//   item from the inventory's count as it stands at the reply (never below 0) and 7200 s off; with 0 s or
//   less left the upgrade finishes as with gold. With no item the section and its button hide and the gold
//   controls move left (200, 180, 180, 20), once.
// - While the cancel or an item's use is out the screen takes no touch (its reply is what gives the copper,
//   the worker or the time back); the gold's spinner holds it likewise.
// - End of an upgrade: with the account's "hand6" set the requirements panel (101) opens for the task
//   guide's scratch building (tool bar off after the timer, on otherwise); gold and items play the
//   level-up effect.
// Main thread only.
#pragma once

#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

class BuildingModel;
class KWProgressBar;
class XButton;

class UpGrading : public BaseView {
public:
    static constexpr int kQuickenType = 15004;
    static constexpr int kCancelType = 15003;
    static constexpr int kItemType = 15902;
    static constexpr int kSpeedItemId = 1716;
    static constexpr int kItemSeconds = 7200;

    enum class Finish { Timer, Gold, Item };

    static UpGrading* create(long buildingId);
    ~UpGrading() override;
    using BaseView::init;
    bool init(long buildingId);
    void initview();
    void updateTime(float dt);
    void showOrhide(bool show);

    void toCompletedUpgrade();
    void quickenCallBack(engine::Object* reply);
    void toCanceUpgrade();
    void sureMessBox();
    void CanceMessBox() {}
    void SureCallBack(engine::Object* reply);
    void removeHandUpdate();
    void pointToAccelBtn();
    void ShowNewHandIndex();
    void close() override;
    void updateView(engine::Dictionary*) {}
    void showGoldNotEnough() {}

    // Speed-up items.
    void getPropnNum();
    void toUseCar();
    void CarCallBack(engine::Object* reply);
    void toGetCarCallBack(int itemId, int count);

    // The copper a cancellation gives back for a next-level cost.
    static int refundOf(int cost) { return cost / 2; }

    BuildingModel* getRecord() const;
    long getBuildingId() const { return m_buildingId; }
    bool isCancelling() const { return m_cancelling && isRequestPending(); }
    int getGoldCost() const { return m_goldCost; }
    int getItemCount() const { return m_itemCount; }
    engine::LabelTTF* getItemCountLabel() const { return m_pItemCountLabel; }
    XButton* getCancelButton() const { return m_cancelButton; }
    XButton* getGoldButton() const { return m_goldButton; }
    XButton* getItemButton() const { return m_itemButton; }
    KWProgressBar* getProgressBar() const { return m_progressBar; }
    engine::Node* getItemPanel() const { return m_itemPanel; }
    engine::Node* getGoldCostNode() const { return m_goldCostNode; }
    // The layout's members of tags 0 to 21; each setter keeps the new node and lets go of the old.
    VELMO_NODE_PROPERTY(engine::Sprite, buildLogo, m_pBuildLogo)
    VELMO_NODE_PROPERTY(engine::LabelTTF, upTolevelText, m_pUpToLevelText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, upConditionText, m_pConditionText)
    VELMO_NODE_PROPERTY(engine::LabelTTF, GeneralLv, m_pGeneralLv)
    VELMO_NODE_PROPERTY(engine::Sprite, draw, m_pDraw)
    VELMO_NODE_PROPERTY(engine::LabelTTF, upTime, m_pUpTime)
    VELMO_NODE_PROPERTY(engine::LabelTTF, TimeLabel, m_pTimeLabel)
    VELMO_NODE_PROPERTY(engine::Sprite, miliSupplySprite, m_pCostIcon)
    VELMO_NODE_PROPERTY(engine::LabelTTF, miliSupply, m_pCost)
    VELMO_NODE_PROPERTY(engine::Node, UpLevelNode, m_pUpLevelNode)
    VELMO_NODE_PROPERTY(engine::Sprite, draftCopperSprite, m_pTimerSprite)
    VELMO_NODE_PROPERTY(engine::Node, DraftCopperNode, m_pBarNode)
    VELMO_NODE_PROPERTY(engine::LabelTTF, CreateLabel, m_pCreateLabel)
    VELMO_NODE_PROPERTY(engine::LabelTTF, CreateGold, m_pCreateGold)
    VELMO_NODE_PROPERTY(engine::Node, CompletedNode, m_pCompletedNode)
    VELMO_NODE_PROPERTY(engine::LabelBMFont, LvelFont, m_pLevelFont)

private:
    void onQuickenRefused(engine::Object* reply);
    void onCancelRefused(engine::Object* reply);
    void onItemRefused(engine::Object* reply);
    void onRequestGone(float);
    // Seconds left of the building's upgrade (0 without a record).
    int remaining() const;
    // The bar, its text and the gold price of finishing at once for left seconds to go.
    void showLeft(int left);
    // A finished upgrade on the record (level + 1, a worker back), view 106 closed, then the end step.
    void finishUpgrade(Finish how);
    void endOfUpgrade(Finish how);
    void fillItemSection(int itemId, int count);
    void showServerMessage(engine::Object* reply) const;
    static int handSetting(const char* name);

    long m_buildingId = 0;
    engine::Node* m_pRoot = nullptr;             // child
    engine::RefPtr<engine::Sprite> m_pBuildLogo; // children of the layout
    engine::RefPtr<engine::LabelTTF> m_pUpToLevelText;
    engine::RefPtr<engine::LabelTTF> m_pConditionText;
    engine::RefPtr<engine::LabelTTF> m_pGeneralLv;
    engine::RefPtr<engine::Sprite> m_pDraw;
    engine::RefPtr<engine::LabelTTF> m_pUpTime;
    engine::RefPtr<engine::LabelTTF> m_pTimeLabel;
    engine::RefPtr<engine::Sprite> m_pCostIcon;
    engine::RefPtr<engine::LabelTTF> m_pCost;
    engine::RefPtr<engine::Node> m_pUpLevelNode;
    engine::RefPtr<engine::Sprite> m_pTimerSprite;
    engine::RefPtr<engine::Node> m_pBarNode;
    engine::RefPtr<engine::LabelTTF> m_pCreateLabel;
    engine::RefPtr<engine::LabelTTF> m_pCreateGold;
    engine::RefPtr<engine::Node> m_pCompletedNode;
    engine::RefPtr<engine::LabelBMFont> m_pLevelFont;
    engine::Node* m_itemPanel = nullptr;
    engine::Node* m_itemButtonNode = nullptr;
    engine::Node* m_goldCostNode = nullptr;
    engine::Node* m_pLogoWidth = nullptr;
    engine::Node* m_pHidden = nullptr;
    engine::Node* m_pItemBg = nullptr; // children of the item section
    engine::Sprite* m_pItemIcon = nullptr;
    engine::Node* m_pItemIconFrame = nullptr;
    engine::LabelTTF* m_pItemCountLabel = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemUse = nullptr;
    XButton* m_cancelButton = nullptr; // children of the layout
    XButton* m_goldButton = nullptr;
    XButton* m_itemButton = nullptr;
    KWProgressBar* m_progressBar = nullptr;
    int m_totalTime = 0;
    int m_copper = 0;
    bool m_cancelling = false;
    int m_goldCost = 0;
    int m_mansionType = 1;
    engine::Size m_itemBgSize;
    int m_itemCount = 0;
    bool m_goldMovedLeft = false;
};
