#include "widgets/XCustomButton.h"

#include "core/Global.h"
#include "core/MusicController.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"

namespace {
constexpr int kDefaultClickMusic = 22;
}

XCustomButton* XCustomButton::create(engine::Object* target, engine::SEL_CallFunc selector,
                                     std::string normal, std::string selected, std::string disabled,
                                     std::string sheet, int priorityValue) {
    return engine::create<XCustomButton>(&XCustomButton::initButton, target, selector, normal, selected,
                                         disabled, sheet, priorityValue);
}

bool XCustomButton::initButton(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                               std::string selected, std::string disabled, std::string sheet,
                               int priorityValue) {
    if (!engine::Layer::init()) return false;
    m_priorityValue = priorityValue;
    m_bEnabled = true;
    m_click = engine::CallFunc(target, selector);
    m_normalPic = std::move(normal);
    m_selectedPic = std::move(selected);
    m_disabledPic = std::move(disabled);
    m_sheetPath = Singleton<PathManager>::instance()->getPListFilePath(sheet.c_str());
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(m_sheetPath)) {
        engine::log("XCustomButton: no sheet %s", m_sheetPath.c_str());
        return false;
    }
    m_pFace = engine::Sprite::create();
    show(m_normalPic);
    const engine::Size size = m_pFace->getContentSize();
    m_pFace->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_pFace);
    setContentSize(size);
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setTouchMode(engine::kTouchesOneByOne);
    setTouchEnabled(true);
    return true;
}

void XCustomButton::show(const std::string& picture) {
    if (!m_pFace) return;
    m_shownPic = picture;
    if (picture.empty()) return;
    if (!m_pFace->initWithSpriteFrameName(picture))
        engine::log("XCustomButton: no frame %s", picture.c_str());
}

void XCustomButton::setEnabled(bool enabled) {
    m_bEnabled = enabled;
    m_pressed = false;
    show(enabled ? m_normalPic : m_disabledPic);
    setTouchEnabled(enabled);
}

void XCustomButton::setTarGet(engine::Object* target, engine::SEL_CallFunc selector) {
    m_click = engine::CallFunc(target, selector);
}

void XCustomButton::setButtonPriority(int value, bool relative) {
    m_priorityValue = value;
    m_bRelativePriority = relative;
}

void XCustomButton::registerWithTouchDispatcher() {
    m_touchPriority =
        m_bRelativePriority
            ? Singleton<Global>::instance()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) +
                  m_priorityValue
            : m_priorityValue;
    engine::TouchDispatcher::sharedDispatcher()->addTargetedDelegate(this, m_touchPriority, true);
}

bool XCustomButton::contains(engine::Touch* touch) const {
    if (!getParent()) return false;
    return boundingBox().containsPoint(getParent()->convertTouchToNodeSpace(touch));
}

bool XCustomButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!m_bEnabled || !contains(touch)) return false;
    m_pressed = true;
    show(m_selectedPic);
    return true;
}

void XCustomButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!m_pressed) return;
    m_pressed = false;
    show(m_bEnabled ? m_normalPic : m_disabledPic);
    if (!contains(touch)) return;
    engine::RefPtr<XCustomButton> hold(this);
    Singleton<MusicController>::instance()->playEffect(m_clickMusic ? m_clickMusic : kDefaultClickMusic);
    m_click.invoke();
}

void XCustomButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_pressed = false;
    show(m_bEnabled ? m_normalPic : m_disabledPic);
}
