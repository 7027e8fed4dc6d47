// InviteRewardRight: the invitation rewards' detail list: the reward rows of the tier shown, three in
// view, scrolling; a row is completed when the tier's completion list holds its "RewardId" (not 0).
// The list is rebuilt for every tier shown; a touched row does nothing. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ZZ_TableView;

class InviteRewardRight : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kListTag = 100;
    static constexpr int kRowsInView = 3;

    static InviteRewardRight* create(engine::Node* listArea, engine::Node* panelRoot);
    bool initWithArea(engine::Node* listArea, engine::Node* panelRoot);
    // Shows tier t: its rows and, per row, 0 or its "RewardId" when completed.
    void callFuncUpdateDta(int tierIndex, engine::Array* rows, const std::vector<int>& completedIds);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    int getTierIndex() const { return m_tierIndex; }
    const std::vector<int>& getCompletedIds() const { return m_completedIds; }
    ZZ_TableView* getList() const;

private:
    engine::Node* m_listArea = nullptr;
    engine::Node* m_panelRoot = nullptr;
    engine::RefPtr<engine::Array> m_rows;
    int m_tierIndex = 0;
    std::vector<int> m_completedIds;
};
