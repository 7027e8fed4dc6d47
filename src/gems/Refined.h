// Refined: the refining page, tab 2 of the gem window ("refined.ccbi"): a main gem (registry key 3) is
// refined with a material (key 4) for Scoin by the main gem's grade (16013 "IsRefine" 1); the page shows
// the main gem alone or the refining preview (key 6: the main gem's values, each of its properties the
// stronger of its own and the material's of the same hundreds), with the cost. Auto select asks the
// server for materials (16017) and steps through them, A, B, C, A...
//
// Rules:
// - A material without a main gem is dropped; taking the main gem out takes the material out too.
// - Refining needs both gems and Scoin of at least the cost; a material of 7 stars or more asks first,
//   and the prompt's OK refines the two gems it was shown for, only while they are still in their slots.
// - The refined gem stays in the main slot, the material slot empties, the Scoin of the refining sent is
//   taken (its cost travels with it, late or not), the cost follows the refined gem's grade, the
//   candidates are forgotten and the detail dialog shows the gem.
// - The gem bag opens for the slot its request was for.
// - The page keeps its replies when the window shows another tab: a late refining still writes the
//   refined gem into the main slot and takes its Scoin; while the page is not shown its replies open
//   nothing (no detail dialog, no gem bag).
// Main thread only.
#pragma once

#include "gems/TreasureSlotPage.h"

class Refined : public TreasureSlotPage {
public:
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kMainKey = 3;
    static constexpr int kMaterialKey = 4;
    static constexpr int kPreviewKey = 6;
    static constexpr int kRareStars = 7;

    static Refined* create(int entryMode);
    Refined();
    ~Refined() override;
    bool initView(int entryMode);
    bool Artrefresh();

    void refresh() override;
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    NewTreasureModel* resetSynthesisModel(const NewTreasureModel* main, const NewTreasureModel* material);
    static int getConsum(int grade);
    void selectLib1();
    void selectLib2();
    void refined();
    void onRefinedSendData();
    void synthesisCallBack(engine::Object* reply);
    void AutoSelect();
    void AutoselectCallBack(engine::Object* reply);
    void helpMess();

    int getCost() const { return m_cost; }
    // The slot the last gem bag request that went was for.
    int getBagSlot() const { return m_bagSlot; }
    int getEntryMode() const { return m_entryMode; }
    engine::Array* getCandidates() const { return m_pCandidates.get(); }
    engine::LabelTTF* getCostLabel() const { return m_pCostLabel; }
    XCustomButton* getHelpButton() const { return m_pHelpBtn; }
    engine::Node* getHelpPlace() const { return m_pHelpPlace; }

protected:
    bool bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) override;
    engine::Object* bagList(engine::Object* reply) override;
    void placeSlots(const NewTreasureModel* record) override;
    void dropSlot(int key) override;
    void setButtonsEnabled(bool enabled) override;

private:
    void showCost(int grade);

    engine::Node* m_pRefinedPlace = nullptr;
    engine::Node* m_pMainPlace = nullptr;
    engine::Node* m_pMaterialPlace = nullptr;
    engine::Node* m_pAutoPlace = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    engine::LabelTTF* m_pMainHint = nullptr;
    engine::LabelTTF* m_pMaterialHint = nullptr;
    engine::LabelTTF* m_pAutoHint = nullptr;
    engine::LabelTTF* m_pCostLabel = nullptr;
    XCustomButton* m_pRefinedBtn = nullptr;
    XCustomButton* m_pHelpBtn = nullptr;
    XButton* m_pMainBtn = nullptr;
    XButton* m_pMaterialBtn = nullptr;
    XButton* m_pAutoBtn = nullptr;
    engine::RefPtr<engine::Array> m_pCandidates;
    int m_cost = 0;
    int m_candidateIndex = 0;
    int m_entryMode = 0;
    int m_bagSlot = 0;
    int m_rareMainId = 0; // the gems the rare-material prompt was shown for (0: none up)
    int m_rareMaterialId = 0;
};
