// InteractionPanel: the daily gifts between friends (view 562, "interactionTitle"), two friends a row
// (InteractionCell): give to one or claim one gift (the rows' buttons), give to all (19016) and claim
// all (19017). The list comes with 19013 and again with every reply of 19015-19017.
//
// Rules:
// - Give-all is on while a friend has not been given to; claim-all while a gift waits of a kind that is
//   not full. A refused list empties it and shows the server's message; the buttons keep their state.
// - A claim-all's "RecvInfo" ("RecvPoint", "RecvTrain", "RecvStr") is shown, and its action points are
//   added to the player.
// - A row's give and claim go through the open window with the friend's record as their data, and are
//   answered here (onGiveBack, onReceiveBack), on that friend, whatever the rows show by then or if the
//   row has gone.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

class InteractionInfoModel;
class XButton;
class ZZ_TableView;

class InteractionPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 19013;
    static constexpr int kGiveAllType = 19016;
    static constexpr int kReceiveAllType = 19017;

    static InteractionPanel* create();
    ~InteractionPanel() override;
    bool init() override;
    void getServerData();
    void onServerDataCallBack(engine::Object* reply);
    void updataButtonState(engine::Object* reply);
    void showInteractionMsg();
    void onClickAllGive(engine::Object* reply);
    void toClickAllReceive();
    void onClickAllReceive(engine::Object* reply);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    // The interactions window open now, if any: the owner of its rows' requests.
    static InteractionPanel* opened();
    // A row's give (19014) and claim (19015) answered, on the friend they were sent for.
    void onGiveBack(engine::Object* reply);
    void onReceiveBack(engine::Object* reply);

    int getRecordCount() const { return m_pList ? static_cast<int>(m_pList->count()) : 0; }
    InteractionInfoModel* recordAt(int index) const;
    XButton* getGiveAllButton() const { return m_pGiveAll; }
    XButton* getReceiveAllButton() const { return m_pReceiveAll; }
    ZZ_TableView* getTable() const { return m_pTable; }
    int getNotGivenCount() const { return m_notGiven; }

private:
    void countButtons();
    // The rows shown for record take its state again.
    void showRecord(InteractionInfoModel* record);
    void onAllGiveRefused(engine::Object* reply);
    void onAllReceiveRefused(engine::Object* reply);

    engine::RefPtr<engine::Array> m_pList;
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pReceiveAnchor = nullptr;
    engine::Node* m_pGiveAnchor = nullptr;
    engine::Node* m_pContainer = nullptr;
    XButton* m_pGiveAll = nullptr;
    XButton* m_pReceiveAll = nullptr;
    int m_notGiven = 0;
};
