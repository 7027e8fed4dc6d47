/*
 * Builds the guide's spotlight from three pieces over one hole: a dark layer clipped by a stencil,
 * a glow frame around it and a touch mask. create clears the guide layer's old spotlight, lets
 * initView assemble the new one and then attaches it. A timer set in initView calls refreshTime,
 * which swaps the glow picture. Centre and size are stored first, because the mask takes its area
 * from getHole.
 */
#include "guide/ClipLayer.h"

#include "core/Global.h"
#include "engine/ClippingNode.h"
#include "engine/Color.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/DrawNode.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "guide/GuideSheet.h"
#include "ui/Shade.h"
#include "widgets/XScale9Sprite.h"

#include <string>

namespace {
constexpr const char* kSheet = "newIndex.plist";
constexpr float kGlowSeconds = 0.1f;
constexpr float kFrameMargin = 70;
constexpr float kFrameInset = 30;
constexpr unsigned char kShadeAlpha = 110;

std::string glowName(int index) {
    return "ClipIndex_" + std::to_string(index) + ".png";
}
} // namespace

ClipLayer* ClipLayer::create(const engine::Point& point, const engine::Size& size, engine::Node* owner) {
    engine::Layer* guide = global()->getGuideLayer();
    // The old spotlight goes before the new one is built, so a failed creation leaves the guide
    // layer with none. Only the guide layer is searched, not the owner.
    if (guide && guide->getChildByTag(kTag)) guide->removeChildByTag(kTag, true);
    ClipLayer* clip = engine::create<ClipLayer>(&ClipLayer::initView, point, size);
    if (!clip) {
        engine::log("ClipLayer: no spotlight without the guide sheet");
        return nullptr;
    }
    if (owner)
        owner->addChild(clip, kOwnerZOrder, kTag);
    else if (guide)
        guide->addChild(clip, 0, kTag);
    else
        clip->setTag(kTag);
    return clip;
}

ClipLayer::~ClipLayer() {
    unschedule(schedule_selector(ClipLayer::refreshTime));
}

bool ClipLayer::initView(const engine::Point& point, const engine::Size& size) {
    // The sheet has to be loaded before the glow pictures are looked up by name.
    if (!Layer::init() || !GuideSheet::load(kSheet)) return false;
    m_holeCenter = point;
    m_holeSize = size;
    const float w = size.width;
    const float h = size.height;
    engine::DrawNode* stencil = engine::DrawNode::create();
    // The corners lie around the stencil's own origin, so placing the stencil at the point centres
    // the hole there. A 200 by 100 hole runs from (-100, -50) to (100, 50).
    const engine::Point corners[4] = {engine::Point(-w / 2, -h / 2), engine::Point(-w / 2, h / 2),
                                      engine::Point(w / 2, h / 2), engine::Point(w / 2, -h / 2)};
    stencil->drawPolygon(corners, 4, engine::Color4F(1, 1, 1, 1), 0, engine::Color4F(0, 0, 0, 0));
    stencil->setAnchorPoint(engine::Point(0.5f, 0.5f));
    stencil->setPosition(point);
    m_pClipper = engine::ClippingNode::create(stencil);
    // Inverted clipping draws the child where the stencil is not, so the dark layer covers
    // everything but the hole.
    m_pClipper->setInverted(true);
    addChild(m_pClipper, 0, kTag);
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pClipper->addChild(
        engine::LayerColor::create(engine::Color4B(0, 0, 0, kShadeAlpha), win.width, win.height));

    // The margin is split over both sides: a 200 by 100 hole gets a 270 by 170 frame, 35 beyond
    // each edge.
    m_frameSize = engine::Size(w + kFrameMargin, h + kFrameMargin);
    m_pFrame = XScale9Sprite::createWithSpriteFrameName(glowName(1));
    if (m_pFrame) {
        m_pFrame->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_pFrame->setInsetLeft(kFrameInset);
        m_pFrame->setInsetRight(kFrameInset);
        m_pFrame->setInsetBottom(kFrameInset);
        m_pFrame->setInsetTop(kFrameInset);
        m_pFrame->setPreferredSize(m_frameSize);
        m_pFrame->setPosition(point);
        addChild(m_pFrame, 1);
    }
    // Touches: the guide's mask over the same hole.
    Shade* mask = Shade::create(getHole());
    if (!mask) return false;
    addChild(mask);
    m_frameIndex = 1;
    schedule(schedule_selector(ClipLayer::refreshTime), kGlowSeconds);
    return true;
}

// Turns centre and size into a rectangle with its origin at the lower left: centre (300, 200) and
// size 200 by 100 give origin (200, 150).
engine::Rect ClipLayer::getHole() const {
    return engine::Rect(m_holeCenter.x - m_holeSize.width / 2, m_holeCenter.y - m_holeSize.height / 2,
                        m_holeSize.width, m_holeSize.height);
}

void ClipLayer::refreshTime(float) {
    // The pictures are numbered 1 to 12, so the step after 12 gives 13 and goes back to 1.
    if (++m_frameIndex >= kGlowPictures + 1) m_frameIndex = 1;
    if (!m_pFrame) return;
    if (engine::SpriteFrame* frame =
            engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(glowName(m_frameIndex)))
        m_pFrame->initWithSpriteFrame(frame, m_pFrame->getCapInsets());
    // The size is set again after each picture change, so the frame keeps fitting the hole
    // whatever the picture's own size is.
    m_pFrame->setPreferredSize(m_frameSize);
}
