#include "widgets/xMenuButton.h"

#include "core/Global.h"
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
#include "engine/TouchDispatcher.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

namespace {
constexpr const char* kLabelFace = "FZZhunYuan-M02S";
} // namespace

xMenuButton* xMenuButton::create(const std::string& text, engine::Object* target,
                                 engine::SEL_CallFuncO selector, int, int width, int height,
                                 const std::string& icon) {
    // A failed build still gives the entry: a bare layer the menu can place.
    return engine::create<xMenuButton>([&](xMenuButton* entry) {
        entry->initMenuButton(text, target, selector, width, height, icon);
        return true;
    });
}

bool xMenuButton::initMenuButton(const std::string& text, engine::Object* target,
                                 engine::SEL_CallFuncO selector, int width, int height,
                                 const std::string& icon) {
    if (!Layer::init()) return false;
    m_text = text;
    m_callback = engine::CallFuncO(target, selector);
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) {
        engine::log("xMenuButton: widget sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    engine::Texture2D::setDefaultAlphaPixelFormat(engine::Texture2D::PixelFormat::RGBA8888);
    engine::Texture2D::PVRImagesHavePremultipliedAlpha(false);

    const engine::Size size(static_cast<float>(width), static_cast<float>(height));
    auto background = [&](const char* frame, bool visible) {
        XScale9Sprite* bg = XScale9Sprite::createWithSpriteFrameName(frame);
        if (!bg) return bg;
        bg->setAnchorPoint(engine::Point(0, 0));
        bg->setPreferredSize(size);
        bg->setVisible(visible);
        addChild(bg);
        return bg;
    };
    m_pDisabledBg = background("menuBtnDisable.png", false);
    m_pSelectedBg = background("menubtnSelected.png", false);
    m_pNormalBg = background("menubtnNormal.png", true);
    m_bEnabled = true;

    float labelX = 3;
    m_pIcon = engine::Sprite::createWithSpriteFrameName(icon);
    if (m_pIcon) {
        m_pIcon->setAnchorPoint(engine::Point(0, 0));
        const engine::Size iconSize = m_pIcon->getContentSize();
        m_pIcon->setPosition(engine::Point(3, (height - iconSize.height) / 2));
        addChild(m_pIcon);
        labelX = 3 + iconSize.width + 3;
    } else {
        engine::log("xMenuButton: icon frame %s is missing", icon.c_str());
    }

    SystemStyle* style = Singleton<SystemStyle>::instance();
    DefaultStyle* look = style->getButtonDefaultStyle();
    m_pLabel = engine::LabelTTF::create("", look->getDefaultFont().c_str(), look->getDefaultFontSize());
    m_pLabel->setHorizontalAlignment(engine::kTextAlignmentCenter);
    m_pLabel->setVerticalAlignment(engine::kVerticalTextAlignmentCenter);
    const engine::Size measured = StringUtils::getStringSize(
        text.c_str(), "Arial", static_cast<float>(static_cast<int>(look->getDefaultFontSize())));
    if (engine::Application::getTargetPlatform() == engine::kTargetIphone) labelX -= 11;
    m_pLabel->setAnchorPoint(engine::Point(0, 0));
    m_pLabel->setPosition(engine::Point(labelX, (height - measured.height) / 2));
    addChild(m_pLabel);
    styleLabel(kEnabledColor);
    m_pLabel->setString(text.c_str());

    if (m_pNormalBg) setContentSize(m_pNormalBg->getContentSize());
    setTouchEnabled(true);
    return true;
}

void xMenuButton::styleLabel(int colorId) {
    if (!m_pLabel) return;
    SystemStyle* style = Singleton<SystemStyle>::instance();
    style->setDefaultFont(m_pLabel, static_cast<float>(static_cast<int>(style->getDefaultButtonFontSize())),
                          colorId, kLabelFace);
}

void xMenuButton::showLook(XScale9Sprite* shown) {
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        if (bg) bg->setVisible(bg == shown);
}

void xMenuButton::setEnabled(bool enabled) {
    if (enabled == m_bEnabled) return;
    showLook(enabled ? m_pNormalBg : m_pDisabledBg);
    setTouchEnabled(enabled);
    styleLabel(enabled ? kEnabledColor : kDisabledColor);
    m_bEnabled = enabled;
}

void xMenuButton::setLabel(const std::string& text) {
    m_text = text;
    if (m_pLabel) m_pLabel->setString(text.c_str());
}

void xMenuButton::setLabelColor(const engine::Color3B& color) {
    if (m_pLabel) m_pLabel->setColor(color);
}

void xMenuButton::setLabelAndColor(const std::string& text, const engine::Color3B& color) {
    setLabel(text);
    setLabelColor(color);
}

void xMenuButton::setWidth(unsigned int width) {
    if (!m_pNormalBg) return;
    const engine::Size size(static_cast<float>(width), m_pNormalBg->getPreferredSize().height);
    for (XScale9Sprite* bg : {m_pNormalBg, m_pSelectedBg, m_pDisabledBg})
        if (bg) bg->setPreferredSize(size);
    if (m_pLabel) m_pLabel->setDimensions(size);
    setContentSize(size);
}

void xMenuButton::registerWithTouchDispatcher() {
    m_nTouchPriority =
        Singleton<Global>::instance()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) + kPriorityOffset;
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_nTouchPriority, true);
}

bool xMenuButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!touch || !m_pNormalBg || !getParent()) return false;
    if (!boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch))) return false;
    showLook(m_pSelectedBg);
    return true;
}

void xMenuButton::ccTouchEnded(engine::Touch*, engine::Event*) {
    engine::RefPtr<xMenuButton> hold(this);
    showLook(m_pNormalBg);
    m_callback.invoke(static_cast<engine::Object*>(this));
    Singleton<MusicController>::instance()->playEffect(kClickSound);
}

void xMenuButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    showLook(m_bEnabled ? m_pNormalBg : m_pDisabledBg);
}
