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
// reward slots; a touch begun on a reward's icon shows its item tip when lifted).
// Main thread only.
#pragma once

#include "engine/Array.h"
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

// What the panel's layout gives its two parts.
struct RechargeGiftLayout {
    engine::Node* root = nullptr;
    engine::Node* tierFrame = nullptr;
    engine::Node* rewardFrame = nullptr;
    engine::Node* buttonHolder = nullptr;
    engine::LabelTTF* period = nullptr;
    engine::LabelTTF* summary = nullptr;
};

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

class RechargeGiftType : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 23035;
    static constexpr int kClaimType = 23036;
    static constexpr int kListTag = 100;
    static constexpr int kRowsInView = 6;

    static RechargeGiftType* create(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards,
                                    int activityId);
    bool initView(const RechargeGiftLayout& layout, RechargeGiftRewardInfo* rewards, int activityId);
    void getServerData(engine::Object* reply);
    void callFuncReward(engine::Object* reply);
    void updataCell();
    void updateButtonAndTop(int index);
    void updateRewardInfo(engine::Dictionary* tier);
    void getReward();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    engine::Array* getTiers() const { return m_pTiers.get(); }
    int getSelected() const { return m_selected; }
    int getSelectedGold() const { return m_selectedGold; }
    XButton* getClaimButton() const { return m_pClaim; }
    engine::LabelTTF* getPeriod() const { return m_pPeriod; }
    engine::LabelTTF* getSummary() const { return m_pSummary; }
    ZZ_TableView* getList() const;

private:
    engine::Dictionary* tierAt(int index) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pFrame = nullptr;
    engine::WeakPtr<RechargeGiftRewardInfo> m_pRewards;
    engine::Node* m_pButtonHolder = nullptr;
    engine::LabelTTF* m_pSummary = nullptr;
    engine::RefPtr<XButton> m_pClaim;
    engine::LabelTTF* m_pPeriod = nullptr;
    int m_selected = 0;
    engine::RefPtr<engine::Array> m_pTiers;
    int m_activityId = 0;
    int m_selectedGold = 0;
};

class RechargeGiftPanel : public BaseView {
public:
    static RechargeGiftPanel* create(int activityId);
    bool initView(int activityId);
    void showPanel();
    void onFrameClosed() override;

    int getActivityId() const { return m_activityId; }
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

class RechargeGiftRewardInfoCell : public BaseView {
public:
    static constexpr int kSlots = 4;

    static RechargeGiftRewardInfoCell* create(int index);
    bool initView();
    void setInfo(int row, engine::Array* rewards);
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::LabelTTF* getName(int slot) const { return m_pNames[slot]; }
    engine::LabelTTF* getCount(int slot) const { return m_pCounts[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcons[slot]; }
    int getTouched() const { return m_touched; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::Sprite* m_pFrames[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pCounts[kSlots] = {};
    int m_types[kSlots] = {};
    int m_ids[kSlots] = {};
    int m_nums[kSlots] = {};
    int m_touched = -1;
};
