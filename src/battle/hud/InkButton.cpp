/*
 * An icon with a caption whose look is chosen by a type number and whose tap goes to a callback
 * set from outside. init builds the picture, the label and an invisible touch widget, and fills in
 * for the first two if the layout lacks them, so setIconType can use both untested. setIconType
 * also stores the type as the node's tag, and onBtnClicked passes the button itself, so one
 * callback can serve several buttons. The glow is separate and optional: initBtnEff creates it
 * hidden and showBtnEff switches it.
 */
#include "battle/hud/InkButton.h"

#include "battle/hud/BattleHudLook.h"
#include "battle/rules/BattleAssert.h"
#include "core/views/CommonFunc.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <iterator>

namespace {
constexpr int kTouchPriority = -25;
constexpr DEFCOLOR kCaptionColour = 45;
constexpr float kTabletCaptionSize = 20;

struct InkType {
    const char* icon;
    const char* caption;
};
// Indexed by the type number, so the order is part of the contract with callers. Types 0 and 1
// differ in caption alone, and 3 and 4 look the same; the tag tells them apart.
constexpr InkType kTypes[] = {
    {"icon_ink_skip.png", "ink_skip"},         {"icon_ink_skip.png", "ink_exit"},
    {"icon_ink_speed_up.png", "ink_speed_up"}, {"icon_ink_auto.png", "ink_auto"},
    {"icon_ink_auto.png", "ink_auto"},
};
} // namespace

InkButton* InkButton::create() {
    return engine::create<InkButton>(&InkButton::init);
}

bool InkButton::init() {
    if (!engine::Layer::init()) return false;
    BattleHudLook::loadBattleSheet();
    buildLayout(this, {"InkButton",
                       "battle/ink_btn.ccbi",
                       {node(m_pSpriteIcon, "1"), label(m_pLabelName, "2")},
                       PanelLayout::Load::Plain,
                       PanelLayout::Attach::Add});
    if (!m_pSpriteIcon) {
        m_pSpriteIcon = engine::Sprite::create();
        addChild(m_pSpriteIcon);
    }
    if (!m_pLabelName) {
        m_pLabelName = engine::LabelTTF::create("", SystemStyle::kDefFontName, 16);
        addChild(m_pLabelName);
    }
    m_pTouch = XCustomButton::create(this, callfuncO_selector(InkButton::onBtnClicked), "ink_marks.png",
                                     "ink_marks.png", "ink_marks.png", "battle_ui.plist", kTouchPriority);
    if (m_pTouch) {
        // Over the menu priority of grade 1, as the widget takes it, so the HUD comes before the map.
        m_pTouch->setButtonPriority(kTouchPriority, true);
        m_pTouch->setVisible(false);
        m_pTouch->setHiddenHitArea(true);
        addChild(m_pTouch);
    }
    const bool tablet = engine::Application::getTargetPlatform() == SystemStyle::kIPad;
    // Has to follow the fallback above, since it reads the label's own font size. Off the tablet
    // that size is kept, which is 16 for a label made here.
    style()->setDefaultFont(m_pLabelName, tablet ? kTabletCaptionSize : m_pLabelName->getFontSize(),
                            kCaptionColour, SystemStyle::kDefFontName);
    return true;
}

void InkButton::setCallBack(engine::Object* target, engine::SEL_CallFuncO selector) {
    m_pTarget = target;
    m_selector = selector;
}

void InkButton::onBtnClicked(engine::Object*) {
    engine::Object* target = m_pTarget.get();
    // A tap with no target or no selector set does nothing.
    if (target && m_selector) (target->*m_selector)(this);
}

void InkButton::setIconType(int type) {
    // Valid types are 0 to 4. For -1 or 5 the assertion is raised and the tag, picture and caption
    // all keep their former values. The cast keeps the comparison signed.
    if (type < 0 || type >= static_cast<int>(std::size(kTypes))) {
        BATTLE_ASSERT(false, "需要再加资源咯");
        return;
    }
    setTag(type);
    showFrame(m_pSpriteIcon, kTypes[type].icon);
    m_pLabelName->setString(panelText(kTypes[type].caption).c_str());
}

void InkButton::initBtnEff() {
    // A second call returns here, so the sheet is not loaded again and no second glow is stacked
    // on the first.
    if (m_pEff) return;
    // The sheet must be in the cache before the sprite is made from one of its frame names.
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        Singleton<PathManager>::instance()->getPListFilePath("battleBarPwEff.plist"));
    m_pEff = engine::Sprite::createWithSpriteFrameName("battleBtnEff1.png");
    if (!m_pEff) m_pEff = engine::Sprite::create();
    m_pEff->setPositionY(5);
    m_pEff->setScale(1.2f);
    addChild(m_pEff);
    if (engine::ActionInterval* glow = CommonFunc::createAnimate("battleBtnEff%d.png", 1, 12, -1, 0.1f))
        m_pEff->runAction(glow);
    // Created hidden: preparing the glow and showing it are separate steps.
    m_pEff->setVisible(false);
}

void InkButton::showBtnEff(bool on) {
    // Does nothing until initBtnEff has run; the request is not remembered for later.
    if (m_pEff) m_pEff->setVisible(on);
}

bool InkButton::isEffShown() const {
    return m_pEff && m_pEff->isVisible();
}
