// FriendOneKeyVisit: the results of a one-key visit (view 563, "FriendVisitLog"): one
// FriendOneKeyVisitCell per visited friend of "OneKeyInfo". Made with the rows a visit reply already
// holds it shows them and sends nothing; made without, it asks 21010 itself and shows that reply's rows.
// A refused reply leaves the table empty and says nothing. The visit it asks clears the player's
// one-key flag, which comes back when the visit ends without a success. More than 3 rows scroll. Main thread
// only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class ZZ_TableView;

class FriendOneKeyVisit : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kOneKeyType = 21010;

    // rows null: asks the server.
    static FriendOneKeyVisit* create(engine::Array* rows);
    ~FriendOneKeyVisit() override;
    bool initView(engine::Array* rows);
    void getVisitList(engine::Object* reply);
    void onVisitFailed(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;

    ZZ_TableView* getTable() const { return m_pTable; }
    int getRowCount() const { return m_pRows ? static_cast<int>(m_pRows->count()) : 0; }

private:
    void showRows();

    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pContainer = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
};
