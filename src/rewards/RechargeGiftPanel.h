// The recharge gift tiers (views 351, activity 14: gold recharged in the period, captions "RechargeGold";
// 352, activity 15: gold spent, "TakesGold"): the tiers of 23035 {"ActivityId"} on one side, the rewards
// of the chosen tier on the other, the period ("RechargeGiftTopTo"), the chosen tier's summary
// ("RechargeGiftTop" + the activity id) and the claim (23036 {"GoldNum", "ActivityId"}).
// RechargeGiftPanel ("RechargeGiftPanel.ccbi": 1 the tier list's frame, 2 the reward list's, 3 the claim
// button's holder, 4 the period, child 1 of 5 the summary) holds the two parts:
// - RechargeGiftType: the tier list (six rows in view, scrolling past six), the texts, the claim button
//   and both requests. The list is asked with the spinner as the part is built; a refusal shows the
//   server's message and leaves the button off. The claim button follows the chosen tier's "Status" (1
//   on; 0 and 2 off; any other value leaves it), and stays off with no tier. A claim goes one at a time
//   with the spinner; an accepted one stores the reply's "Status" in the tier, turns the button off and
//   applies the reply's "Gifts"; a refusal changes nothing.
// - RechargeGiftRewardInfo: the chosen tier's rewards, four a row (a last row of fewer shows too), two
//   rows in view, scrolling past eight.
// Rows: RechargeGiftTypeCell (a tier's caption and selection mark), RechargeGiftRewardInfoCell (four
// reward slots, in its own header).
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "rewards/RechargeGiftLayout.h"
#include "rewards/RechargeGiftRewardInfoCell.h"
#include "rewards/RechargeGiftType.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
class Event;
} // namespace engine
class XButton;
class ZZ_TableView;

class RechargeGiftRewardInfo : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 100;
    static constexpr int kPerRow = 4;

    static RechargeGiftRewardInfo* create(const RechargeGiftLayout& layout);
    bool initWithRoot(const RechargeGiftLayout& layout);
    void updateRewardInfo(engine::Array* rows, int index);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    engine::Array* getRows() const { return m_pRows.get(); }
    ZZ_TableView* getList() const;

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
};

class RechargeGiftPanel : public BaseView {
public:
    static RechargeGiftPanel* create(int activityId);
    bool initView(int activityId);
    void showPanel();
    void close() override;

    RechargeGiftType* getTypes() const { return m_pTypes.get(); }
    RechargeGiftRewardInfo* getRewards() const { return m_pRewards.get(); }

private:
    int m_activityId = 0;
    engine::Node* m_pRoot = nullptr;
    RechargeGiftLayout m_layout;
    engine::RefPtr<RechargeGiftRewardInfo> m_pRewards;
    engine::RefPtr<RechargeGiftType> m_pTypes;
};

class RechargeGiftTypeCell : public engine::Node {
public:
    static RechargeGiftTypeCell* create(int index);
    bool initView();
    void setInfo(int index, engine::Array* tiers, int activityId);
    void setSelected(bool selected);

    engine::LabelTTF* getCaption() const { return m_pCaption; }
    engine::Node* getMark() const { return m_pMark; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pMark = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
};
