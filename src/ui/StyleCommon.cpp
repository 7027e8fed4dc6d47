/*
 * Builds the frame around a panel's view in one of six styles, with a title and buttons where the
 * style has them, and passes clicks on to the panel manager. initPanel stores the view and picks a
 * builder; the builders fill in the background, panel position and button pointers that the
 * position getters read later. Styles differ in what they fill in, so the getters have fallbacks.
 * Closing by button or outside tap asks the manager by view id, while closeView does the teardown
 * of view and frame.
 */
#include "ui/StyleCommon.h"

#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/LayerColor.h"
#include "engine/Log.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "engine/TouchDispatcher.h"
#include "resources/PathManager.h"
#include "ui/BaseView.h"
#include "ui/NodeFit.h"
#include "ui/PanelTouch.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

namespace {
// Despite its name this is the sound of closing: closePanel plays it and the close buttons carry
// it as their click sound.
constexpr int kShowSound = 24;
constexpr int kReturnSound = 22;
constexpr const char* kSheet = "component.plist";
constexpr const char* kFace = SystemStyle::kDefFontName;

bool isPad() {
    return engine::Application::getTargetPlatform() == SystemStyle::kIPad;
}

// The builders that rely on the sheet's frames call this before they open a layout, and give up
// when it fails.
bool loadComponentSheet() {
    std::string path = Singleton<PathManager>::instance()->getComponentSkinFile();
    if (engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(path)) return true;
    engine::log("StyleCommon: no component sheet %s", path.c_str());
    return false;
}

engine::Node* tagged(engine::Node* parent, int tag, const char* what) {
    return layoutChild(parent, tag, what);
}

engine::Node* openLayout(const char* file, const char* directory) {
    engine::Node* layout = panels()->openCcbiFile(file, "", nullptr, directory);
    if (!layout) engine::log("StyleCommon: no layout %s", file);
    return layout;
}

// Normal, selected and disabled pictures of the close and the return button.
constexpr StyleCommon::ButtonSet kFramedWindowSet = {{"closeUp.png", "closeOver.png", "closeOver.png"},
                                                     {"returnUp.png", "returnOver.png", "returnDisable.png"}};
// The over pictures repeat the up ones, so a press does not change the picture, and a disabled
// close button looks like an enabled one.
constexpr StyleCommon::ButtonSet kBattleWindowSet = {{"closeUp.png", "closeUp.png", "closeUp.png"},
                                                     {"returnUp.png", "returnUp.png", "returnDisable.png"}};

// Places the button at the marker's position in parent; without the marker the button is left out.
void placeAt(XCustomButton* button, engine::Node* parent, int markerTag, const char* what) {
    if (!button) return;
    engine::Node* marker = tagged(parent, markerTag, what);
    // A button whose marker is missing stays without a parent; addWindowButtons tests for exactly
    // that.
    if (!marker) return;
    button->setPosition(marker->getPosition());
    parent->addChild(button);
}
} // namespace

// Builds no frame yet: initPanel must follow, and its result tells whether there is a frame to
// show.
StyleCommon* StyleCommon::create() {
    return engine::create<StyleCommon>();
}

StyleCommon::~StyleCommon() = default;

void StyleCommon::addWindowButtons(const ButtonSet& set, engine::Node* parent, int closeTag, int returnTag,
                                   bool showReturn, const char* what) {
    m_closeBtn = makeButton(static_cast<engine::SEL_CallFunc>(&StyleCommon::closeWithoutSender), set.close[0],
                            set.close[1], set.close[2]);
    m_returnBtn = makeButton(static_cast<engine::SEL_CallFunc>(&StyleCommon::toClickReturnBtn), set.back[0],
                             set.back[1], set.back[2]);
    placeAt(m_closeBtn, parent, closeTag, what);
    placeAt(m_returnBtn, parent, returnTag, what);
    // A button that placeAt left out is forgotten here, so that later uses such as isCloseWin and
    // getCloseBtnSize treat it as absent.
    if (m_closeBtn && !m_closeBtn->getParent()) m_closeBtn = nullptr;
    if (m_returnBtn && !m_returnBtn->getParent()) m_returnBtn = nullptr;
    if (m_closeBtn) m_closeBtn->setClickMusic(kShowSound);
    // An unwanted return button is still built and only disabled, so addCustomCallBack or
    // showReturnBtn can enable it later.
    if (m_returnBtn && !showReturn) m_returnBtn->setEnabled(false);
}

XCustomButton* StyleCommon::makeButton(engine::SEL_CallFunc selector, const char* normal,
                                       const char* selected, const char* disabled) {
    XCustomButton* button = XCustomButton::create(this, selector, normal, selected, disabled, kSheet, -25);
    if (!button) engine::log("StyleCommon: button %s cannot be built", normal);
    return button;
}

// The view may be null, as every builder checks it. Styles 2 and 3 ignore the title and
// showReturn; the title picture and colour count only in style 4. An unknown style is logged and
// gives false.
bool StyleCommon::initPanel(BaseView* view, int viewId, const std::string& title, bool showReturn,
                            int styleType, const std::string& titleBgPicture, int titleColour) {
    // Reset on each call, so a caller that wants outside taps to close the panel must switch this
    // on after initPanel.
    m_touchOutClose = false;
    if (!engine::Layer::init()) return false;
    m_panelBg = nullptr;
    m_callback = engine::CallFuncO();
    m_showToolBar = true;
    m_viewId = viewId;
    m_view = view;
    setTouchMode(engine::kTouchesOneByOne);
    // The lambda reads m_styleType when it runs, not when it is made, so the style stored on the
    // next line is the one it sees at registration. Style 2 takes the tip dialog's priority, the
    // others that of a grade-1 panel.
    setTouchPriorityFrom([this] { return m_styleType == 2 ? kTipDialogPriority : PanelTouch::priority(1); });
    m_styleType = styleType;
    // Touch comes on once the style is built, so a frame that fails never registers.
    bool built = false;
    switch (styleType) {
    case 0:
        built = buildFramedWindow(title, showReturn);
        break;
    case 1:
        built = buildBattleWindow(title, showReturn);
        break;
    case 2:
        built = buildTipDialog();
        break;
    case 3:
        buildHolder();
        built = true;
        break;
    case 4:
        built = buildFullScreen(title, showReturn, titleBgPicture, titleColour, true);
        break;
    case 5:
        built = buildFullScreen(title, showReturn, titleBgPicture, titleColour, false);
        break;
    default:
        engine::log("StyleCommon: no frame style %d", styleType);
        break;
    }
    if (!built) return false;
    setTouchEnabled(true);
    return true;
}

bool StyleCommon::buildFramedWindow(const std::string& title, bool showReturn) {
    if (!loadComponentSheet()) return false;
    // Built once: every framed window opens from here.
    static const std::string kPhoneLayouts = ResourcePath::resourcePath("CCB960_640/");
    engine::Node* layout = openLayout("bgpanel.ccbi", isPad() ? nullptr : kPhoneLayouts.c_str());
    if (!layout) return false;
    engine::Node* panel = tagged(layout, 1, "bgpanel.ccbi");
    if (!panel) return false;
    layout->setTag(kBgPanelTag);
    addChild(layout);

    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // Tag 1 again, but one level down: the first lookup found the panel in the layout, this one
    // finds the background in the panel.
    m_panelBg = tagged(panel, 1, "the framed window");
    const engine::Size size = panel->getContentSize();
    // Centres the panel: an 800 x 500 panel in a 960 x 640 window goes to (80, 70). The position
    // getters add their offsets to this point, so it must match where the panel really stands.
    m_panelPos = engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2);
    panel->setPosition(m_panelPos);
    if (m_view) {
        m_view->setPosition(style()->getViewOffset());
        panel->addChild(m_view);
    }

    m_titleBg = tagged(panel, 5, "the framed window");
    // A missing label, or a node of another type, gives null here; the window then opens without
    // its title instead of failing.
    if (auto* label = dynamic_cast<engine::LabelTTF*>(tagged(panel, 6, "the framed window"))) {
        style()->setDefaultFont(label, static_cast<float>(style()->getFontSize23()), 26, kFace);
        label->setFontFillColor(engine::Color3B(14, 252, 255), false);
        label->enableStroke(engine::Color3B(0, 38, 53), 3, false);
        label->enableShadow(engine::Size(0, -2), 255, 3, false);
        label->setString(title.c_str());
    }

    addWindowButtons(kFramedWindowSet, panel, 4, 3, showReturn, "the framed window");
    return true;
}

bool StyleCommon::buildBattleWindow(const std::string& title, bool showReturn) {
    // The layout's background and the buttons are frames of the component sheet.
    if (!loadComponentSheet()) return false;
    engine::Node* layout = openLayout("battleWindow.ccbi", nullptr);
    if (!layout) return false;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // Off the iPad a black layer at about half opacity (128 of 255) dims what lies behind. It is
    // added before the layout so that the window is drawn over it.
    if (!isPad()) {
        engine::LayerColor* shade = engine::LayerColor::create(engine::Color4B(0, 0, 0, 0));
        shade->setOpacity(128);
        addChild(shade);
    }
    // This style sets neither m_panelBg nor m_panelPos, so the getters built on them return
    // m_panelPos as it was, and an outside tap cannot close the window.
    const engine::Size size = layout->getContentSize();
    layout->setPosition(engine::Point((win.width - size.width) / 2, (win.height - size.height) / 2));
    addChild(layout);

    const engine::Point offset = style()->getViewOffset();
    if (m_view) {
        // The style's offset is nudged by device: an offset of (10, 30) becomes (-15, 10) on the
        // iPad and (12, 30) elsewhere.
        m_view->setPosition(isPad() ? engine::Point(offset.x - 25, offset.y - 20)
                                    : engine::Point(offset.x + 2, offset.y));
        layout->addChild(m_view);
    }
    m_titleLabel = dynamic_cast<engine::LabelTTF*>(
        tagged(tagged(layout, 1, "battleWindow.ccbi"), 1, "battleWindow.ccbi"));
    if (m_titleLabel) {
        style()->setDefaultFont(m_titleLabel, static_cast<float>(style()->getFontSize20()), 28, kFace);
        m_titleLabel->setString(title.c_str());
    }

    addWindowButtons(kBattleWindowSet, layout, 302, 301, showReturn, "battleWindow.ccbi");
    return true;
}

bool StyleCommon::buildTipDialog() {
    if (!loadComponentSheet()) return false;
    engine::Node* layout = openLayout("tipdlg.ccbi", nullptr);
    if (!layout) return false;
    addChild(layout);
    if (m_view) layout->addChild(m_view);
    m_panelBg = tagged(layout, 1, "tipdlg.ccbi");
    // The view is placed from this point below, so it has to be read before the switch. Without a
    // background it is the origin.
    m_panelPos = m_panelBg ? m_panelBg->getPosition() : engine::Point();

    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    const engine::Size size = layout->getContentSize();
    // Each platform places the layout its own way: the iPad leaves it where it opened, the iPhone
    // centres it across only, Android centres it both ways. Elsewhere neither the layout nor the
    // view is moved.
    switch (engine::Application::getTargetPlatform()) {
    case SystemStyle::kIPad: {
        const float factor = engine::Director::sharedDirector()->getContentScaleFactor();
        const engine::Point offset = style()->getViewOffset();
        // The offset is divided by the content scale factor: (40, 20) at factor 2 shifts the view
        // by (20, 10) from the background's position.
        if (m_view) m_view->setPosition(m_panelPos + engine::Point(offset.x / factor, offset.y / factor));
        break;
    }
    case SystemStyle::kIPhone:
        if (m_view) m_view->setPosition(m_panelPos);
        layout->setPositionX(win.width / 2 - size.width / 2);
        break;
    case SystemStyle::kAndroid:
        if (m_view) m_view->setPosition(m_panelPos);
        layout->setPosition(engine::Point(win.width / 2 - size.width / 2, win.height / 2 - size.height / 2));
        break;
    default:
        break;
    }
    return true;
}

// The bare style has no sheet or layout to load, so it has no failure to report. With no
// background, an outside tap cannot close it either.
void StyleCommon::buildHolder() {
    engine::Layer* holder = engine::Layer::create();
    addChild(holder);
    if (m_view) holder->addChild(m_view);
}

// Serves style 4 with the title bar and style 5 without it. Neither sets m_panelBg, so the
// background-based getters return m_panelPos.
bool StyleCommon::buildFullScreen(const std::string& title, bool showReturn,
                                  const std::string& titleBgPicture, int titleColour, bool withTitleBar) {
    if (withTitleBar && !loadComponentSheet()) return false;
    engine::Layer* holder = engine::Layer::create();
    addChild(holder);
    if (m_view) holder->addChild(m_view);

    engine::Size size = engine::Director::sharedDirector()->getWinSize();
    if (withTitleBar) {
        // With a title bar the frame takes the holder's size, and the bar and buttons are laid out
        // from it; without one the window size is used.
        size = holder->getContentSize();
        setContentSize(size);
    }
    // The bar needs both a title and a picture name. If either is empty, or the picture's frame is
    // not found, the panel still opens, just without the bar.
    if (withTitleBar && !title.empty() && !titleBgPicture.empty()) {
        if (engine::Sprite* bar = engine::Sprite::createWithSpriteFrameName(titleBgPicture)) {
            const engine::Size barSize = bar->getContentSize();
            // Sets the bar's centre so that its top edge meets the top of the frame: at 960 x 640,
            // a bar 60 high is centred at (480, 610).
            bar->setPosition(engine::Point(size.width * 0.5f, size.height - barSize.height * 0.5f));
            addChild(bar);
            engine::LabelTTF* label = engine::LabelTTF::create();
            style()->setDefaultFont(label, static_cast<float>(style()->getFontSize28()), titleColour, kFace);
            label->setString(title.c_str());
            // In the bar's own space, since the label is its child: the middle of the bar, raised
            // by 4 or 5 units.
            label->setPosition(
                engine::Point(barSize.width * 0.5f, barSize.height * 0.5f + (isPad() ? 4.0f : 5.0f)));
            bar->addChild(label);
        } else {
            engine::log("StyleCommon: no title bar picture %s", titleBgPicture.c_str());
        }
    }

    // Distance from a button's centre to the two edges of its corner. At 960 x 640 off the iPad,
    // close sits at (910, 590) and return at (50, 590).
    const float inset = isPad() ? 44.0f : 50.0f;
    m_closeBtn = makeButton(static_cast<engine::SEL_CallFunc>(&StyleCommon::closeWithoutSender),
                            "fullScreenCloseBtn.png", "fullScreenCloseBtnOver.png", "");
    if (m_closeBtn) {
        m_closeBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
        m_closeBtn->setPosition(engine::Point(size.width - inset, size.height - inset));
        m_closeBtn->setClickMusic(kShowSound);
        addChild(m_closeBtn);
    }
    // Unlike addWindowButtons, this makes no return button when none is wanted, so showReturnBtn
    // and addCustomCallBack have nothing to enable later.
    if (showReturn) {
        m_returnBtn = makeButton(static_cast<engine::SEL_CallFunc>(&StyleCommon::toClickReturnBtn),
                                 "fullScreenReturnBtn.png", "fullScreenReturnBtnOver.png", "");
        if (m_returnBtn) {
            m_returnBtn->setAnchorPoint(engine::Point(0.5f, 0.5f));
            m_returnBtn->setPosition(engine::Point(inset, size.height - inset));
            addChild(m_returnBtn);
        }
    }
    return true;
}

// The buttons take a selector without arguments, so this bridges to closePanel, which ignores its
// sender.
void StyleCommon::closeWithoutSender() {
    closePanel(nullptr);
}

void StyleCommon::closePanel(engine::Object*) {
    // Closing may drop the last other reference to this frame; the local one keeps it alive until
    // the method ends.
    engine::RefPtr<StyleCommon> hold(this);
    panels()->closeView(m_viewId, m_showToolBar, true);
    Singleton<MusicController>::instance()->playEffect(kShowSound);
}

void StyleCommon::toClickReturnBtn() {
    engine::RefPtr<StyleCommon> hold(this);
    Singleton<MusicController>::instance()->playEffect(kReturnSound);
    // A custom callback with a live target replaces the manager's own. If none was set, or its
    // target has died, the click falls through to runCallBack for this view.
    if (m_callback.alive()) {
        m_callback.invoke(m_callbackArg.get());
        return;
    }
    panels()->runCallBack(m_viewId);
}

// Replaces any earlier callback and its argument. A null target or selector disables the return
// button; a complete pair enables it.
void StyleCommon::addCustomCallBack(engine::Object* target, engine::SEL_CallFuncO selector,
                                    engine::Object* argument) {
    m_callback = engine::CallFuncO(target, selector);
    m_callbackArg = argument;
    showReturnBtn(target && selector);
}

void StyleCommon::showReturnBtn(bool enabled) {
    if (m_returnBtn) m_returnBtn->setEnabled(enabled);
}

// Despite its name this answers nothing: it enables or disables the close button. Closing by an
// outside tap depends on m_touchOutClose alone, not on this.
void StyleCommon::isCloseWin(bool enabled) {
    if (m_closeBtn) m_closeBtn->setEnabled(enabled);
}

void StyleCommon::closeView() {
    // Removing the frame from its parent can release it, hence the local reference. The view is
    // closed first, before the frame leaves its parent.
    engine::RefPtr<StyleCommon> hold(this);
    guidePort().removeTableTag();
    if (m_view) {
        m_view->close();
        engine::logDebug("数量是    =====%d", static_cast<int>(m_view->retainCount()));
    }
    removeFromParentAndCleanup(true);
}

engine::Point StyleCommon::getCloseBtnPos() const {
    return m_closeBtn ? convertToWorldSpace(m_closeBtn->getPosition()) : engine::Point();
}

// The origin relative to the anchor, turned into world space, is the button's anchor point,
// whichever node holds the button. Without a button the result is an empty point.
engine::Point StyleCommon::getCloseBtnPosAR() const {
    return m_closeBtn ? m_closeBtn->convertToWorldSpaceAR(engine::Point()) : engine::Point();
}

engine::Size StyleCommon::getCloseBtnSize() const {
    return m_closeBtn ? m_closeBtn->getContentSize() : engine::Size();
}

// The iPad gets a fixed point, even without a close button. Elsewhere the point the guide port
// gives for the button's face is shifted by part of the button's size and then scaled.
engine::Point StyleCommon::getCloseButtonPos() const {
    if (isPad()) return engine::Point(293, 225);
    if (!m_closeBtn) return engine::Point();
    engine::Node* face = m_closeBtn->getFace();
    engine::Point p = guidePort().getObjPoint(face, const_cast<StyleCommon*>(this));
    const engine::Point scale = style()->getGlobalScaleSize();
    // The scale picks half or a quarter of the width. For an 80 x 60 button at scale 0.5 the shift
    // is (40, -30), so (100, 200) becomes (140, 170) and, scaled, (70, 85). At scale 1 the shift
    // is (20, -30).
    const float d = scale.x < 1 ? 2.0f : 4.0f;
    const engine::Size size = m_closeBtn->getContentSize();
    p = p + engine::Point(size.width / d, size.height / -2);
    return engine::Point(p.x * scale.x, p.y * scale.y);
}

// Corner at which the title background sits centred against the panel's top edge. With the panel
// at (80, 70), a background of 800 x 500 and a title of 300 x 60, that is (330, 510). Of the
// builders only buildFramedWindow sets m_titleBg, so other styles give m_panelPos.
engine::Point StyleCommon::getStylePosition() const {
    if (!m_panelBg || !m_titleBg) return m_panelPos;
    const engine::Size bg = m_panelBg->getContentSize();
    const engine::Size title = m_titleBg->getContentSize();
    return m_panelPos + engine::Point((bg.width - title.width) / 2, bg.height - title.height);
}

// Worked out from the background's top right corner, not read from the button, so it has to be
// kept in step with the layout. The window width picks the offset, with exactly 960 as a case of
// its own. At width 1136, an 800 x 500 background at (80, 70) gives (818, 519).
engine::Point StyleCommon::getCloseBtnPosition() const {
    if (!m_panelBg) return m_panelPos;
    const engine::Size bg = m_panelBg->getContentSize();
    const float w = engine::Director::sharedDirector()->getWinSize().width;
    engine::Point p;
    if (w < 960)
        p = engine::Point(bg.width - 60, bg.height - 50);
    else if (w == 960)
        p = engine::Point(bg.width - 61, bg.height - 51);
    else if (w < 1280)
        p = engine::Point(bg.width - 62, bg.height - 51);
    else
        p = engine::Point(bg.width - 61.5f, bg.height - 102);
    return m_panelPos + p;
}

engine::Point StyleCommon::getTitleBgPosition() const {
    // No style sets a title node: the panel's own position.
    if (!m_titleNode || !m_panelBg) return m_panelPos;
    const engine::Size bg = m_panelBg->getContentSize();
    const engine::Size title = m_titleNode->getContentSize();
    return m_panelPos + engine::Point(bg.width / 2, bg.height - title.height / 2);
}

// Counterpart of getCloseBtnPosition, measured from the left edge. Here a width of 960 falls in
// the narrow group.
engine::Point StyleCommon::getReturnBtnPosition() const {
    if (!m_panelBg) return m_panelPos;
    const engine::Size bg = m_panelBg->getContentSize();
    const float w = engine::Director::sharedDirector()->getWinSize().width;
    return m_panelPos + engine::Point(w <= 960 ? 62 : 59, bg.height - 51);
}

// Halfway across the background and 50 below its top edge, for any window width.
engine::Point StyleCommon::getTitlePosition() const {
    if (!m_panelBg) return m_panelPos;
    const engine::Size bg = m_panelBg->getContentSize();
    return m_panelPos + engine::Point(bg.width / 2, bg.height - 50);
}

// An x coordinate that includes the panel's own: at width 1280 a panel at x 240 gives 430. The
// cast drops the fraction, so 80.5 + 95 gives 175.
int StyleCommon::getTitleBgOffset() const {
    const float w = engine::Director::sharedDirector()->getWinSize().width;
    return static_cast<int>(m_panelPos.x + (w >= 1280 ? 190 : 95));
}

void StyleCommon::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool StyleCommon::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (m_panelBg && m_touchOutClose && m_panelBg->getParent()) {
        // boundingBox is expressed in the space of the background's parent, so the touch is
        // converted into that space and not the background's own.
        const engine::Point at = m_panelBg->getParent()->convertTouchToNodeSpace(touch);
        // The frame may be gone once closePanel returns, so nothing after this may use its
        // members.
        if (!m_panelBg->boundingBox().containsPoint(at)) closePanel(nullptr);
    }
    // Claims every touch it is offered, including one that has just closed the panel.
    return true;
}

void StyleCommon::ccTouchMoved(engine::Touch*, engine::Event*) {}

void StyleCommon::ccTouchEnded(engine::Touch*, engine::Event*) {}

void StyleCommon::onEnter() {
    engine::Layer::onEnter();
}

void StyleCommon::onExit() {
    // Takes the frame off the dispatcher before the base class's exit, so it gets no further
    // touches once it has left the scene.
    engine::TouchDispatcher::sharedDispatcher()->removeDelegate(this);
    engine::Layer::onExit();
}
