#include "city/TopUI.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

int TopUI::m_nTotalModuleWidth = 0;

void TopUI::showGantanhao(engine::Node* node, const engine::Point& position, bool show) {
    if (!node) return;
    if (!show) {
        if (node->getChildByTag(kBadgeTag)) node->removeChildByTag(kBadgeTag, true);
        return;
    }
    if (node->getChildByTag(kBadgeTag)) return;
    const char* path = Singleton<PathManager>::instance()->getPListFilePath("MainUI.plist");
    if (!path || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path))
        engine::log("TopUI: sheet MainUI.plist cannot be loaded");
    engine::Sprite* badge = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBox.png");
    engine::Sprite* mark = engine::Sprite::createWithSpriteFrameName("mainRoundPromptBoxTask.png");
    if (!badge || !mark) {
        engine::log("TopUI: no badge pictures");
        return;
    }
    const engine::Size size = badge->getContentSize();
    mark->setPosition(engine::Point(size.width / 2, size.height / 2));
    badge->addChild(mark);
    badge->setPosition(position);
    node->addChild(badge, 1, kBadgeTag);
}

void TopUI::setGlobalScaleByCCNode(engine::Node* node) {
    if (!node) return;
    if (static_cast<float>(m_nTotalModuleWidth) < engine::Director::sharedDirector()->getWinSize().width)
        return;
    const engine::Point scale = Singleton<SystemStyle>::instance()->getGlobalScaleSize();
    node->setScaleX(scale.x);
    node->setScaleY(scale.y);
}
