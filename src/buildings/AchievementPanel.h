// AchievementPanel: the achievements (view 172, "achievementTitle"): one AchievementCell per kind from
// the 15111 reply, four rows in view (scrolling from five), scrolled to the first claimable row.
// "UPDATE_ACHIEVEMENT" (a claim went through) asks the list again. Closing lights the city's
// achievement icon ("103") while any row is claimable, else removes it ("REMOVE_ACHIEVEMENT_ICON").
// Only a flag-1 reply changes the list. A row's claim is answered here, on the kind and level it was sent
// for, so that a row shown anew or gone meanwhile loses no answer; while it is out the screen takes no
// touch, so no close drops it. Main thread only.
#pragma once

#include "engine/Object.h"
#include "engine/WeakList.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class AchievementCell;
class ZZ_TableView;

class AchievementPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15111;
    static constexpr int kVisibleRows = 4;

    static AchievementPanel* create();
    ~AchievementPanel() override;

    void getAchievementInfo(engine::Object* reply);
    // A row's claim (15112), its data the kind ("AchieveType") and the level's configuration row
    // ("Config") it was sent for: a success asks the list again, adds a gold reward and toasts
    // "achievementTip"; a refusal lets the rows of that kind be claimed again.
    void getRewaInfo(engine::Object* reply);
    void onClaimRefused(engine::Object* reply);
    // The rows made for this panel, told of a refused claim.
    void addRow(AchievementCell* row);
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
    engine::WeakList<AchievementCell> m_rows;
};
