// ActivityRewardType_New: the list of timed gifts on the left of the reward-gift page, one row a gift
// (ActivityRewardTypeCell_New), six rows in view, row 0 chosen at first. Choosing a row shows its
// contents (ActivityRewardInfo_New) and points the owner's countdown at it.
//
// Rules:
// - The claim sends 23003 {"GiftId"} for the chosen row, unless a currency in it (class 3: JCoin 2,
//   copper 3) would pass its limit (summed in 64 bits): then "JcopperIsEnough" / "CopperIsEnough" and
//   nothing is sent. The claim button is off until the claim ends, and the gift claimed travels with
//   the request. An accepted claim (late or not) applies the reply's "Rewards", takes that gift's row
//   out wherever it stands (and the gift off the clock, so its expiry no longer counts), sets the
//   unclaimed count to the rows left; the last one closes 330 and asks the main interface for 23001
//   again. A refusal, the time-out or a claim that did not go keeps every row and gives the button back.
// - The clock's expiry of a listed gift takes its row out likewise; of one not listed, nothing. The last
//   row's expiry closes 330 and asks for 23001 again, unless a claim is under way: then the window stays
//   until the claim ends (its acceptance closes it as above; a refusal, the time-out or a claim that did
//   not go closes it too, with the same 23001).
// Main thread only.
#pragma once

#include "activities/ActivityRewardInfo_New.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class Array;
}
class ActivityReward_New;
class ActivityRewardTypeCell_New;

class ActivityRewardType_New : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kClaimType = 23003;
    static constexpr int kTableTag = 100;
    static constexpr int kRowsInView = 6;

    ~ActivityRewardType_New() override;
    // listArea: the page layout's gift list area (tag 1), bound by the page.
    static ActivityRewardType_New* create(engine::Node* root, engine::Node* listArea,
                                          ActivityRewardInfo_New* info, engine::Array* gifts,
                                          const ActivityRewardTables& tables);
    bool initWith(engine::Node* root, engine::Node* listArea, ActivityRewardInfo_New* info,
                  engine::Array* gifts, const ActivityRewardTables& tables);
    void setBasePoint(ActivityReward_New* owner) { m_pOwner = owner; }
    void initView();
    void updataCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void callFuncUpdateDtaRewardInfo(int index);
    void callFuncReward();
    void getReward(engine::Object* reply);
    void onRefused(engine::Object* reply);
    void updatePlayInfo(engine::Object* reply);
    void DeleteExpiredReward(engine::Object* object);
    // Whether claiming the gift's contents keeps every currency within its limit; the tip key when not.
    static const char* currencyOverflow(engine::Dictionary* contents);

    int getSelect() const { return m_Select; }
    int getGiftId() const { return m_GiftId; }
    engine::Array* getGifts() const { return m_pArrGL.get(); }
    ZZ_TableView* getTable() const;
    const std::vector<engine::RefPtr<ActivityRewardTypeCell_New>>& getCells() const { return m_cells; }

private:
    engine::Dictionary* giftAt(int index) const;
    // The row of a gift id; -1 when it is not listed.
    int rowOfGift(int giftId) const;
    void rowsChanged();
    // No row is left: 330 closes and the main interface asks for 23001 again.
    void closeWindow();

    ActivityReward_New* m_pOwner = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pRoot = nullptr;
    ActivityRewardInfo_New* m_pInfo = nullptr;
    std::vector<engine::RefPtr<ActivityRewardTypeCell_New>> m_cells;
    int m_Select = 0;
    engine::RefPtr<engine::Array> m_pArrGL;
    ActivityRewardTables m_tables;
    int m_GiftId = 0;
};
