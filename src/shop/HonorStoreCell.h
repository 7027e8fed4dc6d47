// HonorStoreCell: one column of the exchange store's grid ("HonorStoreCell.ccbi", "_FullS" full
// screen): three goods slots (layout tags 3, 2 and 1), each with its unselected mark, quality frame,
// icon, price and name ("x" and the units from 2). HonorStoreCellState: the selection one store's
// columns write and the store reads: the chosen "Position" (0 when a touch chose nothing) and the
// chosen goods' award class, goods id, price, sale id and units.
//
// Rules:
// - Column i shows entries i + 1, C + i + 1 and 2C + i + 1 of the section (C columns); a missing entry,
//   or a second or third entry of award class 0, hides its slot.
// - Touches come before the grid's (not swallowed): a touch that begins outside every slot is not
//   claimed and clears the chosen position; one that begins and ends on a slot chooses it (a slot of
//   award class below 1 clears the position instead); ending off every slot changes nothing.
// Main thread only.
#pragma once

#include "engine/Dictionary.h"
#include "widgets/BaseButton.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
class Sprite;
class Touch;
class Event;
} // namespace engine

class HonorStoreCellState : public engine::Object {
public:
    int position = 1;
    std::vector<int> goods;
};

class HonorStoreCell : public BaseButton {
public:
    static constexpr int kSlots = 3;
    static constexpr int kPriorityOffset = -24;

    static HonorStoreCell* create(const std::string& frameName, engine::Dictionary* section, bool fullScreen,
                                  HonorStoreCellState* state);
    ~HonorStoreCell() override;
    bool initView(const std::string& frameName, engine::Dictionary* section, bool fullScreen,
                  HonorStoreCellState* state);
    void setInfo(int index, int columns);
    void setAllHide(bool flag);
    void updateCellVis(bool show, int slot);
    int getPos() const;
    std::vector<int> getGoodsInfo() const;

    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch*, engine::Event*) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    engine::Node* getArea(int slot) const { return m_pArea[slot]; }
    engine::Node* getMark(int slot) const { return m_pMark[slot]; }
    engine::LabelTTF* getName(int slot) const { return m_pName[slot]; }
    engine::LabelTTF* getPrice(int slot) const { return m_pPrice[slot]; }
    engine::Sprite* getIcon(int slot) const { return m_pIcon[slot]; }
    int getSlotPosition(int slot) const { return m_position[slot]; }

private:
    int slotAt(engine::Touch* touch) const;

    engine::Node* m_pRoot = nullptr;
    engine::Node* m_pArea[kSlots] = {};
    engine::Node* m_pMark[kSlots] = {};
    engine::Sprite* m_pFrame[kSlots] = {};
    engine::Sprite* m_pIcon[kSlots] = {};
    engine::LabelTTF* m_pPrice[kSlots] = {};
    engine::LabelTTF* m_pName[kSlots] = {};
    engine::Sprite* m_pCoin[kSlots] = {};
    engine::Dictionary* m_pSection = nullptr; // the store's
    engine::Node* m_pIconWidth = nullptr;
    int m_class[kSlots] = {};
    int m_goodsId[kSlots] = {};
    int m_position[kSlots] = {};
    int m_price[kSlots] = {};
    int m_saleId[kSlots] = {};
    int m_units[kSlots] = {};
    bool m_began = false;
    engine::Touch* m_pTouch = nullptr; // compared only
    bool m_fullScreen = false;
    engine::RefPtr<HonorStoreCellState> m_pState;
};
