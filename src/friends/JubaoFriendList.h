// JubaoFriendList: the treasure-gathering panel's side list: one JubaoFriendCell a player of the state
// reply, a quarter of its height each, scrolling only with more than 4. A tap on a row other than the
// highlighted one moves the highlight there and asks the panel to show that player ("CHANGE_JUBAO_DATA"
// with the row's index). Holds the records it shows and the rows made so far. Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"
#include "widgets/ZZ_TableViewDelegate.h"

class JubaoFriendCell;
class ZZ_TableView;

class JubaoFriendList : public engine::Layer, public ZZ_TableViewDelegate {
public:
    static constexpr int kRowsShown = 4;
    static constexpr int kCellTag = 999;

    static JubaoFriendList* create(const engine::Rect& rect, engine::Array* records);
    ~JubaoFriendList() override;
    bool initList(const engine::Rect& rect, engine::Array* records);

    void updateAllCell();
    void refreshData(engine::Array* records);
    void offsetByIndex(int index);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    ZZ_TableView* getTable() const { return m_pTable; }
    engine::Array* getRows() const { return m_pRows.get(); }

private:
    engine::RefPtr<engine::Array> m_pRecords;
    engine::RefPtr<engine::Array> m_pRows;
    ZZ_TableView* m_pTable = nullptr;
};
