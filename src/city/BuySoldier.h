// BuySoldier: the modal panel for buying soldiers with gold ("BuySoldierView.ccbi"): a slider picks how
// many, up to the free room below the soldier limit; the row shows the number against the room and the
// price; confirming sends 15146 {"BuyNum"}.
//
// Rules:
// - Room = soldier limit - soldiers, never below 0. The chosen number is kept within 0 and the room on
//   every update, so a smaller room after a soldier change never leaves more chosen than fits.
// - Price of n: the VIP-discounted ceil(n / limit x 500) while the room is above 0, else 0. The gold
//   check uses this price, never the label's text.
// - Nothing chosen: the toast "maishibingGMSLBNDY". Too little gold: the shared gold-shortage prompt.
// - Only a reply with "flag" 1 changes anything: the chosen number goes to 0, the soldiers become body
//   "Soldiers" and the gold body "Coin1" (each only when the body has it), the toast "maishibingGMCG".
//   The panel stays open; it follows "UPDATA_SHIBINGSHU" while it lives. While 15146 is out the screen
//   takes no touch, Cancel included.
// Main thread only.
#pragma once

#include "city/CityModalPanel.h"

namespace engine {
class LabelTTF;
}
class xSlider;

class BuySoldier : public CityModalPanel {
public:
    static constexpr int kBuyType = 15146;
    static constexpr int kRowTag = 13;

    static void showPanel();
    static BuySoldier* create();
    bool initView();

    void updateAll(engine::Object* object);
    void setContributionValue(double chosen, double room);
    void setBaseInfo();
    // Slider callbacks: object is an engine::SizeValue (width the value, height the maximum); flag an int*.
    void changeConValue(engine::Object* object, void* flag);
    void updateConValue(engine::Object* object, void* flag);
    void buyTip();
    void contributionHandel() { buyTip(); }
    void cancelHandel();
    void onDonationBack(engine::Object* reply);
    // The price of the chosen number.
    int getCost() const;

    // The price formula for n soldiers with this room and soldier limit.
    static int priceFor(double n, double room, int limit);
    // The room the count takes in the row: at least 160 (120 on a tablet), else its width + 10.
    static float countSpan(float countWidth, bool tablet);
    // The room the price takes: at least 30, else its width + 10.
    static float priceSpan(float priceWidth);
    // The row's width from its label widths: both captions, the count's span and the price's span.
    static int rowWidthFor(float countWidth, float priceWidth, float caption1Width, float caption3Width,
                           bool tablet);

    double getRoom() const { return m_room; }
    double getChosen() const { return m_chosen; }
    int getRowWidth() const { return m_rowWidth; }
    xSlider* getSlider() const { return m_pSlider; }
    engine::LabelTTF* getCountLabel() const { return m_pCountLabel; }
    engine::LabelTTF* getPriceLabel() const { return m_pPriceLabel; }
    engine::LabelTTF* getSpeedLabel() const { return m_pSpeedLabel; }
    engine::LabelTTF* getSoldiersLabel() const { return m_pSoldiersLabel; }
    engine::Node* getRow() const { return m_pRow; }
    XCustomButton* getOkButton() const { return m_pOkBtn; }
    XCustomButton* getCancelButton() const { return m_pCancelBtn; }

private:
    static double roomNow();
    // The room from the player's values, the chosen number kept within it, the slider and the row.
    void refreshRoom();
    double clampChosen(double value) const;

    engine::Node* m_pSliderPlace = nullptr; // children of the layout
    XCustomButton* m_pOkBtn = nullptr;      // children
    XCustomButton* m_pCancelBtn = nullptr;
    xSlider* m_pSlider = nullptr;
    double m_room = 0;
    double m_chosen = 0;
    engine::LabelTTF* m_pCountLabel = nullptr;
    engine::LabelTTF* m_pCaption1 = nullptr;
    engine::LabelTTF* m_pCaption3 = nullptr;
    engine::LabelTTF* m_pPriceLabel = nullptr;
    engine::LabelTTF* m_pSpeedCaption = nullptr;
    engine::LabelTTF* m_pSpeedLabel = nullptr;
    engine::LabelTTF* m_pCountCaption = nullptr;
    engine::LabelTTF* m_pSoldiersLabel = nullptr;
    engine::Node* m_pRow = nullptr;
    int m_rowWidth = 0;
};
