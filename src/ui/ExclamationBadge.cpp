/*
 * Shows or hides a badge sprite on a node, using the child tag as the only record of whether it is
 * there.
 */
#include "ui/ExclamationBadge.h"

#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

void showGantanhao(engine::Node* node, const engine::Point& position, bool show) {
    if (!node) return;
    if (!show) {
        node->removeChildByTag(kExclamationBadgeTag, true);
        return;
    }
    // A second show returns here, so it neither stacks a badge nor moves the present one to a new
    // position.
    if (node->getChildByTag(kExclamationBadgeTag)) return;
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("MainUI.plist"));
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
    if (!badge) {
        engine::log("ExclamationBadge: no badge picture");
        return;
    }
    // Without the mark's frame the plain badge is still shown. The mark is the badge's child, so
    // both are removed together.
    if (engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png")) {
        const engine::Size size = badge->getContentSize();
        mark->setPosition(engine::Point(size.width / 2, size.height / 2));
        badge->addChild(mark);
    }
    badge->setTag(kExclamationBadgeTag);
    badge->setPosition(position);
    node->addChild(badge, 1);
}
