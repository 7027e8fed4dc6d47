// WarPackGrid: the older bag slot ("BackPackGrid.ccbi") with a tick the player toggles on war books
// (kind 4) and treasures (kind 5): the icon, "+level" and the quality frame, the tick mark when the
// entry's tick flag is set.
//
// Rules:
// - No entry, equipment, props and any kind but 4 and 5 show an empty, disabled slot.
// - The quality frame shows only for an entry of the shown kind whose icon-shown flag is clear; an entry
//   of the other of 4 and 5, or with the icon-shown flag set, hides its icon and text.
// - A touch that begins on the icon is claimed; one that moves beyond 5 points either way is a drag.
//   A touch that ends without a drag on an enabled slot of the shown kind (icon-shown flag clear)
//   toggles the tick (entry flag, mark, the slot's ticked flag) and reports the entry.
// The slot does not own its entry. Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

namespace engine {
class LabelTTF;
class Scale9Sprite;
class Sprite;
} // namespace engine
class BackPackModel;

class WarPackGrid : public engine::Layer {
public:
    static constexpr const char* kEmptyFrame = "equip_Unselected.png";
    static constexpr float kDragSlack = 5;

    static WarPackGrid* create(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                               int shownKind);
    bool initView(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry,
                  int shownKind);
    void updataCell(engine::Object* target, engine::SEL_CallFuncO selector, BackPackModel* entry);

    engine::Scale9Sprite* getunSelectBg() const { return m_pUnSelectBg; }
    void setunSelectBg(engine::Scale9Sprite* v) { m_pUnSelectBg = v; }
    engine::Scale9Sprite* getselectedBg() const { return m_pSelectedBg; }
    void setselectedBg(engine::Scale9Sprite* v) { m_pSelectedBg = v; }
    engine::Sprite* getlogo1() const { return m_pLogo1; }
    void setlogo1(engine::Sprite* v) { m_pLogo1 = v; }
    engine::Sprite* getlogo() const { return m_pLogo; }
    void setlogo(engine::Sprite* v) { m_pLogo = v; }
    engine::Sprite* getgou() const { return m_pGou; }
    void setgou(engine::Sprite* v) { m_pGou = v; }
    engine::LabelTTF* getnum() const { return m_pNum; }
    void setnum(engine::LabelTTF* v) { m_pNum = v; }
    engine::Node* getnode() const { return m_pNode; }
    void setnode(engine::Node* v) { m_pNode = v; }
    BackPackModel* getEntry() const { return m_pEntry; }
    bool isDisabled() const { return m_disabled; }
    bool isTicked() const { return m_ticked; }
    // The frame shown: a quality frame, or the empty one.
    const std::string& getFrameName() const { return m_frameName; }

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void show(BackPackModel* entry);
    void showEmpty();
    void setFrame(const std::string& name);

    engine::Node* m_pRoot = nullptr;
    engine::Scale9Sprite* m_pUnSelectBg = nullptr;
    engine::Scale9Sprite* m_pSelectedBg = nullptr;
    engine::Sprite* m_pLogo1 = nullptr;
    engine::Sprite* m_pLogo = nullptr;
    engine::Sprite* m_pGou = nullptr;
    engine::LabelTTF* m_pNum = nullptr;
    engine::Node* m_pNode = nullptr;
    int m_shownKind = 0;
    BackPackModel* m_pEntry = nullptr;
    engine::WeakPtr<engine::Object> m_pTarget;
    engine::SEL_CallFuncO m_selector = nullptr;
    engine::Size m_frameSize;
    std::string m_frameName;
    engine::Point m_touchStart;
    bool m_disabled = true;
    bool m_ticked = false;
    bool m_moved = false;
};
