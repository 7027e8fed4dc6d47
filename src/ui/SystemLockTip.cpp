/*
 * Builds a modal message box from a layout and turns its buttons into calls on a caller's object.
 * showSystemTip creates the box through initTip and hangs it on a node. A press reaches
 * runCallBack or runExitBack, and both hand their button and stored callback to press, which takes
 * the box down only when the call went through. Both callbacks get the same m_pArgument.
 */
#include "ui/SystemLockTip.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
constexpr int kLeaveMarkerTag = 2;
constexpr int kConfirmMarkerTag = 3;
constexpr DEFCOLOR kMessageColour = 41;

int menuPriority() {
    return PanelTouch::priority();
}
} // namespace

void SystemLockTip::showSystemTip(const std::string& message, Object* target, SEL_CallFuncO confirmSelector,
                                  SEL_CallFuncO leaveSelector, Object* argument, Node* parent,
                                  const char* confirmKey, const char* leaveKey) {
    SystemLockTip* tip =
        engine::create<SystemLockTip>(&SystemLockTip::initTip, message, target, confirmSelector,
                                      leaveSelector, argument, confirmKey, leaveKey);
    if (!tip) return;
    Node* holder = parent ? parent : Director::sharedDirector()->getRunningScene();
    if (holder) holder->addChild(tip);
}

SystemLockTip::~SystemLockTip() = default;

bool SystemLockTip::initTip(const std::string& message, Object* target, SEL_CallFuncO confirmSelector,
                            SEL_CallFuncO leaveSelector, Object* argument, const char* confirmKey,
                            const char* leaveKey) {
    if (!Layer::init()) return false;
    PanelTouch::follow(this, kPriorityOffset);
    setTouchEnabled(true);
    m_confirm = CallFuncO(target, confirmSelector);
    m_leave = CallFuncO(target, leaveSelector);
    m_pArgument = argument;

    LabelTTF* text = nullptr;
    m_pRoot = buildLayout(
        this, {"SystemLockTip", "SystemLockTip.ccbi", {label(text, "1", nullptr, {20, kMessageColour})}});
    if (!m_pRoot) return false;
    if (text) text->setString(message.c_str());
    if (target) {
        // Lower numbers are asked first: with a menu priority of -128 the tip sits at -228 and its
        // buttons at -65664. The tip claims each touch, so buttons placed after it would get no
        // presses.
        const int priority = menuPriority() + kButtonPriorityOffset;
        m_pConfirmBtn = makeButton(confirmKey, callfunc_selector(SystemLockTip::runCallBack),
                                   kConfirmMarkerTag, priority);
        m_pLeaveBtn =
            makeButton(leaveKey, callfunc_selector(SystemLockTip::runExitBack), kLeaveMarkerTag, priority);
    }
    setTouchEnabled(true);
    return true;
}

XButton* SystemLockTip::makeButton(const char* key, SEL_CallFunc action, int markerTag, int priority) {
    const std::string text = texts()->getLanguageByKey(key ? key : "", nullptr, nullptr);
    XButton* button = XButton::create(text, this, action, 0, 110, 38, 2, 0);
    if (!button) return nullptr;
    button->ignoreAnchorPointForPosition(false);
    button->setAnchorPoint(Point(0.5f, 0.5f));
    button->setButtonPriority(priority);
    // The marker's position is relative to the layout root while the button becomes a child of the
    // tip, so the two match only while the root stays unmoved and unscaled.
    if (Node* marker = m_pRoot->getChildByTag(markerTag)) button->setPosition(marker->getPosition());
    addChild(button);
    return button;
}

void SystemLockTip::press(XButton* button, const CallFuncO& callback) {
    // The callback or the removal may drop the last reference to the tip; hold keeps it alive
    // until press returns. The button goes off before the call, so a second press cannot start it
    // again. Only the pressed button changes: if the leave call does not go through, confirm can
    // still be used.
    RefPtr<SystemLockTip> hold(this);
    if (button) button->setEnabled(false);
    if (callback.invoke(m_pArgument.get())) removeFromParentAndCleanup(true);
}

void SystemLockTip::runCallBack() {
    press(m_pConfirmBtn, m_confirm);
}

void SystemLockTip::runExitBack() {
    press(m_pLeaveBtn, m_leave);
}

void SystemLockTip::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool SystemLockTip::ccTouchBegan(Touch*, Event*) {
    return true;
}

void SystemLockTip::ccTouchMoved(Touch*, Event*) {}

void SystemLockTip::ccTouchEnded(Touch*, Event*) {}
