/*
 * Makes a touchable icon button that hands its item id to a callback. initCell stores the id and
 * callback, loads the layout and turns touches on; a touch then passes through ccTouchBegan and
 * ccTouchEnded to click, with contains deciding at both ends.
 */
#include "buildings/MessCell.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "engine/Value.h"
#include "guide/NewIndexController.h"
#include "guide/TaskIndexController.h"
#include "ui/PanelLayout.h"

namespace {
constexpr const char* kLayout = "messcell.ccbi";
} // namespace

MessCell* MessCell::create(const char* textKey, int itemId, engine::Object* target,
                           engine::SEL_CallFuncO callback, int, int, bool) {
    return engine::create<MessCell>(&MessCell::initCell, textKey, itemId, target, callback);
}

bool MessCell::initCell(const char* textKey, int itemId, engine::Object* target,
                        engine::SEL_CallFuncO callback) {
    if (!Layer::init()) return false;
    m_itemId = itemId;
    m_callback = engine::CallFuncO(target, callback);
    if (!buildLayout(this, {"MessCell", kLayout, {label(m_pLabel, "1", textKey), node(m_pIcon, "2")}}))
        return false;
    if (m_pIcon) {
        // Item id 34 looks for "messcell_34.png".
        const std::string frame = "messcell_" + std::to_string(itemId) + ".png";
        if (engine::SpriteFrame* f =
                engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame))
            m_pIcon->setDisplayFrame(f);
    }
    setTouchEnabled(true);
    return true;
}

void MessCell::click() {
    // The callback may take this button's menu away, so the hold keeps the cell alive until click
    // returns.
    engine::RefPtr<MessCell> hold(this);
    Singleton<NewIndexController>::instance()->removeClipAndNewindexCell();
    Singleton<TaskIndexController>::instance()->removeTaskHand();
    m_callback.invoke(engine::Integer::create(m_itemId));
}

void MessCell::registerWithTouchDispatcher() {
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(
        this, Singleton<Global>::instance()->getMainUIPriority() - 1, true);
}

bool MessCell::contains(engine::Touch* touch) const {
    // A hidden ancestor hides the cell without changing the cell's own flag, so the whole chain up
    // to the root is checked.
    for (const engine::Node* n = this; n; n = n->getParent())
        if (!n->isVisible()) return false;
    const engine::Point p = convertToNodeSpace(touch->getLocation());
    const engine::Size size = getContentSize();
    // The edges count as inside.
    return p.x >= 0 && p.y >= 0 && p.x <= size.width && p.y <= size.height;
}

bool MessCell::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return contains(touch);
}

void MessCell::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    // Tested again because the finger may have moved since the touch began; lifting it outside the
    // cell cancels the press.
    if (contains(touch)) click();
}
