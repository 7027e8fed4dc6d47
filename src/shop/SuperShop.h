// SuperShop: one page of the item shop window and of the task panel's gold shop (view 161's tabs,
// "supermarket.ccbi"): the goods of one sale kind (2 building resources, 3 goods, 4 lottery draws, 5 the
// mystery stock) in a horizontal list of two-card columns (SuperGrid), three columns to the list area's
// width.
//
// Rules:
// - refresh (the tab callback): every page but the mystery one builds its list on its first show; the
//   mystery page asks 20009 (spinner on) while the stock is empty, and its reply ("ActiveId",
//   "ShopItems") fills the stock and builds the list. The task guide's tab hand goes when either happens.
// - Fewer than four columns do not stretch (the list is narrowed by the missing columns) and do not
//   scroll; the hint nodes (tags 2 and 3) show only when the list scrolls.
// - A click (a card's index) offers the purchase in a confirm tip with the price after the VIP
//   discount; none while a confirm tip is open. OK with too little gold opens the gold shortage prompt
//   and sends nothing; otherwise 20006 (goods: "IeSaleId"; mystery: "IeSaleId", "ActiveId") or 20008
//   ("LotteryId"; "GuideProcessId" 3 during the guide's first draw).
// - Only an accepted reply changes the player: the gold drops by the price shown; bought equipment goes
//   into the bag once per id the reply's "Result" holds; a copper pack adds the copper the reply gives;
//   bought protection, stamina and training props offer to be used at once (20004). A mystery slot's
//   stock drops by one when it is counted, and the list reloads keeping its scroll. A refusal shows the
//   server's message. A purchase's goods row and the price its tip showed travel with its request, so
//   its reply charges and grants those, whatever was clicked since; the use-now request carries the row
//   it offers.
// - A draw's reply books the unmailed equipment and shows what was drawn in the reward preview; the
//   guide's first draw shows a toast instead and keeps the card for the guide dialogue. The guide's
//   shade that covers the screen while that draw is out goes with its reply, however it ends (a
//   refusal, the time-out, nothing sent, an accepted reply without a "body"), and with the page.
// Main thread only.
#pragma once

#include "config/SellPropEquipcfg.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class Shade;
class SuperGrid;
class ZZ_TableView;

class SuperShop : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGoodsKind = 3;
    static constexpr int kLotteryKind = 4;
    static constexpr int kMysteryKind = 5;
    static constexpr int kUseType = 20004;
    static constexpr int kBuyType = 20006;
    static constexpr int kDrawType = 20008;
    static constexpr int kStockType = 20009;
    static constexpr int kResultTag = 79798;
    static constexpr int kBuySound = 16;
    // The protection may reach this far past the server time.
    static constexpr int kProtectCap = 28800;

    // The caller holds the one reference (the tab panel owns its pages).
    explicit SuperShop(int kind);
    ~SuperShop() override;

    int getKind() const { return m_kind; }
    // The tab callback.
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }
    void refreshSecret(engine::Object* reply);
    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}
    void clickEvent(engine::Object* index);
    void OkButtonCallBack();
    void CancelCallBack();
    void onEquipResourceCallBack(engine::Object* reply);
    void buysteriousCallBack(engine::Object* reply);
    void onLotteryResourceCallBack(engine::Object* reply);
    void onDrawFailed(engine::Object* reply);
    void SureFullBack();
    void SureCallBack();
    void CanceMessBox() {}
    void onPanelCBEnterUse();
    void onUsePropCallBack(engine::Object* reply);
    // The tab panel's leave (run on the page showing before every switch): the guide's dialogue between
    // its first two hands; not the base close, so a page only switched away from keeps its replies.
    void close() override;

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getListArea() const { return m_pListArea; }
    engine::Node* getHint(int i) const { return i == 0 ? m_pHintLeft : m_pHintRight; }
    engine::Array* getCells() const { return m_pCells.get(); }
    int getGoodsCount() const { return m_goodsCount; }
    int getPrice() const { return m_price; }
    int getGoodsIndex() const { return m_goodsIndex; }
    int getStockId() const { return m_stockId; }
    int getFullFlag() const { return m_full; }
    // The goods row of index i of this page's kind.
    SellPropEquipcfg* rowAt(int index) const;
    // The id's protection seconds (901 7200, 902 14400, 903 28800), 0 for any other goods.
    static int protectionSeconds(int goodsId);

private:
    // Offers to use the bought goods of row at once.
    void useNowTip(SellPropEquipcfg* row);
    void sendUse();
    void reloadKeepingScroll();
    // Takes down the guide's shade the guided draw put up, if it is still up.
    void dropGuideShade();

    int m_kind;
    int m_refreshes = 0;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pHintLeft = nullptr;
    engine::Node* m_pHintRight = nullptr;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr; // a child of the page
    SuperGrid* m_pCurrentGrid = nullptr;
    int m_price = 0;
    int m_goodsIndex = 0;
    int m_saleType = 0;
    int m_goodsId = 0;
    engine::RefPtr<engine::Array> m_pCells;
    int m_full = 0;
    int m_goodsCount = 0;
    int m_stockId = 0;
    int m_guideCard = 0;
    engine::WeakPtr<Shade> m_pGuideShade;       // put up by the guided first draw until it ends
    engine::RefPtr<SellPropEquipcfg> m_pUseRow; // the goods the use-now tip offers
};
