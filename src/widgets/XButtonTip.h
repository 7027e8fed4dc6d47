// XButtonTip: an icon button. A sprite from a picture file or a frame (tag 20) that calls its target's
// selector with the node given at set-up when a tap begins and ends on it; it also carries an object, a
// pointer, a type and an item id for its owner.
//
// Rules:
// - Registered at INT_MIN + the priority given at set-up, swallowing; a sum below INT_MIN stays at
//   INT_MIN. With priority 0 it sees touches before every other handler.
// - A touch is claimed only when it begins on the icon; it fires when it also ends on it.
// - Target, node and object are held weakly; the pointer is the owner's.
// - It takes no part in the buttons' single-press protocol ("BUTTON_TOUCH_EXIT" is not its concern).
// Main thread only.
#pragma once

#include "engine/Callback.h"
#include "engine/Geometry.h"
#include "engine/Layer.h"

#include <string>

namespace engine {
class Sprite;
}

class XButtonTip : public engine::Layer {
public:
    static constexpr int kIconTag = 20;
    static constexpr int kIconZOrder = 100;

    static XButtonTip* create();
    XButtonTip();
    ~XButtonTip() override;
    // Switches touch handling on.
    bool init() override;

    void setMyButWithPath(std::string file, engine::SEL_CallFuncO selector, engine::Object* target,
                          engine::Node* node, int priority);
    void setMyButWithFrameName(std::string frame, engine::SEL_CallFuncO selector, engine::Object* target,
                               engine::Node* node, int priority);
    // The icon's content size; zero before set-up.
    engine::Size getIconSize() const;

    void setObj(engine::Object* obj) { m_pObj = obj; }
    engine::Object* getObj() const { return m_pObj.get(); }
    void setDate(void* data) { m_pDate = data; }
    void* getDate() const { return m_pDate; }
    void setTyep(int type) { m_type = type; }
    int getType() const { return m_type; }
    void setGoodsID(int id) { m_goodsId = id; }
    int getGoodsID() const { return m_goodsId; }
    bool isTipPressed() const { return m_bTipPressed; }
    // The priority the button registers at.
    int registrationPriority() const;

    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;

private:
    void setUp(engine::SEL_CallFuncO selector, engine::Object* target, engine::Node* node, int priority);
    bool onIcon(engine::Touch* touch) const;

    engine::CallFuncO m_tip;
    int m_tipPriority = 0;
    bool m_bTipPressed = false;
    engine::WeakPtr<engine::Node> m_pTipNode;
    engine::WeakPtr<engine::Object> m_pObj;
    void* m_pDate = nullptr;
    int m_type = 0;
    int m_goodsId = 0;
    engine::RefPtr<engine::Sprite> m_pIcon;
};
