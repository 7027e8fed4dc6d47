// BuyActionPoint: the small modal confirmation for buying one lot of action points with gold
// ("buyActionView.ccbi"): the recovery speed, the points against their limit, and the price and amount
// of the next purchase; confirming sends 91004.
//
// Rules:
// - The texts are worked out once, when the panel is built.
// - Too little gold: the shared gold-shortage prompt, no request. Gold equal to the price is enough.
// - Only a reply with "flag" 1 changes the player: the purchase count grows by one, the price of that
//   purchase (from the count before it) is taken off the gold, the points become body "RestPoint" when
//   the body has it (kept otherwise), and the panel closes. Any other reply shows the server's message
//   and changes nothing; the panel stays. While 91004 is out the screen takes no touch, Cancel included.
// Main thread only.
#pragma once

#include "city/CityModalPanel.h"

#include <string>

namespace engine {
class LabelTTF;
}

class BuyActionPoint : public CityModalPanel {
public:
    static constexpr int kBuyType = 91004;

    // Creates the panel and shows it on the popup layer (tag 79799, centred).
    static void showPanel();
    static BuyActionPoint* create();
    bool init() override;

    void clickOKHandler();
    void clickCancelHandler();
    void onInfoBack(engine::Object* reply);

    // The recovery speed as the panel writes it: no decimals for a whole number, else one.
    static std::string speedText(float speed);

    engine::LabelTTF* getLabel(int tag) const;
    engine::LabelTTF* getPriceLabel() const { return m_pPriceLabel; }
    XCustomButton* getOkButton() const { return m_pOkBtn; }
    XCustomButton* getCancelButton() const { return m_pCancelBtn; }

private:
    engine::LabelTTF* m_pPriceLabel = nullptr; // children of the layout
    engine::LabelTTF* m_pLabels[4] = {};
    XCustomButton* m_pOkBtn = nullptr; // children
    XCustomButton* m_pCancelBtn = nullptr;
};
