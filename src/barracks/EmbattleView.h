// EmbattleView: the formation page of the formation window (view 103, the "embattle" tab): six positions
// on a board (front row 1-3 for soldier parts 1, back row 4-6 for part 2), a soldier bar per formation
// general, the roster in list order; 15101 loads it, 15102 moves a general, 15103 gives him soldiers.
//
// Rules:
// - Level bands: level 1-4 holds 2 generals ("embattleSum2"), 5-19 holds 3, 20-39 holds 4, 40 and above 5
//   ("embattleSum"). An idle general tapped at the band's limit gets its "generalIsEnough" text.
// - A move (put in, take out, swap, move to a free position) is applied at once to the records, the
//   position pool, the bars and the sum text, then sent with what it changed as its data; a refused
//   reply, the time-out, a request that cannot go because one is pending, or a tab switch that drops it
//   gives that change back (records, pool, bars), whatever was moved since. Unanswered, the formation is
//   asked for again when the page is shown again, and at once on a late success.
// - A general put in takes min(capacity, free soldiers) of the free pool; the records are matched by
//   general id. Capacity = "LeaderValue" x the player's general factor.
// - Drops: only the diamond inscribed in a position's box counts; past the sixth box the general is
//   taken out unless the drop lies in the inner rectangle of the board, which returns the bar.
// Main thread only.
#pragma once

#include "engine/Array.h"
#include "engine/Geometry.h"
#include "engine/LabelTTF.h"
#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "ui/RequestDesk.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>
#include <string>
#include <vector>

class EmbattleGeneral;
class GeneralBar;
class HTMLLabelTTF;
class GeneralModel;
class SoldierBase;
class ZZ_TableView;
class xTab;
class XCustomButton;

namespace engine {
class Sprite;
} // namespace engine

class EmbattleView : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kRosterRows = 60;
    static constexpr int kLoadType = 15101;
    static constexpr int kMoveType = 15102;
    static constexpr int kSoldierType = 15103;
    static constexpr int kPositions = 6;
    static constexpr int kRootTag = 1000;
    static constexpr int kVisibleRows = 4;
    // A refused put-in from the list stays up for 2 s.
    static constexpr float kPutInRefusalFade = 2.0f;
    // The sound of a row tap.
    static constexpr int kClickSound = 22;

    // PanelArgs::third of an opening by id that builds the window from the roster already loaded.
    static constexpr int kFromLoadedRoster = 1;

    // The caller holds the one reference.
    explicit EmbattleView(long mode);
    ~EmbattleView() override;
    // The formation window: this page and the assist page as two tabs, on tab (0 or 1); the formation is
    // asked for at once, or on the next frame once the window is up (nextFrame).
    static void showWindow(long mode, int tab, bool nextFrame);
    // The window built from a formation answer at hand (15101's body): stored, then shown on tab with
    // nothing asked; "notGeneral" instead while the player has no general.
    static void showFromReply(engine::Dictionary* formation, long mode, int tab);
    // The window built from the roster already loaded, shown on tab with nothing asked; its formation
    // page, or null when it cannot be built.
    static EmbattleView* showFromRoster(long mode, int tab);
    // The window alone (pages, labels, refreshes, close callback, tab), framed by its row; its formation
    // page, or null when it cannot be built. Asks nothing.
    static EmbattleView* popUpWindow(long mode, int tab);
    // The window, not yet shown; null when it cannot be built.
    static xTab* makeWindow(long mode, int tab);

    // The formation page of the open window (view 103), or null.
    static EmbattleView* openPanel();
    // The list frame for rows rows in the frame area: a short list keeps to the top (y raised and height
    // lowered by (4 - rows) row heights, truncated).
    static engine::Rect listFrameFor(const engine::Rect& area, int rows);

    // Level bands.
    static int formationLimit(int level);
    static const char* sumKeyFor(int level);
    static const char* fullKeyFor(int level);
    // Whether p lies in the diamond inscribed in the box of size at centre.
    static bool inDiamond(const engine::Point& p, const engine::Point& centre, const engine::Size& size);
    // The position index (0-5) a drop at p hits; -1 for "return the bar", -2 for "take out".
    int dropTargetAt(const engine::Point& p) const;

    long getMode() const { return m_mode; }
    void refresh(engine::Object* sender = nullptr);
    void closeEmbattleview();
    // Opens the soldier assignment panel (110) for the general type; the window closes first.
    void updateBarCell(int unused, int generalType);
    // The same for the general a free move was sent for.
    void moveToAdjustSoldier(const GeneralModel* moved);
    void goToEquipView();
    void helpMess();
    void PointCloseBtn() {}
    void requipGeneralData();
    // The same on the next frame, once the window is up (the opener that shows it by id).
    void requestWhenShown();
    int getRefreshCount() const { return m_refreshes; }
    int getCloseCount() const { return m_closes; }
    int getDataRequests() const { return m_dataRequests; }

    void GeneralMessByEmbattle(engine::Object* reply);
    // What a formation answer's body tells the soldier hub and the roster: the total ("Soldier0"), the
    // formation's generals, the free soldiers, "SoldierLevel" and "SoldierNewPro". Builds nothing.
    static void storeFormationReply(engine::Dictionary* body);
    void initEmbattleGeneral();
    // The list tap of a roster row: tip, take out or put in.
    using ZZ_TableViewDelegate::TableListCellWithSelected;
    void TableListCellWithSelected(int row);
    // A free pool index for the general type, the chosen soldier set; -1 when none.
    int getRandonIndex(int generalType);
    // The dragged general onto the free position targetIndex (0-5) from oldPosition (1-6), taking the
    // first owned type of part when part > 0; sends the move. The position moved to (1-6), 0 when
    // there is no dragged general.
    int moveGeneralToFree(int oldPosition, int targetIndex, int part);
    // The guide's hooks: the task guide's tab pointer for the view id, and its hand on a card.
    void pointtabIndex(int viewId);
    void PointGeneralIcon();
    // The player's soldier record of the type (the soldier level list's first of it), or null.
    static SoldierBase* getSoldierInfo(int soldierType);
    // A drop of the row's bar at p (panel coordinates).
    void dropRowAt(int row, const engine::Point& p);
    int getGeneralIndexIdFromPosID(int position) const;
    // The drag (targeted touches at the panel grade, swallowing what it claims).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // A cancelled drag: no drop, no send; the bar goes back and the board's shade goes.
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;
    bool isDragging() const { return m_dragging; }
    int getDraggedRow() const { return m_draggedRow; }
    // Where a bar at wanted lies once kept inside the scene: capped at the scene size minus the bar's,
    // then raised to 0.
    static engine::Point clampToScene(const engine::Point& wanted, const engine::Size& bar,
                                      const engine::Size& scene);

    // The list.
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    ZZ_TableView* getTable() const { return m_pTable; }
    // The layout's nodes: the list's frame (0), the label that carries the sum (1), the hidden soldier
    // count (2) and the equipment button's place (12).
    VELMO_NODE_PROPERTY(engine::Node, generalLayer, m_pGeneralLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, outgenral, m_pSum)
    VELMO_NODE_PROPERTY(engine::LabelTTF, outsoldierCount, m_pOutSoldierCount)
    VELMO_NODE_PROPERTY(engine::Node, equipIcon, m_pEquipPlace)
    // By index (a position 0-5, a roster row 0-59): each setter keeps the new node, lets the old one go,
    // and changes nothing for the node already held; an index out of range reads null and sets nothing.
    virtual engine::Node* getEmbattlebgPos(int index) const;
    virtual void setEmbattlebgPos(int index, engine::Node* node);
    virtual EmbattleGeneral* getEmbGeneral(int row) const;
    virtual void setEmbGeneral(int row, EmbattleGeneral* card);
    virtual GeneralBar* getGeneralAndbar(int row) const;
    virtual void setGeneralAndbar(int row, GeneralBar* bar);
    HTMLLabelTTF* getSumLabel() const { return m_pSumLabel; }
    static void setNewSoldierRetain();
    static int capacityOf(const GeneralModel* general);

    // Reply handlers.
    void ondispathCallback(engine::Object* reply);
    void onMoveCallBack(engine::Object* reply);
    void onMoveToFreeCallBack(engine::Object* reply);
    void onChangeSoldierTypeCallBack(engine::Object* reply);
    // A move that ended without a success (refused, unanswered, not sent, dropped with the tab).
    void onMoveFailed(engine::Object* reply);
    void onLoadFailed(engine::Object* reply);

    engine::Array* getRows() const { return m_pRows.get(); }
    int getPool(int index) const;
    void setPool(int index, int value);
    // The first free position's pool index, 0 when every position is taken.
    int getRandomIndexByobject() const;
    // The row's card shown in or out of the formation, when it has one.
    void updateFlag(int row, bool inFormation);
    // The long-press hint: layout member 111 shown at its kept point and the "longClick" tip.
    void updateSprite();
    engine::Node* getLongClickSprite() const { return m_pLongClick; }
    // A guide step no schedule runs: the pointer (kind 7, step 19) at the formation window's close button.
    void pointclose(float dt);
    GeneralBar* getBarOfRow(int row) const;
    int getFormationCount() const;
    const std::string& getSumText() const { return m_sumText; }
    const std::string& getLastTip() const { return m_lastTip; }
    int getPendingChoice() const { return m_pendingChoice; }
    bool isBuilt() const { return m_built; }

private:
    struct Kept {
        int state, position, taken, type;
        bool operator==(const Kept&) const = default;
    };
    struct Held {
        engine::RefPtr<GeneralModel> general;
        Kept before;
    };
    class FormationMove;
    static Kept keptOf(const GeneralModel* general);

    bool initView();
    void onShown(float);
    // The drag's end, whatever follows it: the shade goes and the flag clears.
    void endDrag();
    GeneralModel* rowGeneral(int row) const;
    void resetEmbattleSum(int count);
    void showNotice(const std::string& key);
    void addBar(int row, GeneralModel* general, int soldierType, int taken, int capacity);
    void removeBar(int row);
    void placeBar(int row, int positionIndex);
    // From the list under the spinner; a drop off the board without it.
    void takeOut(int row, bool spinner);
    // Keeps the rows' state a move is about to change; movedSinceKept() is that move, for the general.
    void keep();
    engine::RefPtr<FormationMove> movedSinceKept(GeneralModel* general) const;
    // The move goes with its request; with spinner, the loading view stays up until the reply (or the
    // refusal) is in.
    bool sendMove(int type, engine::Dictionary* params, engine::SEL_CallFuncO handler, FormationMove* move,
                  bool spinner = false, float refusalFade = RequestDesk::kRefusalFadeSeconds);
    // The move's change given back, on each general still as the move left him.
    void giveBack(const FormationMove& move);
    // The move of a success; null when its end had given it back (the formation is asked for instead).
    FormationMove* landed(engine::Object* reply);
    // 15101; alongside, beside a move still out.
    void askFormation(bool alongside);
    int rowOf(const GeneralModel* general) const;
    void rebuildBars();
    void initTableView();
    void guideAfterBuild();
    void refreshCard(int row);
    void refreshCards();
    // The city's general platform of the position.
    static void showLogo(GeneralModel* general, int position, bool show);

    long m_mode;
    int m_refreshes = 0;
    int m_closes = 0;
    int m_dataRequests = 0;
    bool m_built = false;
    engine::Node* m_pRoot = nullptr;
    std::array<engine::RefPtr<engine::Node>, kPositions> m_pPositions{};
    engine::Node* m_pBoard = nullptr;
    engine::RefPtr<engine::LabelTTF> m_pSum;
    engine::RefPtr<engine::LabelTTF> m_pOutSoldierCount;
    HTMLLabelTTF* m_pSumLabel = nullptr; // a child of m_pSum
    engine::LabelTTF* m_pStorage = nullptr;
    engine::RefPtr<engine::Array> m_pRows;
    std::array<int, kPositions> m_pool{};
    int m_selectedRow = -1;
    int m_chosenSoldier = 0;
    int m_draggedRow = -1;
    int m_pendingChoice = -1;
    std::vector<Held> m_kept;
    bool m_reloadWanted = false;
    bool m_dragging = false;
    engine::Point m_touchStart;
    engine::RefPtr<engine::Node> m_pGeneralLayer;
    engine::RefPtr<engine::Node> m_pEquipPlace;
    engine::Node* m_pHelpPlace = nullptr;
    engine::Node* m_pLongClick = nullptr;
    engine::Point m_longClickPoint; // where the long-press hint shows; nothing moves it
    XCustomButton* m_pEquipBtn = nullptr;
    XCustomButton* m_pHelpBtn = nullptr;
    ZZ_TableView* m_pTable = nullptr;
    std::vector<engine::RefPtr<EmbattleGeneral>> m_cards;
    std::vector<engine::RefPtr<GeneralBar>> m_bars;
    std::string m_sumText;
    std::string m_lastTip;
};
