// EquipDecoption: the decomposition page of the forge window (view 182, tab 1): the unworn resolvable
// equipment and the bag's treasures as candidates, the player's selection (each once), the materials it
// can yield, and one decomposition request (16009) for the whole selection.
//
// Rules:
// - Candidates: every record whose table row allows it ("CanResolve") and whose wearer is no general of
//   the roster, then every treasure of the page's 13061 reply (kind 10), in their orders.
// - The treasures (13061) are asked for once at construction, and again each time the tab is chosen
//   while none came and none are out (a refusal or the time-out ended the ask). A tab switch keeps
//   every reply of the page. Their reply rebuilds the
//   candidates when it comes while the page is shown and nothing is selected (select-all unticked);
//   otherwise they join at the next rebuild.
// - Select-all takes every candidate of quality 4 without reloading the candidate list (its marks
//   stay); clearing it, and choosing the tab, reset the page.
// - Lists (cell tags): candidates (1, four a row), the materials the selection may yield (2), the
//   selection (3, four a row) and, in the reward window (tag 1001), the materials gained (4). A tap on
//   a candidate selects it once; a tap on a selected one takes it out. Every slot's icon is its
//   holder's child tag 0 (ForgeCells).
// - The help button opens "EquipDecomTip.ccbi" (tag 1000 on Global's top layer) until the next touch;
//   a new help tip replaces the one before. Each accepted decomposition's reward window goes over
//   those still open (none for a reply that comes while another tab is shown); a close button takes the
//   oldest away. The decompose button stays on while 16009 is out (the spinner covers the page).
// - An accepted 16009 shows its materials ("GS") and removes what was decomposed: the equipment ids its
//   "DelEquips" names (the sent ones when it names none) from the records and the bag, the sent
//   treasures from the bag and the page's treasure copy; what is gone leaves the selection. What was
//   sent travels with the request, so a late reply acts on its own records only. A refusal changes
//   nothing.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <vector>

namespace engine {
class LabelTTF;
} // namespace engine
class ItemSlotRow;
class XButton;
class XCustomButton;
class XItemIcon;
class ZZ_TableView;
class xCheckBox;

class EquipDecoption : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kBagType = 13061;
    static constexpr int kDecomposeType = 16009;
    static constexpr int kRewardTag = 1001;
    static constexpr int kHelpTag = 1000;

    struct Candidate {
        int kind = 0; // "RewardType": 1 equipment, 10 treasure
        int id = 0;   // "GoodsId"
        int type = 0; // "GoodsType": the table type
    };

    static constexpr int kCandidateCells = 1;
    static constexpr int kPreviewCells = 2;
    static constexpr int kSelectionCells = 3;
    static constexpr int kRewardCells = 4;

    static EquipDecoption* create();
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void refreshLeft(bool = true, int = 0, int = 0);
    void refreshTop(bool = true, int = 0, int = 0);
    void refreshBottom(bool = true, int = 0, int = 0);
    void refreshReward(bool = true);
    void helpContent();

    void onPanelFresh(engine::Object* sender = nullptr);
    // A tab switch keeps the page's replies; the window's going (the page destroyed) drops them.
    void close() override {}
    void clickSelectHandler();
    void SaveEquipType();
    void sendMsgTreasure();
    void getMsgTreasure(engine::Object* reply);
    void onTreasuresFailed(engine::Object* reply);
    void DecoptSelect();
    void DecoptReward(engine::Object* reply);
    void ShowCanReward();
    void ClosePanel();
    // Taps: a candidate joins the selection once; a selected one leaves it.
    void selectCandidate(int index);
    void cancelSelect(int index);
    // The refreshes after a tap: the preview of the materials, and the selection (row and slot of the
    // tap play no part).
    void accessAward();
    void selectGoods(int row, int slot);
    void CancelSelectGoods(int row, int slot);
    // A material name in its quality's colour.
    static void EquipDecptRewardQualityColor(engine::LabelTTF* label, int quality);
    // The layer's exit from the scene, off the touch dispatcher; called by nothing.
    void OnExit();

    static int qualityOf(const Candidate& c);
    // The pieces decomposition and forging may use up: the resolvable ones no general of the roster
    // wears, in stored order.
    static std::vector<Candidate> unwornResolvable();
    const std::vector<Candidate>& getCandidates() const { return m_candidates; }
    const std::vector<Candidate>& getSelection() const { return m_selection; }
    const std::vector<int>& getPreviewIds() const { return m_preview; }
    // The materials of the last decomposition: goods id and count.
    const std::vector<std::pair<int, int>>& getRewards() const { return m_rewards; }
    bool isSelectAll() const { return m_selectAll; }
    // The page's copy of the bag's treasures came (an accepted 13061).
    bool hasTreasures() const { return m_pTreasures != nullptr; }
    engine::LabelTTF* getEmptyLabel() const { return m_pEmpty; }
    // Row counts of the candidate list (0 when empty) and the selection list, and whether they scroll.
    static int candidateRows(int n, bool* scrolls = nullptr);
    static int selectionRows(int n, bool* scrolls = nullptr);
    // Cell counts of the preview strip (n ids) and of the reward list (n materials).
    static int previewCells(int n, bool* scrolls = nullptr);
    static int rewardCells(int n, bool* scrolls = nullptr);
    ZZ_TableView* getList(int cellTag) const;
    XCustomButton* getHelpButton() const { return m_pHelpBtn; }
    engine::Node* getRewardWindow() const;

private:
    bool initView();
    ZZ_TableView* makeList(engine::Node* area, int cellTag, bool vertical, float extent, bool scrolls);
    void showSlot(XItemIcon* icon, const Candidate* c, bool selectionLook);
    void showRewardWindow();
    void showMaterial(ItemSlotRow* row, int labelTag, int holderTag, int goodsId, int count);
    // A decomposition's records as they travel with it ("RewardType", "GoodsId", "GoodsType"), and back.
    static engine::Array* recordsOf(const std::vector<Candidate>& list);
    static std::vector<Candidate> candidatesOf(const engine::Array* records);

    std::vector<Candidate> m_candidates;
    std::vector<Candidate> m_selection;
    std::vector<int> m_preview;
    std::vector<std::pair<int, int>> m_rewards;
    engine::RefPtr<engine::Dictionary> m_pTreasures;
    bool m_selectAll = false;
    engine::LabelTTF* m_pEmpty = nullptr;
    engine::LabelTTF* m_pTitles[3] = {};
    engine::Node* m_pDecomposePlace = nullptr;
    engine::Node* m_pAreas[3] = {};
    engine::Node* m_pUnused = nullptr;
    engine::Node* m_pLayoutRoot = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    engine::Node* m_pCheckHolder = nullptr;
    XButton* m_pDecomposeBtn = nullptr;
    XCustomButton* m_pHelpBtn = nullptr;
    xCheckBox* m_pCheck = nullptr;
    ZZ_TableView* m_pLists[3] = {};
    ZZ_TableView* m_pRewardList = nullptr;
    engine::RefPtr<engine::Array> m_pCandidateRows;
    engine::Point m_touchPoint;
    bool m_helpOpened = false;
    bool m_treasuresAsked = false; // a 13061 is out
};
