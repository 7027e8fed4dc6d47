// Invited: the invitation code entry, the third tab of the invitation tabs (view 344) while the player
// has not entered a code ("Invited.ccbi": 1 the reward list's area, 2 the title, 3 the reminder, 4 the
// confirm button's place, 5 the code field's place). The field takes letters, digits and underscores
// only, 20 at most; the list shows what a code brings: the first record of the invitation reward table's
// "InvitedReward" / "11", laid out by its "RewardPos" (8 or less: four columns; more: a column for each
// two keys of the record), scrolling from five columns.
//
// Rules:
// - Confirm with an empty field says "InputInviteCodePlese" and sends nothing; otherwise it sends 23023
//   {"InvitationCode": the text as typed}, one at a time (the button off meanwhile).
// - An accepted code applies the reply's reward list once, with its tips, marks the code used and opens
//   the invitation tabs again without this tab (the owner the tabs were opened for goes with them). A
//   refusal shows the server's message for 2 s and the panel keeps the typed text.
// - The page keeps its code's reply when the tabs show another page: a late acceptance still applies
//   the rewards and marks the code used, but opens nothing (the page stays, its confirm off).
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class XButton;
class ZZ_TableView;
class xTextField;

class Invited : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kCodeType = 23023;
    static constexpr int kMaxChars = 20;
    static constexpr int kListTag = 1000;
    static constexpr int kFirstScrollingColumns = 5;
    static constexpr const char* kTableFile = "tb_cfg_act_invite_reward.plist";

    // The owner is the one the invitation tabs were opened for, held weakly and handed on.
    static Invited* create(engine::Object* owner);
    bool initWithOwner(engine::Object* owner);
    void initView();
    void updateCell();
    void getReward();
    void callFuncReward(engine::Object* reply);
    // The tab window's leave: the page keeps its reply.
    void close() override {}
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    // Columns of the reward list for a "RewardPos" and a record of that many keys.
    static int columnsOf(int rewardPos, int recordKeys);

    xTextField* getCodeField() const { return m_codeField; }
    XButton* getConfirm() const { return m_pConfirm; }
    ZZ_TableView* getList() const;
    engine::Dictionary* getRewardRecord() const { return m_rewardRecord.get(); }
    int getRewardPos() const { return m_rewardPos; }

private:
    engine::Node* m_layoutRoot = nullptr;
    engine::Node* m_listArea = nullptr;
    engine::Node* m_fieldPlace = nullptr;
    engine::Node* m_confirmPlace = nullptr;
    xTextField* m_codeField = nullptr;
    XButton* m_pConfirm = nullptr;
    engine::RefPtr<engine::Dictionary> m_rewardRecord;
    int m_rewardPos = 0;
    engine::WeakPtr<engine::Object> m_owner;
};
