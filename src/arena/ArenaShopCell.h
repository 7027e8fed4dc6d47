// ArenaShopCell: one column of the arena shop's goods table ("ArenaShopCell.ccbi"): three slots (layers
// 4, 5 and 6 of the root), each a good's icon in its quality frame, its name in the quality colour and
// its price in arena coin, or an empty frame. Column c shows the shop's shown goods 3c+1 to 3c+3.
//
// Touches (every cell sees every touch, at the panel grade, without swallowing): a touch that ends more
// than 7 points sideways from where it began (window coordinates) is a drag and selects nothing. A tap
// on a good inside the table's frame calls the shop back with the good (collapsing an expanded grade
// list first, unless the touch began inside it); a tap outside the frame calls it back with null. A tap
// on an empty slot collapses an expanded grade list.
// Main thread only.
#pragma once

#include "arena/ArenaSlot.h"
#include "engine/Callback.h"
#include "ui/CellView.h"

#include <vector>

class ArenaShopModel;

class ArenaShopCell : public CellView {
public:
    static constexpr int kSlots = 3;
    static constexpr float kDragPoints = 7;

    static ArenaShopCell* create(int column, engine::Object* target, engine::SEL_CallFuncO selector,
                                 engine::Node* frame);
    void setInfo(int column, const std::vector<engine::RefPtr<ArenaShopModel>>& shown, engine::Object* target,
                 engine::SEL_CallFuncO selector, engine::Node* frame);

    // Targeted at the panel grade, not swallowing (PanelTouch::follow in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

    const ArenaSlot& getSlot(int i) const { return m_slots[i]; }
    ArenaShopModel* getRow(int i) const { return m_rows[i].get(); }
    engine::Node* getTouchArea(int i) const { return m_pTouch[i]; }

private:
    bool initView(int column, engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* frame);
    // The shop's grade list is expanded and the touch did not begin inside it.
    static bool collapsesList();
    void collapseList();

    engine::Node* m_pLayers[kSlots] = {};
    engine::Node* m_pTouch[kSlots] = {};
    engine::Scale9Sprite* m_pFrames[kSlots] = {};
    engine::Node* m_pIconFrames[kSlots] = {};
    engine::Sprite* m_pIcons[kSlots] = {};
    engine::LabelTTF* m_pNames[kSlots] = {};
    engine::LabelTTF* m_pPrices[kSlots] = {};
    engine::Sprite* m_pCoins[kSlots] = {};
    ArenaSlot m_slots[kSlots];
    engine::RefPtr<ArenaShopModel> m_rows[kSlots];
    engine::CallFuncO m_callback;
    engine::WeakPtr<engine::Node> m_frame;
    engine::Point m_down;
};
