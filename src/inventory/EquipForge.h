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
// - 16001 goes through the panel, so a reply after the page is closed is dropped. 16010 is the page's
//   one request; an accepted reply goes through EquipReplyReader; one without the used or forged
//   pieces asks for the equipment in the bag again (13061) instead of losing the piece.
// Main thread only.
#pragma once

#include "ui/BaseView.h"

#include <array>
#include <vector>

namespace engine {
class LabelTTF;
} // namespace engine
class XCustomButton;

class EquipForge : public BaseView {
public:
    static constexpr int kGoodsNumType = 16001;
    static constexpr int kForgeType = 16010;
    static constexpr int kBagType = 13061;
    static constexpr int kRows = 6;
    static constexpr int kSlotsPerRow = 4;

    static EquipForge* create();

    void onPanelFresh(engine::Object* sender = nullptr);
    void SaveSuit();
    void SaveEquip();
    // The equipment type at index of the row's part list; 0 for none.
    int getEquipModel1(int row, int index) const;
    // A touch on slot index of row: chooses that piece when there is one.
    void selectSlot(int row, int index);
    void setsShowSelectEquip(int row, int type);
    void SetForgeNeed(int type);
    void SendMsgGoodsNum(bool);
    void GetMsgGoodsNum(engine::Object* reply);
    void EquipForgeResult();
    void GetMsgSuit(engine::Object* reply);
    void onForgeRefused(engine::Object* reply);
    void onBagAgain(engine::Object* reply);

    // The part shown in a row (3, 2, 1, 4, 5, 6).
    static int partOfRow(int row);
    int getChosenType() const { return m_chosenType; }
    int getChosenRow() const { return m_chosenRow; }
    int getHeld(int material) const;
    int getNeeded(int material) const;
    bool canForge() const;
    const std::vector<int>& getPartList(int part) const { return m_parts[static_cast<size_t>(part - 1)]; }
    const std::vector<int>& getCandidateIds() const { return m_candidateIds; }
    XCustomButton* getForgeButton() const { return m_pForgeBtn; }
    engine::LabelTTF* getMaterialName(int material) const;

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
    XCustomButton* m_pForgeBtn = nullptr;
};
