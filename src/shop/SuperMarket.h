// SuperMarket: the recharge page (kind 1), the first tab of the recharge window (view 161 with the VIP
// panel, by its row "recharge window" under view 161, shop/ShopPanels.cpp; showRechargeWindow opens it). Its
// layout is the item shop page's ("supermarket.ccbi", list area tag 1): the recharge products as goods cards,
// two to a column, built at once; the column count follows the shop table's "Gold" rows.
//
// Rules:
// - A card touched orders the product of its own row (QuickSdkController::CreateOrder of the card's
//   index: the product whose index is index + 1); a card without a product takes no touch.
// - No order starts while the loading spinner shows (a game-server request under way).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class SuperGrid;
class ZZ_TableView;

class SuperMarket : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRechargeKind = 1;

    // The caller holds the one reference.
    explicit SuperMarket(int kind);
    ~SuperMarket() override;
    int getKind() const { return m_kind; }

    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}
    void clickEvent(engine::Object* index);

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getCells() const { return m_pCells.get(); }
    int getGoodsCount() const { return m_goodsCount; }
    int getGoodsIndex() const { return m_goodsIndex; }

private:
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pRoot = nullptr;
    int m_kind;
    ZZ_TableView* m_pTable = nullptr; // a child of the page
    int m_goodsIndex = -1;
    engine::RefPtr<engine::Array> m_pCells;
    int m_goodsCount = 0;
    SuperGrid* m_pCurrentGrid = nullptr;
};
