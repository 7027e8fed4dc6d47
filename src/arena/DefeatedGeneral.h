// DefeatedGeneral: the defeated-players page of the vassal window (view 156), beside MyVassal
// ("DefeatedGeneral.ccbi": the headings 1 to 5, the list area 6), four rows in view, each a
// DefeatedCell.
//
// Rules:
// - Each choice of the tab asks 15124 ("Defeaters", read to its first empty slot; each row's protection
//   end set on the server clock); a refusal keeps the rows.
// - Make vassal (15122 {"BuildingId", "SlaveUID", "SlaveSID"}): nothing for a held player, a
//   "tiaotingzhong" toast while the row is protected, one request at a time; accepted, exactly that row
//   leaves the list ("alreadySetVassal").
// - Snatch: a held player whose holder is the user only toasts ("ownVassal"); else a confirmation, the
//   battle login (spinner on), and only a flag-1 login sends 93001 {"targetUserId" the holder,
//   "targetServerId" the row's server id, "fromType" 4, "defeaterSID", "defeaterUID"} and closes the
//   window.
// - Each request carries the row's record it is for, and its reply acts on that record, whatever row is
//   tapped while it is out; the rows pressed are noted only once their request has gone.
// Main thread only.
#pragma once

#include "arena/model/DefeatedModel.h"
#include "engine/Array.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <map>

namespace engine {
class LabelTTF;
}
class DefeatedCell;
class ZZ_TableView;

class DefeatedGeneral : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 15124;
    static constexpr int kMakeVassalType = 15122;
    static constexpr int kSnatchFromType = 4;
    static constexpr int kRowsInView = 4;

    // The caller holds the one reference.
    explicit DefeatedGeneral(int buildingId);
    int getBuildingId() const { return m_buildingId; }
    // Asks the list (the tab window's callback).
    void refresh(engine::Object* sender = nullptr);
    int getRefreshCount() const { return m_refreshes; }
    void getdefeatedGeneral(engine::Object* reply);
    void initTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void tosetMyvassal(engine::Object* row);
    void setVassalCallback(engine::Object* reply);
    void tosnatchVassal(engine::Object* row);
    void clickOkButton();
    void onLoginBattlePVC(engine::Object* reply);

    engine::Array* getRows() const { return m_pRows.get(); }
    DefeatedModel* rowAt(int index) const;
    ZZ_TableView* getTable() const { return m_pTable; }

    VELMO_NODE_PROPERTY(engine::LabelTTF, Head, m_pHead)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Name, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, VIP, m_pVIP)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Identity, m_pIdentity)
    VELMO_NODE_PROPERTY(engine::LabelTTF, Operation, m_pOperation)
    VELMO_NODE_PROPERTY(engine::Node, VassalCelllayer, m_pVassalCelllayer)
    DefeatedCell* cellAt(int index) const;

private:
    engine::LabelTTF* m_pHead = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pVIP = nullptr;
    engine::LabelTTF* m_pIdentity = nullptr;
    engine::LabelTTF* m_pOperation = nullptr;
    engine::Node* m_pVassalCelllayer = nullptr;
    int m_buildingId;
    int m_refreshes = 0;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
    std::map<int, engine::WeakPtr<DefeatedCell>> m_cells;
    int m_vassalRow = 0;
    int m_snatchRow = 0;
    engine::RefPtr<DefeatedModel> m_pSnatchOffer; // the row the open snatch confirmation names
};
