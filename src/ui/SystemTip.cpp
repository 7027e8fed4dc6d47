#include "ui/SystemTip.h"

#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/Scheduler.h"
#include "resources/LanguageManager.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

namespace {
constexpr float kTextSize = 24;
constexpr int kButtonMinWidth = 160;
constexpr int kButtonStyle = 2;
} // namespace

SystemTip* SystemTip::create() {
    return engine::create<SystemTip>(&SystemTip::init);
}

bool SystemTip::init() {
    if (!engine::Layer::init()) return false;
    m_pLabel =
        engine::LabelTTF::create("", Singleton<SystemStyle>::instance()->getDefFontName().c_str(), kTextSize);
    addChild(m_pLabel);
    return true;
}

SystemTip* SystemTip::findOn(engine::Node* parent) {
    if (!parent) parent = engine::Director::sharedDirector()->getRunningScene();
    return parent ? dynamic_cast<SystemTip*>(parent->getChildByTag(kTag)) : nullptr;
}

SystemTip* SystemTip::showSystemTip(const std::string& text, engine::Object* target,
                                    engine::SEL_CallFuncO selector, engine::Object* param,
                                    engine::Node* parent, const std::string& buttonKey, int type) {
    engine::Director* director = engine::Director::sharedDirector();
    director->getScheduler()->setTimeScale(1.0f);
    if (!parent) parent = director->getRunningScene();
    if (!parent) {
        engine::log("SystemTip::showSystemTip: no scene for \"%s\"", buttonKey.c_str());
        return nullptr;
    }
    if (SystemTip* shown = findOn(parent)) {
        if (shown->getType() == kRepeatLoginType) return nullptr;
        shown->removeFromParentAndCleanup(true);
    }
    SystemTip* tip = create();
    if (!tip) return nullptr;
    tip->m_text = text;
    tip->m_type = type;
    tip->m_action = engine::CallFuncO(target, selector);
    tip->m_param = param;
    tip->m_buttonText = Singleton<LanguageManager>::instance()->getLanguageByKey(buttonKey, nullptr, nullptr);
    tip->m_pLabel->setString(text.c_str());
    const engine::Size win = director->getWinSize();
    tip->m_pLabel->setPosition(engine::Point(win.width / 2, win.height / 2 + 30));
    tip->m_pButton = XButton::create(tip->m_buttonText, tip, callfunc_selector(SystemTip::onButton), 0,
                                     kButtonMinWidth, 0, kButtonStyle, 0);
    if (tip->m_pButton) {
        tip->m_pButton->setPosition(engine::Point(win.width / 2, win.height / 2 - 40));
        tip->addChild(tip->m_pButton);
    }
    parent->addChild(tip, 0, kTag);
    return tip;
}

void SystemTip::onButton() {
    if (!m_bButtonEnabled) return;
    if (!m_action.isSet()) {
        removeFromParentAndCleanup(true);
        return;
    }
    m_bButtonEnabled = false;
    if (m_pButton) m_pButton->setEnabled(false);
    engine::RefPtr<engine::Object> hold(this);
    m_action.invoke(m_param.get());
}
