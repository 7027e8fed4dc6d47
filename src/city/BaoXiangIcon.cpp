/*
 * Adds a still box picture and a bobbing movement to an animated button. setAnimationButton
 * prepares glow and picture, and initAnimation builds the movement without running it.
 * starActionAndRemovie and stopActionAndDraw then switch glow and movement on and off together.
 * The movement is kept in a member, so it can be stopped and run again without being rebuilt.
 */
#include "city/BaoXiangIcon.h"

#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

namespace {
constexpr float kBobTime = 0.4f;
constexpr float kBobHeight = 3;
} // namespace

BaoXiangIcon* BaoXiangIcon::create() {
    return engine::create<BaoXiangIcon>(&BaoXiangIcon::init);
}

BaoXiangIcon::~BaoXiangIcon() {
    if (m_pBobAction) stopAction(m_pBobAction.get());
}

void BaoXiangIcon::setAnimationButton(const std::string& plist, const std::string& framePrefix,
                                      int frameCount, float delay, int priority,
                                      engine::SEL_CallFuncO selector, engine::Object* target,
                                      engine::Object* userObject) {
    XAnimationButton::setAnimationButton(plist, framePrefix, frameCount, delay, priority, selector, target,
                                         userObject);
    m_picture = "iconBaoxiang.png";
    const char* path = Singleton<PathManager>::instance()->getPListFilePath("MainUI.plist");
    if (!path || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path))
        engine::log("BaoXiangIcon: sheet MainUI.plist cannot be loaded");
    // A repeated call keeps the box it has, so there is one box child at most, and a changed
    // picture name would not replace it.
    if (!m_pBoxSprite) {
        m_pBoxSprite = engine::Sprite::createWithSpriteFrameName(m_picture);
        if (!m_pBoxSprite) {
            engine::log("BaoXiangIcon: no picture %s", m_picture.c_str());
            return;
        }
        addChild(m_pBoxSprite);
    }
    setContentSize(m_pBoxSprite->getContentSize());
}

void BaoXiangIcon::initAnimation() {
    if (m_pBobAction) stopAction(m_pBobAction.get());
    // The targets are absolute. Built at y = 100, the bob runs between 103 and 97, so after the
    // icon is moved this has to be called again, or the next run pulls it back.
    const engine::Point p = getPosition();
    m_pBobAction = engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
        engine::MoveTo::create(kBobTime, engine::Point(p.x, p.y + kBobHeight)),
        engine::MoveTo::create(kBobTime, engine::Point(p.x, p.y - kBobHeight))));
}

void BaoXiangIcon::starActionAndRemovie() {
    if (engine::Sprite* glow = getAniSprite()) glow->setVisible(true);
    // Before initAnimation there is no movement to run, and only the glow appears.
    if (!m_pBobAction) return;
    // Stopped first, so a second start does not run an action that is still running.
    stopAction(m_pBobAction.get());
    runAction(m_pBobAction.get());
}

void BaoXiangIcon::stopActionAndDraw() {
    if (engine::Sprite* glow = getAniSprite()) glow->setVisible(false);
    // The icon stays at the height it had reached; the next run heads for the same two heights.
    if (m_pBobAction) stopAction(m_pBobAction.get());
}
