/*
 * Draws the bar as three stretched pictures and shows a value by scaling a fill horizontally.
 * initBar builds the layers once and remembers each fill's full-width scale; updataValue then
 * multiplies that scale by the value's share of the maximum, so later changes need no new
 * pictures.
 */
#include "widgets/smallProgressBar.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"

#include <algorithm>

namespace {
struct KindPictures {
    const char* upper;
    const char* lower;
};
// Indexed by kind - 1, so the order must match the kind numbers, and a new kind also needs the
// range test in initBar widened.
constexpr KindPictures kPictures[] = {
    {"hpPregress.png", "hpPregress2.png"},         {"forceProgress.png", "forceProgress2.png"},
    {"leaderProgress.png", "leaderProgress2.png"}, {"witProgress.png", "witProgress2.png"},
    {"speedProgress.png", "speedProgress2.png"},
};

// The share of value in maximum, short of full by one picture point, never below 0.
float shareOf(float value, float maxValue, float pictureWidth) {
    // Written as a negation so that a NaN maximum counts as empty too.
    if (!(maxValue > 0)) return 0;
    double f = static_cast<double>(value) / maxValue;
    // For a picture 200 wide a full value gives 1 - 1/200 = 0.995.
    if (f >= 1) f = pictureWidth > 0 ? 1 - 1 / static_cast<double>(pictureWidth) : 0;
    // The order of the arguments matters: with 0.0 first, a NaN share also yields 0.
    return static_cast<float>(std::max(0.0, f));
}
} // namespace

smallProgressBar* smallProgressBar::create(float value, float value2, float maxValue, float width, int kind) {
    return engine::create<smallProgressBar>(&smallProgressBar::initBar, value, value2, maxValue, width, kind);
}

engine::Sprite* smallProgressBar::makeLayer(const char* frame, float width) {
    engine::Sprite* sprite = engine::Sprite::createWithSpriteFrameName(frame);
    if (!sprite) return nullptr;
    // Anchored at the lower left, so scaling moves only the right end and the bar fills from the
    // left.
    sprite->setAnchorPoint(engine::Point(0, 0));
    const float w = sprite->getContentSize().width;
    // A picture 150 wide in a bar of 300 gets scale 2; a picture without width gets 0 instead of a
    // division by zero.
    sprite->setScaleX(w > 0 ? width / w : 0);
    addChild(sprite);
    return sprite;
}

bool smallProgressBar::initBar(float value, float value2, float maxValue, float width, int kind) {
    m_nKind = kind;
    m_fValue = value;
    m_fValue2 = value2;
    m_fMaxValue = maxValue;
    m_fWidth = width;
    // The kind is tested before it is used as a table index.
    if (kind < 1 || kind > 5 || !Layer::init()) return false;
    if (maxValue > 0) {
        value = std::min(value, maxValue);
        value2 = std::min(value2, maxValue);
    } else {
        value = value2 = 0;
        maxValue = 1;
    }
    const char* sheet = Singleton<PathManager>::instance()->getPListFilePath("icon.plist");
    if (!sheet || !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet))
        return false;
    const KindPictures& names = kPictures[kind - 1];
    // Children added later are drawn on top, so the order must stay background, second value,
    // value.
    m_pBg = makeLayer("bgProgress.png", width);
    m_pFill2 = makeLayer(names.lower, width);
    m_pFill = makeLayer(names.upper, width);
    if (!m_pBg || !m_pFill2 || !m_pFill) return false;
    const float bgHeight = m_pBg->getContentSize().height;
    // Each fill is inset by one point and centred in height: 8 high on a background of 12 puts it
    // at y = 2.
    for (engine::Sprite* fill : {m_pFill2, m_pFill})
        fill->setPosition(engine::Point(1, (bgHeight - fill->getContentSize().height) / 2));
    // The full-width scales must be saved before updataValue overwrites them. At a full scale of
    // 2, a value of 50 out of 100 is drawn at 0.5 * 2 = 1.
    m_fFill2Scale = m_pFill2->getScaleX();
    m_fFillScale = m_pFill->getScaleX();
    updataValue(value, value2, maxValue);
    return true;
}

void smallProgressBar::updataValue(float value, float value2, float maxValue) {
    m_fValue = value;
    m_fValue2 = value2;
    m_fMaxValue = maxValue;
    if (!m_pFill || !m_pFill2) return;
    m_pFill->setScaleX(shareOf(value, maxValue, m_pFill->getContentSize().width) * m_fFillScale);
    m_pFill2->setScaleX(shareOf(value2, maxValue, m_pFill2->getContentSize().width) * m_fFill2Scale);
}
