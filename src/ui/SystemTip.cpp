/*
 * Puts up a one-button notice and keeps a single tagged slot for it on each holder. showSystemTip
 * empties the slot before filling it, and removeTip and findOn look up the same tag.
 * showRechargeTip shares initTip but sets no tag, so its caller has to keep the returned pointer
 * to reach the notice again. A press ends in runCallBack, which invokes the stored callback and
 * then takes down whatever is still attached.
 */
#include "ui/SystemTip.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

void SystemTip::showSystemTip(const std::string& text, Object* target, SEL_CallFuncO selector,
                              Object* argument, Node* parent, const char* buttonKey, int type) {
    Director* director = Director::sharedDirector();
    // Runs before the early returns, so the time scale is back at 1 even when no new notice
    // appears.
    director->getScheduler()->setTimeScale(1.0f);
    Node* holder = parent ? parent : director->getRunningScene();
    if (!holder) return;
    if (auto* shown = dynamic_cast<SystemTip*>(holder->getChildByTag(kTag)))
        if (shown->getSystemTipType() == kTypeLoggedInElsewhere) return;
    // The old child goes before the new notice is created, so if creation fails the holder is left
    // with neither.
    holder->removeChildByTag(kTag, true);
    SystemTip* tip =
        engine::create<SystemTip>(&SystemTip::initTip, text, target, selector, argument, buttonKey, type);
    if (!tip) return;
    tip->setTag(kTag);
    holder->addChild(tip);
    holder->reorderChild(tip, kZOrder);
}

SystemTip* SystemTip::showRechargeTip(const std::string& text, Object* target, SEL_CallFuncO selector,
                                      Object* argument, Node* parent, const char* buttonKey) {
    SystemTip* tip =
        engine::create<SystemTip>(&SystemTip::initTip, text, target, selector, argument, buttonKey, 0);
    if (!tip) return nullptr;
    // kRechargeZOrder applies only on the running scene; a given parent adds the notice at its
    // default order. With neither, the notice is still returned but hangs on nothing.
    if (parent)
        parent->addChild(tip);
    else if (Scene* scene = Director::sharedDirector()->getRunningScene())
        scene->addChild(tip, kRechargeZOrder);
    return tip;
}

void SystemTip::removeTip() {
    // There is no type check here: unlike showSystemTip, this also takes down a
    // kTypeLoggedInElsewhere notice. One placed on some other parent stays.
    if (Scene* scene = Director::sharedDirector()->getRunningScene()) scene->removeChildByTag(kTag, true);
}

SystemTip* SystemTip::findOn(Node* parent) {
    Node* holder = parent ? parent : Director::sharedDirector()->getRunningScene();
    return holder ? dynamic_cast<SystemTip*>(holder->getChildByTag(kTag)) : nullptr;
}

SystemTip::~SystemTip() = default;

bool SystemTip::initTip(const std::string& text, Object* target, SEL_CallFuncO selector, Object* argument,
                        const char* buttonKey, int type) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    m_pArgument = argument;
    m_type = type;
    m_text = text;
    m_callback = CallFuncO(target, selector);
    m_pButton = nullptr;

    LabelTTF* message = nullptr;
    Node* marker = nullptr;
    m_pRoot = buildLayout(this, {"SystemTip", "SystemTip.ccbi", {label(message, "1"), node(marker, "2")}});
    if (!m_pRoot) return false;
    // The notice sits at the screen's centre.
    const Size win = Director::sharedDirector()->getWinSize();
    const Size layout = m_pRoot->getContentSize();
    // Places the root by its lower-left corner: a 400 by 200 layout in a 960 by 640 window goes to
    // (280, 220).
    m_pRoot->setPosition(Point(win.width / 2 - layout.width / 2, win.height / 2 - layout.height / 2));

    SystemStyle* style = ::style();
    if (message) {
        style->setDefaultFontEx(message, static_cast<float>(style->getFontSize20()), Color3B(112, 255, 112),
                                Color3B(0, 34, 32), 3.0f, 2.0f, SystemStyle::kDefFontName);
        message->setString(text.c_str());
    }
    // A null key is looked up as an empty one, because a std::string cannot be built from null.
    // The text is kept even when no target, and so no button, is given.
    const std::string buttonText = texts()->getLanguageByKey(buttonKey ? buttonKey : "", nullptr, nullptr);
    m_buttonText = buttonText;

    if (target) {
        m_pButton =
            XButton::create(buttonText, this, callfunc_selector(SystemTip::runCallBack), 0, 110, 38, 2, 0);
        if (m_pButton) {
            m_pButton->ignoreAnchorPointForPosition(false);
            const int menu = PanelTouch::priority();
            // The extra -1 lets the button be asked before the notice, which claims each touch:
            // with a menu priority of -128 they sit at -655479 and -655478.
            m_pButton->setButtonPriority(menu + kPriorityOffset - 1);
            m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
            if (marker) m_pButton->setPosition(marker->getPosition());
            m_pRoot->addChild(m_pButton);
        }
    }
    setTouchEnabled(true);
    return true;
}

void SystemTip::runCallBack() {
    // The callback may remove the notice and drop its last reference; hold keeps the object valid
    // for the getParent check below.
    RefPtr<SystemTip> hold(this);
    if (m_pButton) m_pButton->setEnabled(false);
    // The receiver usually removes the notice or replaces the scene; one left on screen goes itself,
    // so that a disabled button never stays up blocking every touch.
    m_callback.invoke(m_pArgument.get());
    if (getParent()) removeFromParentAndCleanup(true);
}

void SystemTip::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool SystemTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

void SystemTip::ccTouchMoved(Touch*, Event*) {}

void SystemTip::ccTouchEnded(Touch*, Event*) {}
