// WeekReward: the season grade rewards, the second page of the arena's reward window (view 508,
// "WeekReward.ccbi"): five grade buttons (dan0.png to dan4.png of "arena.plist") with a selection
// marker each, the selected grade's name and "Reward" as the title, a fixed note and the grade's
// rewards ("PeriodReward" entries of 91064), two rows of four to the area (PeriodRewardCell). Each
// time the page is shown it asks 91064 again; grade 0 is selected first and the selection stays.
// BacktoArena, the window's return, closes 508 and opens a fresh arena panel.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ArenaShopModel;
class XCustomButton;
class ZZ_TableView;

class WeekReward : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGrades = 5;

    static WeekReward* create(int dan);
    void refresh(engine::Object* sender);
    void getAwardList(engine::Object* reply);
    void WeekDan0() { choose(0); }
    void WeekDan1() { choose(1); }
    void WeekDan2() { choose(2); }
    void WeekDan3() { choose(3); }
    void WeekDan4() { choose(4); }
    void updateTitleName(int grade);
    // One grade's button: "dan<grade>.png" of the arena sheet as every look, priority -25, centred on its
    // place on the layout root.
    XCustomButton* buttonselectCallBack(XCustomButton*& button, engine::Node* place,
                                        engine::SEL_CallFunc selector, int grade);
    void onResetShopDic(int grade);
    void updateAwardTabelView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void BacktoArena();

    int getDan() const { return m_dan; }
    int getRefreshes() const { return m_refreshes; }
    int getSelected() const { return m_selected; }
    const std::vector<engine::RefPtr<ArenaShopModel>>& getShown() const { return m_shown; }
    ZZ_TableView* getRewardGrid() const { return m_pGrid; }
    engine::LabelTTF* getTitle() const { return m_pTitle; }
    engine::Sprite* getMarker(int grade) const;

private:
    bool initView(int dan);
    void choose(int grade);

    int m_dan = 0;
    int m_refreshes = 0;
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pArea = nullptr;
    engine::LabelTTF* m_pTitle = nullptr;
    engine::LabelTTF* m_pNote = nullptr;
    engine::Node* m_pPlaces[kGrades] = {};
    engine::Sprite* m_pMarkers[kGrades] = {};
    XCustomButton* m_pButtons[kGrades] = {};
    ZZ_TableView* m_pGrid = nullptr;
    std::vector<engine::RefPtr<ArenaShopModel>> m_all;
    std::vector<engine::RefPtr<ArenaShopModel>> m_shown;
    int m_selected = 0;
};
