// AchievementPanel: the achievements (view 172, "achievementTitle"): one AchievementCell per kind from
// the 15111 reply, four rows in view (scrolling from five), scrolled to the first claimable row.
// "UPDATE_ACHIEVEMENT" (a claim went through) asks the list again. Closing lights the city's
// achievement icon ("103") while any row is claimable, else removes it ("REMOVE_ACHIEVEMENT_ICON").
// Only a flag-1 reply changes the list. Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class AchievementPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15111;
    static constexpr int kVisibleRows = 4;

    static AchievementPanel* create();
    ~AchievementPanel() override;

    void getAchievementInfo(engine::Object* reply);
    void updateView(engine::Object* object);
    void close() override;
    // The guide's step after the achievements or the internal affairs close ("hand5" done, "hand6" not).
    static void guideAfterClose();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    ZZ_TableView* getTable() const { return m_pTable; }

private:
    bool initView();
    void askList();

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pHolder = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    bool m_bClosed = false;
};
