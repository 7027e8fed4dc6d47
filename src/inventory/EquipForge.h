// EquipForge: the forging page of the forge window (view 182, tab 0): the suit pieces of each part (six
// rows: weapon, armour, helmet, sash, boots, jewellery), the chosen piece with its materials, needed and
// held, and the forge button.
//
// Rules:
// - The part lists hold the "Equip" rows with a suit type, ascending by type; the first weapon is
//   chosen at start. A row shows its first four pieces.
// - Materials come from the "SuitCost" row of the chosen type: material 1 an equipment type (its held
//   count the unworn resolvable pieces of that type), materials 2 and 3 goods (held counts from the
//   last accepted 16001). The forge button is on exactly when every held count reaches its need
//   ("GoodsNum1" included) and a cost row exists.
// - 16001 goes through the panel beside its other requests, so a reply after the window is closed is
//   dropped; a tab switch keeps every reply of the page, so a forge answered after its time-out and a
//   switch still stores its piece. 16010 is the page's one request; an accepted reply goes through
//   EquipReplyReader and, late or not, stores the piece under the type chosen when it was sent; one without
//   the used or forged pieces asks for the equipment in the bag again (13061) instead of losing the piece.
//   The forge button is off from sending until the reply.
// - Touches: a tap on a row's slot chooses its piece; a touch that begins on a material's icon opens
//   that material's item tip (GoodsTipInfo); the look-up button opens the chosen type's forge preview
//   (EquipForgeTip, mode 2, tag 133 on Global's top layer). Touches are never claimed.
// Main thread only.
#pragma once

#include "ui/BaseView.h"
#include "widgets/ZZ_TableViewDelegate.h"

#include <array>
#include <vector>

namespace engine {
class LabelTTF;
} // namespace engine
class XButton;
class XCustomButton;
class XItemIcon;
class ZZ_TableView;

class EquipForge : public BaseView, public ZZ_TableViewDelegate {
public:
    static constexpr int kGoodsNumType = 16001;
    static constexpr int kForgeType = 16010;
    static constexpr int kBagType = 13061;
    static constexpr int kRows = 6;
    static constexpr int kSlotsPerRow = 4;

    static constexpr int kListTag = 1;
    static constexpr int kTipTag = 133;

    static EquipForge* create();
    void onEnter() override;
    void onExit() override;
    void registerWithTouchDispatcher() override;
    // Keeps where the touch began; one on a material's icon opens that material's item tip.
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void tableListCellWithShowed(engine::TableViewCell* cell, int index, bool isNew) override;
    void TableListCellWithSelected(engine::TableViewCell* cell, int index) override;
    void refreshTop(bool, int, int);
    // The look-up button: the forge preview of the chosen type.
    void showSuitTip();

    void onPanelFresh(engine::Object* sender = nullptr);
    void SaveSuit();
    void SaveEquip();
    // The equipment type at index of the row's part list; 0 for none.
    int getEquipModel1(int row, int index) const;
    // A touch on slot index of row: chooses that piece when there is one.
    void selectSlot(int row, int index);
    void setsShowSelectEquip(int row, int type);
    void SetForgeNeed(int type);
    // A material name in its quality's colour.
    static void EquipNeedGoods(engine::LabelTTF* label, int quality);
    void SendMsgGoodsNum(bool);
    void GetMsgGoodsNum(engine::Object* reply);
    void EquipForgeResult();
    void GetMsgSuit(engine::Object* reply);
    void onForgeRefused(engine::Object* reply);
    void onBagAgain(engine::Object* reply);
    // A tab switch keeps the page's replies; the window's going (the page destroyed) drops them.
    void close() override {}

    // The part shown in a row (3, 2, 1, 4, 5, 6).
    static int partOfRow(int row);
    int getChosenType() const { return m_chosenType; }
    int getChosenRow() const { return m_chosenRow; }
    int getHeld(int material) const;
    int getNeeded(int material) const;
    bool canForge() const;
    const std::vector<int>& getPartList(int part) const { return m_parts[static_cast<size_t>(part - 1)]; }
    const std::vector<int>& getCandidateIds() const { return m_candidateIds; }
    XButton* getForgeButton() const { return m_pForgeBtn; }
    XCustomButton* getLookUpButton() const { return m_pLookUpBtn; }
    XItemIcon* getMaterialIcon(int material) const;
    XItemIcon* getChosenIcon() const { return m_pChosenIcon; }
    ZZ_TableView* getList() const { return m_pList; }
    // The goods kind and id a material's tip opens for (0, 0 when the material is not shown).
    std::pair<int, int> getTipKey(int material) const;

private:
    bool initView();
    int heldGoods(int goodsId) const;

    engine::RefPtr<engine::Dictionary> m_pHeldCounts;
    std::array<std::vector<int>, kRows> m_parts;
    std::vector<int> m_candidateTypes;
    std::vector<int> m_candidateIds;
    int m_chosenType = 0;
    int m_chosenRow = 0;
    int m_held[3] = {0, 0, 0};
    int m_needed[3] = {0, 0, 0};
    bool m_hasCost = false;

    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPart = nullptr;
    engine::LabelTTF* m_pLevelCaption = nullptr;
    engine::LabelTTF* m_pLevel = nullptr;
    engine::LabelTTF* m_pHeading = nullptr;
    engine::LabelTTF* m_pMaterialName[3] = {};
    engine::LabelTTF* m_pMaterialNeed[3] = {};
    engine::LabelTTF* m_pMaterialHeld[3] = {};
    engine::Node* m_pListParent = nullptr;
    engine::Node* m_pListArea = nullptr;
    engine::Node* m_pChosenHolder = nullptr;
    engine::Node* m_pMaterialHolder[3] = {};
    engine::Node* m_pForgePlace = nullptr;
    engine::Node* m_pLookUpHolder = nullptr;
    XItemIcon* m_pChosenIcon = nullptr;
    XItemIcon* m_pMaterialIcon[3] = {};
    ZZ_TableView* m_pList = nullptr;
    XButton* m_pForgeBtn = nullptr;
    XCustomButton* m_pLookUpBtn = nullptr;
    engine::WeakPtr<engine::Node> m_pForgeTip;
    engine::Point m_touchPoint;
    std::pair<int, int> m_tipKeys[3] = {};
};
