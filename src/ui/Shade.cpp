/*
 * Puts the guide's touch mask up and takes it down, remembering the last one through a weak
 * reference that the static methods share. showTip clears by way of hideTip before it builds, and
 * records the new shade only once it has a parent.
 */
#include "ui/Shade.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Touch.h"
#include "ui/PanelTouch.h"

namespace {
// The shade showTip last put up, wherever it went.
engine::WeakPtr<Shade>& lastShade() {
    static engine::WeakPtr<Shade> shade;
    return shade;
}
} // namespace

Shade* Shade::create(const engine::Rect& hole) {
    return engine::create<Shade>(&Shade::initWithHole, hole);
}

bool Shade::initWithHole(const engine::Rect& hole) {
    if (!BaseView::init()) return false;
    PanelTouch::follow(this, -65535);
    m_hole = hole;
    setTouchEnabled(true);
    return true;
}

bool Shade::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    return !m_hole.containsPoint(convertTouchToNodeSpace(touch));
}

void Shade::hideTip() {
    if (Shade* shade = lastShade().get()) shade->removeFromParentAndCleanup(true);
    lastShade() = engine::WeakPtr<Shade>();
    engine::Layer* guide = global()->getGuideLayer();
    // The weak reference covers a shade on any layer; this lookup also catches a tagged child that
    // showTip did not record last.
    if (guide && guide->getChildByTag(kTag)) guide->removeChildByTag(kTag, true);
}

// A given layer wins over the guide layer. The old shade is gone even when null comes back.
Shade* Shade::showTip(const engine::Rect& hole, engine::Layer* layer) {
    hideTip();
    engine::Layer* guide = global()->getGuideLayer();
    if (!layer && !guide) {
        engine::log("Shade: no layer to show the shade on");
        return nullptr;
    }
    Shade* shade = create(hole);
    if (!shade) return nullptr;
    if (layer)
        layer->addChild(shade);
    else
        guide->addChild(shade, 0, kTag);
    lastShade() = engine::WeakPtr<Shade>(shade);
    return shade;
}
