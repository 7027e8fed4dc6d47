/*
 * Runs a two-button question box that calls back once and removes itself. showTip creates it
 * through initTip, which calls init for the layout, mask and rich label, then sets the text and
 * adds the buttons. Both button handlers meet in finish, where m_bClosed lets only the first press
 * through; closeHandler and closePanel remove the tip without calling either selector. Tips shown
 * without a parent share kTag on the top layer, where closTip and isOpen look for them.
 */
#include "ui/Tip.h"

#include "core/Global.h"
#include "core/GuidePort.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/SpriteFrameCache.h"
#include "resources/PathManager.h"
#include "ui/HTMLLabelTTF.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"
#include "widgets/XScale9Sprite.h"

using namespace engine;

namespace {
constexpr int kMaskZOrder = -1;
constexpr DEFCOLOR kMessageColour = 28;
// The guide's pointer on the confirm button: kind 1, text 82.
constexpr int kGuidePointKind = 1;
constexpr int kGuideTipId = 82;
} // namespace

Tip* Tip::showTip(const std::string& text, Object* target, SEL_CallFunc sureSelector,
                  SEL_CallFunc cancelSelector, Node* parent, bool richText) {
    Tip* tip = engine::create<Tip>(&Tip::initTip, text, target, sureSelector, cancelSelector, richText);
    if (!tip) return nullptr;
    // A tip on a given parent gets no tag, so closTip and isOpen do not see it. With neither
    // parent nor top layer the tip is returned unattached.
    if (parent) {
        parent->addChild(tip);
    } else if (Layer* top = global()->getTopLayer()) {
        tip->setTag(kTag);
        top->addChild(tip);
    }
    return tip;
}

void Tip::closTip() {
    Layer* top = global()->getTopLayer();
    if (!top) return;
    // showTip does not replace an earlier tip, so several may share the tag. Each pass detaches
    // one, until the lookup finds none.
    while (Node* tip = top->getChildByTag(kTag))
        tip->removeFromParentAndCleanup(true);
}

bool Tip::isOpen() {
    Layer* top = global()->getTopLayer();
    return top && top->getChildByTag(kTag) != nullptr;
}

Tip::~Tip() {
    removeAllChildrenWithCleanup(true);
}

bool Tip::init() {
    if (!BaseView::init()) return false;
    m_pRoot = build({"Tip",
                     "TipBg.ccbi",
                     {
                         node(m_pBackground, "1"),
                         label(m_pMessage, "1/1"),
                         node(m_pSureMarker, "1/3"),
                         node(m_pCancelMarker, "1/4"),
                     }});
    if (!m_pRoot || !m_pBackground) return false;
    // The markers only lend their positions to the buttons that initTip adds. They lie under the
    // background, as the buttons will, so the positions carry over unchanged.
    if (m_pSureMarker) m_pSureMarker->setVisible(false);
    if (m_pCancelMarker) m_pCancelMarker->setVisible(false);
    // Set before the sheet check below, so a tip that goes on without its mask still blocks
    // touches.
    setPanelTouch(PanelTouchMode::Modal, kPriorityOffset);

    // The framed message sits at the screen's centre.
    const Size win = Director::sharedDirector()->getWinSize();
    const Size layout = m_pRoot->getContentSize();
    m_pRoot->setPosition(Point((win.width - layout.width) / 2, (win.height - layout.height) / 2));
    const std::string sheet = Singleton<PathManager>::instance()->getComponentSkinFile();
    // Without the sheet the tip still shows its plain label and buttons above the layout, unmasked.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return false;
    if (XScale9Sprite* mask = XScale9Sprite::createWithSpriteFrameName("mask.png")) {
        // Stretched to the window size and anchored at its lower-left corner, the mask covers the
        // screen as long as the tip itself sits at the origin.
        mask->setPreferredSize(win);
        mask->ignoreAnchorPointForPosition(false);
        mask->setAnchorPoint(Point(0, 0));
        addChild(mask, kMaskZOrder); // under the layout
    }

    m_pRichLabel = HTMLLabelTTF::create();
    if (m_pRichLabel) {
        m_pRichLabel->enableStroke(Color3B(0, 34, 48), 2.0f);
        m_pRichLabel->enableShadow(Size(0, -2), 1.0f, 2.0f);
        if (m_pMessage) m_pRichLabel->setPosition(m_pMessage->getPosition());
        m_pBackground->addChild(m_pRichLabel);
    }
    return true;
}

bool Tip::initTip(const std::string& text, Object* target, SEL_CallFunc sureSelector,
                  SEL_CallFunc cancelSelector, bool richText) {
    // A failed view still makes a tip when the layout is there (no widget sheet: no mask, no rich text).
    if (!init() && !m_pBackground) return false;
    SystemStyle* style = ::style();
    // Both labels stand at the same place, so the plain one is emptied when the rich one is used.
    // A rich request without a rich label takes the plain branch and shows the markup as it is.
    if (richText && m_pRichLabel) {
        if (m_pMessage) m_pMessage->setString("");
        m_pRichLabel->setString(text.c_str());
    } else if (m_pMessage) {
        style->setDefaultFont(m_pMessage, static_cast<float>(style->getFontSize17()), kMessageColour,
                              SystemStyle::kDefFontName);
        m_pMessage->setString(text.c_str());
    }
    m_sure = CallFunc(target, sureSelector);
    m_cancel = CallFunc(target, cancelSelector);

    // The buttons target the tip, not the caller, so that each press passes through finish. They
    // are made even when no target is given, since a press also closes the tip.
    m_pSureBtn =
        XCustomButton::create(this, callfunc_selector(Tip::sureHandler), "tipsurebtn.png",
                              "tipsurebtnOver.png", "tipsurebtn.png", "component.plist", kPriorityOffset);
    m_pCancelBtn =
        XCustomButton::create(this, callfunc_selector(Tip::cancelHandler), "tipconcalbtn.png",
                              "tipconcalbtnOver.png", "tipconcalbtn.png", "component.plist", kPriorityOffset);
    if (m_pSureBtn) {
        m_pBackground->addChild(m_pSureBtn);
        if (m_pSureMarker) m_pSureBtn->setPosition(m_pSureMarker->getPosition());
    }
    if (m_pCancelBtn) {
        m_pBackground->addChild(m_pCancelBtn);
        if (m_pCancelMarker) m_pCancelBtn->setPosition(m_pCancelMarker->getPosition());
    }
    return true;
}

void Tip::finish(const CallFunc& action) {
    if (m_bClosed) return;
    // Set before the call, so a selector that leads back into either handler returns at once
    // instead of calling again. The selector may also remove the tip, for example through closTip;
    // hold keeps it alive for the removal below.
    m_bClosed = true;
    RefPtr<Tip> hold(this);
    action.invoke();
    removeFromParentAndCleanup(true);
}

void Tip::sureHandler() {
    finish(m_sure);
}

void Tip::cancelHandler() {
    finish(m_cancel);
}

void Tip::closeHandler() {
    removeFromParentAndCleanup(true);
}

void Tip::closePanel(Object*) {
    removeFromParentAndCleanup(true);
}

void Tip::PointSureBtn() {
    if (!m_pSureBtn) return;
    // The point is the button's anchor point in world coordinates, and the guide's area is 5 units
    // larger each way: a 120 by 40 button gives 125 by 45. Nothing in this class turns the cancel
    // button on again afterwards.
    const Point point = m_pSureBtn->convertToWorldSpaceAR(Point(0, 0));
    const Size size = m_pSureBtn->getContentSize();
    guidePort().createClipNewindexCell(point, Size(size.width + 5, size.height + 5), kGuidePointKind,
                                       kGuideTipId, 0);
    if (m_pCancelBtn) m_pCancelBtn->setEnabled(false);
}

void Tip::registerWithTouchDispatcher() {
    BaseView::registerWithTouchDispatcher();
}
