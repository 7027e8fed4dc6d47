// ArmsProduction: one page of the legion workshop (kind 1, 2 or 3), one of the three tabs of view 168.
// The page asks for its kind's slots (24020) when its tab is shown, lays them out two to a cell in a
// table that scrolls sideways (ArmsProductionCell), counts the slots' times down each second and sends
// the action a slot's button stands for: produce (24021), invite or assist (24022), harvest (24023).
//
// Rules:
// - Slot state, for the player's id: free 1; own and producing 2; own and ready 3 (the legion's harvest
//   mark set); no owner or own otherwise 0; both assistant places taken 5; else 4.
// - Cell c shows positions 2c + 1 and 2c + 2; an odd count ends with an empty filler slot.
// - A countdown that runs out asks again (the timer stops until the reply) and scrolls back to the slot.
// - A started production lowers the legion's production count, never below 0, plays the blessing over
//   the slot and, after the next reply, shows the production tip (ProductionTip) for it.
// - A chat link's member (setUserid) is scrolled to once after the next reply, then forgotten.
// - A harvest records gained equipment unless mailed and toasts what came in.
// - Every answer to an action, accepted or refused, first takes the production tip (tag 999 of the top
//   layer) away.
// - The page keeps its replies when the window shows another tab: a late production, invitation or
//   harvest still writes its count or harvest. A page off the stage leaves the top layer alone (the tip
//   there is another page's; its own went as it left), plays no effect and asks for nothing: the
//   window's tab asks again when it is shown, and a production's tip follows that reply.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

class ProductionModel;
class ProductionTip;
class ZZ_TableView;

class ArmsProduction : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRequestType = 24020;
    static constexpr int kProduceType = 24021;
    static constexpr int kInviteType = 24022;
    static constexpr int kHarvestType = 24023;
    static constexpr int kTipTag = 999;
    static constexpr int kCellTag = 0;

    static ArmsProduction* create(int kind);
    using BaseView::init;
    bool init(int kind);
    void onExit() override;

    void setUserid(int id) { m_userId = id; }
    int getUserid() const { return m_userId; }
    int getKind() const { return m_kind; }
    // Drops the tip of the top layer, stops the countdowns and asks for the kind's slots.
    void refresh(engine::Object* = nullptr);
    void refreshAllData(engine::Object* slot);
    void closeProductionview();
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    void TouchCellCallBack(engine::Object* slot);
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void refreshTime(float dt);

    // The kind's product (award class and type) and its slot picture.
    int getAwardClass() const { return m_awardClass; }
    int getAwardType() const { return m_awardType; }
    const std::string& getBackgroundFrame() const { return m_background; }
    engine::Array* getSlots() const { return m_pSlots.get(); }
    engine::Dictionary* getSlotDictionary() const { return m_pSlotDict.get(); }
    ZZ_TableView* getTable() const { return m_pTable; }
    bool hasData() const { return m_bHasData; }
    bool isCounting() const { return m_bCounting; }
    // The cell a table index shows now (0 when none was shown), and the cell the last scroll reached.
    int getScrolledCell() const { return m_scrolledCell; }

    // Slot dictionary layout for n records: odd positions under "1", "2", ..., even ones after them,
    // a filler under the last key when n is odd.
    static void layOut(engine::Array* slots, engine::Dictionary* out);
    // The cell that shows position p (p >= 1).
    static int cellOfPosition(int position) { return position % 2 ? position / 2 : position / 2 - 1; }
    // The reply readers (public for the fuzz targets, as the other panels' are).
    void getWorkshopInfo(engine::Object* reply);
    void clickBtnCallBack(engine::Object* reply);
    // A refused action: the production tip goes all the same; nothing is asked again.
    void clickBtnRefused(engine::Object* reply);
    // An action that ended unanswered or was not sent.
    void onActionFailed(engine::Object* reply);

private:
    // The slot state of a record for the player (ProductionModel::stateFor); a harvest waiting for the
    // player marks the legion's crop flag.
    static void Judgebuttonstate(ProductionModel* record);
    void updateCell();
    void scrollTo(int cell);
    void offectIndexByPositon();
    void offectIndexByAssistUid();
    void showProductionTip(int position);
    void showLegionBlessingOpenEffect(engine::Node* sprite);
    void removeEffect();
    void updateHaverst(engine::Dictionary* crop);
    void removeTip();
    // removeTip while the page is on the stage.
    void removeOwnTip();
    void stopTimer();
    std::string productName() const;

    int m_kind = 1;
    int m_awardClass = 2;
    int m_awardType = 1703;
    std::string m_background = "goldbg.png";
    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pContainer = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    engine::RefPtr<engine::Array> m_pSlots;
    engine::RefPtr<engine::Dictionary> m_pSlotDict;
    engine::RefPtr<engine::Dictionary> m_pCells;
    int m_touchedState = 0;
    engine::WeakPtr<ProductionModel> m_pTouched;
    int m_scrollPosition = 0;
    int m_userId = 0;
    int m_tipPosition = 0;
    int m_scrolledCell = 0;
    bool m_bHasData = false;
    bool m_bCounting = false;
};
