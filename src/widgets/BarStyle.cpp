/*
 * Supplies the shared parts of a progress bar: frames from the sprite cache, nine-slice insets,
 * the placing of the bar within its background, and the label with its number texts. The component
 * sheet has to be in the cache before frame can find its pictures. A missing frame passes through
 * as null: the insets come back empty, geometry returns its defaults and picture makes nothing.
 */
#include "widgets/BarStyle.h"

#include "core/base/DefaultStyle.h"
#include "core/base/StringUtils.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Texture2D.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

#include <cmath>
#include <cstdio>

namespace {
constexpr const char* kLabelFace = SystemStyle::kDefFontName;
constexpr int kLabelColour = 33;

// d written with as many decimals as the text of its fraction f (a positive fraction) has.
std::string withDecimalsOf(double d, float f) {
    char buf[64];
    // A whole number has no fraction, and a negative value gives a negative one, so both are
    // written without decimals: -2.7 becomes "-3".
    if (!(f > 0)) {
        std::snprintf(buf, sizeof buf, "%.0f", d);
        return buf;
    }
    const std::string fraction = StringUtils::floatToString(f);
    // Two characters are taken off for the leading "0.": a fraction written "0.25" gives 2
    // decimals.
    const int decimals = std::max(0, static_cast<int>(fraction.size()) - 2);
    std::snprintf(buf, sizeof buf, "%.*f", decimals, d);
    return buf;
}
} // namespace

engine::Rect BarStyle::backgroundInsets(const engine::SpriteFrame* frame) {
    if (!frame) return engine::Rect();
    const engine::Size o = frame->getOriginalSize();
    const engine::Size r = frame->getRect().size;
    // An untrimmed 100 x 20 frame gives (45, 6, 10, 8): a narrow middle that stretches between
    // wide fixed ends. The margins come from the original size and the extent from the frame's
    // rectangle, so trimming shrinks the middle.
    return engine::Rect(0.45f * o.width, 0.3f * o.height, r.width - 0.9f * o.width,
                        r.height - 0.6f * o.height);
}

engine::Rect BarStyle::barInsets(const engine::SpriteFrame* frame) {
    if (!frame) return engine::Rect();
    const engine::Size o = frame->getOriginalSize();
    const engine::Size r = frame->getRect().size;
    // The fixed ends are half the height wide, which keeps round caps undistorted: an untrimmed 60
    // x 20 frame gives (10, 6, 40, 8).
    return engine::Rect(0.5f * o.height, 0.3f * o.height, r.width - o.height, r.height - 0.6f * o.height);
}

BarGeometry BarStyle::geometry(const engine::SpriteFrame* bg, const engine::SpriteFrame* bar, float width,
                               float offsetX, float spanAdjust) {
    BarGeometry g;
    if (!bg || !bar) return g;
    const engine::Size b = bg->getOriginalSize();
    const engine::Size p = bar->getOriginalSize();
    g.offsetX = offsetX + (b.width - p.width) * 0.5f;
    g.offsetY = (b.height - p.height) * 0.5f;
    g.height = p.height;
    // The height is taken off because it equals the two end caps together. A 100 x 20 background,
    // a 90 x 14 bar and a width of 200, with no offset or adjustment, give offsets 5 and 3, a cap
    // of 7 and a span of 200 - 10 - 14 = 176.
    g.span = width - 2 * g.offsetX - g.height + spanAdjust;
    g.cap = g.height * 0.5f;
    return g;
}

engine::SpriteFrame* BarStyle::frame(const std::string& name) {
    engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(name);
    if (!f) engine::log("BarStyle: no frame %s", name.c_str());
    return f;
}

XScale9Sprite* BarStyle::picture(engine::SpriteFrame* frame, const engine::Rect& insets) {
    if (!frame) return nullptr;
    XScale9Sprite* sprite = XScale9Sprite::createWithSpriteFrame(frame, insets);
    if (!sprite) return nullptr;
    // Anchored at the lower left, so a position names the picture's corner, not its centre.
    sprite->setAnchorPoint(engine::Point(0, 0));
    return sprite;
}

bool BarStyle::loadComponentSheet() {
    const std::string path = Singleton<PathManager>::instance()->getComponentSkinFile();
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path);
}

void BarStyle::resetTextureDefaults() {
    // Both settings are static and hold for textures loaded afterwards anywhere in the program,
    // not just for bars.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);
}

float BarStyle::fontSize() {
    SystemStyle* style = ::style();
    DefaultStyle* look = style->getProgressBarDefaultStyle();
    // The style sheet's size 16 steps in when there is no progress bar style.
    return look ? look->getDefaultFontSize() : static_cast<float>(style->getFontSize16());
}

engine::LabelTTF* BarStyle::label(const std::string& text, const engine::Size& dimensions) {
    SystemStyle* style = ::style();
    DefaultStyle* look = style->getProgressBarDefaultStyle();
    const std::string face = look ? look->getDefaultFont() : style->getDefaultFont();
    const float size = fontSize();
    engine::LabelTTF* label = engine::LabelTTF::create(text.c_str(), face.c_str(), size);
    if (!label) return nullptr;
    // The size is cut to a whole number here, so 16.5 is applied as 16, although the label was
    // created with the full value.
    style->setDefaultFont(label, static_cast<float>(static_cast<int>(size)), kLabelColour, kLabelFace);
    label->setDimensions(dimensions);
    label->setHorizontalAlignment(engine::kTextAlignmentCenter);
    label->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    return label;
}

std::string BarStyle::valueText(float value) {
    char buf[64];
    // Rounding to three decimals comes first, so float noise cannot lengthen the text: 5.0004
    // becomes 5.000, its fraction is 0, and the result is "5".
    std::snprintf(buf, sizeof buf, "%.3f", static_cast<double>(value));
    const double d = std::atof(buf);
    return withDecimalsOf(d, static_cast<float>(d - std::trunc(d)));
}

std::string BarStyle::maximumText(float value) {
    // Unlike valueText this takes the fraction from the value as it stands, with no rounding
    // before it.
    return withDecimalsOf(value, value - std::trunc(value));
}

std::string BarStyle::fill(const std::string& key, const std::string& s0, const std::string& s1) {
    engine::Array* values = engine::Array::create();
    // The order matters: s0 is the first replacement value and s1 the second.
    values->addObject(engine::String::create(s0));
    values->addObject(engine::String::create(s1));
    return texts()->getLanguageByKeyReplaceArray(key, values);
}
