// LegionJoinPanel: the join page of the create-or-join window ("LegionJoinPanel.ccbi"): the legions of
// the player's camp, page by page (request 15063), in LegionItem rows on the left; the chosen legion on
// the right with its badge, level, name, leader, members and the buff of its level ("ClubBuff" of the
// common configuration); the apply button (15064).
//
// Rules:
// - Each choice of the tab asks for page 1 and starts the list over with the first legion chosen; a
//   reused cell showing the last legion asks for the next page while more exist. The page counter
//   follows the accepted replies only, so a failed page (refused, unanswered or not sent) is asked
//   again; a late reply is added only when it is the next page. Page 1 shows no spinner, later pages do.
// - The apply button is hidden when the legion is full, shown but off once applied.
// - "Passed" 1: the window closes and the legion hub opens; 0: the legion is marked applied; 2: refused.
//   The application holds the screen until its reply (a legion that admits at once makes the player a
//   member, which the hub's load then writes), so no close drops it.
// Main thread only.
#pragma once

#include "core/model/LegionModel.h"
#include "engine/Array.h"
#include "engine/TableViewCell.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/TablePlace.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class Dictionary;
class LabelTTF;
class Sprite;
} // namespace engine
class LegionItem;
class XButton;
class ZZ_TableView;

class LegionJoinPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15063;
    static constexpr int kApplyType = 15064;
    static constexpr int kListTag = 1;
    static constexpr int kBuffTag = 2;

    static LegionJoinPanel* create();
    bool init() override;
    ~LegionJoinPanel() override;

    // The row views made for the current legion list (LegionItem), one counted reference.
    VELMO_NODE_PROPERTY(engine::Array, ItemList, m_pItemList)

    void refresh(engine::Object* = nullptr);
    void onInofBack(engine::Object* reply);
    void onInofRefused(engine::Object* reply);
    void setLeftBoxInfo() { initTabelView(); }
    void initTabelView();
    void setrightBoxInfo();
    void setSelectLegion(int index);
    LegionItem* getLegionItemByIndex(int index) const;
    void refreshTabelView();
    void requestOtherMember();
    void onRequestOtherMember(engine::Object* reply);
    void onRequestOtherRefused(engine::Object* reply);
    void clickApplyHD();
    void onApplyBack(engine::Object* reply);
    void onApplyRefused(engine::Object* reply);
    void clean();
    void close() override { clean(); }

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // The buff value of a level in the "ClubBuff" table (0 when it has none).
    static float buffOf(engine::Dictionary* buffs, int level);

    const std::vector<tagLEGIONINFO>& getLegions() const { return m_legions; }
    int getSelectedIndex() const { return m_selected; }
    int getPage() const { return m_page; }
    int getLastPage() const { return m_lastPage; }
    // A later page asked for and not yet ended.
    bool isPageLoading() const { return m_bPageLoading; }
    ZZ_TableView* getTable() const { return m_pList; }
    XButton* getApplyBtn() const { return m_pApplyBtn; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }
    engine::LabelTTF* getMemberLabel() const { return m_pMembers; }

private:
    void initDate(engine::Object* reply);
    // A later page has ended, whichever way: the list scrolls again, the rows in view stay in view.
    void pageEnded();
    ZZ_TableView* makeTable(engine::Node* area, int tag, bool vertical, float rowSize, int rows, bool scroll);

    engine::RefPtr<engine::Array> m_pItemList;
    engine::RefPtr<engine::Dictionary> m_pCommon;
    engine::Dictionary* m_pBuffTable = nullptr; // in m_pCommon
    int m_level = 1;
    engine::Sprite* m_pBadge = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pLeaderCaption = nullptr;
    engine::LabelTTF* m_pLeader = nullptr;
    engine::LabelTTF* m_pMemberCaption = nullptr;
    engine::LabelTTF* m_pMembers = nullptr;
    engine::LabelTTF* m_pBuffCaption = nullptr;
    engine::Node* m_pBuffArea = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pApplyPlace = nullptr;
    XButton* m_pApplyBtn = nullptr;
    ZZ_TableView* m_pList = nullptr;  // a child
    ZZ_TableView* m_pBuffs = nullptr; // a child
    int m_selected = -1;
    std::vector<tagLEGIONINFO> m_legions;
    int m_page = 0;
    int m_lastPage = 0;
    TablePlace m_place;
    bool m_bPageLoading = false;
};
