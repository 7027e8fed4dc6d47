#include "guide/ClipLayer.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "guide/NewIndexController.h"
#include "ui/Shade.h"

ClipLayer* ClipLayer::create(const engine::Point& point, const engine::Size& size, engine::Object*) {
    engine::Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (!guide) return nullptr;
    ClipLayer* clip = engine::create<ClipLayer>(&ClipLayer::initWithHole, point, size);
    if (!clip) return nullptr;
    if (guide->getChildByTag(NewIndexController::kGuideMaskTag))
        guide->removeChildByTag(NewIndexController::kGuideMaskTag, true);
    guide->addChild(clip, 0, NewIndexController::kGuideMaskTag);
    return clip;
}

bool ClipLayer::initWithHole(const engine::Point& point, const engine::Size& size) {
    if (!Layer::init()) return false;
    m_hole = engine::Rect(point.x - size.width / 2, point.y - size.height / 2, size.width, size.height);
    Shade* mask = Shade::create(m_hole);
    if (!mask) return false;
    addChild(mask);
    return true;
}
