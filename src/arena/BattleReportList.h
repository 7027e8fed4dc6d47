// BattleReportList: what the defence report's two horizontal lists share (BattleReportReward,
// BattleReportLoss): a place on the report panel's layout, at least four slots, four in view, scrolling
// from five, the list view drawn over the place and rebuilt under tag 1000 for each report shown. Main
// thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class BattleReportList : public BaseView, public ZZ_TableViewDelegate {
public:
    using BaseView::init;
    static constexpr int kListTag = 1000;
    static constexpr int kInView = 4;

    ~BattleReportList() override;
    bool init(engine::Node* placeholder, engine::Node* root);
    void initView() {}
    // Rebuilds the list view for the data held.
    void updateCell();
    ZZ_TableView* getList() const { return m_pList.get(); }
    engine::Node* getPlaceholder() const { return m_pPlaceholder; }

protected:
    virtual int entries() const = 0;

    engine::Node* m_pPlaceholder = nullptr;
    engine::Node* m_pRoot = nullptr;
    engine::RefPtr<ZZ_TableView> m_pList;
};
