/*
 * Decides a touch in two steps: a cheap rectangle test around the anchor, then a redraw of the
 * picture to read one pixel's alpha. The two steps use different origins, so each converts the
 * touch for itself. Entering and leaving the scene add and remove the touch registration as a
 * pair.
 */
#include "widgets/FDPixelSprite.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RenderTexture.h"
#include "engine/Touch.h"
#include "widgets/BaseButton.h"

FDPixelSprite* FDPixelSprite::createWithFilePath(std::string path, engine::Object* target,
                                                 engine::SEL_CallFuncO selector, engine::Object* userObject,
                                                 int priority) {
    return engine::create<FDPixelSprite>([&](FDPixelSprite* s) {
        // The picture is loaded before the fields are set, so a bad path ends creation here.
        if (!s->initWithFile(path)) return false;
        s->setName(path.c_str());
        return s->initFDPixelSprite(path, target, selector, userObject, priority);
    });
}

FDPixelSprite::~FDPixelSprite() {
    engine::log("FDPixelSprite::~FDPixelSprite()");
}

bool FDPixelSprite::initFDPixelSprite(std::string path, engine::Object* target,
                                      engine::SEL_CallFuncO selector, engine::Object* userObject,
                                      int priority) {
    m_strIcon = std::move(path);
    m_click = engine::CallFuncO(target, selector);
    m_pUserObject = userObject;
    m_nTouchPriority = priority;
    return true;
}

engine::Rect FDPixelSprite::atlasRect() const {
    const engine::Point anchor = getAnchorPointInPoints();
    const engine::Size size = getContentSize();
    // A sprite of 100 by 40 anchored at its centre gives (-50, -20, 100, 40). A touch on the
    // centre is (0, 0) here but (50, 20) in the space alphaAt() expects.
    return engine::Rect(-anchor.x, -anchor.y, size.width, size.height);
}

bool FDPixelSprite::isContainTouchLocation(engine::Touch* touch) const {
    return touch && atlasRect().containsPoint(convertTouchToNodeSpaceAR(touch));
}

void FDPixelSprite::onEnter() {
    // The priority is read at this moment, so it has to be set before the sprite enters the scene.
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_nTouchPriority, false);
    engine::Sprite::onEnter();
}

void FDPixelSprite::onExit() {
    engine::TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    engine::Sprite::onExit();
}

int FDPixelSprite::alphaAt(const engine::Point& nodePoint) const {
    engine::Sprite* picture = engine::Sprite::create(m_strIcon);
    if (!picture) return 0;
    const engine::Size size = getContentSize();
    // Truncated as the picture's pixels are whole; a sprite of no area has nothing to hit.
    if (!(size.width >= 1 && size.height >= 1 && size.width <= 8192 && size.height <= 8192)) return 0;
    engine::RenderTexture* target =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!target) return 0;
    // The picture's bottom-left corner at the texture's origin.
    picture->setAnchorPoint(engine::Point(0, 0));
    picture->setPosition(engine::Point(0, 0));
    // Over the transparent clear the picture's own alpha comes through, as a premultiplied picture's does.
    picture->setBlendFunc(engine::BlendFunc{engine::kBlendOne, engine::kBlendOneMinusSrcAlpha});
    unsigned char rgba[4] = {0, 0, 0, 0};
    target->beginWithClear(0, 0, 0, 0);
    picture->visit();
    // The bounds keep the conversion to whole pixels valid. A point outside them is not read, and
    // the zeroed buffer then yields alpha 0, a miss. The read stands before end() because the
    // texture is the current drawing target only until then.
    if (nodePoint.x >= 0 && nodePoint.y >= 0 && nodePoint.x < 8192 && nodePoint.y < 8192)
        target->readPixel(static_cast<int>(nodePoint.x), static_cast<int>(nodePoint.y), rgba);
    target->end();
    return rgba[3];
}

bool FDPixelSprite::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_bEnabled || !touch || !BaseButton::shownForTouch(this, m_bHiddenHitArea)) return false;
    stopAllActions();
    // Scale is reset before the hit test, so the test uses the unscaled picture. At scale 1.2 a
    // 100 wide sprite reaches 60 from its centre, yet a touch at 55 misses, as the reset edge is
    // at 50.
    setScale(1);
    if (!isContainTouchLocation(touch)) return false;
    const int alpha = alphaAt(convertTouchToNodeSpace(touch));
    engine::log("m_strIcon.c_str() %s alpha = %d ", m_strIcon.c_str(), alpha);
    // Nearly transparent pixels count as empty: alpha 4 is declined and 5 is taken.
    return alpha > 4;
}

void FDPixelSprite::ccTouchMoved(engine::Touch*, engine::Event*) {}

void FDPixelSprite::ccTouchEnded(engine::Touch*, engine::Event*) {
    m_click.invoke(m_pUserObject.get());
    engine::log("成功了！！！");
}
