// TreasureLib: the gem bag (view 185, "TreasureLib.ccbi"): the player's gems sorted by grade then stars in
// a grid of four a row (whole pages of sixteen slots, placeholders after the gems), the gem in focus with
// its picture, grade, wear requirement, bonuses and special properties, a sell button (16016) and a
// second button: put the gem on the general (mode 0, 16014) or choose it for synthesis (modes 1 and 2)
// or refining (modes 3 and 4) under that registry key.
//
// Rules:
// - Gems already chosen (registry keys 1-4) are ticked in modes 1-4 (the bag of general id 0).
// - Focus starts on the first gem; a tap moves it; a sale puts it back on the first gem.
// - Selling asks first; a sale that would lift the copper over its limit is refused before asking. The
//   reply acts on the gem that was sold, even if the focus moved meanwhile.
// - Putting on needs the general's advance level; choosing follows TreasureRules::materialMeets (a
//   main-gem choice first empties the material key).
// - Leaving (the frame's return, or after a put-on or an accepted choice) closes every panel and asks the
//   hub for the gem feature's page (0 my gems, 1 synthesis, 2 refining), except that a material chosen
//   with no main gem becomes the main gem and the bag stays open for the material.
// - A bag reply with no gem shows the empty bag (nothing in focus, both buttons off).
// Main thread only.
#pragma once

#include "core/model/NewTreasureModel.h"
#include "gems/TreasureBase.h"

#include <map>
#include <vector>

class TreasureLibCell;

class TreasureLib : public TreasureBase {
public:
    static constexpr int kGridCellTag = 1;
    static constexpr int kPageSlots = 16;

    struct Leave {
        bool left = false;
        int page = 0;
        int generalRow = 0;
        int previousMode = 0;
    };

    static TreasureLib* create(int generalId, int mode, int generalRow);
    TreasureLib();
    bool initView(int generalId, int mode, int generalRow);
    bool Artrefresh();

    void refresh();
    void getAwardList(engine::Object* reply) override;
    void AddsortProp();
    void resetTreasurePos();
    static engine::Array* sortByJieAndQuality(engine::Array* records, int count);
    void onResetShopDic();
    void updateTreasureTabelView();
    void tableListCellWithShowed(engine::TableViewCell* cell, int row, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int row) override;
    void clicklibCellCallBack(engine::Object* record);
    void setIsunselect(int row);
    static int seachGowByGemId(int gemId);
    void updateNameForceProp(int index);

    void bagchushou();
    void sureOrNotTreasure();
    void saleTreasureCallBack(engine::Object* reply);
    void equipTreasure();
    void WeerNewTreasureCallBack(engine::Object* reply);
    void TreasureSelect();
    void MaterialMeet(NewTreasureModel* record, int mode, int otherKey);
    void BacktoTreasure();

    int getMode() const { return m_mode; }
    int getGeneralId() const { return m_generalId; }
    int getSelectedKey() const { return m_selectedKey; }
    int getSelectedRow() const { return m_selectedRow; }
    int getSelectedGemId() const { return m_selectedGemId; }
    engine::Array* getGemList() const { return m_pGems.get(); }
    const std::map<int, engine::RefPtr<NewTreasureModel>>& getSlots() const { return m_slots; }
    NewTreasureModel* slotRecord(int key) const;
    ZZ_TableView* getGemTable() const { return m_pGemTable; }
    engine::Node* getGridArea() const { return m_pGridArea; }
    TreasureLibCell* rowCell(int row) const;
    XButton* getSellButton() const { return m_pSellBtn; }
    XButton* getSecondButton() const { return m_pSecondBtn; }
    engine::Node* getDetail() const { return m_pDetail; }
    engine::Node* getAttributes() const { return m_pAttr; }
    engine::LabelTTF* getGradeLabel() const { return m_pGrade; }
    const Leave& getLeave() const { return m_leave; }

private:
    NewTreasureModel* focused() const { return slotRecord(m_selectedKey); }
    void refill();

    engine::Node* m_pGridArea = nullptr;
    engine::Node* m_pDetail = nullptr;
    engine::Scale9Sprite* m_pDetailFrame = nullptr;
    engine::Sprite* m_pPicture = nullptr;
    engine::Node* m_pPictureBox = nullptr;
    engine::LabelTTF* m_pFamily = nullptr;
    engine::LabelTTF* m_pWear = nullptr;
    engine::LabelTTF* m_pGrade = nullptr;
    engine::Node* m_pAttr = nullptr;
    engine::Sprite* m_pIcon1 = nullptr;
    engine::Sprite* m_pIcon2 = nullptr;
    engine::LabelTTF* m_pLine1 = nullptr;
    engine::LabelTTF* m_pLine2 = nullptr;
    engine::Node* m_pSellPlace = nullptr;
    engine::Node* m_pSecondPlace = nullptr;
    XButton* m_pSellBtn = nullptr;
    XButton* m_pSecondBtn = nullptr;
    ZZ_TableView* m_pGemTable = nullptr;

    engine::RefPtr<engine::Array> m_pGems;
    std::map<int, engine::RefPtr<NewTreasureModel>> m_slots;
    std::map<int, std::vector<int>> m_props;
    std::map<int, engine::WeakPtr<TreasureLibCell>> m_rowCells;
    engine::Size m_detailFrameSize;
    int m_selectedGemId = 0;
    int m_selectedRow = 0;
    int m_generalId = 0;
    int m_generalRow = 0;
    int m_selectedKey = 1;
    int m_mode = 0;
    Leave m_leave;
};
