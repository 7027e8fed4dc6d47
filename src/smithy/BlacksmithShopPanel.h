// BlacksmithShopPanel: the blacksmith's shop (view 151): the base-equipment catalogue, always for sale
// (16002), then the goods the player sold and can buy back (16003), from the list it asks for when it
// opens (16005, into RepoGoodsModelList); the selected goods' name and price, and the buy button.
//
// Rules:
// - A price above the player's copper opens the copper shortage prompt and sends nothing; with an
//   empty list or no entry at the selected index the buy button does nothing.
// - An accepted catalogue purchase stores a copy of the catalogue record under the reply's "EquipId"
//   (at half its price, the sale value) in the records and the bag, and takes the catalogue price
//   from the copper; an accepted buy-back stores the shop's record of the piece (equipment) and takes
//   its cost, then asks the list again. A refusal shows the server's text and changes nothing.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <string>

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;

class BlacksmithShopPanel : public BaseView {
public:
    static constexpr int kViewId = 151;
    static constexpr int kListType = 16005;
    static constexpr int kBuyType = 16002;
    static constexpr int kBuyBackType = 16003;

    static BlacksmithShopPanel* create();

    void sendShowEquipsInfo();
    void onGetShowEquipsInfo(engine::Object* reply);
    void toClickBuyButton();
    void onBuyEquip(engine::Object* reply);
    void onBackgroudBuyEquip(engine::Object* reply);
    void onBuyRefused(engine::Object* reply);
    void setShopTableView();
    // The new-player guide's hand on the buy button (while the guide marks the blacksmith, building type
    // 11): its anchor in world space raised by a third of its height. Its opener calls it, not the panel.
    void pointToBuyBtn();
    // A touch on the goods at a shop-list position: it becomes the selected one.
    void showGoodsInfo(int position);

    // The price of the goods at a position, by its goods type (0 for none).
    static int priceOf(int position);
    static std::string nameOf(int position);
    // ceil(n / 4), at least 4.
    static int rowsFor(int goods);
    int getSelectedIndex() const { return m_selected; }
    const std::string& getLastToast() const { return m_lastToast; }
    XCustomButton* getBuyButton() const { return m_pBuyBtn; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getPriceLabel() const { return m_pPrice; }

private:
    static constexpr int kGuideBuildType = 11;
    static constexpr int kGuideHandKind = 5;

    bool initView();
    void showToast(const std::string& text);

    int m_selected = 0;
    int m_shown = -1;
    std::string m_lastToast;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    XCustomButton* m_pBuyBtn = nullptr;
};
