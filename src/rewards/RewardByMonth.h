// RewardByMonth: the month cards (view 356, and the second tab of the city-entry tabs 331): one row a
// card of 15161's "CardInfo" (keyed "1" to n in list order), three rows in view, and the claim of the
// reward a card offers now (15160 {"RewardType": "CardType", "RewardLevel": "CardLevel"}, the card's row
// number riding as the extra data). Its layout ("RewardByMonth.ccbi"): 1 the recharge button's holder,
// 2 the list area, 3 the info label ("CardInfo").
//
// Rules:
// - Built, it shows three empty rows and asks 15161 with the spinner; a refusal shows the server's
//   message and keeps the empty rows, with no recharge button. Shown again (a tab coming back) while no
//   card list came and none is out, it asks again.
// - Accepted, the rows are the cards; the cards whose "Flag" is 1 are the claimable ones, and the
//   month-card welfare flag (PlayerInfo::setFuliYueKa, announced) is on while one is left.
// - A card's button with "Flag" -1 closes every panel and opens the recharge entrance, as the recharge
//   button does; any other enabled button claims, one claim at a time. An accepted claim applies
//   "RewardInfo", stores the reply's "Flag" in that card's row (found by the row number sent, late or
//   not, whatever was claimed meanwhile), turns that card's button off with "haveGetReward" and counts
//   one claimable card less, but only for a card that was claimable and never below none.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
}
class RewardByMonthCell;
class XCustomButton;
class ZZ_TableView;

class RewardByMonth : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCardsType = 15161;
    static constexpr int kClaimType = 15160;
    static constexpr int kTableTag = 1000;
    static constexpr int kRowsInView = 3;

    static RewardByMonth* create();
    bool init() override;
    void onEnter() override;
    void updateCell();
    void getServer(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // A card's button: the cell and its claim data (an engine::Dictionary: "type", "CardLevel", "idx",
    // "Flag").
    void callFuncGetReward(engine::Node* cell, void* claimData);
    void getRewardMonth(engine::Object* reply);
    void callFuncRecharge();

    engine::Dictionary* getCards() const { return m_pCards.get(); }
    int getRowCount() const { return m_rows; }
    int getClaimable() const { return m_claimable; }
    ZZ_TableView* getTable() const;
    XCustomButton* getRechargeButton() const { return m_pRecharge; }
    engine::LabelTTF* getInfoLabel() const { return m_pInfo; }

private:
    // 15161, behind the spinner.
    void askCards();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pRechargeHolder = nullptr;
    engine::LabelTTF* m_pInfo = nullptr;
    XCustomButton* m_pRecharge = nullptr;
    engine::RefPtr<engine::Dictionary> m_pCards;
    int m_rows = kRowsInView;
    int m_claimable = 0;
};
