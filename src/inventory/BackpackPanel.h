// BackpackPanel: the backpack (view 180, "backPackAllTitle"): the bag in a grid of four cells a row, the
// selected entry's details, the capacity ("capacityLabel": used of size), the use and sell buttons and,
// for suit equipment, the look-up button. "backpack_panel.ccbi" holds the grid's frame (tag 1), the
// capacity label (2), the large icon's holder (3), the name (4), the two requirement lines (5, 6), the
// price (7), the look-up button's holder (8), the sell icon (9), the attribute block (10: captions 1-4,
// values 5-8) and the description block (11: caption 1, text 2; its row carries the two buttons).
//
// Rules:
// - The bag comes from 13061 (sendMsgGetGoods); only a flag-1 reply replaces the inventory and the
//   grid; any other is logged and leaves both as they were.
// - Rows = ceil(max(Size, entries) / 4), so every entry is reachable and the empty cells of the bag
//   show; while "Full" is 0 (kind 0) one more row, the locked row, offers the expansion.
// - Kind 0 lists the whole bag, kind 1 the sorted bag (props greyed), kind 2 the props-first view
//   (all but props greyed); a greyed entry is never selected.
// - A cell without an entry shows the empty pane and clears the selection (-1, -1).
// - Selling (16004), expanding (13063) and using (20004) ask for the bag again; after an entry runs
//   out the selection stays in its cell while the list the grid shows still reaches it, else moves one
//   cell back (left, then the last cell of the row above, then none).
// - A sale or a use carries its entry, count and cell with it, and the bag request the keep flag and
//   the cell to select: a reply, late or not, acts on what its request was for, wherever the player's
//   selection has moved since.
// Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>

namespace engine {
class LabelTTF;
class Layer;
class Sprite;
} // namespace engine
class BackPackModel;
class BigTipPanel;
class ItemSlotRow;
class XButton;
class XItemIcon;
class ZZ_TableView;

enum BackpackTypeE { kBackpackAll = 0, kBackpackSorted = 1, kBackpackPropsFirst = 2 };

class BackpackPanel : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kBagType = 13061;
    static constexpr int kExpandType = 13063;
    static constexpr int kSellType = 16004;
    static constexpr int kUseType = 20004;
    static constexpr int kColumns = 4;
    // A grid cell's row of slots (ItemSlotRow).
    static constexpr int kCellRootTag = 1;
    static constexpr int kExpansionPrice = 200;

    static BackpackPanel* create(BackpackTypeE kind);
    // Opens a kind-0 backpack as view 180 and asks for the bag; the opened panel, or null.
    static BackpackPanel* openBackpack();

    ~BackpackPanel() override;
    bool initView(BackpackTypeE kind);

    void sendMsgGetGoods(bool keep, int row, int col);
    void onMsgGetGoods(engine::Object* reply);
    void onMsgGetGoodsRefused(engine::Object* reply);
    void refresh(bool keep, int row, int col);
    void setCapacityLabel(int used, int size);
    void selectGoods(int row, int col);
    BackPackModel* getBackPackModel(int row, int col) const;

    // Touches at the panel grade, let through: during the guide's second hand a touch stops the grid
    // scrolling; its end lets it scroll again only once the guide is completed.
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    // During the guide's second hand the pointer goes, the lord's menu is taken away and the adviser's
    // dialogue opens, whose end points at the city building of type 7.
    void close() override;

    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    // A tap at a world point on a grid row (the grid's handler passes its touch).
    void tapRow(engine::TableViewCell* cell, const engine::Point& world);

    // Details (one pane per goods kind).
    void showEquipInfo(BackPackModel* entry);
    void showPropInfo(BackPackModel* entry);
    void showWarbookInfo(BackPackModel* entry);
    void showTreasureInfo(BackPackModel* entry);
    void showEmptyInfo();
    void setName(const std::string& text, const engine::Color3B& colour);
    void setLabelLeft(const std::string& text, const engine::Color3B& colour);
    void setLabelRight(const std::string& text, const engine::Color3B& colour);
    void setPrice(const std::string& text);
    void onBtnTip();

    // Selling and the expansion.
    void onBtnSell();
    void sellSuperiorQualityProp();
    void onPanelCBEnter(engine::Object* quantity);
    void onPanelCBCancel(engine::Object* quantity);
    void onMsgSellItem(engine::Object* reply);
    void showExpansionOffer();
    void onPanelCBExtensionOK();
    void onMsgExpandBag(engine::Object* reply);
    // The expansion's price for the player now (VIP discounted).
    static int expansionCost();

    // Using.
    void onBtnUse();
    void onPanelCBEnterUseOne();
    void onPanelCBEnterUse(engine::Object* quantity);
    void onPanelCBCancelUse(engine::Object* quantity);
    void useItem(int count);
    void onMsgUseItem(engine::Object* reply);
    void onMsgUseRefused(engine::Object* reply);
    // Answers asked before their window opens (the props above open theirs first and let it ask): a
    // formation answer (15101) stores the soldier counts and the formation's generals, closes every
    // panel and opens the formation window on its assist tab built from them ("notGeneral" without a
    // general); an eligibility answer (15095) opens the star rising or says "noThreeStar"; an
    // advancement answer changes nothing. Any reply but a success shows the server's message.
    void openAssistFight(engine::Object* reply);
    void openRisingStar(engine::Object* reply);
    void openGeneralForward(engine::Object*) {}

    // The guide's hooks: the points of a cell (world space) a pointing hand goes to, none (0, 0) when
    // the row has no cell; the pre-selection of resource items; the refresh the guide asks for.
    engine::Point getCellPosToView(int col, int row) const;
    engine::Point getTaskCellPosToView(int col, int row) const;
    void setSelectOpenType(int mode) { m_nSelectOpenType = mode; }
    void showSelectResource(int flag);
    void onPanelCBRefresh();
    // The task hand on the tab of the tab window open as view index.
    void pointtabIndex(int index);
    // One-based row and column of a one-based bag position (0 gives 0, 0).
    static engine::Point rowAndColumnOf(int position);
    int getGuidePosition() const { return m_nGuidePos; }

    // The cell the selection moves to after the entry in (row, col) ran out, for a list of n entries:
    // the same cell while it still reaches an entry, else one back; (-1, -1) for none (the first cell).
    static engine::Point reselectAfterRunOut(int row, int col, int listed);

    int getRowCount() const { return m_nRowCount; }
    int getSelectedRow() const { return m_nSelectedRow; }
    int getSelectedCol() const { return m_nSelectedCol; }
    BackPackModel* getSelectedEntry() const { return m_pSelected.get(); }
    BackpackTypeE getKind() const { return m_kind; }
    ZZ_TableView* getGrid() const { return m_pTable; }
    XButton* getUseButton() const { return m_pUseBtn; }
    XButton* getSellButton() const { return m_pSellBtn; }
    XItemIcon* getItemIcon() const { return m_pItemIcon; }
    engine::LabelTTF* getCapacityLabel() const { return m_pLabelCapacity; }
    engine::LabelTTF* getNameLabel() const { return m_pLabelName; }
    engine::LabelTTF* getLeftLabel() const { return m_pLabelLeft; }
    engine::LabelTTF* getRightLabel() const { return m_pLabelRight; }
    engine::LabelTTF* getPriceLabel() const { return m_pLabelPrice; }
    engine::LabelTTF* getCaption(int i) const { return m_pStaticAttr[i - 1]; }
    engine::LabelTTF* getValue(int i) const { return m_pAttr[i - 1]; }
    engine::Layer* getEquipLayer() const { return m_pLayerEquip; }
    engine::Layer* getPropsLayer() const { return m_pLayerProps; }
    int getGainedGeneral() const { return m_nGainedGeneral; }
    // The entries the grid lists for the panel's kind.
    int listedCount() const;
    // The icon of a grid cell shown now, or null.
    XItemIcon* iconAt(int row, int col) const;

private:
    ItemSlotRow* gridRow(int row) const;
    void markSelected(int row, int col, bool selected);
    // Whether the panel's kind greys this entry (and never selects it).
    bool greyed(const BackPackModel* entry) const;
    // What a sale or a use is for, as it travels with its request: the selected entry, how many, its
    // cell and, for the use's reply, the player's level before it and the entry's icon pictures.
    struct Action {
        engine::RefPtr<BackPackModel> entry;
        int count = 0;
        int row = -1;
        int col = -1;
        int levelBefore = 0;
        std::string icon;
        std::string iconBg;
    };
    engine::Dictionary* actionMemo(int count) const;
    static Action actionOf(engine::Object* reply);
    // After an action's reply: the bag asked again with the action's cell kept while its entry has some
    // left, else with the cell the run-out rules give.
    void askAfterAction(const Action& action, int left);
    // The count the reselection after a run-out reads for the kind, without the entry that ran out.
    int countedForKind(const BackPackModel* ranOut);
    void applyUseResult(int rt, engine::Dictionary* body, const Action& action, std::string& amount);
    // The guide's pointing after a bag reply.
    void pointGuides();
    engine::Point guideCellPoint(int position, bool task);

    int m_nSelectOpenType = 0;
    ZZ_TableView* m_pTable = nullptr;
    XButton* m_pSellBtn = nullptr;
    XButton* m_pUseBtn = nullptr;
    XItemIcon* m_pItemIcon = nullptr;
    engine::Node* m_pNodeTableView = nullptr;
    engine::LabelTTF* m_pLabelCapacity = nullptr;
    engine::Node* m_pNodeReferLogo = nullptr;
    engine::LabelTTF* m_pLabelName = nullptr;
    engine::LabelTTF* m_pLabelLeft = nullptr;
    engine::LabelTTF* m_pLabelRight = nullptr;
    engine::LabelTTF* m_pLabelPrice = nullptr;
    engine::Node* m_pNodeTipBtn = nullptr;
    engine::Sprite* m_pSellIcon = nullptr;
    engine::Layer* m_pLayerEquip = nullptr;
    engine::LabelTTF* m_pStaticAttr[4] = {};
    engine::LabelTTF* m_pAttr[4] = {};
    engine::Layer* m_pLayerProps = nullptr;
    engine::LabelTTF* m_pLabelStaticDescribe = nullptr;
    engine::LabelTTF* m_pLabelDescribe = nullptr;
    engine::Node* m_pRoot = nullptr;
    BackpackTypeE m_kind = kBackpackAll;
    int m_nRowCount = 0;
    int m_nSelectedRow = -1;
    int m_nSelectedCol = -1;
    engine::RefPtr<BackPackModel> m_pSelected;
    XCustomButton* m_pTipBtn = nullptr;
    int m_EquipType = 0;
    std::string m_strName;
    std::string m_strIconPath;
    std::string m_strIconBgPath;
    int m_nGainedGeneral = 0;
    engine::RefPtr<BackPackModel> m_pGuideEntry;
    int m_nGuidePos = 0;
};
