/*
 * Sets up a text button on top of the base class: it stores the click data and priority, loads the
 * sheet, works out the size from the normal frame, has the base build the backgrounds and then
 * lays the label over them. Both create overloads end in initCustom, and a false from it reaches
 * engine::create. The order matters, because frames can be looked up only once the sheet is in the
 * cache and the content size is taken from the finished normal background.
 */
#include "widgets/xMyCustomButton.h"

#include "core/base/DefaultStyle.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

#include <cmath>

namespace {
constexpr const char* kLabelFace = SystemStyle::kDefFontName;
}

xMyCustomButton* xMyCustomButton::create(std::string text, engine::Object* target, int width, int height,
                                         std::string frame1, std::string frame2, std::string frame3,
                                         engine::SEL_CallFuncO selector, engine::Object* data, DEFCOLOR color,
                                         int touchPriority) {
    return engine::create<xMyCustomButton>([&](xMyCustomButton* b) {
        return b->initCustom(text, target, selector, data, width, height, frame1, frame2, frame3, color,
                             touchPriority);
    });
}

// Passing -1 for both sizes makes initCustom fall back to the size of the normal frame.
xMyCustomButton* xMyCustomButton::create(std::string text, engine::Object* target, std::string frame1,
                                         std::string frame2, std::string frame3,
                                         engine::SEL_CallFuncO selector, engine::Object* data, DEFCOLOR color,
                                         int touchPriority) {
    return create(std::move(text), target, -1, -1, std::move(frame1), std::move(frame2), std::move(frame3),
                  selector, data, color, touchPriority);
}

xMyCustomButton::~xMyCustomButton() = default;

bool xMyCustomButton::initCustom(const std::string& text, engine::Object* target,
                                 engine::SEL_CallFuncO selector, engine::Object* data, int width, int height,
                                 const std::string& frame1, const std::string& frame2,
                                 const std::string& frame3, DEFCOLOR color, int touchPriority) {
    init();
    storeExt(1, target, selector, data);
    m_bPressed = false;
    setButtonPriority(touchPriority);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!cache->addSpriteFramesWithFile(sheet)) {
        engine::log("xMyCustomButton: widget sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    // Just the normal frame is looked up here, since its size may be needed below; trouble with
    // the others comes back as false from buildBackgrounds.
    engine::SpriteFrame* normal = cache->spriteFrameByName(frame1);
    if (!normal) {
        engine::log("xMyCustomButton: no picture %s", frame1.c_str());
        return false;
    }
    // Each side falls back on its own: width 120 and height 0 with an 80 x 40 frame give 120 x 40.
    // The original size is that of the picture before trimming, so transparent edges cut off in
    // the sheet still count.
    const float w = width > 0 ? static_cast<float>(width) : normal->getOriginalSize().width;
    const float h = height > 0 ? static_cast<float>(height) : normal->getOriginalSize().height;
    const int W = static_cast<int>(w);
    const int H = static_cast<int>(h);
    const std::string disabled = frame3.empty() ? frame1 : frame3;
    // The pictures are listed as disabled, pressed, normal, the reverse of the caller's frame
    // order.
    if (!buildBackgrounds({disabled.c_str(), frame2.c_str(), frame1.c_str()}, W, H)) return false;

    SystemStyle& sheetStyle = *style();
    DefaultStyle* look = sheetStyle.getButtonDefaultStyle();
    m_fontSize = static_cast<int>(sheetStyle.getDefaultButtonFontSize());
    m_pLabel = engine::LabelTTF::create("", look->getDefaultFont().c_str(), look->getDefaultFontSize());
    sheetStyle.setDefaultFont(m_pLabel, static_cast<float>(m_fontSize), color, kLabelFace);
    m_pLabel->setString(text.c_str());
    m_labelColorId = color;
    // The box is the measured size of the text, so the string and font must be set before this
    // line; the alignments below then work inside that box.
    m_pLabel->setDimensions(m_pLabel->getContentSize());
    m_pLabel->setHorizontalAlignment(engine::kTextAlignmentCenter);
    m_pLabel->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    const float s = engine::Director::sharedDirector()->getContentScaleFactor();
    float lift = 2;
    // On iPad the lift is downward and cut to whole units: a label 29 high with font size 24 gives
    // 2.5, cut to 2, so -2.
    if (engine::Application::getTargetPlatform() == SystemStyle::kIPad)
        lift = -std::trunc((m_pLabel->getContentSize().height - m_pLabel->getFontSize()) / 2);
    // For a 100 x 40 button at scale factor 1 with the usual lift of 2, the label's centre is at
    // (50, 22).
    m_pLabel->setPosition(engine::Point(W / 2.0f / s, (H / 2.0f + lift) / s));
    addChild(m_pLabel);
    setContentSize(m_pNormalBg->getContentSize());
    // Touches are switched on only once the priority, the backgrounds and the label are in place.
    setTouchEnabled(true);
    m_bPressed = false;
    return true;
}

// Changes the label alone; m_fontSize and m_labelColorId keep the values from initCustom. Does
// nothing when no label was built.
void xMyCustomButton::setLabelFont(int fontSize, DEFCOLOR color, std::string text) {
    if (!m_pLabel) return;
    m_pLabel->setFontSize(static_cast<float>(fontSize));
    // The false puts off redrawing the text, so the new colour and string are drawn by
    // updateTexture at the end.
    m_pLabel->setFontFillColor(style()->getColorValue(color), false);
    m_pLabel->setString(text.c_str());
    m_pLabel->updateTexture();
}
