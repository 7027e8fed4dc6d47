/*
 * Shows a looping frame animation as a button and calls a target when it is tapped. The face
 * sprite is made in the constructor; setAnimationButton gives it frames, starts the loop and puts
 * it in the tree, and hit tests go by the box of that face. The start of a touch stores whether
 * the press counts, and its end needs both that flag and a point still on the face.
 */
#include "widgets/XAnimationButton.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"

#include <cstdio>

XAnimationButton* XAnimationButton::create() {
    return engine::create<XAnimationButton>(&XAnimationButton::init);
}

XAnimationButton::XAnimationButton() : m_pAniSprite(engine::Sprite::create()) {}

XAnimationButton::~XAnimationButton() {
    if (m_pAniSprite) m_pAniSprite->stopAllActions();
}

bool XAnimationButton::init() {
    m_bAniPressed = false;
    return true;
}

void XAnimationButton::setAnimationButton(const std::string& sheet, const std::string& prefix, int frameCount,
                                          float delay, int touchPriority, engine::SEL_CallFuncO selector,
                                          engine::Object* target, engine::Object* data) {
    setTouchEnabled(true);
    m_callback = engine::CallFuncO(target, selector);
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriority(touchPriority);
    m_pAniData = data;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // A sheet that fails to load is only logged: the frames are still looked up by name, since the
    // cache may hold them already.
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet.c_str());
    if (!path || !cache->addSpriteFramesWithFile(path))
        engine::log("XAnimationButton: sheet %s cannot be loaded", sheet.c_str());
    engine::Array* frames = engine::Array::create();
    for (int j = 1; j <= frameCount; ++j) {
        char name[100];
        // Numbering starts at 1: prefix box with frameCount 3 asks for box1.png, box2.png and
        // box3.png.
        std::snprintf(name, sizeof name, "%s%d.png", prefix.c_str(), j);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) frames->addObject(frame);
    }
    // Kept for initAniSprite and stopActionAndDraw, which go back to the first frame later.
    m_stillFrame = prefix + "1.png";
    if (!m_pAniSprite) return;
    // The face has its size before the first frame step.
    if (frames->count() > 0) m_pAniSprite->initWithSpriteFrameName(m_stillFrame);
    if (frames->count() > 0) {
        engine::RepeatForever* loop = engine::RepeatForever::create(
            engine::Animate::create(engine::Animation::createWithSpriteFrames(frames, delay)));
        loop->setTag(1);
        m_pLoopAction = loop;
        m_pAniSprite->runAction(loop);
    } else {
        engine::log("XAnimationButton: no frames %s1.png..", prefix.c_str());
    }
    // On a second call the face already has a parent and must not be added again.
    if (!m_pAniSprite->getParent()) addChild(m_pAniSprite.get(), 100, kFaceTag);
    m_pAniSprite->setScale(1.05f);
}

void XAnimationButton::initAniSprite() {
    if (m_pAniSprite) m_pAniSprite->initWithSpriteFrameName(m_stillFrame);
}

// The face is only hidden, not removed: onFace goes on testing its box, so a tap is still judged
// by the face while the still picture shows.
void XAnimationButton::stopActionAndDraw() {
    if (m_pAniSprite) m_pAniSprite->setVisible(false);
    engine::Sprite* still = engine::Sprite::create();
    if (still && still->initWithSpriteFrameName(m_stillFrame)) {
        still->setPosition(engine::Point(0, 0));
        addChild(still, 0, kStillTag);
    }
}

void XAnimationButton::starActionAndRemovie() {
    if (m_pAniSprite) m_pAniSprite->setVisible(true);
    if (getChildByTag(kStillTag)) removeChildByTag(kStillTag, true);
}

// The content size leaves out the 1.05 scale: a face 100 wide reports 100, though its bounding box
// is 105 wide.
engine::Size XAnimationButton::getAniSpriteContsSize() const {
    return m_pAniSprite ? m_pAniSprite->getContentSize() : engine::Size();
}

bool XAnimationButton::onFace(engine::Touch* touch) const {
    engine::Node* face = getChildByTag(kFaceTag);
    // boundingBox is given in the parent's coordinates, and the face's parent is this button,
    // hence the touch is converted to this button's own space.
    return face && touch && face->boundingBox().containsPoint(convertTouchToNodeSpace(touch));
}

bool XAnimationButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    noteLastTouch(touch);
    m_bAniPressed = takesTouches() && onFace(touch);
    return m_bAniPressed;
}

void XAnimationButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch)) return;
    if (onFace(touch) && m_bAniPressed) m_callback.invoke(m_pAniData.get());
    m_bAniPressed = false;
}

void XAnimationButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_bAniPressed = false;
}
