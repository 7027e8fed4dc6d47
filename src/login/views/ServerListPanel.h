// ServerListPanel: what the two server panels share: the owned entry list, the table of two-server
// rows (ServerListItem) over a list area of the layout, and the click gate.
//
// Rules:
// - A row button counts only after the table reported a cell selection, and once per selection:
//   takeClick() answers the entry and clears the gate, or null when the gate was closed.
// - The table fills the list area: its rows are area height / visible rows high; it scrolls only when
//   there are more rows than visible ones. Building it again drops the old table.
// - Refused states (2, 3, 4) answer their tip key (ServerModel::refusalTipKey); tips are toasts at the
//   screen centre, fading out in 0.2 s.
// Main thread only.
#pragma once

#include "login/model/ServerModel.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class ServerListPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    ~ServerListPanel() override;

    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    // The rows' click target.
    virtual void selectHandler(engine::Object* entry) = 0;

    const ServerModel::List& getEntries() const { return m_entries; }
    int getRowCount() const { return m_rowCount; }
    ZZ_TableView* getTable() const { return m_pTable; }
    bool isClickArmed() const { return m_bClickArmed; }
    // The row of a shown table index (null when it is not shown).
    class ServerListItem* rowAt(int index) const;

    static void showCentreTip(const char* key);

protected:
    // Reads the entries of a "ServerList" value (filler and order included).
    void readEntries(engine::Object* serverList);
    // Builds the table over listArea (a node of this panel's layout).
    void initTabelView(engine::Node* listArea, int visibleRows);
    // The clicked entry when the gate was open, with the click logged; null otherwise.
    ServerModel* takeClick(engine::Object* entry);

    ServerModel::List m_entries;
    int m_rowCount = 0;

private:
    bool m_bClickArmed = false;
    ZZ_TableView* m_pTable = nullptr; // a child
};
