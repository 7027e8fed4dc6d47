// ChangeEquip: the general equipment panel: one general at a time with picture, name, level, star and
// four stat bars, its six equipment slots around them, a strip of every general and a grid of the
// bag's equipment (rows of four). A bag piece's tip puts it on (15015, into an empty part or as a swap);
// a worn slot's tip takes it off (15016).
//
// Rules:
// - The first refresh with an empty bag list asks for the bag's equipment and the generals (13061
//   {"GoodsType": 1, "GetGenerals": 1}); any reply rebuilds the panel from the models as they are.
// - The grid lists the bag's pieces with a record: the focus part's first, then by quality and level
//   highest first, equal keys in bag order; 8 slots at least, else the count rounded up to rows of 4.
// - A general below the piece's required level gets a toast and no request. Only flag 1 changes a
//   record: the piece leaves the bag, the slot shows it and the piece's wearer is the general (a swapped
//   piece goes back to the bag, worn by nobody); a take-off returns the piece to the bag. Refusals show
//   the server's text. While a take-off is under way slot touches are refused. The general, the part and
//   the pieces travel with the request: a reply, late or not, changes that general's records, and the
//   slots and bars only while he is the one shown.
// - An empty roster shows the empty state; no general index is read.
// - While a put-on or take-off is under way the shield over the panel swallows every touch (until the
//   reply, a refusal or the time-out).
// - The strengthen button closes the panel and opens the strengthening window (150) through the hub for
//   the current general; returnTiejiangpu is the road back to the smithy's strengthening window.
// - View 152's catalog row is the treasure panel's; this panel opens by its own road, the hub's bag answer
//   (openEquipmentChange).
// - The guide's equipment step (marks 0/18, tab 0, step 3 on) points at the first piece of the grid.
// - Destroying the panel asks the hub to refresh the fighting power.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "ui/NodeProperty.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>

namespace engine {
class LabelTTF;
class Sprite;
class TableViewCell;
} // namespace engine
class BackPackModel;
class ChangeEquipCell;
class EquipPosModel;
class GeneralModel;
class ShieldingLayer;
class XButton;
class ZZ_TableView;

class ChangeEquip : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kBagType = 13061;
    static constexpr int kPutOnType = 15015;
    static constexpr int kTakeOffType = 15016;
    static constexpr int kTipTag = 133;
    static constexpr int kBagCellTag = 1;
    static constexpr int kStripCellTag = 2;
    static constexpr int kSlots = 6;
    static constexpr int kPlatformType = 18;
    static constexpr int kSmithyType = 11;
    static constexpr int kLoadingTag = 115;

    static ChangeEquip* create(long buildingId);
    // Keeps the bag and the generals of a 13061 reply that succeeded (the hub's bag answer, which then opens
    // the panel whatever its flag: openEquipmentChange, inventory/InventoryPanels.h).
    static void storeBagReply(engine::Object* reply);
    ~ChangeEquip() override;

    void refresh();
    void toGetOwnUserGeneralOrbagMess(engine::Object* reply);
    void toClickCellCallBack(engine::Object* entry);
    void toClickEquip(engine::Object* entry);
    void toChangeEquip(engine::Object* slot);
    void toClickEquipCell(engine::Object*) {}
    void toNotChangeEquip(engine::Object*) {}
    void onChangeNoEquipCallBack(engine::Object* reply);
    void onChangeHaveEquipCallBack(engine::Object* reply);
    void onChangeEquipCallBack(engine::Object* reply);
    // A put-on or take-off that ended without a success (refused, unanswered or not sent).
    void onPutOnRefused(engine::Object* reply);
    void onTakeOffRefused(engine::Object* reply);
    // A general chosen in the strip.
    void selectGeneral(int index);
    void gotoStrength();
    void returnTiejiangpu();
    // Closes the panel for the hub's formation window.
    void BacktoEmbattle();
    // The general at index of the strip: force, wit, leadership and speed, each with the matching bonus
    // of the six pieces he wears, into the totals (nothing shown); an index off the strip leaves them.
    void updateProgeress(int index);
    const std::array<int, 4>& getProgressTotals() const { return m_progressTotals; }
    // The guide's hand on the first piece of the grid (see the rules).
    void pointFirstEquip();
    void close() override;

    // Targeted and swallowing at the panel grade (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(ZZ_TableView* list, engine::TableViewCell* cell, int index,
                                 bool isNew) override;
    void TableListCellWithSelected(ZZ_TableView* list, engine::TableViewCell* cell, int index) override;

    GeneralModel* getCurrentGeneral() const;
    int getCurrentIndex() const { return m_current; }
    engine::Array* getGenerals() const { return m_pGenerals.get(); }
    engine::Array* getBagList() const { return m_pBag.get(); }
    EquipPosModel* getSlot(int index) const;
    ChangeEquipCell* getequipcell(int index) const;
    void setequipcell(int index, ChangeEquipCell* cell);
    // Declared by the layout's owner and never filled by the panel; a setter holds the node it is given.
    engine::Node* getNewequip(int index) const;
    void setNewequip(int index, engine::Node* node);
    engine::Node* getTrainGeneralicon(int index) const;
    void setTrainGeneralicon(int index, engine::Node* node);
    engine::Node* getHead(int index) const;
    void setHead(int index, engine::Node* node);
    virtual engine::Node* gete_layer(int index) const;
    ZZ_TableView* getBagTable() const { return m_pBagTable; }
    ZZ_TableView* getStrip() const { return m_pStrip; }
    int getFocusPart() const { return m_focusPart; }
    // The layout's nodes.
    VELMO_NODE_PROPERTY(engine::Node, equipLayer, m_pEquipLayer)
    VELMO_NODE_PROPERTY(engine::Sprite, GeneralHead, m_pGeneralHead)
    VELMO_NODE_PROPERTY(engine::Node, GeneralLayer, m_pGeneralLayer)
    VELMO_NODE_PROPERTY(engine::Node, PropLayer, m_pPropLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, ForceLabel, m_statLabels[0])
    VELMO_NODE_PROPERTY(engine::LabelTTF, WitLabel, m_statLabels[1])
    VELMO_NODE_PROPERTY(engine::LabelTTF, LeaderLabel, m_statLabels[2])
    VELMO_NODE_PROPERTY(engine::LabelTTF, SpeedLabel, m_statLabels[3])
    VELMO_NODE_PROPERTY(engine::Node, forceNode, m_statNodes[0])
    VELMO_NODE_PROPERTY(engine::Node, witNode, m_statNodes[1])
    VELMO_NODE_PROPERTY(engine::Node, leaderNode, m_statNodes[2])
    VELMO_NODE_PROPERTY(engine::Node, speedNode, m_statNodes[3])
    VELMO_NODE_PROPERTY(engine::Node, strengthNode, m_pStrengthNode)
    VELMO_NODE_PROPERTY(engine::Sprite, star, m_pStar)
    VELMO_NODE_PROPERTY(engine::Node, EquipLayer, m_pBagLayer)
    VELMO_NODE_PROPERTY(engine::LabelTTF, NameAndLevel, m_pName)
    VELMO_NODE_PROPERTY(engine::LabelTTF, levelFont, m_pLevelFont)
    VELMO_NODE_PROPERTY(engine::Sprite, smallLv, m_pSmallLv)
    // Slot layer i of the six (nothing outside 0..5).
    virtual void sete_layer(int index, engine::Node* layer);
    engine::Node* getOpenTip() const;
    XButton* getStrengthButton() const { return m_pStrengthBtn; }
    ShieldingLayer* getShield() const { return m_pShield; }
    long getBuildingId() const { return m_buildingId; }

private:
    bool initView(long buildingId);
    void rebuildBag();
    void sortBag();
    void initTableView();
    void reloadEquipData();
    void initGeneralTableView();
    void initEquipCell();
    void updateprop();
    void updateGeneralBase(int value, int maximum, engine::Node* place, engine::LabelTTF* label,
                           const char* key, int row);
    void showStatsOf(GeneralModel* general);
    void updateGeneralModelByInfo(engine::Dictionary* body);
    // The building steps: the six empty slot records; the current general by building.
    void setPosInfo();
    void Changerefresh(long buildingId);
    // The general's field of a slot (helmet, armour, weapon, sash, boots, jewellery for 0..5).
    void updateGeneralModel(GeneralModel* general, int slot, int id);
    // What a put-on or take-off is for, as it travels with the request and as its reply reads it back:
    // the general (found again in the panel's roster by id), whether he is the one shown, the part, the
    // piece going on or coming off, and the piece a swap takes off.
    struct Memo {
        engine::RefPtr<GeneralModel> general;
        bool shown = false;
        int part = -1;
        int pieceId = 0;
        int pieceType = 0;
        int wornId = 0;
    };
    static engine::Dictionary* memoOf(int generalId, int part, int pieceId, int pieceType, int wornId);
    Memo memoFrom(engine::Object* reply) const;
    // The memo's general takes its piece in its part (the slot record too while he is shown).
    void updateGeneralMess(const Memo& memo);
    // The first record of the panel's bag list with that goods id leaves the list.
    void removeBagDatabyId(int goodsId);
    // The Newequip entries let go (hidden first when their slot layer is there).
    void clearNewequip(bool hide);
    void removeTips();
    void clickCellShowTip();
    void setTipEnabled(bool enabled);
    void addBonuses(GeneralModel* general, int equipId, int sign);
    // The memo's general's figures after a change: from the reply's "GeneralInfo", else the piece's
    // bonuses added (sign 1) or taken off (-1); the bars redrawn while he is shown.
    void statsAfter(const Memo& memo, engine::Object* reply, int sign);
    // After a put-on reply: the piece recorded in its part of the memo's general (shown when he is),
    // his figures taken from the reply (or the piece's bonuses added), the bag rebuilt.
    void wearChosen(const Memo& memo, engine::Object* reply);
    void showForgeTip(int equipId, engine::Object* item, bool worn, const engine::Point& at,
                      const engine::Point& anchor);
    // The shield on until the request ends; failed runs when it ends without a success.
    RequestOptions lockedWith(engine::SEL_CallFuncO failed);

    long m_buildingId = 0;
    int m_current = 0;
    engine::RefPtr<engine::Array> m_pGenerals;
    engine::RefPtr<engine::Array> m_pBag;
    std::array<engine::RefPtr<EquipPosModel>, kSlots> m_slots;
    std::array<ChangeEquipCell*, kSlots> m_cells{};
    engine::Node* m_slotLayers[kSlots] = {};
    static constexpr int kIconCount = 60;
    std::array<engine::RefPtr<engine::Node>, kSlots> m_newEquip;
    std::array<engine::RefPtr<engine::Node>, kIconCount> m_trainGeneralIcons;
    std::array<engine::RefPtr<engine::Node>, kIconCount> m_heads;
    int m_focusPart = 0;
    std::array<int, 4> m_progressTotals{};
    int m_chosenSlot = 0;
    engine::RefPtr<BackPackModel> m_pLastBagTouch;
    bool m_pending = false;
    engine::Point m_touchPoint;
    engine::Point m_viewOffset;
    ZZ_TableView* m_pBagTable = nullptr;
    ZZ_TableView* m_pStrip = nullptr;
    engine::LabelTTF* m_pName = nullptr;
    engine::Point m_namePosition;
    engine::Node* m_pEquipLayer = nullptr;
    engine::Sprite* m_pGeneralHead = nullptr;
    engine::Node* m_pGeneralLayer = nullptr;
    engine::Node* m_pBagLayer = nullptr;
    engine::Node* m_pPropLayer = nullptr;
    engine::Node* m_pStrengthNode = nullptr;
    engine::Sprite* m_pStar = nullptr;
    engine::LabelTTF* m_statLabels[4] = {};
    engine::Node* m_statNodes[4] = {};
    engine::LabelTTF* m_pLevelFont = nullptr;
    engine::Sprite* m_pSmallLv = nullptr;
    engine::Sprite* m_pAdvance = nullptr;
    engine::Sprite* m_pPosition = nullptr;
    engine::Node* m_pRoot = nullptr;
    XButton* m_pStrengthBtn = nullptr;
    ShieldingLayer* m_pShield = nullptr;
};
