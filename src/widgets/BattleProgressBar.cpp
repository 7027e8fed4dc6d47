/*
 * Builds the two nine-slices and the optional label, stores the measurements inherited from the
 * base class, and then lets the base's updataValue apply the first value. Any failure before the
 * pictures are stored makes create() return null.
 */
#include "widgets/BattleProgressBar.h"

#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/SpriteFrameCache.h"
#include "widgets/BarStyle.h"
#include "widgets/XScale9Sprite.h"

BattleProgressBar* BattleProgressBar::create(float value, float maxValue, float offsetX, const char* sheet,
                                             const char* barFrame, const char* bgFrame,
                                             const char* labelKey) {
    return engine::create<BattleProgressBar>([&](BattleProgressBar* bar) {
        return bar->initBar(value, maxValue, offsetX, sheet, barFrame, bgFrame, labelKey);
    });
}

bool BattleProgressBar::initBar(float value, float maxValue, float offsetX, const char* sheet,
                                const char* barFrame, const char* bgFrame, const char* labelKey) {
    if (!Node::init() || !sheet || !barFrame || !bgFrame) return false;
    // The sheet is loaded first because both pictures are then looked up by name in the frame
    // cache.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return false;
    engine::SpriteFrame* bgPicture = BarStyle::frame(bgFrame);
    engine::SpriteFrame* barPicture = BarStyle::frame(barFrame);
    XScale9Sprite* bg = BarStyle::picture(bgPicture, BarStyle::backgroundInsets(bgPicture));
    XScale9Sprite* bar = BarStyle::picture(barPicture, BarStyle::barInsets(barPicture));
    if (!bg || !bar) return false;
    m_pBg = bg;
    m_pBar = bar;
    m_pBg->setPosition(engine::Point(0, 0));
    const engine::Size bgSize = bgPicture->getOriginalSize();
    m_fBarOffsetX = offsetX;
    // With a background of 100 by 20, a bar 12 high and a margin of 4, the bar sits 4 up, the span
    // is 100 - 8 - 12 = 80 and each cap is 6. Span and two caps give 92, the width between the
    // margins.
    m_fBarOffsetY = (bgSize.height - barPicture->getOriginalSize().height) * 0.5f;
    m_fBarHeight = barPicture->getOriginalSize().height;
    m_fBarSpan = bgSize.width - 2 * offsetX - m_fBarHeight;
    m_fCapWidth = m_fBarHeight * 0.5f;
    if (labelKey) {
        m_strLabelKey = labelKey;
        const float fontSize = BarStyle::fontSize();
        m_pLabel = makeLabel("", engine::Size(bgSize.width - 2 * offsetX, 1.5f * fontSize));
    }
    // Runs once the geometry and label are set, as the update belongs to the base class and works
    // from these fields.
    updataValue(value, maxValue);
    m_pBar->setPosition(engine::Point(m_fBarOffsetX, m_fBarOffsetY));
    setContentSize(m_pBg->getPreferredSize());
    addChild(m_pBg, 1);
    addChild(m_pBar, 2);
    if (m_pLabel) addChild(m_pLabel, 100);
    return true;
}
