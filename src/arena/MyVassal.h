// MyVassal: the own-vassals page of the vassal window (view 156), beside DefeatedGeneral: the players the
// user holds ("MyVassal.ccbi": the headings 1 to 3, the list area 4), four rows in view, each with its
// tribute (VassalCell).
//
// Rules:
// - Each choice of the tab asks 15123 ("Holds", read to its first empty slot); a refusal keeps the rows.
// - Collect (15121 {"typ" 1, "uid", "sid"}): refused locally while both the copper and the JCoin stores
//   are full ("storeIsEnough"); accepted, the reply's "Gcoin" and "Jcoin" go to the player (each capped at
//   2147483647) and come off the row (never below 0).
// - Release (a confirmation, then 15121 {"typ" 2, ...}): accepted, the returned amounts go to the player
//   and the row leaves the list; a refusal is silent.
// - Collect and release hold the screen until they end; the page keeps their replies when the window
//   shows its other tab, so a late one still pays the player (and reaches the rows kept).
// - Each request carries the vassal's record it is for, and its reply acts on that record, whatever row
//   is tapped while it is out; the rows pressed are noted only once their request has gone.
// Main thread only.
#pragma once

#include "arena/model/MyVassalModel.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

class VassalCell;
class xTab;
class ZZ_TableView;

class MyVassal : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15123;
    static constexpr int kTributeType = 15121;
    static constexpr int kRowsInView = 4;

    // The vassal window of a building: this page and DefeatedGeneral (labels "myVassal",
    // "defeatedGeneral", each page reloading when its tab is chosen) on tab (0 or 1, clamped), not yet
    // shown; null when it cannot be built.
    static xTab* makeWindow(int buildingId, int tab);
    // The caller holds the one reference.
    explicit MyVassal(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    // Asks the list (the tab window's callback).
    void refresh(engine::Object* sender = nullptr);
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    int getRefreshCount() const { return m_refreshes; }
    void getVassalCellNm(engine::Object* reply);
    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void toPaytribute(engine::Object* row);
    void paytribyteCallback(engine::Object* reply);
    void toRelease(engine::Object* row);
    void clickOkButton();
    void releaseCallback(engine::Object* reply);
    void onRefusedQuietly(engine::Object*) {}
    // The task guide's hand on the tab of the window open as viewId, at the plain task mark (0).
    void pointtabIndex(int viewId);
    // amount added to have, capped at the currency limit (and not below 0).
    static int cappedSum(int have, int amount);

    engine::Array* getRows() const { return m_pRows.get(); }
    MyVassalModel* rowAt(int index) const;
    ZZ_TableView* getTable() const { return m_pTable; }

    // Counted: each setter keeps the new node and lets go of the old one.
    VELMO_NODE_PROPERTY(engine::LabelTTF, Head, m_pHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Operate, m_pOperate)
    VELMO_NODE_PROPERTY(engine::Node, VassalCelllayer, m_pVassalCelllayer)

private:
    engine::RefPtr<engine::LabelTTF> m_pHead;
    engine::RefPtr<engine::LabelTTF> m_pName;
    engine::RefPtr<engine::LabelTTF> m_pOperate;
    engine::RefPtr<engine::Node> m_pVassalCelllayer;
    int m_buildingId;
    int m_refreshes = 0;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
    std::map<int, engine::WeakPtr<VassalCell>> m_cells;
    int m_tributeRow = 0;
    int m_releaseRow = 0;
    engine::RefPtr<MyVassalModel> m_pReleaseOffer; // the vassal the open release confirmation names
};
