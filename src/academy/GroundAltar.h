// GroundAltar: the earth altar's lottery (view 160 when opened back from its lucky-record list;
// "groundaltar.ccbi"), the ring lottery of 10 slots: one draw an opening.
//
// - Opening asks 15023, 15024 (the cost) and 15020 {"AltarType": 2}. Pray waits for 15024's cost; a
//   second draw says "AwardTimes" (or "AwardTimesout" at the top main-building level), too little Mcoin
//   "McoinNoEnough". A refused query leaves the panel as it is (the latest-awards area as the layout has
//   it).
// - 15021 {"BuildingId", "AltarType": 2} is answered through the altar hub, which charges it and applies
//   equipment and gold; the panel applies the rest (general experience or attributes, player experience)
//   from the server's gained id when the award lands. A draw the player could not pay (the Mcoin
//   before the hub's charge below its "Cost") says "McoinLack" and is not counted down or counted.
// Main thread only.
#pragma once

#include "academy/AcademyViewIds.h"
#include "academy/AltarLottery.h"

class XCustomButton;

class GroundAltar : public AltarLottery {
public:
    // The operation that opens view 160 as the earth altar's lottery instead of the blessing altar.
    static constexpr int kLotteryOperation = 2;
    static constexpr int kAltarType = 2;

    // The caller holds the one reference.
    explicit GroundAltar(int buildingId);

    void gotoPray();
    void onGetOneGoldCallBack(engine::Object* reply);
    void onGetAlatarCountCallBack(engine::Object* reply) {}
    void onGetAwardCallBack(engine::Object* reply) override;
    void saveAltarAwardType(int type, int awardId);

    bool hasCost() const { return m_hasCost; }
    int getRemainTimes() const { return m_remainTimes; }
    // The Mcoin one draw costs.
    int getDrawPrice() const { return m_prayCost; }
    // The earth altar's names for the award views.
    AltarAward* getaltarAward(int index) const { return getAltarAward(index); }
    void setaltarAward(int index, AltarAward* award) { setAltarAward(index, award); }
    VELMO_NODE_PROPERTY(engine::Node, prayNode, m_pPrayNode)
    VELMO_NODE_PROPERTY(engine::Sprite, CostType2, m_pCostType2)
    VELMO_NODE_PROPERTY(engine::LabelTTF, PrayNum, m_pPrayNum)

protected:
    void afterFlight() override;
    std::string initSpriteIcon(int type, int awardId, int gainId) override;
    // The hub charged the draw before the panel heard of it.
    int countDownCost() const override { return 0; }
    void endCountDown() override;
    int luckyReturnViewId() const override { return ViewIds::kDitan; }

private:
    void initView();
    void noDrawsLeft();

    int m_remainTimes = 1;
    int m_prayCost = 50;
    int m_drawCost = 0;
    int m_nextCost = 0;
    bool m_hasCost = false;
    engine::Sprite* m_pCostType2 = nullptr;
    engine::LabelTTF* m_pPrayNum = nullptr;
    engine::Node* m_pPrayNode = nullptr;
    XCustomButton* m_pPray = nullptr;
};
