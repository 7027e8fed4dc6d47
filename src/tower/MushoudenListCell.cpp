/*
 * Draws one row of the instance strip and plays an animated frame around it while it is selected.
 * init binds the layout's nodes, builds the hidden animation and takes the cell's size from a
 * layout node; the setters then fill the row and can be called again whenever it shows another
 * instance. Nodes the layout does not give are skipped, and without the animation's sheet the row
 * still works with its plain selection frames.
 */
#include "tower/MushoudenListCell.h"

#include "config/GeneralConfig.h"
#include "config/GeneralConfigList.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/FrameAnimation.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

namespace {
constexpr const char* kEffectSheet = "GeneralSelectedEffect.plist";
constexpr const char* kEffectStem = "GeneralsSelectedEffect_";
constexpr int kEffectFrames = 24;
constexpr float kEffectDelay = 0.08f;
constexpr int kEffectZOrder = 10;
} // namespace

MushoudenListCell* MushoudenListCell::create() {
    return engine::create<MushoudenListCell>(&MushoudenListCell::init);
}

bool MushoudenListCell::init() {
    if (!Layer::init()) return false;
    if (!buildLayout(this,
                     {"MushoudenListCell",
                      "MushoudenListCell.ccbi",
                      {named(node(scale9Unselected, "scale9Unselected")),
                       named(node(scale9Selected, "scale9Selected")), named(node(spriteBoss, "spriteBoss")),
                       named(label(labelBossName, "labelBossName", nullptr, {19, 26})),
                       named(label(labelFBName, "labelFBName", nullptr, {19, 26})),
                       named(label(labelTimesCount, "labelTimesCount", nullptr, {19, 28})),
                       named(node(spriteBoosSize, "spriteBoosSize"))},
                      PanelLayout::Load::Owned}))
        return false;
    // After the layout, as the effect takes its place from spriteBoss, and before setSelected,
    // which sets the effect's visibility.
    buildEffect();
    // The bounding box counts the node's own scale. setBoss later fits the picture to this width.
    if (spriteBoosSize) setContentSize(spriteBoosSize->boundingBox().size);
    if (spriteBoss) spriteBoss->setVisible(false);
    setSelected(false);
    return true;
}

// The frame around the selected row, running for ever; hidden until the row is selected.
void MushoudenListCell::buildEffect() {
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath(kEffectSheet);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The frame cache is shared, so the sheet is loaded only when it is not there yet. On failure
    // m_pEffect stays null, which setSelected allows for.
    if (!sheet || (!cache->isSheetLoaded(sheet) && !cache->addSpriteFramesWithFile(sheet))) return;
    engine::Animation* animation = frameAnimation(kEffectStem, kEffectFrames, kEffectDelay);
    engine::Animate* animate = animation ? engine::Animate::create(animation) : nullptr;
    engine::Sprite* effect = animate ? engine::Sprite::create() : nullptr;
    if (!effect) return;
    // The cell holds its own reference: setSelected stops the action and runs the same object
    // again, so it must outlive being stopped.
    m_pEffectAction = engine::RepeatForever::create(animate);
    if (!m_pEffectAction) return;
    effect->runAction(m_pEffectAction.get());
    effect->setVisible(false);
    if (spriteBoss) effect->setPosition(spriteBoss->getPosition());
    const int platform = engine::Application::getTargetPlatform();
    // Full size on Android and iPhone targets, 0.77 on the others.
    effect->setScale(platform == engine::kTargetAndroid || platform == engine::kTargetIphone ? 1.0f : 0.77f);
    addChild(effect, kEffectZOrder);
    m_pEffect = effect;
}

// Also called with an unchanged state, when a row is drawn again or selected twice; the animation
// then starts over.
void MushoudenListCell::setSelected(bool selected) {
    m_selected = selected;
    if (scale9Unselected) scale9Unselected->setVisible(!selected);
    if (scale9Selected) scale9Selected->setVisible(selected);
    if (!m_pEffect) return;
    m_pEffect->setVisible(selected);
    // From its first frame again.
    m_pEffect->stopAction(m_pEffectAction.get());
    m_pEffect->runAction(m_pEffectAction.get());
}

// A type without a configuration row still gets its name and picture, but the label keeps the
// colour it had.
void MushoudenListCell::setBoss(int generalType) {
    if (labelBossName) {
        labelBossName->setString(texts()->getGeneralNameByType(generalType).c_str());
        if (GeneralConfig* row = Singleton<GeneralConfigList>::instance()->getGeneralFromType(generalType)) {
            SystemStyle* s = style();
            s->setColor(labelBossName, s->getQualityDefColor(row->getQuality()));
        }
    }
    if (!spriteBoss) return;
    showPicture(spriteBoss, Singleton<PathManager>::instance()->getGeneralRecruitFile(generalType));
    spriteBoss->setVisible(true);
    // One factor for both directions keeps the picture's proportions: a picture 240 wide in a cell
    // 120 wide is scaled by 0.5. A width of 0 is left alone, as it cannot be divided by.
    const float own = spriteBoss->getContentSize().width;
    if (own > 0) spriteBoss->setScale(getContentSize().width / own);
}

void MushoudenListCell::setFBName(const std::string& name) {
    if (labelFBName) labelFBName->setString(name.c_str());
}

void MushoudenListCell::setTimesCount(int left, int perDay) {
    char text[32];
    std::snprintf(text, sizeof text, "(%d/%d)", left, perDay);
    if (labelTimesCount) labelTimesCount->setString(text);
}

void MushoudenListCell::setEnabled(bool enabled) {
    // Dims the boss's name and picture only; the other labels stay at full opacity, and touches
    // are not blocked here.
    const unsigned char opacity = enabled ? 255 : 100;
    if (labelBossName) labelBossName->setOpacity(opacity);
    if (spriteBoss) spriteBoss->setOpacity(opacity);
}

engine::Point MushoudenListCell::getCenterPos() const {
    if (!spriteBoss || !spriteBoss->getParent()) return engine::Point(0, 0);
    // The box is in the parent's coordinates, so the parent converts it. An origin of (10, 20)
    // with a size of 80 × 60 gives (50, 50) before the conversion.
    const engine::Rect box = spriteBoss->boundingBox();
    return spriteBoss->getParent()->convertToWorldSpace(
        engine::Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
}
