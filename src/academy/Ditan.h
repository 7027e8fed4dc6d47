// Ditan: the blessing altar (view 160, "Ditan.ccbi"): three prayer grades side by side with their
// prices (the login's "AltarLandFee", grade numbers 1-3 as keys), the player's Mcoin and the blessing in
// force (the altar-blessing buff's description).
//
// - Touching a grade checks its price against the player's balance of the currency the last prayer
//   reply named ("CostType", Mcoin before any reply) and says "McoinNoEnough" when short; otherwise the
//   shield goes on and 15021 {"BuildingId", "AltarType": 2, "Grade": index + 1} is sent.
// - On "flag" 1, late or not, the opening effect plays over the grade the prayer was for (0.45 s); its
//   end charges that reply's price in its "CostType" (never below 0; a cost of 0 or less charges
//   nothing), shows and toasts that reply's blessing and the shield goes. Without the effect's
//   sheet that end runs at once, so the panel never stays shielded. The panel leaving the stage while
//   effects play (its close, a scene change) ends each of them at once, so no charge is lost. A refusal
//   shows its message and takes the shield off; nothing is charged.
// - Without "AltarLandFee" the panel has no grades.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class DitanCell;
class ShieldingLayer;
namespace engine {
class LabelTTF;
}

class Ditan : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kDrawType = 15021;
    static constexpr int kAltarType = 2;
    static constexpr int kGrades = 3;
    static constexpr int kMcoin = 4;
    static constexpr int kEffectTag = 999;

    // The caller holds the one reference; 0 from the activities hub.
    explicit Ditan(int buildingId);
    ~Ditan() override;
    void onExit() override;

    // The prices from the login's "AltarLandFee" and the grade strip.
    void refresh();
    void consumeCallBack(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // Prays at a grade (0-2), as a touch on its cell does.
    void pray(int index);
    void LuckDrawCallBack(engine::Object* reply);
    void onDrawRefused(engine::Object* reply);
    // The prayer ended without a success (refused, unanswered or not sent): the shield goes.
    void onDrawFailed(engine::Object* reply);
    // The effect at point; prayer: the reply body its end charges and shows.
    void showLegionBlessingOpenEffect(const engine::Point& point, engine::Dictionary* prayer = nullptr);
    void effectCallBack(engine::Node* node);
    void Flycallback();

    // What the player holds of a currency numbered as the reply's "CostType" numbers them.
    static int balanceOf(int costType);

    int getBuildingId() const { return m_buildingId; }
    int getCostType() const { return m_costType; }
    int getBuffId() const { return m_buffId; }
    bool isShielded() const;
    engine::Dictionary* getPrices() const { return m_pPrices.get(); }
    DitanCell* getCell(int index) const;
    engine::LabelTTF* getMcoinLabel() const { return m_pMcoin; }
    engine::LabelTTF* getDescription() const { return m_pDesc; }

private:
    // Cost, CostType, BuffId and RestTime of a prayer's reply body.
    void keepPrayer(engine::Dictionary* body);
    void initView();
    void initTableView();
    void showMcoin();

    int m_buildingId = 0;
    int m_selected = 0;
    int m_cost = 0;
    int m_costType = kMcoin;
    int m_buffId = 0;
    int m_restTime = 0;
    engine::RefPtr<engine::Dictionary> m_pCells;
    engine::RefPtr<engine::Dictionary> m_pPrices;
    engine::Node* m_pArea = nullptr;
    engine::LabelTTF* m_pMcoin = nullptr;
    engine::LabelTTF* m_pDesc = nullptr;
    ShieldingLayer* m_pShield = nullptr;
    engine::Node* m_pTable = nullptr;
};
