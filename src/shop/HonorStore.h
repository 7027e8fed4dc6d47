// HonorStore: the exchange store's view ("HonorStore.ccbi", "HonorStore_FullS.ccbi" full screen): the
// currency bar (tag 100: title 1, balance 2, icon 3), the goods grid over tag 15 (columns of three
// goods, HonorStoreCell; the first C entries on the first line, the next C on the second, the rest on
// the third, C the entry count / 3 rounded up; scrolling, with the markers 26 and 27, past three
// columns) and the purchase tip at tag 101.
//
// Rules:
// - A choice (the touched column wrote the store's selection state) marks the chosen slot and opens
//   the purchase tip; a choice while the tip is open closes it and leaves every slot unmarked. The
//   first column's first slot is marked until the first choice.
// - The tip's buy button hands "IeSaleId" and "PriceNum" of the chosen goods to the exchange callback;
//   the tip stays open.
// - A missing section is a configuration error ("配置错误") and builds no grid.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class HonorStoreCell;
class HonorStoreCellState;
class HonorStoreTipInfo;
class ZZ_TableView;

class HonorStore : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kTipTag = 101;

    // The exchange callback's target is held weakly. The caller holds the one reference... of an
    // auto-released store (create).
    static HonorStore* create(engine::Object* target, engine::SEL_CallFuncO selector, bool fullScreen);
    ~HonorStore() override;
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, bool fullScreen);
    void setIncon(const std::string& frameName);
    void setLabTitle(const std::string& text);
    void setLabNum(const std::string& text);
    void readDate(const std::string& sectionKey);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void updateCell(int index, HonorStoreCell* column);
    void callFun(int awardClass, int goodsId, int price, int saleId, int units);
    void callFuncBackExchange(engine::Object* ignored = nullptr);

    ZZ_TableView* getTable() const { return m_pTable; }
    int getColumns() const { return m_columns; }
    HonorStoreCellState* getState() const { return m_pState.get(); }
    HonorStoreTipInfo* getTip() const;
    int getMarkedSlot() const { return m_markedSlot; }
    engine::LabelTTF* getTitleLabel() const { return m_pTitle; }
    engine::LabelTTF* getBalanceLabel() const { return m_pBalance; }
    engine::Node* getScrollMarker(int i) const { return i == 0 ? m_pMarkerLeft : m_pMarkerRight; }

private:
    void UpdateTable();

    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr; // a child
    engine::RefPtr<engine::Dictionary> m_pShopTable;
    engine::Dictionary* m_pSection = nullptr; // inside the shop table
    engine::Node* m_pBar = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pBalance = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    int m_columns = 0;
    int m_awardClass = 0;
    int m_price = 0;
    int m_saleId = 0;
    HonorStoreCell* m_pTouched = nullptr; // a grid cell's child
    std::vector<HonorStoreCell*> m_cells; // the grid cells' children
    int m_markedColumn = 0;
    int m_markedSlot = 1;
    engine::Node* m_pArea = nullptr;
    engine::Node* m_pMarkerLeft = nullptr;
    engine::Node* m_pMarkerRight = nullptr;
    engine::Node* m_pTipPlace = nullptr;
    engine::Node* m_pBackground = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::RefPtr<engine::Dictionary> m_pParams;
    engine::RefPtr<HonorStoreCellState> m_pState;
    std::string m_iconFrame;
    bool m_fullScreen = false;
};
