// ArtTreasures: the treasure panel (view 152, what the hub's openNewTreasure opens): the player's
// generals, the chosen general's treasure slot, and the bag's treasures (kind 10) to put on (15015) or
// the worn one to take off (15016).
//
// Rules:
// - The first refresh asks for the bag's treasures and the generals (13061 {"GoodsType": 10,
//   "GetGenerals": 1}); every bag treasure without an owned record gets one then.
// - The bag's treasures show in a grid of rows of four (8 slots at least), highest quality first; a tap
//   on one opens the put-on tip, a touch on the worn treasure's slot the take-off tip (tag 133; the
//   next touch on the panel closes it).
// - The worn treasure's property texts list under the slot (one row each, scrolling beyond three).
// - While a put-on is under way the shield over the panel swallows every touch.
// - An empty roster shows the empty state: nothing is shown as chosen and no general index is read.
// - Putting on needs the general's advance count to reach the treasure's; below it a toast and no
//   request. An accepted put-on moves the treasure from the bag onto the general (a worn one back to
//   the bag); an accepted take-off puts it back. Refusals show the server's text and change nothing.
// - The treasure and the general a put-on or take-off is for travel with it: its reply, late or not,
//   acts on them whichever general is shown by then.
// - Every load and refresh empties the grid's area (tag 6) before the grid is built again.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
class TableViewCell;
} // namespace engine
class ZZ_TableView;
class BackPackModel;
class ShieldingLayer;
class GeneralModel;
class TreasureData;

class ArtTreasures : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kBagType = 13061;
    static constexpr int kPutOnType = 15015;
    static constexpr int kTakeOffType = 15016;
    static constexpr int kTipTag = 133;
    static constexpr int kGridCellTag = 1;
    static constexpr int kStripCellTag = 2;
    static constexpr int kPropCellTag = 3;
    static constexpr int kTaskListTag = 113;

    static ArtTreasures* create();
    ~ArtTreasures() override;

    void refresh();
    void toGetOwnUserGeneralOrbagMess(engine::Object* reply);
    // A tap on the general at a strip position.
    void selectGeneral(int index);
    void toClickEquip(engine::Object* entry);
    void toChangeEquip(engine::Object* record);
    void onChangeNoEquipCallBack(engine::Object* reply);
    void onChangeHaveEquipCallBack(engine::Object* reply);
    void onChangeEquipCallBack(engine::Object* reply);
    void onRefused(engine::Object* reply);
    void updatebagTabel();
    // A grid slot's report: the entry touched, or null.
    void toClickCellCallBack(engine::Object* entry);
    void clickCellShowTip();
    // Offered for other panels: a general cell view's highlight redrawn when the view (its tag the strip
    // index) is the current general's; the index of the first treasure entry with a goods id (0 when none).
    void toShowCellCallBack(engine::Node* view);
    int getIndexbymodel(int goodsId) const;
    // The name of the general at a strip index; the level label shows the bare level meanwhile.
    std::string updateNameAndLevel(int index);
    // The strip's highlight on the general at index only.
    void setIsunselect(int index);
    // The star, the name's colour and the position icon of a general type.
    void setgStar(int generalType);
    // The first treasure entry with the goods id leaves the panel's list.
    void removeBagDataByGoodId(int goodsId);
    // The treasure slot of a general (the empty slot for none) and its property list.
    void initTreasureIcon(int generalId);

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index,
                                 bool isNew) override;
    void TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell* cell, int index) override;
    ZZ_TableView* getGrid() const { return m_pGrid; }
    ZZ_TableView* getStrip() const { return m_pStrip; }
    ZZ_TableView* getPropList() const { return m_pPropList; }
    const std::vector<std::string>& getPropTexts() const { return m_propTexts; }
    ShieldingLayer* getShield() const { return m_pShield; }
    engine::Sprite* getSlotIcon() const { return m_pSlotIcon; }
    engine::Scale9Sprite* getSlotFrame() const { return m_pSlotFrame; }
    engine::Node* getOpenTip() const { return getChildByTag(kTipTag); }
    engine::Node* getGridArea() const { return m_pGridArea; }

    GeneralModel* getCurrentGeneral() const;
    // The treasure the current general wears, or null.
    TreasureData* getWornTreasure() const;
    engine::Array* getTreasureList() const { return m_pTreasures.get(); }
    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    int getCurrentIndex() const { return m_current; }
    engine::LabelTTF* getNameLabel() const { return m_pName; }

private:
    bool initView();
    // The layout, its fonts and texts, the shield and the kept geometry.
    bool Artrefresh();
    void rebuildList(bool complete);
    void updateprop();
    void updateGeneralModelByInfo(engine::Dictionary* body);
    // After a put-on reply: the pending treasure leaves the bag for the pending general (with replacing,
    // the treasure the general wore goes back to the bag first), the general's figures taken from the
    // reply, the lists redrawn.
    void wearPending(engine::Object* reply, bool replacing);
    void sortBag();
    void initTableView();
    void reloadEquipData();
    void initGeneralTableView();
    void initPropTableView();
    void showGeneralLine(GeneralModel* general);

    engine::RefPtr<engine::Array> m_pTreasures;
    engine::RefPtr<engine::Array> m_pGenerals;
    int m_current = 0;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pTreasureName = nullptr;
    engine::LabelTTF* m_pPropTitle = nullptr;
    engine::LabelTTF* m_pMine = nullptr;
    engine::Node* m_pStripArea = nullptr;
    engine::Node* m_pGridArea = nullptr;
    engine::Scale9Sprite* m_pSlotFrame = nullptr;
    engine::Sprite* m_pSlotIcon = nullptr;
    engine::Node* m_pIconBox = nullptr;
    engine::Size m_slotFrameSize;
    ZZ_TableView* m_pGrid = nullptr;
    ZZ_TableView* m_pStrip = nullptr;
    engine::RefPtr<BackPackModel> m_pLastTapped;
    engine::Point m_viewOffset;
    engine::Point m_touchPoint;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::Node* m_pHidden = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::Sprite* m_pPosition = nullptr;
    engine::Node* m_pPropArea = nullptr;
    engine::Point m_namePosition;
    engine::Point m_advancePosition;
    ZZ_TableView* m_pPropList = nullptr;
    std::vector<std::string> m_propTexts;
    ShieldingLayer* m_pShield = nullptr;
};
