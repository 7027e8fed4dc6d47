// BlacksmithShopPanel: the blacksmith's shop (view 151, "BlacksmithPanel.ccbi"): a table of goods cells
// four to a row, the base-equipment catalogue always for sale (16002), then the goods the player sold and
// can buy back (16003), from the list it asks for when it opens (16005, into RepoGoodsModelList); beside
// it the selected goods' details (picture and frame, name with level, slot or kind, up to four values,
// the copper price, a prop's description) and the buy button.
//
// Rules:
// - The table has ceil(n / 4) rows, at least 4, scrolling beyond 4; a touch on a goods cell shows its
//   details and moves the selection frame; a position past the list or the one shown changes nothing.
// - A price above the player's copper opens the copper shortage prompt and sends nothing; with an
//   empty list or no entry at the selected index the buy button does nothing. A price shows in colour
//   1006 when it is above the copper, else 28.
// - From a purchase until its reply, a refusal or the time-out the buy button is off and the shield
//   swallows touches on the panel.
// - An accepted catalogue purchase stores a copy of the catalogue record under the reply's "EquipId"
//   (at half its price, the sale value) in the records and the bag, and takes the catalogue price
//   from the copper; an accepted buy-back stores the shop's record of the piece (equipment) and takes
//   its cost, asks the list again and moves the selection one back. A refusal shows the server's text
//   and changes nothing. The goods, their piece, cost and name are fixed when the purchase is sent: a
//   late reply buys those, whatever is selected or listed by then.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <initializer_list>
#include <map>
#include <string>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
class TableViewCell;
class Touch;
} // namespace engine
class GoodsRowCell;
class ShieldingLayer;
class XButton;
class ZZ_TableView;

class BlacksmithShopPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 16005;
    static constexpr int kBuyType = 16002;
    static constexpr int kBuyBackType = 16003;
    static constexpr int kCellTag = 1;
    static constexpr int kRowsShown = 4;

    static BlacksmithShopPanel* create();
    ~BlacksmithShopPanel() override;

    void sendShowEquipsInfo();
    void onGetShowEquipsInfo(engine::Object* reply);
    void toClickBuyButton();
    void onBuyEquip(engine::Object* reply);
    void onBackgroudBuyEquip(engine::Object* reply);
    void setShopTableView();
    // The new-player guide's hand on the buy button (while the guide marks the blacksmith, building type
    // 11): its anchor in world space raised by a third of its height. Its opener calls it, not the panel.
    void pointToBuyBtn();
    // The details of the goods at a shop-list position, which becomes the selected one.
    void showGoodsInfo(int position);
    void showGoodsLabel(int goodsType);
    void showSelectedEffcet(int position);
    void clearAllSelectedEffect();

    // Targeted at the panel grade, not swallowing (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index,
                                 bool isNew) override;
    void TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell* cell, int index) override;

    // The price of the goods at a position, by its goods type (0 for none).
    static int priceOf(int position);
    static std::string nameOf(int position);
    // ceil(n / 4), at least 4.
    static int rowsFor(int goods);
    int getSelectedIndex() const { return m_selected; }
    int getShownIndex() const { return m_shown; }
    const std::string& getLastToast() const { return m_lastToast; }
    XButton* getBuyButton() const { return m_pBuyBtn; }
    ShieldingLayer* getShield() const { return m_pShield; }
    ZZ_TableView* getTableView() const { return m_pTableView; }
    GoodsRowCell* getRow(int row) const;
    // Detail node A (equipment, war books, gems) and B (props); their labels by tag.
    engine::Node* getDetailA() const { return m_pDetailA; }
    engine::Node* getDetailB() const { return m_pDetailB; }
    engine::LabelTTF* labelA(int tag) const;
    engine::LabelTTF* labelB(int tag) const;
    engine::Sprite* getPictureA() const { return m_pPictureA; }
    // The price label of the goods shown.
    engine::LabelTTF* getPriceLabel() const;

private:
    static constexpr int kGuideBuildType = 11;
    static constexpr int kGuideHandKind = 5;

    bool initView();
    void askList(bool spinner);
    // What a purchase of the goods at a position is for, fixed when it is sent (null for no entry).
    static engine::Dictionary* purchaseOf(int position);
    // A toast, kept as the last one shown.
    void showToast(const std::string& key, std::initializer_list<std::string> values);
    void showEmptyDetails();
    void showPrice(engine::LabelTTF* label, int cost);
    void showPicture(engine::Scale9Sprite* frame, engine::Sprite* picture, const std::string& frameName,
                     const std::string& path);

    int m_selected = 0;
    int m_shown = -1;
    std::string m_lastToast;
    engine::RefPtr<engine::Touch> m_pLastTouch;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::Node* m_pDetailA = nullptr;
    // The details' labels: A's tags 3 to 15, B's 3 to 7 and 9; B's node 8.
    static constexpr int kLabelsA = 13;
    static constexpr int kLabelsB = 5;
    engine::LabelTTF* m_pLabelsA[kLabelsA] = {};
    engine::LabelTTF* m_pLabelsB[kLabelsB] = {};
    engine::LabelTTF* m_pCostB = nullptr;
    engine::Node* m_pHiddenB = nullptr;
    engine::Node* m_pDetailB = nullptr;
    engine::Node* m_pSizeRef = nullptr;
    engine::Node* m_pBuyPlace = nullptr;
    engine::Scale9Sprite* m_pFrameA = nullptr;
    engine::Sprite* m_pPictureA = nullptr;
    engine::Scale9Sprite* m_pFrameB = nullptr;
    engine::Sprite* m_pPictureB = nullptr;
    engine::Size m_frameSize;
    ZZ_TableView* m_pTableView = nullptr;
    std::map<int, engine::RefPtr<GoodsRowCell>> m_rows;
    XButton* m_pBuyBtn = nullptr;
    ShieldingLayer* m_pShield = nullptr;
};
