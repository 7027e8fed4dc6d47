// UniversalBackpackButton: one piece of the bag picker, dragged onto the inheritance panel's pass-on or
// receiving slot.
//
// Rules:
// - Touches at the lowest priority (INT_MIN + offset), swallowed. A press on the icon starts a drag only
//   inside the picker area and while no other drag runs (the model's drag flag).
// - The drop is decided by the last reported point in the drag layer: on the pass-on slot a piece at +0
//   is refused ("notChuanCheng"); on the receiving slot one at the table's highest level or above is
//   refused ("ChuanChengMax"); a valid drop records the choice (BuildListModel), computes the value or
//   the level reached (UniversalBackpackModel), fills the slot and takes the piece out of the rows.
//   Anywhere else the piece shows again. A point on a slot's edge is inside.
// - A bag piece that takes a side from a worn one puts the worn one back in its slot cell, and the
//   panel shows the general's six pieces again (the slots whose piece lies in a box stay empty).
// - The result line: both sides chosen and a level reached above the receiving piece's own shows the
//   old and new levels and enables the inherit button; otherwise "chuanChengFailure".
// - Every drop, and a cancelled touch, ends the drag: the drag picture goes, the flag clears, the list
//   scrolls again. Destroying the button clears the flag too.
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class LabelTTF;
class Sprite;
} // namespace engine
class EquipModel;

class UniversalBackpackButton : public engine::Layer {
public:
    static constexpr int kIconTag = 20;

    static UniversalBackpackButton* create();
    ~UniversalBackpackButton() override;
    bool init() override;

    void setMyBut(int equipId, engine::Node* widthReference, engine::SEL_CallFuncN clickSelector,
                  engine::Object* clickTarget, engine::Node* clickNode, int priorityOffset);
    void setQianghuaLV(engine::LabelTTF* label) { m_pLevel = label; }
    void setScaleIcon(float scale) { m_iconScale = scale; }
    engine::Size getButCCsize() const;
    void updateCell();
    void setisScroll(bool on);
    void setUpdateDate1(int id);
    void setUpdateDate2(int id);
    void setUpdateEquipInfoChuan();
    void setUpdateEquipInfoCheng();

    // Targeted and swallowing at INT_MIN + the priority offset (set in init).
    void registerWithTouchDispatcher() override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override;

    bool BeganInheritance(engine::Touch* touch, engine::Event* event);
    void MovedInheritance(engine::Touch* touch, engine::Event* event);
    void EndedInheritance(engine::Touch* touch, engine::Event* event, engine::Sprite* icon);

    int getEquipId() const { return m_equipId; }
    engine::Sprite* getIcon() const { return m_pIcon; }
    engine::Sprite* getDragPicture() const { return m_pDrag.get(); }
    const std::string& getIconPath() const { return m_iconPath; }

private:
    bool onIcon(engine::Touch* touch) const;
    engine::Point inDragLayer(engine::Touch* touch) const;
    EquipModel* item() const;
    void endDrag();
    void dropPassOn(EquipModel* piece);
    void dropReceiving(EquipModel* piece);

    bool m_bPressed = false;
    engine::CallFuncN m_click;
    engine::WeakPtr<engine::Node> m_clickNode;
    int m_priorityOffset = 0;
    engine::Point m_touchPoint;
    engine::RefPtr<engine::Sprite> m_pDrag;
    std::string m_iconPath;
    engine::Sprite* m_pIcon = nullptr;
    int m_equipId = 0;
    engine::LabelTTF* m_pLevel = nullptr;
    float m_iconScale = 1;
};
