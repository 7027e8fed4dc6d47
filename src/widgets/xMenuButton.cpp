/*
 * Builds one menu entry from three stacked backgrounds, of which one is visible at a time, plus an
 * icon and a label. initMenuButton gathers every picture before it adds a child or sets a
 * background pointer, so isBuilt tells a finished entry from a bare one. Changes of look in
 * setEnabled and the touch methods go through showOnly. A touch claimed by ccTouchBegan finishes
 * either in ccTouchEnded, which runs the stored callback, or in ccTouchCancelled, which does not.
 */
#include "widgets/xMenuButton.h"

#include "core/MusicController.h"
#include "core/base/DefaultStyle.h"
#include "core/base/StringUtils.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/BaseButton.h"
#include "widgets/XScale9Sprite.h"

namespace {
constexpr int kPriorityOffset = -1001;
// Colour ids handed to the style's setDefaultFont, unlike setLabelColor, which takes an RGB
// colour.
constexpr int kEnabledColor = 35;
constexpr int kDisabledColor = 43;
constexpr const char* kFace = SystemStyle::kDefFontName;

} // namespace

// The unnamed int is ignored. The lambda drops the result of initMenuButton, so callers must test
// isBuilt, not the pointer, to learn whether the pictures were found.
xMenuButton* xMenuButton::create(std::string text, engine::Object* target, engine::SEL_CallFuncO selector,
                                 int, int width, int height, std::string icon) {
    // A failed build still gives the bare entry.
    return engine::create<xMenuButton>(
        [&](xMenuButton* entry) { entry->initMenuButton(text, target, selector, width, height, icon); });
}

xMenuButton::~xMenuButton() = default;

bool xMenuButton::initMenuButton(const std::string& text, engine::Object* target,
                                 engine::SEL_CallFuncO selector, int width, int height,
                                 const std::string& icon) {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    // Text and callback are stored before the first step that can fail on a picture, so getText
    // also answers on a bare entry.
    m_text = text;
    m_callback = engine::CallFuncO(target, selector);
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("xMenuButton: widget sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    // Both settings are static: they hold for textures made from here on anywhere in the program,
    // not just for this entry.
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);

    XScale9Sprite* backgrounds[3] = {XScale9Sprite::createWithSpriteFrameName("menuBtnDisable.png"),
                                     XScale9Sprite::createWithSpriteFrameName("menubtnSelected.png"),
                                     XScale9Sprite::createWithSpriteFrameName("menubtnNormal.png")};
    engine::Sprite* iconSprite = engine::Sprite::create();
    // Everything is checked before the first addChild, so a missing picture leaves no half-built
    // entry: the members stay null and touches are not switched on.
    if (!backgrounds[0] || !backgrounds[1] || !backgrounds[2] || !iconSprite ||
        !iconSprite->initWithSpriteFrameName(icon)) {
        engine::log("xMenuButton: a picture of the entry is missing");
        return false;
    }
    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    // Children of equal order are drawn in the order they are added, so the backgrounds must go in
    // before the icon and the label or they would cover them.
    for (XScale9Sprite* bg : backgrounds) {
        bg->setAnchorPoint(engine::Point(0, 0));
        bg->setPreferredSize(size);
        addChild(bg);
    }
    m_pDisabledBg = backgrounds[0];
    m_pSelectedBg = backgrounds[1];
    m_pNormalBg = backgrounds[2];
    showOnly(m_pNormalBg);
    m_bEnabled = true;

    m_pIcon = iconSprite;
    m_pIcon->setAnchorPoint(engine::Point(0, 0));
    addChild(m_pIcon);
    const engine::Size iconSize = m_pIcon->getContentSize();
    // The anchor is the lower-left corner, so half the spare height centres the icon: height 50
    // and an icon 40 high give y = 5.
    m_pIcon->setPosition(engine::Point(3, (height - iconSize.height) / 2));

    DefaultStyle* look = style()->getButtonDefaultStyle();
    m_pLabel = engine::LabelTTF::create("", look->getDefaultFont().c_str(), look->getDefaultFontSize());
    m_pLabel->setHorizontalAlignment(engine::kTextAlignmentCenter);
    m_pLabel->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    // With an icon 40 wide the label starts at 3 + 40 + 3 = 46, or at 35 after the iPhone shift
    // below.
    float x = m_pIcon->getPositionX() + iconSize.width + 3;
    // Only the height of the measured text is used, to centre the label: height 44 and text 20
    // high give y = 12. It is measured once, so a later setLabel does not move the label.
    const float measured =
        StringUtils::getStringSize(text.c_str(), "Arial",
                                   static_cast<float>(static_cast<int>(look->getDefaultFontSize())))
            .height;
    if (engine::Application::getTargetPlatform() == SystemStyle::kIPhone) x -= 11;
    m_pLabel->setAnchorPoint(engine::Point(0, 0));
    m_pLabel->setPosition(engine::Point(x, (height - measured) / 2));
    addChild(m_pLabel);
    style()->setDefaultFont(m_pLabel,
                            static_cast<float>(static_cast<int>(style()->getDefaultButtonFontSize())),
                            kEnabledColor, kFace);
    m_pLabel->setString(text.c_str());

    // ccTouchBegan tests the bounding box, which comes from the content size, so this must match
    // the visible background.
    setContentSize(m_pNormalBg->getContentSize());
    setTouchEnabled(true);
    return true;
}

// Passing a background hides the other two. The null test lets it run on a bare entry, where all
// three pointers are null.
void xMenuButton::showOnly(XScale9Sprite* shown) {
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        if (bg) bg->setVisible(bg == shown);
}

void xMenuButton::restyle(int color) {
    if (!m_pLabel) return;
    style()->setDefaultFont(
        m_pLabel, static_cast<float>(static_cast<int>(style()->getDefaultButtonFontSize())), color, kFace);
    m_pLabel->updateTexture();
}

// The first setEnabled(true) after a successful build does nothing, as initMenuButton already
// leaves the entry enabled. On a bare entry no call has an effect, so m_bEnabled stays false
// there.
void xMenuButton::setEnabled(bool enabled) {
    if (enabled == m_bEnabled || !isBuilt()) return;
    showOnly(enabled ? m_pNormalBg : m_pDisabledBg);
    setTouchEnabled(enabled);
    restyle(enabled ? kEnabledColor : kDisabledColor);
    m_bEnabled = enabled;
}

// The text is kept even when there is no label to show it.
void xMenuButton::setLabel(std::string text) {
    m_text = std::move(text);
    if (m_pLabel) m_pLabel->setString(m_text.c_str());
}

void xMenuButton::setLabelColor(const engine::Color3B& color) {
    if (m_pLabel) m_pLabel->setColor(color);
}

void xMenuButton::setLabelAndColor(std::string text, const engine::Color3B& color) {
    setLabel(std::move(text));
    setLabelColor(color);
}

// Keeps the height and resizes all three backgrounds, hidden ones included, so that a later change
// of look does not bring back the old width. The content size follows, and with it the touch area;
// the icon stays where it is.
void xMenuButton::setWidth(unsigned int width) {
    if (!isBuilt()) return;
    const float height = m_pNormalBg->getPreferredSize().height;
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        bg->setPreferredSize(engine::Size(static_cast<float>(width), height));
    m_pLabel->setDimensions(m_pNormalBg->getPreferredSize());
    setContentSize(m_pNormalBg->getPreferredSize());
}

// Targeted and swallowing at the panel grade - 1001 (PanelTouch::follow in the set-up), read
// as it registers.
void xMenuButton::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool xMenuButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    engine::Node* parent = getParent();
    if (!isBuilt() || !parent || !touch || !BaseButton::shownForTouch(this)) return false;
    // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space
    // and not to the entry's own.
    if (!boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch))) return false;
    showOnly(m_pSelectedBg);
    return true;
}

// Moves are ignored: sliding off the entry neither drops the pressed look nor calls off the click.
void xMenuButton::ccTouchMoved(engine::Touch*, engine::Event*) {}

void xMenuButton::ccTouchEnded(engine::Touch*, engine::Event*) {
    // The look is reset before the callback runs, so a callback that disables this entry keeps the
    // disabled look it has just set.
    showOnly(m_pNormalBg);
    // The callback may remove this entry from its parent; the reference keeps the entry, and the
    // m_callback being run, alive until the method returns.
    engine::RefPtr<xMenuButton> hold(this);
    m_callback.invoke(this);
    Singleton<MusicController>::instance()->playEffect(22);
}

void xMenuButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // The host took the touch away: no click, the press look goes.
    showOnly(m_bEnabled ? m_pNormalBg : m_pDisabledBg);
}
