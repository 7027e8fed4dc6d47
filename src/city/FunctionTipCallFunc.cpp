/*
 * Builds a message dialog from a layout, adds an action button when there is a target, and catches
 * touches until it is closed. showFuntionTip hands over to initView, which keeps the callback,
 * fills the label, places the button and turns touches on last. It ends in one of two ways:
 * runCallBack passes the press to the target, whose handler has to remove the dialog, or
 * ccTouchBegan removes it after a touch outside the box. Both let the main interface show tips
 * again.
 */
#include "city/FunctionTipCallFunc.h"

#include "city/FunctionTip.h"
#include "city/MainUI.h"
#include "core/CityPort.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/RGBAProtocol.h"
#include "engine/Touch.h"
#include "guide/NewIndexController.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/RequestDesk.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"

using namespace engine;

namespace {
constexpr const char* kLayout = "SystemTip.ccbi";
constexpr int kMessageTag = 1, kButtonMarkerTag = 2, kBoxTag = 3, kShadeTag = 4;
constexpr int kMessageColour = 41;
constexpr int kButtonColour = 36;
constexpr float kShareToastSeconds = 10.0f;
} // namespace

// The request helper is tied to this dialog from the start and is ready before initView needs it.
FunctionTipCallFunc::FunctionTipCallFunc() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// Defined here because the header only forward-declares RequestDesk, and destroying the RefPtr
// member needs the full type.
FunctionTipCallFunc::~FunctionTipCallFunc() = default;

FunctionTipCallFunc* FunctionTipCallFunc::create() {
    return engine::create<FunctionTipCallFunc>(&FunctionTipCallFunc::init);
}

bool FunctionTipCallFunc::init() {
    if (!Layer::init()) return false;
    // Only the priority is arranged here; touches stay off until initView has built the content.
    PanelTouch::follow(this, kLayerPriorityOffset);
    return true;
}

void FunctionTipCallFunc::setMainUiObj(MainUI* mainUI) {
    m_pMainUI = mainUI;
}

void FunctionTipCallFunc::showFuntionTip(const std::string& text, Object* target, SEL_CallFuncO handler,
                                         Object* argument, const std::string& buttonText) {
    initView(text, target, handler, argument, buttonText);
}

void FunctionTipCallFunc::initView(const std::string& text, Object* target, SEL_CallFuncO handler,
                                   Object* argument, const std::string& buttonText) {
    m_callback = CallFuncO(target, handler);
    m_pArgument = argument;
    m_pRoot = buildLayout(
        this, {.panel = "FunctionTipCallFunc", .file = kLayout, .attach = PanelLayout::Attach::None});
    if (m_pRoot) {
        centreInWindow(m_pRoot);
        // Opacity 0 makes the layout's shade fully transparent while the node itself stays in
        // place.
        if (auto* shade = dynamic_cast<RGBAProtocol*>(m_pRoot->getChildByTag(kShadeTag)))
            shade->setOpacity(0);
        if (auto* message = dynamic_cast<LabelTTF*>(m_pRoot->getChildByTag(kMessageTag))) {
            SystemStyle* style = ::style();
            // Other platforms than the phone take the style's default label size.
            const float fontSize = Application::getTargetPlatform() == kTargetAndroid
                                       ? static_cast<float>(style->getFontSize17())
                                       : -1.0f;
            style->setDefaultFont(message, fontSize, kMessageColour, style->getDefFontName().c_str());
            // Comes after setDefaultFont, which is handed a colour index of its own; in the other
            // order that colour could replace this one.
            message->setFontFillColor(Color3B(121, 254, 177));
            message->enableStroke(Color3B(0, 34, 32), 3);
            message->enableShadow(Size(0, -2), 255, 3);
            message->setString(text.c_str());
        } else {
            engine::log("FunctionTipCallFunc: %s has no message label (tag %d)", kLayout, kMessageTag);
        }
        addChild(m_pRoot);
        // The layer takes the layout's size, so its own bounds match what is drawn.
        setContentSize(m_pRoot->getContentSize());
    }

    // Without a target there is no button, and a touch outside the box is the way to close the
    // dialog.
    if (target && m_pRoot) {
        m_pButton = XButton::create(buttonText, this, callfunc_selector(FunctionTipCallFunc::runCallBack), 0,
                                    110, 38, 2, 0);
        if (m_pButton) {
            m_pButton->setLabelColor(style()->getColorValue(kButtonColour));
            m_pButton->setAnchorPoint(Point(0.5f, 0.5f));
            // Makes the anchor count for the position, so the button's centre and not its lower
            // left corner lands on the marker.
            m_pButton->ignoreAnchorPointForPosition(false);
            // Lower numbers are served first, so the button gets a touch before the layer that
            // would claim it. With P at -200 the button is at -131271 and the layer at -65735.
            m_pButton->setButtonPriority(PanelTouch::priority(kButtonPriorityOffset));
            if (Node* marker = m_pRoot->getChildByTag(kButtonMarkerTag))
                m_pButton->setPosition(marker->getPosition());
            m_pRoot->addChild(m_pButton);
        }
    }
    // Happens even when the layout failed to load; no box is then found, so the first touch closes
    // the empty dialog.
    setTouchEnabled(true);

    // A refusal says nothing: the share stays waiting for the next dialog.
    if (player()->getWXShaerState())
        m_pDesk->request(kShareType, nullptr, callfuncO_selector(FunctionTipCallFunc::WXshareSuccess),
                         {.quiet = true});
}

void FunctionTipCallFunc::letMainUIShowTips() {
    // The pointer is weak and may be null from the start, as for a tip from the city scene; then
    // there is nobody to tell.
    if (MainUI* ui = m_pMainUI.get()) ui->setCanShowFunTip(true);
}

void FunctionTipCallFunc::runCallBack() {
    RefPtr<FunctionTipCallFunc> hold(this);
    // Disabled before the handler runs, so a second press cannot start the action twice.
    if (m_pButton) m_pButton->setEnabled(false);
    m_callback.invoke(m_pArgument.get());
    letMainUIShowTips();
}

void FunctionTipCallFunc::WXshareSuccess(Object*) {
    toastText(panelText("shareSuccess"), kShareToastSeconds);
    // Clearing the state keeps the next dialog from reporting the same share again.
    player()->setWXShaerState(false);
}

void FunctionTipCallFunc::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool FunctionTipCallFunc::ccTouchBegan(Touch* touch, Event*) {
    // Without a box in the layout the whole dialog counts as the box.
    Node* box = m_pRoot ? m_pRoot->getChildByTag(kBoxTag) : nullptr;
    if (!box) box = m_pRoot;
    // The bounding box is in the coordinates of the box's parent, so the touch is converted to
    // that space before the test.
    m_bInside = box && box->getParent() &&
                box->boundingBox().containsPoint(box->getParent()->convertTouchToNodeSpace(touch));
    if (m_bInside) return true;

    RefPtr<FunctionTipCallFunc> hold(this);
    letMainUIShowTips();
    cityPort().showRoleButtomMenuItem();
    // The parent is read and held before the removal, which unlinks it; the calls in between could
    // otherwise release it before removeIfEmpty is reached.
    RefPtr<Node> holder(getParent());
    removeFromParentAndCleanup(true);
    guide()->finishdlgCallBack10(nullptr);
    // Runs after the removal, so the tip no longer finds its dialog. Under a parent that is not a
    // FunctionTip the step is skipped.
    if (auto* tip = dynamic_cast<FunctionTip*>(holder.get())) tip->removeIfEmpty();
    return true;
}

void FunctionTipCallFunc::ccTouchMoved(Touch*, Event*) {}

void FunctionTipCallFunc::ccTouchEnded(Touch*, Event*) {}
