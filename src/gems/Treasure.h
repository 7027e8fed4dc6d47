// Treasure: the my-gems page, tab 0 of the gem window (view 184, "Treasure.ccbi"): the player's generals
// in a horizontal list (in the formation, then assisting, then the rest, each by quality and level), the
// selected general's gem (picture, frame, name with its grade, stars and grade word, family, two bonuses
// and its special properties), a tap on the gem slot to take the gem off, the gem bag to put one on, and
// the selected gem handed to the synthesis (tab 1) or refining (tab 2) page.
//
// Rules:
// - refresh() asks for the slots (16012 {}): the reply stores the cost tables and rebuilds the list, the
//   property index and the display; a refusal keeps what is shown.
// - A take-off (16014 {"GeneralId", "GemId": 0}) clears every gem field of the slot (bonuses,
//   properties, kind, grade, stars, id, wear requirement, refining level, quality) of the general it was
//   sent for; the general's fields stay. The gem bag opens for the general its request was for.
// - A gem of grade 10 cannot go to synthesis ("TresureMaxGrade"); refining takes a gem of grade 2 or
//   more and refuses the rest ("twoRefined"), a general without a gem too, since there is nothing to
//   refine.
// Main thread only.
#pragma once

#include "core/model/NewTreasureModel.h"
#include "gems/TreasureBase.h"

#include <map>
#include <vector>

class TrGeneral;
class xTab;

class Treasure : public TreasureBase {
public:
    static constexpr int kGeneralCellTag = 1;
    static constexpr int kStarTag = 10;

    static Treasure* create(int selectedIndex);
    Treasure();
    bool initView(int selectedIndex);
    bool Artrefresh();

    void swithTab(xTab* tab);
    void refresh();
    void refreshPage(engine::Object*) { refresh(); }
    void toGetOwnUserGeneralOrbagMess(engine::Object* reply);
    void resetGeneralPos();
    static engine::Array* sortByQualityAndLevel(engine::Array* records, int count);
    void initGeneralTableView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void setIsunselect(int row);
    void AddsortProp();
    void updateNameForceProp(int index);
    void getNormalLabel(int stars);
    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void toDropTreasure(engine::Object* sender);
    void dropNewTreasureCallBack(engine::Object* reply);
    void mytreasure();
    void synthesis();
    void refined();
    void updateFighting();

    engine::Array* getRecords() const { return m_pRecords.get(); }
    NewTreasureModel* selectedRecord() const;
    int getSelectedIndex() const { return m_selectedIndex; }
    int getSelectedGeneralId() const { return m_selectedGeneralId; }
    ZZ_TableView* getGeneralTable() const { return m_pGeneralTable; }
    engine::Node* getListArea() const { return m_pListArea; }
    engine::Node* getNameGroup() const { return m_pNameGroup; }
    engine::Node* getAttributes() const { return m_pAttr; }
    engine::Sprite* getPicture() const { return m_pPicture; }
    engine::Scale9Sprite* getFrame() const { return m_pFrame; }
    engine::LabelTTF* getName() const { return m_pName; }
    int starCount() const;

protected:
    bool bagArguments(engine::Object* reply, int& generalId, int& mode, int& generalRow) override;

private:
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pNameGroup = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Node* m_pStarAnchor = nullptr;
    engine::LabelTTF* m_pWordLabel = nullptr;
    engine::LabelTTF* m_pFamily = nullptr;
    engine::Scale9Sprite* m_pFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPictureBox = nullptr;
    engine::Node* m_pMinePlace = nullptr;
    engine::Node* m_pAttr = nullptr;
    engine::Sprite* m_pIcon1 = nullptr;
    engine::Sprite* m_pIcon2 = nullptr;
    engine::LabelTTF* m_pLine1 = nullptr;
    engine::LabelTTF* m_pLine2 = nullptr;
    engine::LabelTTF* m_pCaption = nullptr;
    engine::Node* m_pSynthesisPlace = nullptr;
    engine::Node* m_pRefinedPlace = nullptr;
    XButton* m_pMineBtn = nullptr;
    XButton* m_pSynthesisBtn = nullptr;
    XButton* m_pRefinedBtn = nullptr;
    ZZ_TableView* m_pGeneralTable = nullptr;

    int m_selectedIndex = 0;
    int m_selectedGeneralId = 0;
    engine::WeakPtr<xTab> m_pTab;
    engine::Size m_frameSize;
    std::map<int, engine::WeakPtr<TrGeneral>> m_rowCells;
    engine::RefPtr<engine::Array> m_pRecords;
    std::map<int, std::vector<int>> m_props;
};
