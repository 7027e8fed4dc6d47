// ArenaShop: the arena-coin shop (view 505, "ArenaShop.ccbi"), opened from the arena panel for the
// player's dan. 91062 lists the goods of every grade ("Shop": groups of "PvpGrade" and "Goods"); the
// shop shows one grade at a time in pages of nine (three columns of three, ArenaShopCell), sorted by
// "Pos", the last page filled up with empty slots, and scrolls sideways past one page. The grade list
// (ArenaDan) switches the grade shown. Touching a good opens the item tip (ShopTip, tag 133) with its buy
// button; buying sends 91063 {"Id"}.
//
// Rules:
// - A prop can be bought only with enough arena coin and by a player whose own grade is at least the
//   grade shown; the tip's buy button says so. An equipment good's tip reads the equipment table by
//   the good's type id, never one of the player's records.
// - Buying with too little coin opens the shortage prompt and sends nothing. A flag-1 91063 stores the
//   coins, records gained equipment, updates "RestNum" of every row of that good in every grade and
//   closes the tip; the toast says whether the good went to the mail box ("bagfull") or the bag. The
//   buy request carries the good it is for, whose type the gained equipment takes, whatever good is
//   touched while it is out.
// - Any touch that reaches the shop closes the tip; so do a grade change and the grade list moving.
// - BacktoArena (the frame's return) closes 505 and opens a fresh arena panel.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
}
class ArenaDan;
class ArenaShopModel;
class ShopTip;
class ZZ_TableView;

class ArenaShop : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 91062;
    static constexpr int kBuyType = 91063;
    static constexpr int kPage = 9;
    static constexpr int kTipZ = 101;

    static ArenaShop* create(int dan);
    void getArenaData(engine::Object* reply);
    // The rows of grade in "Pos" order (equal positions keep the reply's order); false when none.
    bool getPvpShopByType(int grade);
    void onResetShopDic();
    void updateCell();
    void ClickDanCallBack(engine::Object* grade);
    void TouchCellCallBack(engine::Object* model);
    void OkButtonCallBack(engine::Object* sender);
    void onBuyShopCallBack(engine::Object* reply);
    void showDanLayer(bool collapse);
    void BacktoArena();
    // The buy rule of a prop: coin enough and the player's grade at least the grade shown.
    static bool canBuy(int coins, int price, int ownGrade, int shownGrade);

    // Targeted at the panel grade, not swallowing (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(engine::TableViewCell* cell, int column, bool isNew) override;

    int getDan() const { return m_ownGrade; }
    int getShownGrade() const { return m_shownGrade; }
    const std::vector<engine::RefPtr<ArenaShopModel>>& getAllGoods() const { return m_all; }
    const std::vector<engine::RefPtr<ArenaShopModel>>& getShownGoods() const { return m_shown; }
    ZZ_TableView* getTable() const { return m_pTable; }
    ArenaDan* getDanList() const { return m_pDan; }
    ShopTip* getTip() const;
    engine::LabelTTF* getCoinLabel() const { return m_pCoin; }
    engine::Node* getFrame() const { return m_pFrame; }

private:
    bool initView(int dan);
    void removeTip();
    void showCoins();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::LabelTTF* m_pCoin = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    ArenaDan* m_pDan = nullptr;
    std::vector<engine::RefPtr<ArenaShopModel>> m_all;
    std::vector<engine::RefPtr<ArenaShopModel>> m_shown;
    int m_shownGrade = 0;
    int m_ownGrade = 0;
    int m_price = 0;
    int m_goodsType = 0;
    int m_goodsId = 0;
    int m_saleId = 0;
    engine::RefPtr<ArenaShopModel> m_pChosen; // the good the tip offers; its buy request carries it
};
