/*
 * Centres two buttons on a layer the size of the window and wraps the layer in a new scene. Both
 * presses go out through the login port, and the release button also purges unused pictures.
 */
#include "city/NullScene.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "net/LoginPort.h"
#include "widgets/XButton.h"

engine::Scene* NullScene::scene() {
    engine::Scene* scene = engine::Scene::create();
    NullScene* layer = create();
    // Both objects are checked before they are joined, so a caller gets a complete scene or null.
    if (!scene || !layer) return nullptr;
    scene->addChild(layer);
    return scene;
}

NullScene* NullScene::create() {
    return engine::create<NullScene>(&NullScene::init);
}

bool NullScene::init() {
    if (!engine::Layer::init()) return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    setContentSize(win);
    // Captions of a debug scene: never shown to a player.
    m_pRelease =
        XButton::create("release", this, callfunc_selector(NullScene::releaseFeatures), 0, 110, 38, 2, 0);
    m_pCity = XButton::create("city", this, callfunc_selector(NullScene::backToCity), 0, 110, 38, 2, 0);
    XButton* buttons[] = {m_pRelease, m_pCity};
    for (int i = 0; i < 2; ++i) {
        if (!buttons[i]) continue;
        buttons[i]->ignoreAnchorPointForPosition(false);
        buttons[i]->setAnchorPoint(engine::Point(0.5f, 0.5f));
        // Window centre plus or minus 40: in a window 640 high, release sits at y 360 and city at
        // y 280.
        buttons[i]->setPosition(engine::Point(win.width / 2, win.height / 2 + (i == 0 ? 40.0f : -40.0f)));
        addChild(buttons[i]);
    }
    return true;
}

void NullScene::releaseFeatures() {
    loginPort().releaseModeToBattle();
    // Frames go before textures: a cached frame holds on to its texture, which would otherwise
    // still count as used.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->removeUnusedSpriteFrames();
    engine::TextureCache::sharedTextureCache()->removeUnusedTextures();
}

void NullScene::backToCity() {
    loginPort().changeScene();
}
