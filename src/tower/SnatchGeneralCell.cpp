/*
 * Fills a general's cell from plain numbers: initView binds the layout's nodes by tag, then
 * setIsOpened paints the quality look and hands over to updateGenerallogo for name, portrait and
 * count. That order matters, as the grey background of an unavailable general replaces the quality
 * one. The selection ring is separate: SelectedEffect and removeEffects add and drop one tagged
 * child of the background.
 */
#include "tower/SnatchGeneralCell.h"

#include "core/views/CommonFunc.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "tower/TowerSheet.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

namespace {
struct QualityLook {
    const char* background;
    int colour;
};
// Qualities 1 to 5.
constexpr QualityLook kLooks[] = {{"light_bg.png", 1001},
                                  {"green_bg.png", 1002},
                                  {"icon_blue.png", 1003},
                                  {"icon_purple.png", 1004},
                                  {"icon_orange.png", 1005}};
} // namespace

SnatchGeneralCell::~SnatchGeneralCell() {
    stopAllActions();
    removeAllChildrenWithCleanup(true);
}

SnatchGeneralCell* SnatchGeneralCell::create(int index) {
    return engine::create<SnatchGeneralCell>(&SnatchGeneralCell::initView, index);
}

bool SnatchGeneralCell::initView(int) {
    if (!Layer::init()) return false;
    if (!buildLayout(this, {"SnatchGeneralCell",
                            "snatchgeneralcell.ccbi",
                            {node(m_pBg, "1"), node(m_pLogo, "2"), label(m_pName, "3", nullptr, {15, 41}),
                             node(m_pFrame, "4"), node(m_pOpened, "5"), node(m_pCountBg, "6"),
                             label(m_pCount, "7", nullptr, {15, 45})}}))
        return false;
    // Hidden until a general is set, since updateGenerallogo returns early for a type below 1
    // without touching the portrait.
    if (m_pLogo) m_pLogo->setVisible(false);
    return true;
}

// With shown false the background is hidden and quality ignored, yet the name, portrait and opened
// mark are still handled.
void SnatchGeneralCell::setIsOpened(bool shown, int quality, int generalType, int alreadyOpened,
                                    int available, int countHidden, int count) {
    TowerSheet::load("snatch.plist");
    if (m_pBg) m_pBg->setVisible(shown);
    // The range check guards the table index: quality 3 reads kLooks[2], "icon_blue.png" with
    // colour 1003.
    if (shown && quality >= 1 && quality <= 5) {
        const QualityLook& look = kLooks[quality - 1];
        TowerSheet::show(m_pBg, look.background);
        if (m_pName) m_pName->setFontFillColor(style()->getColorValue(look.colour));
    }
    updateGenerallogo(generalType, available, countHidden, count);
    if (alreadyOpened != 0) {
        TowerSheet::load("boss.plist");
        TowerSheet::show(m_pOpened, "alreadyOpen.png");
    }
}

void SnatchGeneralCell::updateGenerallogo(int generalType, int available, int countHidden, int count) {
    if (generalType < 1) {
        if (m_pName) m_pName->setVisible(false);
        return;
    }
    if (m_pName) {
        m_pName->setVisible(true);
        m_pName->setString(texts()->getGeneralNameByType(generalType).c_str());
    }
    const bool showCount = available != 0 && countHidden == 0;
    if (m_pLogo) {
        m_pLogo->setVisible(true);
        showPicture(m_pLogo, Singleton<PathManager>::instance()->getGeneralCicleLogoFile(
                                 generalType, available != 0 ? 0 : 1));
    }
    // Must follow the quality background set in setIsOpened; the name keeps its quality colour.
    if (available == 0) TowerSheet::show(m_pBg, "icon_ash.png");
    if (m_pCountBg) m_pCountBg->setVisible(showCount);
    if (m_pCount) {
        m_pCount->setVisible(showCount);
        if (showCount) m_pCount->setString(std::to_string(count).c_str());
    }
    // Fits the portrait to the frame's width, after showPicture because the texture's own width is
    // needed: a frame 90 wide and a picture 120 wide give scale 0.75. A width of 0 is skipped, as
    // it would be divided by.
    if (m_pLogo && m_pFrame) {
        const float own = m_pLogo->getTextureRect().size.width;
        if (own > 0) {
            const float scale = m_pFrame->getContentSize().width / own;
            if (m_pLogo->getScale() != scale) m_pLogo->setScale(scale);
        }
    }
}

// Drops the earlier ring first, so repeated selection never stacks two under kEffectTag.
void SnatchGeneralCell::SelectedEffect() {
    removeEffects();
    if (!m_pBg) return;
    // The frames must be in the cache before the animation and the sprite look them up by name.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::resourcePath("skin1024_768/StarPlatform.plist"));
    engine::ActionInterval* ring = CommonFunc::createAnimate("star_selecting_%d.png", 1, 10, -1, 0.1f);
    engine::Sprite* effect = engine::Sprite::createWithSpriteFrameName("star_selecting_1.png");
    if (!ring || !effect) return;
    effect->setAnchorPoint(engine::Point(0.5f, 0.5f));
    effect->setScale(1.4f);
    const engine::Size bg = m_pBg->getContentSize();
    // Slightly left of the middle: a background 205 wide puts the ring at x 100, not 102.5.
    effect->setPosition(engine::Point(bg.width / 2.05f, bg.height / 2));
    effect->runAction(engine::RepeatForever::create(ring));
    m_pBg->addChild(effect, 101, kEffectTag);
}

void SnatchGeneralCell::removeEffects() {
    if (m_pBg && m_pBg->getChildByTag(kEffectTag)) m_pBg->removeChildByTag(kEffectTag, true);
}
