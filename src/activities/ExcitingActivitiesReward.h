// ExcitingActivitiesReward: the reward rows of one server-opening activity, two rows in view over the
// panel layout's holder (tag 2 under tag 0); it scrolls past two. A row's button acts on that row: a
// claim (state other than 0) sends 25002 {"RLevel", "RewardId"}, the row riding with it, and,
// accepted (late or not), applies the reply's "RewardInfo", marks that row claimed (2) and stops the main
// interface's entry 7 from flashing; a go-to (state 0) opens its feature (OpenActivitiesPanel), unless the
// feature is still closed (tip "TabIndexState<id>"). Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ExcitingActivitiesData;
class ExcitingActivitiesRewardCell;
class OpenActivitiesPanel;
class ZZ_TableView;

class ExcitingActivitiesReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kClaimType = 25002;
    static constexpr int kTableTag = 1000;
    static constexpr int kRowsInView = 2;

    static ExcitingActivitiesReward* create();
    bool init() override;
    // holder: the list area the panel binds (tag 2 under tag 0 of its layout).
    void setPAnel(engine::Node* root, engine::Node* holder);
    void updateCell(ExcitingActivitiesData* record);
    void offsetByIndex(int n);
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void callServer(engine::Object* object);
    void getReward(engine::Object* reply);
    // Whether a go-to id waits for a feature still closed.
    static bool isBlocked(int tabIndex);

    ZZ_TableView* getTable() const { return m_pRewardTable; }
    ExcitingActivitiesData* getRecord() const { return m_pRewardData; }

private:
    engine::Node* m_pPanelRoot = nullptr;
    engine::Node* m_pListHolder = nullptr;
    ZZ_TableView* m_pRewardTable = nullptr;
    ExcitingActivitiesData* m_pRewardData = nullptr;
    engine::RefPtr<OpenActivitiesPanel> m_pOpenPanel;
};
