/*
 * Fades between two still pictures, one of each scene, drawn into render textures on entry. The
 * outgoing picture lies over the incoming one and its opacity runs down to 0; then the same action
 * sequence swaps the scenes and finishes. If a texture cannot be created, both closing steps run
 * at once without a fade.
 */
#include "engine/TransitionCrossFade.h"

#include "engine/CallFuncAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeTo.h"
#include "engine/LayerColor.h"
#include "engine/Sequence.h"

namespace engine {

TransitionCrossFade* TransitionCrossFade::create(float duration, Scene* scene) {
    return engine::create<TransitionCrossFade>(&TransitionCrossFade::initWithDuration, duration, scene);
}

void TransitionCrossFade::onEnter() {
    TransitionScene::onEnter();

    Director* director = Director::sharedDirector();
    Size size = director->getWinSize();
    // The textures are sized in pixels, while positions use the window size in its own units.
    Size pixels = director->getWinSizeInPixels();
    int w = static_cast<int>(pixels.width);
    int h = static_cast<int>(pixels.height);
    Point centre(size.width / 2, size.height / 2);

    LayerColor* layer = LayerColor::create(Color4B(0, 0, 0, 0));
    RenderTexture* inTexture = RenderTexture::create(w, h);
    if (!inTexture) {
        finishWithoutFade();
        return;
    }
    inTexture->getSprite()->setAnchorPoint(Point(0.5f, 0.5f));
    inTexture->setPosition(centre);
    inTexture->setAnchorPoint(Point(0.5f, 0.5f));
    inTexture->begin();
    m_pInScene->visit();
    inTexture->end();

    RenderTexture* outTexture = RenderTexture::create(w, h);
    if (!outTexture) {
        finishWithoutFade();
        return;
    }
    outTexture->getSprite()->setAnchorPoint(Point(0.5f, 0.5f));
    outTexture->setPosition(centre);
    outTexture->setAnchorPoint(Point(0.5f, 0.5f));
    outTexture->begin();
    m_pOutScene->visit();
    outTexture->end();

    inTexture->getSprite()->setBlendFunc(BlendFunc{kBlendOne, kBlendOne});
    // Weighs the outgoing picture by its alpha: at opacity 128, about half of it and half of what
    // lies below show.
    outTexture->getSprite()->setBlendFunc(BlendFunc{kBlendSrcAlpha, kBlendOneMinusSrcAlpha});
    layer->addChild(inTexture);
    // Added second because the outgoing picture must cover the incoming one until it fades.
    layer->addChild(outTexture);
    inTexture->getSprite()->setOpacity(255);
    outTexture->getSprite()->setOpacity(255);

    outTexture->getSprite()->runAction(
        Sequence::create(FadeTo::create(m_fDuration, 0),
                         CallFuncAction::create(this, callfunc_selector(TransitionScene::hideOutShowIn)),
                         CallFuncAction::create(this, callfunc_selector(TransitionScene::finish)), nullptr));
    // The tag is how onExit finds the layer again.
    addChild(layer, 2, kSceneFade);
}

// Without pictures there is nothing to fade: the incoming scene is put in place at once rather than
// leaving the game behind a transition that never ends, with touches off.
void TransitionCrossFade::finishWithoutFade() {
    hideOutShowIn();
    finish();
}

void TransitionCrossFade::onExit() {
    removeChildByTag(kSceneFade, false);
    TransitionScene::onExit();
}

} // namespace engine
