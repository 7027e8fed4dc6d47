// Synthesis: the synthesis page, tab 1 of the gem window ("synthesis.ccbi"): two gems chosen in the gem bag
// (registry keys 1 and 2) merge into one of the next grade (16013); the page shows the first gem, the
// second, or the merge preview (key 5) with its paired properties; one-key synthesis merges every pair of
// the grade below the grade chosen in the drop-down list (SynthesisDan); a help button shows the
// synthesis help.
//
// Rules:
// - The merged gem takes the first slot and the second empties; the detail dialog shows it.
// - One-key synthesis asks first; a reply of no merge says so and changes nothing; otherwise the chosen
//   gems of the grade below the grade sent leave the slots (a grade chosen meanwhile waits for its own).
// - The gem bag opens for the material its request was for.
// - While the grade list is open the first slot and the first material button take no touches and no
//   bag opens for the first material; the list's state is the drop-down's own.
// - The page keeps its replies when the window shows another tab: a late merge or one-key merge still
//   writes its gems into the slots; while the page is not shown its replies open nothing (no detail
//   dialog, no gem bag).
// Main thread only.
#pragma once

#include "gems/TreasureSlotPage.h"

class SynthesisDan;

class Synthesis : public TreasureSlotPage {
public:
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    static constexpr int kFirstKey = 1;
    static constexpr int kSecondKey = 2;
    static constexpr int kPreviewKey = 5;

    static Synthesis* create();
    Synthesis();
    bool initView();
    bool Artrefresh();

    void refresh() override;
    // The tab window's leave: the page keeps its replies.
    void close() override {}
    NewTreasureModel* resetSynthesisModel(const NewTreasureModel* first, const NewTreasureModel* second);
    void selectLib1();
    void selectLib2();
    void synthesis();
    void synthesisCallBack(engine::Object* reply);
    void onekeySynthesis();
    void onkeysynthesisSendData();
    void onekeySynthesisCallBack(engine::Object* reply);
    void ClickDanCallBack(engine::Object* grade);
    void helpMess();
    // The grade list opened or closed: the first material and synthesis buttons follow.
    void listOpened(bool open);

    int getChosenGrade() const { return m_chosenGrade; }
    // The material the last gem bag request that went was for.
    int getBagSlot() const { return m_bagSlot; }
    bool isListOpen() const;
    SynthesisDan* getGradeList() const { return m_pDan; }
    XButton* getFirstButton() const { return m_pFirstBtn; }
    XButton* getOneKeyButton() const { return m_pOneKeyBtn; }
    XCustomButton* getHelpButton() const { return m_pHelpBtn; }
    engine::Node* getHelpPlace() const { return m_pHelpPlace; }

protected:
    bool bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) override;
    void placeSlots(const NewTreasureModel* record) override;
    bool firstSlotBlocked() const override { return isListOpen(); }
    void dropSlot(int key) override;
    void setButtonsEnabled(bool enabled) override;

private:
    engine::Node* m_pSynthesisPlace = nullptr;
    engine::Node* m_pFirstPlace = nullptr;
    engine::Node* m_pSecondPlace = nullptr;
    engine::LabelTTF* m_pHint = nullptr;
    engine::Node* m_pOneKeyPlace = nullptr;
    engine::Node* m_pHelpPlace = nullptr;
    XCustomButton* m_pSynthesisBtn = nullptr;
    XCustomButton* m_pHelpBtn = nullptr;
    XButton* m_pFirstBtn = nullptr;
    XButton* m_pSecondBtn = nullptr;
    XButton* m_pOneKeyBtn = nullptr;
    SynthesisDan* m_pDan = nullptr;
    int m_chosenGrade = 2;
    int m_bagSlot = 0;
};
