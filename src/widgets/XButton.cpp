/*
 * Draws a text button with three stretched backgrounds (normal, selected, disabled) and plays its
 * press, bounce and click. Both initButton forms store target, style and font size first, then
 * load a sheet, build the backgrounds and place the label; the methods that resize the button
 * check isBuilt before they touch those parts. A press swaps the background, centres the anchor
 * and shrinks the button, and its end starts the way back and may fire the click. showBackground
 * keeps at most one background in the tree.
 */
#include "widgets/XButton.h"

#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "core/base/DefaultStyle.h"
#include "core/base/StringUtils.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr DEFCOLOR kDisabledColorId = 43;
constexpr const char* kLabelFace = SystemStyle::kDefFontName;
constexpr int kClickSound = 22;
constexpr float kPressScale = 0.9f;
constexpr float kBounceScale = 1.1f;
constexpr float kBounceTime = 0.1f;

float contentScale() {
    return engine::Director::sharedDirector()->getContentScaleFactor();
}

// Under the label: the one background shown is the only one in the tree.
constexpr int kBackgroundZ = -1;

} // namespace

XButton* XButton::create(std::string text, engine::Object* target, engine::SEL_CallFunc selector, int layout1,
                         int minWidth, int layout3, int style, int fontSize) {
    // The lambda does not pass on initButton's result, so a button whose pictures failed to load
    // is not reported here; later calls find out through isBuilt.
    return engine::create<XButton>([&](XButton* b) {
        b->initButton(text, target, selector, layout1, minWidth, layout3, style, fontSize);
    });
}

XButton* XButton::create(std::string text, engine::Object* target, engine::SEL_CallFunc selector,
                         const char* selectedFrame, const char* normalFrame, const char* disabledFrame,
                         const char* sheetFile, int layout1, int minWidth, int layout3) {
    return engine::create<XButton>([&](XButton* b) {
        b->initButton(text, target, selector, selectedFrame, normalFrame, disabledFrame, sheetFile, layout1,
                      minWidth, layout3);
    });
}

XButton::XButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector, int layout1,
                 int minWidth, int layout3, int style, int fontSize) {
    initButton(std::move(text), target, selector, layout1, minWidth, layout3, style, fontSize);
}

XButton::~XButton() {
    removeAllChildrenWithCleanup(true);
}

// The initialisers go by position: disabled, selected, normal. Style 4 names one picture for all
// three, so its background looks the same in each state. A style without a case of its own gets
// the default set.
XButton::Pictures XButton::picturesOf(int style) {
    switch (style) {
    case 2:
        return {"btnbg2Disable.png", "btnbg2Select.png", "btnbg2UnSelect.png"};
    case 3:
        return {"buttonDisable2.png", "buttonOver2.png", "buttonUp2.png"};
    case 4:
        return {"buttonOver4.png", "buttonOver4.png", "buttonOver4.png"};
    default:
        return {"buttonDisable.png", "buttonOver.png", "buttonUp.png"};
    }
}

bool XButton::init() {
    if (!BaseButton::init()) return false;
    // A button priority of 0 takes the panel grade less 24 at the first registration and keeps it.
    setTouchMode(engine::kTouchesOneByOne);
    // Handed over as a function, not a number, because both initButton forms call init before
    // setButtonPriority.
    setTouchPriorityFrom(
        [this] { return m_nTouchPriority != 0 ? m_nTouchPriority : PanelTouch::priority(-24); });
    return true;
}

void XButton::registerWithTouchDispatcher() {
    BaseButton::registerWithTouchDispatcher();
}

bool XButton::initButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector, int layout1,
                         int minWidth, int layout3, int style, int fontSize) {
    init();
    m_style = style;
    m_pTarget = target;
    m_selector = selector;
    // A size of 0 or less stands for the style's default. It must be settled before initButtonUI,
    // since widthFor measures the text with it.
    m_fontSize = fontSize > 0 ? fontSize : static_cast<int>(::style()->getDefaultButtonFontSize());
    initButtonUI(std::move(text), layout1, minWidth, layout3, 0);
    return true;
}

// Works in pixels: the measured text is multiplied by the content scale and the style's offset is
// added on both sides. Text 60 wide at scale 2 with an offset of 15 needs 60 * 2 + 30 = 150; a
// minWidth of 200 would win over that. Callers divide by the scale again when they size nodes.
int XButton::widthFor(const std::string& text, float minWidth) const {
    const float measured =
        StringUtils::getStringSize(text.c_str(), style()->getDefaultFont(), static_cast<float>(m_fontSize))
            .width;
    const float needed = measured * contentScale() + 2 * style()->getButtonDefaultOffset(m_style);
    return static_cast<int>(std::max(minWidth, needed));
}

// Works in passes: find all three frames, make all three sprites, and only then store them. A
// failure in either of the first two passes returns with the button's members as they were.
bool XButton::buildBackgrounds(const Pictures& pictures, int width, int height) {
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const char* names[] = {pictures.disabled, pictures.selected, pictures.normal};
    engine::SpriteFrame* frames[3] = {};
    for (int i = 0; i < 3; ++i) {
        frames[i] = cache->spriteFrameByName(names[i] ? names[i] : "");
        // A sheet without one of the pictures builds nothing rather than a button with holes.
        if (!frames[i]) {
            engine::log("XButton: no picture %s", names[i] ? names[i] : "(null)");
            return false;
        }
    }
    XScale9Sprite* backgrounds[3] = {};
    for (int i = 0; i < 3; ++i) {
        const float w = frames[i]->getOriginalSize().width;
        // Leaves a narrow strip in the middle of the picture to be stretched, so the ends keep
        // their shape. For a picture 50 wide, 22.5 is rounded up to 23 and the strip is 5 wide,
        // from 23 to 28.
        const engine::Rect insets(std::ceil(0.45f * w), 0, std::trunc(0.1f * w), 0);
        backgrounds[i] = XScale9Sprite::createWithSpriteFrame(frames[i], insets);
        if (!backgrounds[i]) return false;
    }
    const float s = contentScale();
    for (int i = 0; i < 3; ++i) {
        backgrounds[i]->setAnchorPoint(engine::Point(0, 0));
        // width and height come in pixels and are turned into node units here: 150 at scale 2
        // gives a background 75 wide.
        backgrounds[i]->setPreferredSize(engine::Size(width / s, height / s));
        m_backgrounds[i] = backgrounds[i];
    }
    m_pDisabledBg = backgrounds[0];
    m_pSelectedBg = backgrounds[1];
    m_pNormalBg = backgrounds[2];
    showBackground(m_pNormalBg);
    m_bEnabled = true;
    return true;
}

// Takes pixels, like buildBackgrounds, and lift is in pixels too. Width 200, height 60 and lift 2
// at scale 2 put the label at (50, 16), one unit above the middle.
void XButton::placeLabel(int width, int height, float lift) {
    const float s = contentScale();
    m_pLabel->setHorizontalAlignment(engine::kTextAlignmentCenter);
    m_pLabel->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    m_pLabel->setPosition(engine::Point(width * 0.5f / s, (height * 0.5f + lift) / s));
}

bool XButton::initButtonUI(std::string text, int, int minWidth, int, int touchPriority) {
    if (m_fontSize < 1) m_fontSize = static_cast<int>(style()->getDefaultButtonFontSize());
    m_bPressed = false;
    setButtonPriority(touchPriority);
    m_hideBg = 0;
    // On a button already built a further call resets only the priority, the press and the hide
    // flag; text and width stay, and no second label is added.
    if (isBuilt()) return true;

    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("XButton: widget sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::Automatic);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);

    const int height = static_cast<int>(style()->getDefaultButtonSize(m_style).height);
    const int width = widthFor(text, static_cast<float>(minWidth));
    if (!buildBackgrounds(picturesOf(m_style), width, height)) return false;

    DefaultStyle* look = style()->getButtonDefaultStyle();
    m_pLabel = engine::LabelTTF::create("", look->getDefaultFont().c_str(), look->getDefaultFontSize());
    // Remembered so that setEnabled can give the label this colour back after a disabled spell.
    m_labelColorId = enabledColorId();
    style()->setDefaultFont(m_pLabel, static_cast<float>(m_fontSize), m_labelColorId, kLabelFace);
    // The label's box is as large as the background, so the centred alignment set in placeLabel
    // centres the text on the button.
    m_pLabel->setDimensions(m_pNormalBg->getPreferredSize());
    float lift;
    if (onPad())
        lift = (m_style == 1 || m_style == 2) ? 2.0f : 1.0f;
    else
        lift = m_style == 4 ? 0.0f : 2.0f;
    placeLabel(width, height, lift);
    // The text goes in last, after font, box and position; until then the label is empty.
    m_pLabel->setString(text.c_str());
    addChild(m_pLabel);
    // The touch test goes by boundingBox, which follows from this size, so it has to match the
    // background.
    setContentSize(m_pNormalBg->getContentSize());
    setTouchEnabled(true);
    m_bPressed = false;
    return true;
}

// Same steps as initButtonUI, but with the caller's sheet and pictures. The style is fixed at 2,
// which here decides only the height and the side offset, not the pictures. A null or empty
// sheetFile stops the build before any lookup.
bool XButton::initButton(std::string text, engine::Object* target, engine::SEL_CallFunc selector,
                         const char* selectedFrame, const char* normalFrame, const char* disabledFrame,
                         const char* sheetFile, int, int minWidth, int) {
    init();
    m_style = 2;
    m_pTarget = target;
    m_selector = selector;
    m_fontSize = static_cast<int>(style()->getDefaultButtonFontSize());
    setButtonPriority(0);
    m_hideBg = 0;
    m_bPressed = false;
    if (isBuilt()) return true;

    const std::string sheet = sheetFile ? sheetFile : "";
    if (sheet.empty() ||
        !engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("XButton: sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::Automatic);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);

    const int height = static_cast<int>(style()->getDefaultButtonSize(m_style).height);
    const int width = widthFor(text, static_cast<float>(minWidth));
    if (!buildBackgrounds({disabledFrame, selectedFrame, normalFrame}, width, height)) return false;

    DefaultStyle* look = style()->getButtonDefaultStyle();
    m_pLabel = engine::LabelTTF::create("", look->getDefaultFont().c_str(), look->getDefaultFontSize());
    m_labelColorId = 1024;
    style()->setDefaultFont(m_pLabel, static_cast<float>(m_fontSize), m_labelColorId, kLabelFace);
    m_pLabel->setDimensions(m_pNormalBg->getPreferredSize());
    placeLabel(width, height, onPad() ? 0.0f : 2.0f);
    m_pLabel->setString(text.c_str());
    addChild(m_pLabel);
    setContentSize(m_pNormalBg->getContentSize());
    setTouchEnabled(true);
    return true;
}

// Passing null hides all three, as no background equals it. The parent checks make repeated calls
// harmless: a background already in place is not added twice, and one already out is not removed
// again.
void XButton::showBackground(XScale9Sprite* shown) {
    // The hidden two are kept (by m_backgrounds) out of the tree: the visit would touch them each frame.
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg}) {
        if (!bg) continue;
        bg->setVisible(bg == shown);
        if (bg == shown && bg->getParent() != this)
            addChild(bg, kBackgroundZ);
        else if (bg != shown && bg->getParent() == this)
            removeChild(bg, false);
    }
}

void XButton::showRestBackground() {
    XScale9Sprite* shown = m_bEnabled ? m_pNormalBg : m_pDisabledBg;
    // A hide flag of 1 wins over both states, so a button meant to show only its text does not get
    // a background back after a press.
    showBackground(m_hideBg == 1 ? nullptr : shown);
}

// Stopping the actions also stops a bounce whose last step, effectCallBack, would have put the
// anchor back, so scale and anchor are restored here directly.
void XButton::dropPress() {
    stopAllActions();
    setScale(m_restScale);
    setAnchorPoint(m_savedAnchor);
    m_bPressed = false;
}

bool XButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    noteLastTouch(touch);
    // Read before the press changes anchor and scale, as the box shrinks with the button.
    const engine::Rect box = boundingBox();
    m_bPressed = false;
    if (!isBuilt() || !m_bEnabled || !takesTouches() || !parentContains(box, touch)) return false;

    // Reached only by a press this button accepts; a refused touch sends no exit notice and leaves
    // scale and background alone.
    dispatchTouchExit(touch);
    takePressRect(box);
    stopAllActions();
    m_savedAnchor = getAnchorPoint();
    m_restScale = 1.0f;
    // Comes after m_savedAnchor is taken, because this changes the anchor; with the anchor in the
    // middle the button shrinks evenly instead of towards a corner.
    centreAnchorForZoom();
    showBackground(m_hideBg == 1 ? nullptr : m_pSelectedBg);
    m_bPressed = true;
    setScale(kPressScale);
    return true;
}

void XButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch)) {
        // Another button took the press: back to rest, nothing fires.
        setScale(m_restScale);
        showRestBackground();
        m_bPressed = false;
        return;
    }
    showRestBackground();
    // Without a parent there is no space to test the touch in, so neither a bounce nor a click
    // follows.
    if (!getParent()) return;
    if (parentContains(endRect(), touch) && m_bPressed && m_bEnabled && isVisible()) {
        // Grows from 0.9 to 1.1 and settles at 1.0, 0.1 seconds each. The anchor is put back only
        // as the third step, since restoring it earlier would make the rest of the scaling run off
        // centre.
        runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBounceTime, kBounceScale * m_restScale),
             engine::ScaleTo::create(kBounceTime, m_restScale),
             engine::CallFuncNAction::create(this, callfuncN_selector(XButton::effectCallBack))}));
        // The target is called at once, not after the bounce. m_bPressed is still true here, so a
        // target that disables the button makes setEnabled call dropPress, which ends the bounce
        // and restores scale and anchor.
        fireClick();
    } else {
        // Released outside, or no longer pressed, enabled or visible: the button only returns to
        // its rest scale, without the overshoot and without a click.
        runAction(engine::Sequence::create(
            {engine::ScaleTo::create(kBounceTime, m_restScale),
             engine::CallFuncNAction::create(this, callfuncN_selector(XButton::effectCallBack))}));
    }
    m_bPressed = false;
}

void XButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // The host took the touch away: no click, and no button left looking pressed.
    dropPress();
    showRestBackground();
}

// With no target or no selector the guide step and the sound still happen. The sound comes after
// the target's own work.
void XButton::fireClick() {
    guidePort().removeClipAndNewindexCellByGuid();
    engine::Object* target = m_pTarget.get();
    if (target && m_selector) engine::CallFunc(target, m_selector).invoke();
    Singleton<MusicController>::instance()->playEffect(kClickSound);
}

// Last step of both sequences in ccTouchEnded, run once the scaling is over.
void XButton::effectCallBack(engine::Node*) {
    setAnchorPoint(m_savedAnchor);
}

// Target and selector change together or not at all; with either one null the old pair stays in
// force.
void XButton::resetCallBack(engine::Object* target, engine::SEL_CallFunc selector) {
    if (!target || !selector) return;
    m_pTarget = target;
    m_selector = selector;
}

void XButton::restyleLabel(DEFCOLOR color) {
    if (!m_pLabel) return;
    // Copied before the label is emptied, because the same text goes back in once the font and
    // colour are set.
    const std::string text = m_pLabel->getString();
    m_pLabel->setString("");
    style()->setDefaultFont(m_pLabel, static_cast<float>(m_fontSize), color, kLabelFace);
    m_pLabel->setString(text.c_str());
}

void XButton::setEnabled(bool enabled) {
    // Asking for the present state does nothing, so a repeated call neither restyles the label nor
    // disturbs a press.
    if (enabled == m_bEnabled || !isBuilt()) return;
    if (!enabled) {
        // Its touch ends unseen once the handler is off: the press goes now.
        if (m_bPressed) dropPress();
        showBackground(m_pDisabledBg);
        setTouchEnabled(false);
        restyleLabel(kDisabledColorId);
    } else {
        showBackground(m_pNormalBg);
        setTouchEnabled(true);
        // The colour id stored at build time: enabledColorId() for the style buttons, 1024 for
        // those with their own pictures.
        restyleLabel(m_labelColorId);
        forgetPressRect();
    }
    m_bEnabled = enabled;
}

void XButton::setLabel(std::string text) {
    if (!isBuilt()) return;
    const engine::Size size = style()->getDefaultButtonSize(m_style);
    // The least width here is the style's default, not the minWidth given at creation. With a
    // default of 80, a text needing 150 makes the button 150 wide and a short one brings it to 80.
    const int width = widthFor(text, size.width);
    const int height = static_cast<int>(std::max(size.height, 0.0f));
    style()->setDefaultFont(m_pLabel, static_cast<float>(m_fontSize),
                            m_bEnabled ? enabledColorId() : kDisabledColorId, kLabelFace);
    float lift;
    if (onPad())
        lift = m_style == 1 ? 2.0f : 1.0f;
    else
        lift = m_style == 4 ? 0.0f : 2.0f;
    placeLabel(width, height, lift);
    setWidth(static_cast<unsigned int>(width));
    m_pLabel->setString(text.c_str());
    forgetPressRect();
}

// Changes the words only; the button keeps its width, whereas setLabel measures the text and
// resizes to fit.
void XButton::setLabelText(std::string text) {
    if (m_pLabel) m_pLabel->setString(text.c_str());
}

void XButton::setLabelColor(const engine::Color3B& color) {
    if (m_pLabel) m_pLabel->setColor(color);
}

void XButton::setLabelAndColor(std::string text, const engine::Color3B& color) {
    setLabelColor(color);
    setLabel(std::move(text));
}

// Takes pixels, as widthFor returns them: 200 at scale 2 gives a background 100 wide. The height
// stays, and so does the label's position, which setLabel sets through placeLabel beforehand.
void XButton::setWidth(unsigned int width) {
    if (!isBuilt()) return;
    const float height = m_pNormalBg->getPreferredSize().height;
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        bg->setPreferredSize(engine::Size(width / contentScale(), height));
    m_pLabel->setDimensions(m_pNormalBg->getPreferredSize());
    setContentSize(m_pNormalBg->getContentSize());
}

// Unlike setWidth this takes node units and does not divide by the content scale: 200 gives a
// background 200 wide at any scale. It also centres the label anew.
void XButton::setButtonWidth(unsigned int width) {
    if (!isBuilt()) return;
    const float height = m_pNormalBg->getPreferredSize().height;
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        bg->setPreferredSize(engine::Size(static_cast<float>(width), height));
    const engine::Size size = m_pNormalBg->getPreferredSize();
    m_pLabel->setDimensions(size);
    // The background is anchored at its bottom left corner, so half its size added to its position
    // is its centre; for 200 by 60 at (0, 0) that is (100, 30). The lift used by placeLabel is not
    // applied.
    m_pLabel->setPosition(m_pNormalBg->getPosition() + engine::Point(size.width / 2, size.height / 2));
    setContentSize(m_pNormalBg->getContentSize());
}

void XButton::setButtonWidthOrHeightHidebg(unsigned int width, unsigned int height, int hide) {
    if (!isBuilt()) return;
    // Read again by ccTouchBegan and showRestBackground: 1 keeps the backgrounds away for good,
    // while with another value the next press brings one back.
    m_hideBg = hide;
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        bg->setPreferredSize(engine::Size(static_cast<float>(width), static_cast<float>(height)));
    const engine::Size size = m_pNormalBg->getPreferredSize();
    m_pLabel->setDimensions(size);
    m_pLabel->setPosition(m_pNormalBg->getPosition() + engine::Point(size.width / 2, size.height / 2));
    style()->setDefaultFont(m_pLabel, static_cast<float>(style()->getFontSize15()), 28, kLabelFace);
    // Takes out whichever background is in the tree, whatever the value of hide.
    showBackground(nullptr);
    // A background outside the tree still has its size, so the button keeps a touch area of width
    // by height though nothing but the label is drawn.
    setContentSize(m_pNormalBg->getContentSize());
}
