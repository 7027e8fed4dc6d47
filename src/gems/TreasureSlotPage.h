// TreasureSlotPage: what the synthesis and refining pages share: two gem slots whose gems live in the gem
// selection registry (keys 1 and 2, or 3 and 4), the info and attribute panels of the gem or preview on
// show, its property list (an id of 0 reads "questionMark"), the slots' gem tip and take-off, and the help
// tip.
//
// Rules:
// - The display key names the property list on show (a slot's key, a preview's, or 0 for nothing); a
//   missing gem or one without a family empties the display and both slots' looks.
// - Showing never writes the registry; only the pages' own actions do.
// - A touch first closes the help tip (the buttons work again) and any gem tip; a touch on a slot frame
//   is taken, with or without a gem; any other touch is let through.
// Main thread only.
#pragma once

#include "gems/TreasureBase.h"
#include "gems/TreasureDes.h"
#include "ui/PanelLayout.h"

#include <map>
#include <vector>

class TreasureSlotPage : public TreasureBase {
public:
    static constexpr int kHelpZOrder = 100;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void TableListCellWithSelected(engine::TableViewCell*, int) override {}

    void AddsortProp(const NewTreasureModel* record, int key);
    void updateNameForceProp(const NewTreasureModel* record);
    void updateTreasureSelect(const NewTreasureModel* record, engine::Sprite* picture, engine::Node* box,
                              engine::Scale9Sprite* frame);
    // The same into slot 0 or 1.
    void updateTreasureSelect(const NewTreasureModel* record, int slot);
    // The slot's picture hidden and its frame emptied.
    void emptySlot(int slot);
    void toDropTreasure();
    // The gem tip's take-off button.
    void onTipTakeOff(engine::Object*) { toDropTreasure(); }
    virtual void refresh() = 0;
    void refreshPage(engine::Object*) { refresh(); }

    int getDisplayKey() const { return m_displayKey; }
    int getTouchedSlot() const { return m_touchedSlot; }
    const std::vector<int>& listOf(int key) const;
    TreasureDes* getHelpTip() const { return m_pHelp.get(); }
    engine::Node* getInfo() const { return m_pInfo; }
    engine::Node* getAttributes() const { return m_pAttr; }
    engine::Scale9Sprite* getSlotFrame(int slot) const { return m_pSlotFrame[slot]; }
    engine::LabelTTF* getGradeLabel() const { return m_pGrade; }

protected:
    TreasureSlotPage(int firstKey, int secondKey);
    // The layout rows of the slots, the info and attribute panels and the property area.
    std::vector<PanelRow> slotRows();
    void keepSizes();
    // The slots the display key shows once a gem is on show.
    virtual void placeSlots(const NewTreasureModel* record) = 0;
    // Whether a touch on the first slot is taken without a tip (the grade list is open).
    virtual bool firstSlotBlocked() const { return false; }
    // The slot's gem leaves the registry (and whatever goes with it).
    virtual void dropSlot(int key) = 0;
    virtual void setButtonsEnabled(bool enabled) = 0;
    void showHelp(int kind);
    void closeHelp();
    NewTreasureModel* held(int key) const;
    void setList(int key, std::vector<int> ids) { m_lists[key] = std::move(ids); }

    int m_firstKey;
    int m_secondKey;
    int m_displayKey = 0;
    int m_touchedSlot = 0;
    engine::Node* m_pSlot[2] = {};
    engine::Scale9Sprite* m_pSlotFrame[2] = {};
    engine::Sprite* m_pSlotPicture[2] = {};
    engine::Node* m_pSlotBox[2] = {};
    engine::Node* m_pInfo = nullptr;
    engine::Scale9Sprite* m_pInfoFrame = nullptr;
    engine::Sprite* m_pInfoPicture = nullptr;
    engine::Node* m_pInfoBox = nullptr;
    engine::LabelTTF* m_pFamily = nullptr;
    engine::LabelTTF* m_pWear = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::Node* m_pAttr = nullptr;
    engine::Sprite* m_pIcon1 = nullptr;
    engine::Sprite* m_pIcon2 = nullptr;
    engine::LabelTTF* m_pLine1 = nullptr;
    engine::LabelTTF* m_pLine2 = nullptr;
    engine::Size m_slotFrameSize;
    engine::Size m_infoFrameSize;
    engine::RefPtr<TreasureDes> m_pHelp;

private:
    std::map<int, std::vector<int>> m_lists;
};
