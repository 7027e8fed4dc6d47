// CombatPackage: the combat-power packs (view 356, beside the month cards' row): the packs of 20010
// (keyed "1" to N in display order), three rows in view, each bought once for gold (20011 {"PowItemId"})
// from its "Level" on. Prices are the VIP-discounted ones. A row's button acts on its own row: the level
// and gold checks ("LevelNotEnough", "noenoughgold", nothing sent), and, accepted (late or not), the
// gains ("GetGoods"), the pack the purchase was for bought and its price taken (only then). The recharge
// button (child 1) closes the panels for the recharge entrance; the caption (child 3) reads the
// "CombatPackage" section's "buyOne". Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class CombatPackageCell;
class XCustomButton;
class ZZ_TableView;

class CombatPackage : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 20010;
    static constexpr int kBuyType = 20011;
    static constexpr int kTableTag = 1000;
    static constexpr int kRowsInView = 3;

    static CombatPackage* create();
    bool init() override;
    // The layout and the list request.
    bool initView();
    void updateCell();
    void getServer(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void callFuncGetReward(engine::Object* cell);
    void GetReward(engine::Object* reply);
    void callFuncRecharge();

    engine::Dictionary* getPacks() const { return m_pPacks.get(); }
    ZZ_TableView* getTable() const;
    XCustomButton* getRechargeButton() const { return m_pRecharge; }
    engine::LabelTTF* getCaption() const { return m_pCaption; }

private:
    // The row of a pack of the list; -1 for none.
    int rowOf(const engine::Dictionary* pack) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pRechargeHolder = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    XCustomButton* m_pRecharge = nullptr;
    engine::RefPtr<engine::Dictionary> m_pPacks;
    engine::Dictionary* m_pTexts = nullptr;
};
