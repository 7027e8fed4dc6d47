// ActivityPacksLeft: the actions half of the day's activeness: one row per "ActiveLog" entry, paired
// with the row of "tb_cfg_act_active_action.plist" that has its "ActionId" (an entry without one is left
// out, logged). A row's points are "RewardValue" times today's count ("DayTimes"), or "RewardValue" for
// an action not started. Rows in progress come first, then those not started, then the completed ones;
// an action counted above its limit or below 0 is left out. Seven rows in view; it always scrolls.
// Built once from the reply; it sends nothing. Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "ui/CellView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

class ZZ_TableView;

class ActivityPacksLeft : public CellView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowsInView = 7;
    static constexpr int kCellTag = 1;

    // One listed action.
    struct Action {
        int dayTimes = 0;
        int timesLimit = 0;
        int rewardValue = 0;
        std::string actionName; // placeholders still in it
    };

    static ActivityPacksLeft* create(engine::Node* container, engine::Node* root, engine::Dictionary* body);
    bool initWith(engine::Node* container, engine::Node* root, engine::Dictionary* body);
    void getInfo(engine::Dictionary* body);
    void sort();
    void UpdateTable();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    const std::vector<Action>& getRecords() const { return m_records; }
    const std::vector<Action>& getOrdered() const { return m_ordered; }
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    ZZ_TableView* m_pTable = nullptr;
    std::vector<Action> m_records;
    std::vector<Action> m_ordered;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pRoot = nullptr;
};
