// ArmsProductionCell: one cell of the legion workshop's table ("ArmsProductionCell.ccbi"): two slots,
// each its picture with the owner, the two assistants (portrait and name), the state and time left and
// the slot's action button. setInfo shows the slots of a cell index from the page's slot dictionary;
// refreshProductTime rewrites their countdowns and calls the page back for a slot whose time ran out.
// Null from create when "newLegion.plist" cannot be loaded. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Dictionary.h"
#include "widgets/BaseButton.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class ProductionModel;
class XButtonExt;

class ArmsProductionCell : public BaseButton {
public:
    struct Slot {
        engine::Sprite* picture = nullptr;
        engine::Sprite* portrait1 = nullptr;
        engine::LabelTTF* name1 = nullptr;
        engine::Sprite* portrait2 = nullptr;
        engine::LabelTTF* name2 = nullptr;
        engine::Node* buttonPlace = nullptr;
        engine::LabelTTF* caption = nullptr;
        engine::LabelTTF* owner = nullptr;
        engine::LabelTTF* time = nullptr;
        XButtonExt* button = nullptr;
        engine::RefPtr<engine::Dictionary> param;
    };

    static ArmsProductionCell* create(const std::string& backgroundFrame);
    bool initView(const std::string& backgroundFrame);
    void setInfo(int index, engine::Dictionary* slots, engine::Object* target, engine::SEL_CallFuncO selector,
                 int kind);
    void refreshProductTime(int index, engine::Dictionary* slots, engine::Object* target,
                            engine::SEL_CallFuncO selector);
    // The button's language key for a state; the button enabled except in state 5.
    static const char* getProductionFlagStr(int state, XButtonExt* button);
    void callFunc(engine::Object* data);

    const Slot& slot(int i) const { return m_slots[i]; }

private:
    void showSlot(Slot& slot, ProductionModel* record);
    bool countDown(Slot& slot, ProductionModel* record);

    Slot m_slots[2];
    engine::Node* m_pPortraitRef = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::WeakPtr<engine::Object> m_pRefreshTarget;
    engine::SEL_CallFuncO m_refreshSelector = nullptr;
    int m_kind = 0;
};
