// AltarLottery: the ring lottery both altars share (the heaven altar's 8 slots, the earth altar's 10).
//
// - Opening shuffles the ring: award view p (award number p + 1) sits at ring position order[p].
// - A draw spins a highlight one slot every 0.05 s; once the reply is in and 1.5 s have passed it slows
//   to one slot every 0.1 s and stops on the reply's slot, however late the reply came; the slow phase
//   lasts 3 s at most (an award number outside the ring stops there). The highlight stays where it stopped
//   for the next draw.
// - A refused or timed-out draw stops the spin and gives pray back.
// - Every accepted draw reply is shown, late or not: one that comes after its draw's time-out spins the
//   ring again (pray stays away meanwhile), and one that comes while another award is still being shown
//   waits its turn, so each award lands, is applied and counted once.
// - The won award flies into the latest-awards list (at most 10 rows, newest first); the server's list
//   (15023 "LotteryList") is shown whole, and a refused one leaves the area as the layout has it.
// - The shown Mcoin counts down 4 a frame from the amount before the draw to the amount after it.
// Main thread only.
#pragma once

#include "academy/model/AltarModel.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"

#include <vector>

class AltarAward;
class XListView;
namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine

class AltarLottery : public BaseView {
public:
    static constexpr float kFastStep = 0.05f;
    static constexpr float kSlowStep = 0.1f;
    static constexpr float kSlowAfter = 1.5f;
    static constexpr float kSlowMost = 3.0f;
    static constexpr int kMaxRecords = 10;
    static constexpr int kFlyTag = 9999;
    // The flying award's picture until its own is loaded into it.
    static constexpr const char* kFlyPlaceholder = "Icon.png";

    int getKind() const { return m_kind; }
    int ringSize() const { return static_cast<int>(m_awards.size()); }
    // Award view index (the heaven altar's names; the earth altar has its own).
    virtual AltarAward* getAltarAward(int index) const;
    virtual void setAltarAward(int index, AltarAward* award);
    // The award view at a ring position (0 when none).
    int getArraykey(int ring) const;
    int ringPositionOf(int index) const;
    // The slot layer of a ring position; a touch on it previews its altar group (null when none).
    virtual engine::Node* getAltarlayer(int ring) const {
        return ring >= 0 && ring < static_cast<int>(m_slots.size()) ? m_slots[static_cast<std::size_t>(ring)]
                                                                    : nullptr;
    }
    virtual void setAltarlayer(int ring, engine::Node* layer) {
        if (ring >= 0 && ring < static_cast<int>(m_slots.size()))
            m_slots[static_cast<std::size_t>(ring)] = layer;
    }
    int getLit() const { return m_Temp; }
    bool isPraying() const { return m_isPraying; }
    bool isSpinning() const { return m_spinning; }
    bool isSlow() const { return m_isSlowStep; }
    engine::Array* getRecords() const { return m_records.get(); }
    XListView* getListView() const { return m_pListView; }
    VELMO_NODE_PROPERTY(engine::LabelTTF, userMoney, m_pUserMoney)
    VELMO_NODE_PROPERTY(engine::Node, skycellLayer, m_pCellLayer)
    VELMO_NODE_PROPERTY(engine::Node, altarbgLayer, m_pEmptyBg)
    VELMO_NODE_PROPERTY(engine::LabelTTF, PrayCost, m_pPrayCost)
    VELMO_NODE_PROPERTY(engine::Sprite, CostType, m_pCostType)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Cost, m_pCost)
    VELMO_NODE_PROPERTY(engine::LabelTTF, prayGet, m_pPrayGet)
    VELMO_NODE_PROPERTY(engine::Node, lukyNode, m_pLukyNode)
    int getBuildingId() const { return m_buildingId; }

    // The highlight tick (0.05 s, then 0.1 s).
    void step(float dt);
    void callback2(engine::Node* node);
    void changeValueNum(float dt);
    void onGetTenAwardCallBack(engine::Object* reply);
    // A draw the server refused or that timed out.
    void onDrawRefused(engine::Object* reply);
    // A draw's accepted reply, as the altar hub hands it on.
    virtual void onGetAwardCallBack(engine::Object* reply) = 0;
    // The accepted replies waiting for the award being shown.
    unsigned int waitingDraws() const { return m_waitingDraws->count(); }
    void gotolukyNotice();
    void clickCell() {}
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

protected:
    AltarLottery(int kind, int buildingId);
    // The ring from the layout's slot layers; the layout root holds the views.
    void setupRing(const std::vector<engine::Node*>& slots, engine::Node* root);
    void startSpin();
    // The reply's winner is known: the spin may slow down.
    void replyArrived();
    void showMcoin(int amount);
    void rebuildList();
    void addRecord(AltarModel* record);
    void flyAward();
    // Sent the draw: its time-out starts.
    void armDrawTimeout();
    // Whether this panel shows an accepted draw reply now: the reply of the draw under way; one after its
    // draw's time-out, for which the spin starts again (startLateSpin); not one that comes while another
    // award is still being shown: that one waits (showWaitingDraw).
    bool takeDrawReply(engine::Object* reply);
    // An award's showing has ended: the reply that waited longest is shown.
    void showWaitingDraw();
    // The spin for a reply that came after its draw's time-out.
    virtual void startLateSpin() { startSpin(); }
    // A refused or timed-out draw has stopped the spin.
    virtual void afterDrawRefused() {}

    virtual void endOfSpin() { flyAward(); }
    virtual void afterFlight() {}
    virtual std::string initSpriteIcon(int type, int awardId, int gainId) = 0;
    virtual int countDownCost() const = 0;
    // The amount shown while counting down.
    virtual int shownDuringCountDown() const { return m_shownMcoin; }
    virtual void endCountDown() = 0;
    virtual int luckyReturnViewId() const = 0;
    // The latest-awards list's cell spacing.
    virtual float cellSpacing() const { return 10; }

    int m_kind;
    int m_buildingId;
    engine::Node* m_pRoot = nullptr;
    std::vector<engine::Node*> m_slots;
    std::vector<AltarAward*> m_awards; // children of the root
    std::vector<int> m_ringOrder;
    int m_Temp = 0;
    float m_stepTime = 0;
    float m_slowStart = 0;
    bool m_isSlowStep = false;
    bool m_hasReply = false;
    bool m_spinOver = false;
    bool m_isPraying = false;
    bool m_spinning = false;
    int m_awardType = 0;
    int m_awardId = 0;
    int m_gainId = 0;
    int m_gainNum = 0;
    int m_shownMcoin = 0;
    engine::RefPtr<engine::Array> m_records;
    engine::RefPtr<engine::Array> m_waitingDraws;
    XListView* m_pListView = nullptr;
    engine::Node* m_pCellLayer = nullptr;
    engine::Node* m_pEmptyBg = nullptr;
    engine::LabelTTF* m_pUserMoney = nullptr;
    engine::LabelTTF* m_pPrayCost = nullptr;
    engine::Sprite* m_pCostType = nullptr;
    engine::LabelTTF* m_pCost = nullptr;
    engine::LabelTTF* m_pPrayGet = nullptr;
    engine::Node* m_pLukyNode = nullptr;

private:
    void stopSpin();
    void onDrawTimeout(float dt);
    void light();
};
