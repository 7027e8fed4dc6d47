/*
 * Guides the player through one use of the lord skill, driven by two events on the game's event
 * bus. The first pauses the fight and lights up the skill button, the second undoes both and ends
 * the guide. m_bOpen tells whether the listeners are registered, and the battle controller must
 * exist when either event arrives.
 */
#include "battle/rules/BattleNewIndex.h"

#include "battle/rules/BattleControllerEx.h"
#include "core/Global.h"
#include "core/base/GameEventListener.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "guide/ClipLayer.h"

namespace {
constexpr const char* kEnoughPower = "PLAYER_SKILL_ENOUGH_POWER";
constexpr const char* kSkillUsed = "PLAYER_SKILL_USE";
} // namespace

BattleNewIndex::BattleNewIndex(engine::Scene* scene) : m_pScene(scene) {}

BattleNewIndex::~BattleNewIndex() {
    close();
}

void BattleNewIndex::openPlayerSkillIndex() {
    // A second call must not register the listeners twice.
    if (m_bOpen) return;
    m_bOpen = true;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->addEventListener(this, callfuncO_selector(BattleNewIndex::onEnoughPower), kEnoughPower, nullptr);
    bus->addEventListener(this, callfuncO_selector(BattleNewIndex::onSkillUsed), kSkillUsed, nullptr);
}

ClipLayer* BattleNewIndex::getSpotlight() const {
    return m_pSpotlight.get();
}

void BattleNewIndex::onEnoughPower(engine::Object* object) {
    auto* button = dynamic_cast<engine::Node*>(object);
    engine::Scene* scene = m_pScene.get();
    // Checked before the pause, so an event that cannot lead to a spotlight here does not stop the
    // fight.
    if (!m_bOpen || !button || !scene) return;
    battleController()->pauseFight();
    // The spotlight lies on the scene, not on the guide layer of the city.
    global()->setGuideLayer(nullptr);
    // The event can come again while a spotlight is up; the old one goes first, so they do not
    // pile up.
    removeSpotlight();
    const engine::Size size = button->getContentSize();
    // boundingBox is in the parent's coordinates, so the parent converts it. A world origin of
    // (100, 40) and a size of 80 by 60 put the centre at (140, 70).
    const engine::Point origin = button->getParent()
                                     ? button->getParent()->convertToWorldSpace(button->boundingBox().origin)
                                     : button->boundingBox().origin;
    // The spotlight's hole is centred on its point: the button's rectangle from its world origin.
    ClipLayer* spotlight = ClipLayer::create(
        engine::Point(origin.x + size.width / 2, origin.y + size.height / 2), size, nullptr);
    if (!spotlight) return;
    scene->addChild(spotlight, kSpotlightZOrder);
    m_pSpotlight = spotlight;
}

void BattleNewIndex::onSkillUsed(engine::Object*) {
    if (!m_bOpen) return;
    battleController()->resumeFight();
    // The spotlight would otherwise keep every other touch of the battle off.
    removeSpotlight();
    close();
}

void BattleNewIndex::removeSpotlight() {
    if (ClipLayer* spotlight = m_pSpotlight.get()) spotlight->removeFromParentAndCleanup(true);
    m_pSpotlight.reset();
}

// Called after the skill is used and again by the destructor; the flag makes the second call do
// nothing.
void BattleNewIndex::close() {
    if (!m_bOpen) return;
    m_bOpen = false;
    GameEventListener* bus = GameEventListener::shareGameEventListener();
    bus->removeEventListener(this, kEnoughPower);
    bus->removeEventListener(this, kSkillUsed);
}
