/*
 * Builds one of two loading displays, chosen once at init: a bar with a role picture, moved from
 * outside through setPercent, or an icon that fades by itself. Both create and scene go through
 * initWithKind, which stores the profession before a builder runs, since the builders form their
 * picture names from it. The members of the kind not built stay null, and setPercent relies on
 * that to tell whether there is a bar to move.
 */
#include "login/EnterGameLoadingLayer.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/FadeIn.h"
#include "engine/FadeOut.h"
#include "engine/LayerColor.h"
#include "engine/RepeatForever.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "ui/base/ResourcePath.h"

#include <algorithm>
#include <string>

namespace {
const engine::Color4B kBarBack(40, 30, 20, 200);
const engine::Color4B kBarFront(230, 180, 60, 255);

// The empty sprite stands in for a missing picture, so the builders can place, fade and add the
// result without a null check.
engine::Sprite* pictureOrEmpty(const std::string& path) {
    engine::Sprite* sprite = engine::Sprite::create(ResourcePath::resourcePath(path));
    return sprite ? sprite : engine::Sprite::create();
}
} // namespace

EnterGameLoadingLayer* EnterGameLoadingLayer::create(Kind kind, int profession) {
    return engine::create<EnterGameLoadingLayer>(&EnterGameLoadingLayer::initWithKind, kind, profession);
}

engine::Scene* EnterGameLoadingLayer::scene(Kind kind, int profession) {
    engine::Scene* scene = engine::Scene::create();
    if (EnterGameLoadingLayer* layer = create(kind, profession)) scene->addChild(layer);
    return scene;
}

bool EnterGameLoadingLayer::initWithKind(Kind kind, int profession) {
    if (!engine::Layer::init()) return false;
    m_kind = kind;
    m_profession = profession >= 1 && profession <= kProfessionCount ? profession : 1;
    if (kind == RoleTurnAnimation)
        buildRoleTurn();
    else
        buildLoading();
    return true;
}

void EnterGameLoadingLayer::buildLoading() {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pBar = engine::LayerColor::create(kBarBack, kBarWidth, kBarHeight);
    m_pBar->setPosition(engine::Point((win.width - kBarWidth) / 2, win.height / 6));
    addChild(m_pBar);
    m_pFill = engine::LayerColor::create(kBarFront, 0, kBarHeight);
    // Fill and role are children of the bar, so setPercent places them in the bar's own
    // coordinates.
    m_pBar->addChild(m_pFill);
    m_pRole = pictureOrEmpty("login/role" + std::to_string(m_profession) + ".png");
    // The role stands on the bar, its feet at the fill's end.
    m_pRole->setAnchorPoint(engine::Point(0.5f, 0));
    m_pBar->addChild(m_pRole);
    // Comes last because setPercent uses both m_pFill and m_pRole.
    setPercent(0);
}

void EnterGameLoadingLayer::buildRoleTurn() {
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pIcon = pictureOrEmpty("login/Profession_" + std::to_string(m_profession) + ".png");
    m_pIcon->setPosition(engine::Point(win.width / 2, win.height / 2));
    // Starts invisible, so the first fade-in begins from nothing; one full cycle lasts 0.5 + 0.5 =
    // 1 second.
    m_pIcon->setOpacity(0);
    addChild(m_pIcon);
    m_pIcon->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::FadeIn::create(kFadeTime), engine::FadeOut::create(kFadeTime), nullptr)));
}

void EnterGameLoadingLayer::setPercent(float percent) {
    m_percent = std::clamp(percent, 0.0f, 100.0f);
    // The value is already stored here, so getPercent also answers for the icon kind.
    if (!m_pFill) return;
    // At 50 percent this is 490 * 50 / 100 = 245, and the role stands at x 245, y 12, on the bar's
    // top edge.
    const float filled = kBarWidth * m_percent / 100;
    m_pFill->setContentSize(engine::Size(filled, kBarHeight));
    m_pRole->setPosition(engine::Point(filled, kBarHeight));
}
