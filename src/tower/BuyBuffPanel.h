// BuyBuffPanel: the hero tower's bonus exchange ("BuyBuffView.ccbi"): up to three offers of the run
// ("buffShow" "0" to "2": {"Field", "Value", "Score"}), each with its picture, text, price in score and
// a buy button, and the usable score given when it opened.
//
// Rules:
// - A price above the usable score shows in colour 1006 and its purchase is refused here with
//   "integralNotEnough"; a price equal to it is affordable. The score shown is the one given.
// - A purchase sends 91052 {"Field"} with the offer riding along; only an accepted reply dispatches
//   "BUG_BUFF_EVENT" with the offer and closes the dialog. A refusal shows the server's message and the
//   dialog stays.
// - A touch outside the dialog closes it; every touch is swallowed. Inside the battle scene the dialog
//   sits 173 below the panel grade's priority and its buttons at ten times that grade's priority.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class XButtonExt;

class BuyBuffPanel : public BaseView {
public:
    // Targeted and swallowing at the panel grade, - 173 in battle (setPanelTouch in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kBuyRequest = 91052;
    static constexpr int kRows = 3;

    static BuyBuffPanel* create(engine::Dictionary* offers, int usableScore, bool fromCity);
    bool initPanel(engine::Dictionary* offers, int usableScore, bool fromCity);
    void toTouchBuy(engine::Object* offer);
    void onTouchBuy(engine::Object* reply);

    int getUsableScore() const { return m_usableScore; }
    XButtonExt* getBuyButton(int row) const { return row >= 0 && row < kRows ? m_pButtons[row] : nullptr; }
    engine::LabelTTF* getPrice(int row) const { return row >= 0 && row < kRows ? m_pPrices[row] : nullptr; }
    engine::LabelTTF* getOfferText(int row) const {
        return row >= 0 && row < kRows ? m_pTexts[row] : nullptr;
    }
    engine::LabelTTF* getScoreLabel() const { return m_pScore; }

private:
    engine::LabelTTF* m_pScoreCaption = nullptr;
    engine::LabelTTF* m_pScore = nullptr;
    engine::Node* m_pScoreSign = nullptr;
    engine::Node* m_pRows[kRows] = {};
    engine::Node* m_pFrames[kRows] = {};
    engine::Sprite* m_pPictures[kRows] = {};
    engine::LabelTTF* m_pTexts[kRows] = {};
    engine::LabelTTF* m_pPrices[kRows] = {};
    engine::Node* m_pPlaces[kRows] = {};
    engine::Node* m_pSigns[kRows] = {};
    XButtonExt* m_pButtons[kRows] = {};
    int m_usableScore = 0;
    bool m_bFromCity = false;
};
