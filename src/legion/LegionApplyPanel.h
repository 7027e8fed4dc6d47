// LegionApplyPanel: the applicant page of the member window: the member list's layout, rows and paging
// on 15073 list view 2, asked for each time its tab is chosen. The leader or a deputy agrees (15070) or
// refuses (15071) an applicant; a full legion offers refusing only. Either reply fetches page 1 again.
// Main thread only.
#pragma once

#include "legion/LegionMemberPanel.h"

class LegionApplyPanel : public LegionMemberPanel {
public:
    static constexpr int kAgreeType = 15070;
    static constexpr int kRefuseType = 15071;

    static LegionApplyPanel* create();
    // Its destructor leaves the shared action menu alone: refresh closes it.
    LegionApplyPanel() { m_bClosesMenuWhenGone = false; }
    bool init() override { return initList(false); }

    void refresh(engine::Object* = nullptr);
    void agreeJoin(engine::Object* id);
    void refusedJoin(engine::Object* id);
    void onApplyBack(engine::Object* reply);
    // As the member list's: targeted at the panel grade, not swallowing.
    void registerWithTouchDispatcher() override;
    int getMemberCount() const { return m_curNum; }
    int getMemberLimit() const { return m_maxNum; }

protected:
    int listView() const override { return 2; }
    int conSortField() const override { return 3; }
    int vipValue(const tagLEGIONMEMBERIFNO& record) const override { return record.vipLevel; }
    float arrowTextSize() const override { return 20; }
    const char* fourthHeader() const override { return "legionIconHonor"; }
    tagLEGIONMEMBERIFNO readRecord(engine::Dictionary* entry) const override;
    void rowChosen(LegionMemberItem* row) override;
    void readExtra(engine::Dictionary* body) override;

private:
    void answer(int type, engine::Object* id);

    int m_curNum = 0;
    int m_maxNum = 0;
};
