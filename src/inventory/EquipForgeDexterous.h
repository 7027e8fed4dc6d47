// EquipForgeDexterous: the re-roll page of the forge window (view 182, tab 2): every suit piece the
// player owns, worn or not, two a row, and the chosen piece's properties with their locks; the re-roll
// itself is EquipRerollPage's. Locks survive a re-roll and a return to the tab; choosing a piece clears
// them. Its property labels use the page's own colour form (qualities 1 to 5). Main thread only.
#pragma once

#include "inventory/EquipRerollPage.h"

#include <vector>

class EquipForgeDexterous : public EquipRerollPage {
public:
    static EquipForgeDexterous* create();

    void onPanelFresh(engine::Object* sender = nullptr);
    void showEquipForge();
    int getEquipModeltype(int row, int slot) const;
    int getEquipModelgoodsId2(int row, int slot) const;
    void selectPiece(int index);
    void SetEquipInfo(int id, int clearLocks);
    // A tap on the lock box of a property; false when that lock cannot change now.
    bool clickSelectHandler(int property);

    // n / 2 + 1 rows for n pieces; 3 rows without scrolling for none.
    static int rowsFor(int pieces, bool* scrolls = nullptr);
    const std::vector<int>& getPieceIds() const { return m_ids; }
    engine::LabelTTF* getNoSuitLabel() const { return m_pNoSuit; }

protected:
    void afterReroll(bool accepted) override;
    void showHeldItems() override;

private:
    bool initView();
    void ShowSelectLogo(int type, int id);

    std::vector<int> m_types;
    std::vector<int> m_ids;
    engine::LabelTTF* m_pName = nullptr;
    engine::LabelTTF* m_pPart = nullptr;
    engine::LabelTTF* m_pWearer = nullptr;
    engine::LabelTTF* m_pCostCaption = nullptr;
    engine::LabelTTF* m_pItemName = nullptr;
    engine::LabelTTF* m_pItemNeed = nullptr;
    engine::LabelTTF* m_pItemHeld = nullptr;
    engine::LabelTTF* m_pNoSuit = nullptr;
};
