// ActivitiesEntrance_New: the activities hub (view 330, or the second page of the timed gifts' tabs): the
// activities the 23001 reply names as running, a sideways strip of columns of two icons
// ("ActivitiesEntrance_New.ccbi": the list area, tag 2; the page arrows, tags 3 and 4), four columns in
// view. A touched icon opens its activity (ActivitiesEntrance_NewCell).
//
// Rules:
// - The reply's "ActivityInfo" (keyed "1" to its count) is copied: the reply stays as it was given. An odd
//   count gets one empty entry at the end; only keys 1 to the count are read, a missing one is empty.
// - 8 entries or fewer: first icons show entries 1-4, second icons 5-8; the arrows hidden, no scrolling.
//   9 or more: column c shows entries 2c+1 and 2c+2; the strip scrolls.
// - While the new-player guide is at step 15 or below, an entry of "Status" 3 is locked ("OpenLevel" -1).
// - PointToIconByType puts the guide's hand on the icon the task guide names ("markflag" 104, "t_tag").
// Main thread only.
#pragma once

#include "activities/PanelID.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

class ActivitiesEntrance_NewCell;
class ZZ_TableView;
namespace engine {
class Sprite;
}

class ActivitiesEntrance_New : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kColumnsInView = 4;
    static constexpr int kShortList = 8;
    static constexpr int kGuideMark = 104;

    ~ActivitiesEntrance_New() override;
    static ActivitiesEntrance_New* create(bool showLoading, engine::Dictionary* reply);
    bool initWithReply(bool showLoading, engine::Dictionary* reply);

    void onShowActivities(engine::Dictionary* reply);
    void updateCell();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void PointToIconByType();
    // The icon of an activity brought into view; null when none shows it. Sets isSecondIcon.
    engine::Sprite* FindIconByID(int id);

    engine::Dictionary* getActivityInfo() const { return m_pActivityInfo.get(); }
    int getCount() const { return m_pActivityInfo ? static_cast<int>(m_pActivityInfo->count()) : 0; }
    int getUseCode() const { return m_useCode; }
    bool isSecondIcon() const { return m_bSecondIcon; }
    bool isShowLoading() const { return m_bShowLoading; }
    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Node* getContainer() const { return m_pContainer; }
    engine::Node* getArrow(int which) const { return which == 0 ? m_pArrowLeft : m_pArrowRight; }
    const std::vector<engine::RefPtr<ActivitiesEntrance_NewCell>>& getCells() const { return m_cells; }

private:
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::Node* m_pArrowLeft = nullptr;
    engine::Node* m_pArrowRight = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Dictionary> m_pActivityInfo;
    int m_useCode = 0;
    bool m_bShowLoading = false;
    bool m_bSecondIcon = false;
    std::vector<engine::RefPtr<ActivitiesEntrance_NewCell>> m_cells;
};
