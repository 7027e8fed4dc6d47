// LegionStoreCell: one grid row of the legion store ("LegionStoreCell.ccbi"): two slots, each an item's
// quality frame, icon, name (with " x<count>" from 2 on), price, and an overlay: sold out in the
// treasure store, the needed legion level in the common store when the legion is below it. A touch that
// begins on a slot hands the slot's row (null for a filler) to the store, without claiming what lies
// outside both slots. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "engine/Geometry.h"
#include "widgets/BaseButton.h"

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class LegionStoreConfig;

class LegionStoreCell : public BaseButton {
public:
    struct Slot {
        engine::Node* selection = nullptr;
        engine::Node* layer = nullptr;
        engine::Sprite* frame = nullptr;
        engine::Sprite* icon = nullptr;
        engine::Node* iconBox = nullptr;
        engine::LabelTTF* name = nullptr;
        engine::LabelTTF* price = nullptr;
        engine::Node* priceMark = nullptr;
        engine::LabelTTF* overlayText = nullptr;
        engine::Node* overlayMark = nullptr;
    };

    static LegionStoreCell* create(int index, engine::Object* target, engine::SEL_CallFuncO selector,
                                   engine::Node* listArea, int kind);
    bool initView(int index, engine::Object* target, engine::SEL_CallFuncO selector, engine::Node* listArea,
                  int kind);
    void setInfo(int index, engine::Dictionary* rows, engine::Object* target, engine::SEL_CallFuncO selector,
                 engine::Node* listArea, int kind);
    void SelectCell(int slot);
    void unSelectAllcell();
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;

    const Slot& slot(int i) const { return m_slots[i]; }
    LegionStoreConfig* rowOf(int i) const;

private:
    void showSlot(Slot& slot, LegionStoreConfig* row, int kind);

    Slot m_slots[2];
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Size m_frameSize;
    engine::RefPtr<engine::Dictionary> m_pRows;
};
