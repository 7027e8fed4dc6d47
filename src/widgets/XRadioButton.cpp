/*
 * Builds a state picture with a text label beside it and swaps the picture when the state changes.
 * Both initRadio and updataState load the widget sheet first, because the picture is looked up by
 * frame name in the shared cache.
 */
#include "widgets/XRadioButton.h"

#include "core/base/StringUtils.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

namespace {
bool loadSheet() {
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    return engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet);
}
} // namespace

XRadioButton* XRadioButton::creat(const char* text, RadioButtonState state) {
    return engine::create<XRadioButton>([&](XRadioButton* b) { return b->initRadio(text, state); });
}

XRadioButton::~XRadioButton() = default;

const char* XRadioButton::frameOf(int state) {
    switch (state) {
    case kRadioSelected:
        return "radioSelected.png";
    case kRadioDisabled:
        return "radioDisable.png";
    default:
        return "radioUp.png";
    }
}

bool XRadioButton::initRadio(const char* text, RadioButtonState state) {
    if (!engine::Layer::init()) return false;
    if (!loadSheet()) {
        engine::log("XRadioButton: widget sheet cannot be loaded");
        return false;
    }
    // An unknown number is stored as unselected, the same case frameOf falls back to, so state and
    // picture agree.
    m_state = (state == kRadioSelected || state == kRadioDisabled) ? state : kRadioUnselected;
    engine::Sprite* image = engine::Sprite::create();
    if (!image || !image->initWithSpriteFrameName(frameOf(state))) {
        engine::log("XRadioButton: no picture %s", frameOf(state));
        return false;
    }
    m_pStateImage = image;
    const engine::Size pic = image->getContentSize();
    image->setPosition(engine::Point(pic.width / 2, pic.height / 2));
    addChild(image);

    SystemStyle& style = *::style();
    const float size = static_cast<float>(style.getFontSize16());
    m_pLabel = engine::LabelTTF::create("", style.getDefaultFont(), size);
    style.setDefaultFont(m_pLabel, -1, 28, SystemStyle::kDefFontName);
    const char* shown = text ? text : "";
    const float measured = StringUtils::getStringSize(shown, style.getDefaultFont(), size).width;
    // With a picture 20 wide and text measuring 40, the label box is 50 wide and starts at x 25;
    // the left-aligned text ends at 65, inside a content width of 70.
    m_pLabel->setDimensions(engine::Size(measured + 10, pic.height));
    m_pLabel->setHorizontalAlignment(engine::kTextAlignmentLeft);
    m_pLabel->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    // With this off and the anchor at (0, 0), the position below is the label's lower left corner.
    m_pLabel->ignoreAnchorPointForPosition(false);
    m_pLabel->setAnchorPoint(engine::Point(0, 0));
    m_pLabel->setPosition(engine::Point(pic.width + 5, -1));
    m_pLabel->setString(shown);
    addChild(m_pLabel);
    setContentSize(engine::Size(pic.width + measured + 10, pic.height));
    return true;
}

void XRadioButton::updataState(RadioButtonState state) {
    // Compares the argument as passed: an unknown number never equals the stored state, so it goes
    // on and is stored as unselected.
    if (state == m_state) return;
    m_state = (state == kRadioSelected || state == kRadioDisabled) ? state : kRadioUnselected;
    if (m_pStateImage && loadSheet()) m_pStateImage->initWithSpriteFrameName(frameOf(m_state));
}
