// LegionMemberPanel: the member page of the member window ("LegionMemberPanel.ccbi"): the members of the
// player's legion, page by page (15073, list view 1), in LegionMemberItem rows. A touched row opens the
// action menu by the row's post, the player's own post and whether it is the player's own row: card,
// mail, private chat, leadership (15067), deputy (15087), expel (15068), leave (15072).
//
// Rules:
// - Page 1 replaces the rows; a reused cell showing the last row asks for the next page while more
//   exist. The page counter follows the accepted replies only, so a failed page (refused, unanswered
//   or not sent) is asked again; a late reply is added only when it is the next page.
// - close (the tab window switching away) removes the table and the records but keeps the requests:
//   their replies still count. The destructor closes the shared action menu.
// - The player's own post comes from the own row of a reply, else from its "MyInfo".
// - The panel takes touches one by one at the panel grade without swallowing them and claims every one,
//   keeping where it began in world points, anywhere on the screen: the action menu opens there.
// - Leaving changes the legion state only on an accepted 15072; cancelling an appointment clears the
//   pending mark.
// - The sort buttons (tags 6 and 7) are wired and stay hidden, so the list keeps the server's order;
//   sortVip / sortCon ask page 1 by the power (VIP for applicants) or the contribution column, lowest
//   first when ascending, and show that column's arrow; a later page keeps the field and its
//   direction. sortInfo orders the loaded rows on the device, ties kept.
// Main thread only.
#pragma once

#include "core/model/LegionModel.h"
#include "engine/TableViewCell.h"
#include "ui/BaseView.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <memory>
#include <vector>

namespace engine {
class Sprite;
}
class LegionMemberItem;
class ZZ_TableView;

class LegionMemberPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15073;
    static constexpr int kLeaderType = 15067;
    static constexpr int kDeputyType = 15087;
    static constexpr int kFireType = 15068;
    static constexpr int kQuitType = 15072;
    static constexpr int kRowTag = 1;

    static LegionMemberPanel* create();
    bool init() override;
    // The view and, for the member list, its first page.
    bool initList(bool requestNow);
    ~LegionMemberPanel() override;
    void close() override;

    void refresh(engine::Object* = nullptr);
    void onBackInfo(engine::Object* reply);
    void onBackRefused(engine::Object* reply);
    void onRequestOtherMember(engine::Object* reply);
    void onRequestOtherRefused(engine::Object* reply);
    void initTabelView();
    void requestOtherMember();
    void sortVip(bool ascending);
    void sortCon(bool ascending);
    void clickVipHadler(engine::Object* sender, unsigned int event);
    void clickConHadler(engine::Object* sender, unsigned int event);
    void sortInfo();
    void unSelect();
    const tagLEGIONMEMBERIFNO* findInfoByID(int userId) const;

    void chatWith(engine::Object* name);
    void sendEmail(engine::Object* id);
    void showCard(engine::Object* id);
    void applyLeader(engine::Object* id);
    void applyDeputyLeader(engine::Object* id);
    void fireLegion(engine::Object* id);
    void quitLegion(engine::Object*);
    void sureApplyLeader();
    void sureDeputyLeader();
    void cancelAppointment();
    void sureFireLegion();
    void sureQuitLegion();
    void onApplyLeaderBack(engine::Object* reply);
    void onApplyDeputyBack(engine::Object* reply);
    void onFireLegionBack(engine::Object* reply);
    void onFireRefused(engine::Object* reply);
    void onQuitLegionBack(engine::Object* reply);

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Targeted at the panel grade, not swallowing (PanelTouch::follow in initList).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // Where the last touch began, in world points.
    const engine::Point& getTouchPoint() const { return m_touchPoint; }

    // The menu kind for a row of post rowType (the player's own row or not) seen by a player of post own.
    static int menuKindFor(int rowType, bool ownRow, int ownType);

    int getOwnType() const { return m_ownType; }
    int getPage() const { return m_page; }
    int getLastPage() const { return m_lastPage; }
    // A later page asked for and not yet ended.
    bool isPageLoading() const { return m_bPageLoading; }
    int getSortField() const { return m_sortField; }
    bool isVipUp() const { return m_bVipUp; }
    bool isConUp() const { return m_bConUp; }
    // The arrows beside the power (VIP) and contribution headers: 0 up, 1 down; null without the sheet.
    engine::Sprite* vipArrow(int i) const { return m_pVipArrows[i]; }
    engine::Sprite* conArrow(int i) const { return m_pConArrows[i]; }
    engine::Node* sortButton(int i) const { return m_pHeads[5 + i]; }
    bool isAppointPending() const { return m_bAppointPending; }
    std::size_t getMemberCount() const { return m_members.size(); }
    const tagLEGIONMEMBERIFNO* memberAt(std::size_t i) const { return m_members[i].get(); }
    ZZ_TableView* getTable() const { return m_pTableView; }
    std::vector<LegionMemberItem*> shownRows() const;

protected:
    // The list's "ListView", its header of column 4, a record of one reply entry, and a touched row.
    virtual int listView() const { return 1; }
    // The "SortField" of the contribution column, and the value the other column sorts by.
    virtual int conSortField() const { return 2; }
    virtual int vipValue(const tagLEGIONMEMBERIFNO& record) const { return record.power; }
    // The size the headers' texts are measured at to place the arrows.
    virtual float arrowTextSize() const;
    virtual const char* fourthHeader() const { return "legionContribution"; }
    virtual tagLEGIONMEMBERIFNO readRecord(engine::Dictionary* entry) const;
    virtual void rowChosen(LegionMemberItem* row);
    virtual void readExtra(engine::Dictionary*) {}
    // Whether the destructor closes the shared action menu (the applicant list leaves it to refresh).
    bool m_bClosesMenuWhenGone = true;

private:
    void initDate(engine::Object* reply);
    void sendList(int page, int sortWay, engine::SEL_CallFuncO handler, engine::SEL_CallFuncO refused,
                  bool spinner = true, engine::SEL_CallFuncO failed = nullptr);
    void afterPage();
    void confirm(const char* key, int userId, engine::SEL_CallFunc sure);
    void sortBy(int field, bool ascending);
    // Only the up (or down) arrow of the pair shown; none when shown is null.
    void showArrows(engine::Sprite* const* shown, bool up);

    engine::Node* m_pHeads[7] = {};
    engine::Node* m_pListFrame = nullptr;
    engine::Sprite* m_pVipArrows[2] = {};
    bool m_bVipUp = false;
    engine::Sprite* m_pConArrows[2] = {};
    bool m_bConUp = false;
    ZZ_TableView* m_pTableView = nullptr; // a child
    std::vector<std::unique_ptr<tagLEGIONMEMBERIFNO>> m_members;
    std::vector<engine::WeakPtr<LegionMemberItem>> m_items;
    int m_selected = -1;
    int m_page = 0;
    int m_lastPage = 0;
    int m_sortField = 1;
    TablePlace m_place;
    int m_ownType = 3;
    engine::Point m_touchPoint;
    int m_target = -1;
    bool m_bAppointPending = false;
    bool m_bPageLoading = false;
};
