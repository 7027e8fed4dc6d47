/*
 * Builds a modal two-button dialog in two stages: init loads the sheet and the layout, then
 * initTip sets the text, the callbacks and the buttons. showTip runs both and attaches the result
 * to a parent or to the top layer. Either button runs its callback first and then ends in
 * closeHandler, which takes the dialog off its parent. The target is held as a plain pointer
 * without a reference, so it has to outlive the dialog.
 */
#include "battle/hud/BattleTip.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "guide/NewIndexController.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

namespace {
constexpr int kTextSize = 17;
constexpr DEFCOLOR kTextColour = 28;
} // namespace

// Null also comes back when there is neither a parent nor a top layer. The tag is set only on the
// top layer's path, so a dialog under a caller's own parent is not found by kTopTag.
BattleTip* BattleTip::showTip(const char* text, engine::Object* target, engine::SEL_CallFunc sure,
                              engine::SEL_CallFunc cancel, engine::Node* parent, bool richText) {
    BattleTip* tip = engine::create<BattleTip>(&BattleTip::initTip, text, target, sure, cancel, richText);
    if (!tip) {
        engine::log("BattleTip: the dialog cannot be built; not shown");
        return nullptr;
    }
    if (parent) {
        parent->addChild(tip);
    } else if (engine::Layer* top = global()->getTopLayer()) {
        tip->setTag(kTopTag);
        top->addChild(tip);
    } else {
        engine::log("BattleTip: no top layer; not shown");
        return nullptr;
    }
    return tip;
}

bool BattleTip::init() {
    if (!BaseView::init()) return false;
    // Loaded ahead of the layout, the mask and the buttons, so that frames asked for by name are
    // already in the cache.
    if (!engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
            ResourcePath::getResourcePath(kSheet))) {
        engine::log("BattleTip: %s does not load", kSheet);
        return false;
    }
    // Attach::None leaves the root unattached; it is added by hand further down, after the mask.
    engine::Node* root = buildLayout(this, {"BattleTip",
                                            "BattleTipBg.ccbi",
                                            {
                                                node(m_pBody, "1"),
                                                label(m_pText, "1/1"),
                                                node(m_pSurePlace, "1/3"),
                                                node(m_pCancelPlace, "1/4"),
                                            },
                                            PanelLayout::Load::Plain,
                                            PanelLayout::Attach::None});
    // The body is required because initTip adds the buttons to it without a test; the text and the
    // two places may be missing.
    if (!root || !m_pBody) return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    setContentSize(root->getContentSize());
    setAnchorPoint(engine::Point(0, 0));
    setPosition(engine::Point(0, 0));
    // The places only mark positions: they are hidden here and read again in initTip.
    if (m_pSurePlace) m_pSurePlace->setVisible(false);
    if (m_pCancelPlace) m_pCancelPlace->setVisible(false);
    setPanelTouch(PanelTouchMode::Modal, kPriorityOffset);

    // Added before the root at the same z order, so it is drawn beneath the dialog. If the frame
    // is missing, the dialog goes on without a mask.
    if (XScale9Sprite* mask = XScale9Sprite::createWithSpriteFrameName("battle_mask.png")) {
        mask->setPreferredSize(win);
        mask->setAnchorPoint(engine::Point(0, 0));
        addChild(mask);
    }
    const engine::Size size = root->getContentSize();
    // Centres the root by its lower-left corner: a 400 wide root in a 960 wide window gets x =
    // (960 - 400) / 2 = 280.
    root->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    addChild(root);
    return true;
}

bool BattleTip::initTip(const char* text, engine::Object* target, engine::SEL_CallFunc sure,
                        engine::SEL_CallFunc cancel, bool richText) {
    if (!init()) return false;
    SystemStyle* style = ::style();
    const std::string shown = text ? text : "";
    if (richText) {
        // The plain label is emptied but kept, since the rich label is created from it; the text
        // would otherwise show twice.
        if (m_pText) {
            m_pText->setString("");
            m_pRich = HTMLLabelTTF::createUnder(m_pText);
            if (m_pRich) m_pRich->setString(shown.c_str());
        }
    } else if (m_pText) {
        m_pText->setFontName(SystemStyle::kDefFontName);
        m_pText->setFontSize(static_cast<float>(style->getFontSizeOf(kTextSize)));
        style->setColor(m_pText, kTextColour);
        m_pText->setString(shown.c_str());
    }
    m_pTarget = target;
    m_sure = sure;
    m_cancel = cancel;
    m_pSureBtn = XCustomButton::create(this, callfunc_selector(BattleTip::sureHandler),
                                       "battle_tipsurebtn.png", "battle_tipsurebtn.png",
                                       "battle_tipsurebtn.png", "battle_ui.plist", kPriorityOffset);
    m_pCancelBtn = XCustomButton::create(this, callfunc_selector(BattleTip::cancelHandler),
                                         "battle_tipconcalbtn.png", "battle_tipconcalbtn.png",
                                         "battle_tipconcalbtn.png", "battle_ui.plist", kPriorityOffset);
    if (m_pSureBtn) {
        // Place and button share the body as parent, so the position is copied without conversion.
        if (m_pSurePlace) m_pSureBtn->setPosition(m_pSurePlace->getPosition());
        m_pBody->addChild(m_pSureBtn);
    }
    if (m_pCancelBtn) {
        if (m_pCancelPlace) m_pCancelBtn->setPosition(m_pCancelPlace->getPosition());
        m_pBody->addChild(m_pCancelBtn);
    }
    return true;
}

void BattleTip::sureHandler() {
    // The callback may itself remove the dialog; the reference keeps this object valid for
    // closeHandler. Without a target or a callback the button just closes.
    engine::RefPtr<BattleTip> keep(this);
    if (m_sure && m_pTarget) (m_pTarget->*m_sure)();
    closeHandler();
}

void BattleTip::cancelHandler() {
    engine::RefPtr<BattleTip> keep(this);
    if (m_cancel && m_pTarget) (m_pTarget->*m_cancel)();
    closeHandler();
}

void BattleTip::closeHandler() {
    removeFromParentAndCleanup(true);
}

void BattleTip::closePanel(engine::Object*) {
    closeHandler();
}

void BattleTip::PointSureBtn() {
    if (!m_pSureBtn) return;
    // The button's position is relative to its parent, while the guide is given a world point,
    // hence the conversion.
    const engine::Point at = m_pSureBtn->getParent()
                                 ? m_pSureBtn->getParent()->convertToWorldSpace(m_pSureBtn->getPosition())
                                 : m_pSureBtn->getPosition();
    guide()->setNewIndexPos1(at, "hand1", nullptr, 1, 47, 0, 0);
    // With cancel disabled, the confirm button is the one way on while the guide points at it.
    if (m_pCancelBtn) m_pCancelBtn->setEnabled(false);
}

void BattleTip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
