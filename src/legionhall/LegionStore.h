// LegionStore: one of the two legion stores, a page of view 166: kind 1 the treasure store (the offer
// from the server, 24027, renewed on a countdown; sold-out goods marked), kind 2 the common store (the
// common-shop table's goods offered at the stored legion level, sorted by needed level; goods above the
// legion's level locked). A grid of two goods a row, three rows at a time (LegionStoreCell), the chosen
// item's detail, the player's contribution, the price and the buy button (24028).
//
// Rules:
// - Rows are keyed by position 1, 2, ...; filler rows (position -1) pad them to a multiple of six.
// - The stored legion level and contribution are Global's (set by the treasure list and purchases).
// - A refused list or purchase changes nothing (the server's message shows).
// - A treasure purchase lowers that row's purchases left and rebuilds the grid; a resource (goods type 3)
//   is added to the player at once.
// - The page keeps its replies when the window shows its other tab: a late purchase still writes the
//   contribution and the goods (a resource added once).
// - The countdown reaching 0 asks for the offer once; the timer waits for the reply. A treasure list
//   that ends without a success runs the countdown on as CountdownAsk says (asked again at the next
//   tick after a wait or a time-out; not after a refusal or with the connection down).
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "legionhall/CountdownAsk.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionStoreConfig;
class XButton;
class ZZ_TableView;

class LegionStore : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kListType = 24027;
    static constexpr int kBuyType = 24028;
    static constexpr int kCellTag = 101;

    static LegionStore* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void onExit() override;

    void refresh(engine::Object* = nullptr);
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    void buyProp();
    void refreshTime(float dt);
    void TouchCellCallBack(engine::Object* row);
    void setIsunselect(int);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;

    // Stable by needed legion level, lowest first.
    static void sortByNeedClubLevel(std::vector<LegionStoreConfig*>& rows);
    // Pads to a multiple of six with filler rows, then rebuilds the grid.
    void onResetShopDic(engine::Dictionary* rows);
    void updateNameForceProp(int position);

    int getKind() const { return m_kind; }
    engine::Dictionary* getRows() const { return m_pRows.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    int getSelectedPosition() const { return m_selectedPosition; }
    int getSelectedRow() const { return m_selectedRow; }
    engine::LabelTTF* getCountdown() const { return m_pCountdown; }
    XButton* getBuyButton() const { return m_pBuy; }
    engine::LabelTTF* getDescription() const { return m_pDescription; }
    engine::LabelTTF* getContribution() const { return m_kind == 1 ? m_pFirstValue : m_pContrValue; }
    bool isCounting() const { return m_bCounting; }
    // The reply readers (public for the fuzz targets, as the other panels' are).
    void getArenaData(engine::Object* reply);
    void onBuyShopCallBack(engine::Object* reply);
    // A purchase that ended without a success: the buy button as the row shown now has it.
    void onBuyEnded(engine::Object* reply);
    // The common store's buy button: on when the legion's level reaches the need of the row shown
    // (shown, else the selected one).
    void followSelection(LegionStoreConfig* shown = nullptr);
    // A treasure list that ended without a success (see the rules).
    void onListFailed(engine::Object* reply);

private:
    void updateCell();
    void stopTimer();
    void showContribution();

    int m_kind = 1;
    engine::Node* m_pRoot = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Sprite* m_pFrame = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pExplanation = nullptr;
    engine::Node* m_pIconBox = nullptr;
    engine::Sprite* m_pIcon = nullptr;
    engine::Node* m_pStats = nullptr;
    engine::LabelTTF* m_pStatNames[4] = {};
    engine::LabelTTF* m_pStatValues[4] = {};
    engine::LabelTTF* m_pDescription = nullptr;
    engine::LabelTTF* m_pFirstCaption = nullptr;
    engine::LabelTTF* m_pFirstValue = nullptr;
    engine::LabelTTF* m_pSecondCaption = nullptr;
    engine::Node* m_pPriceMark = nullptr;
    engine::LabelTTF* m_pPrice = nullptr;
    engine::Node* m_pButtonPlace = nullptr;
    engine::LabelTTF* m_pRefreshCaption = nullptr;
    engine::LabelTTF* m_pContrCaption = nullptr;
    engine::Node* m_pContrMark = nullptr;
    engine::LabelTTF* m_pContrValue = nullptr;
    engine::LabelTTF* m_pLevelNeed = nullptr;
    engine::LabelTTF* m_pCountdown = nullptr;
    XButton* m_pBuy = nullptr;
    engine::RefPtr<engine::Dictionary> m_pRows;
    engine::RefPtr<engine::Dictionary> m_pCells;
    engine::Size m_frameSize;
    engine::Point m_refreshCaptionAt;
    int m_selectedRow = 0;
    int m_selectedPosition = 1;
    long long m_deadline = 0;
    engine::WeakPtr<LegionStoreConfig> m_pTouched;
    bool m_bCounting = false;
    CountdownAsk m_ask;
};
