// The first login screens: the choice view, the account and registration forms over the intro scene.
#include "bridge/GameControllerDelegate.h"
#include "core/base/GameEventListener.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "login/AccountBeforeLoadView.h"
#include "login/GameController.h"
#include "login/RegisterBeforeLoadView.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
// Must stay equal to IntroLayer::kLayerTag, and the next tag equal to IntroLayer::kLayoutTag. If
// one side changes alone, entryNode finds nothing and the decorations of the intro layout stay as
// they are behind the forms.
constexpr int kIntroLayerTag = 30;
constexpr int kEntryNodeTag = 20;
constexpr int kButtonRowTag = 2;
constexpr int kTrialLoginMode = 1;

Scene* runningScene() {
    return Director::sharedDirector()->getRunningScene();
}

// Null when there is no running scene, no intro layer on it, or the intro layout failed to load.
// Callers take null as nothing to show or hide.
Node* entryNode() {
    Scene* scene = runningScene();
    Node* intro = scene ? scene->getChildByTag(kIntroLayerTag) : nullptr;
    return intro ? intro->getChildByTag(kEntryNodeTag) : nullptr;
}

// Sets the lower-left position that leaves equal margins: a view 400 wide in a window 960 wide
// goes to x = 280.
void centre(Node* view) {
    const Size win = Director::sharedDirector()->getWinSize();
    const Size size = view->getContentSize();
    view->setPosition(Point((win.width - size.width) / 2, (win.height - size.height) / 2));
}

// Accepts any callback sender or lookup result: null, or an object that is not an XCustomButton,
// fails the cast and is ignored. Handlers call it first so that a second tap cannot start the same
// step again.
void disable(Object* sender) {
    if (auto* button = dynamic_cast<XCustomButton*>(sender)) button->setEnabled(false);
}
} // namespace

// Hides the tip and both decorations of the intro layout before a form opens over it;
// showSelectView brings child 4 back.
void GameController::hideEntryButtons() {
    if (Node* entry = entryNode())
        for (int tag : {2, 3, 4})
            if (Node* child = entry->getChildByTag(tag)) child->setVisible(false);
}

// Works by tag on the direct children of the running scene, so a panel added elsewhere or under
// another tag is not found. Tags without a view are skipped, which makes repeated calls harmless.
void GameController::cleanAllPanel() {
    Scene* scene = runningScene();
    if (!scene) return;
    for (int tag : {kRegisterFormTag, kAccountFormTag, kSelectViewTag})
        if (Node* view = scene->getChildByTag(tag)) view->removeFromParentAndCleanup(true);
}

// Does not remove an earlier choice view or form itself; openFirstViewByEvent clears the panels
// before coming here.
void GameController::showSelectView() {
    Scene* scene = runningScene();
    if (!scene) return;
    if (Node* entry = entryNode()) {
        for (int tag : {2, 3})
            if (Node* child = entry->getChildByTag(tag)) child->setVisible(false);
        // Child 4 may still be hidden from an earlier form, see hideEntryButtons.
        if (Node* child = entry->getChildByTag(4)) child->setVisible(true);
    }
    Node* view = buildLayout(
        scene,
        {.panel = "GameController", .file = "selectedComeToGame.ccbi", .attach = PanelLayout::Attach::None});
    if (!view) return;
    centre(view);
    // accountView, tryGame and alreadyHasAccountLogin_Event find the view again by this tag.
    scene->addChild(view, 0, kSelectViewTag);

    // Child 2 of the layout only marks where the middle button goes. Without it the row falls to
    // the middle of the view's bottom edge.
    const Point row = view->getChildByTag(kButtonRowTag) ? view->getChildByTag(kButtonRowTag)->getPosition()
                                                         : Point(view->getContentSize().width / 2, 0);
    auto button = [&](const char* picture, SEL_CallFuncO action) {
        const std::string path = ResourcePath::getResourcePath(picture);
        return XCustomButton::createWithFilePath(this, action, path, path, "", 0);
    };
    XCustomButton* bind =
        button("loading/loadBefore_bangding.png", callfuncO_selector(GameController::accountView));
    // Spacing comes from the middle button's width plus a gap of 10. With a picture 200 wide the
    // trial button sits at -210 and the existing-account button at +210 from the marker.
    const float step = bind ? bind->getContentSize().width + 10 : 10;
    const struct {
        XCustomButton* button;
        float dx;
        int tag;
    } buttons[] = {
        {bind, 0, kBindButtonTag},
        {button("loading/loadBefore_ksty.png", callfuncO_selector(GameController::tryGame)), -step,
         kTrialButtonTag},
        {button("loading/loadBefore_already_has_account.png",
                callfuncO_selector(GameController::alreadyHasAccountLogin_Event)),
         step, -1},
    };
    for (const auto& b : buttons) {
        // A button whose picture could not be made is left out; the others keep their places.
        if (!b.button) continue;
        b.button->setPosition(Point(row.x + b.dx, row.y));
        view->addChild(b.button, 0, b.tag);
    }
    // This button carries tag -1 and cannot be looked up like the other two, so its handler
    // reaches it through the member.
    m_pHasAccountBtn = buttons[2].button;

    XCustomButton* back =
        XCustomButton::create(this, callfuncO_selector(GameController::openFirstViewByEvent),
                              "fullScreenReturnBtn.png", "fullScreenReturnBtn.png", "", "component.plist", 0);
    m_pReturnBackBtn = back;
    if (back) {
        // Stays hidden and disabled here. The registration and account forms receive it through
        // setReturnBackBtnPtr, and its callback rebuilds the choice view.
        back->setVisible(false);
        back->setEnabled(false);
        scene->addChild(back);
    }
}

void GameController::openFirstViewByEvent(Object*) {
    cleanAllPanel();
    showSelectView();
}

void GameController::accountView(Object* sender) {
    engine::log("GameController::accountView");
    disable(sender);
    Node* view = runningScene() ? runningScene()->getChildByTag(kSelectViewTag) : nullptr;
    if (view) {
        disable(view->getChildByTag(kTrialButtonTag));
        // The pressed button is a child of this view, so the sender must not be used after the
        // removal.
        view->removeFromParentAndCleanup(true);
    }
    welcomeToGameRegistered(1);
}

// Unlike the other two handlers it leaves the choice view standing while the login is posted, so
// the bind button has to be disabled as well.
void GameController::tryGame(Object* sender) {
    engine::log("GameController::tryGame");
    disable(sender);
    Node* view = runningScene() ? runningScene()->getChildByTag(kSelectViewTag) : nullptr;
    if (view) disable(view->getChildByTag(kBindButtonTag));
    postClicked(kTrialLoginMode);
}

void GameController::alreadyHasAccountLogin_Event(Object* sender) {
    engine::log("GameController::alreadyHasAccountLogin_Event Start");
    disable(sender);
    disable(m_pHasAccountBtn.get());
    if (Scene* scene = runningScene())
        if (Node* view = scene->getChildByTag(kSelectViewTag)) view->removeFromParentAndCleanup(true);
    welcomeToGameAccount(2);
    engine::log("GameController::alreadyHasAccountLogin_Event End");
}

void GameController::welcomeToGameRegistered(int mode) {
    Scene* scene = runningScene();
    if (!scene) return;
    hideEntryButtons();
    cleanAllPanel();
    RegisterBeforeLoadView* form = RegisterBeforeLoadView::create(mode);
    if (!form) return;
    scene->addChild(form, 0, kRegisterFormTag);
    form->createEditBox();
    centre(form);
    // The return button is handed over only while the delegate's confirm flag is off. The account
    // form below follows the same rule.
    if (!m_pDelegate->getConfirmFlag()) form->setReturnBackBtnPtr(m_pReturnBackBtn.get());
}

// The mode argument is ignored: the 2 passed by alreadyHasAccountLogin_Event has no effect on the
// form.
void GameController::welcomeToGameAccount(int) {
    Scene* scene = runningScene();
    if (!scene) return;
    hideEntryButtons();
    cleanAllPanel();
    AccountBeforeLoadView* form = AccountBeforeLoadView::create();
    if (!form) return;
    const Point scale = style()->getGlobalScaleSize();
    form->setScaleX(scale.x);
    form->setScaleY(scale.y);
    scene->addChild(form, 0, kAccountFormTag);
    centre(form);
    if (!m_pDelegate->getConfirmFlag()) form->setReturnBackBtnPtr(m_pReturnBackBtn.get());
}

// Reaches LoginController::showAccountLoginView over the event bus, once registerEvent has
// subscribed it.
void GameController::switchAccount() {
    GameEventListener::shareGameEventListener()->dispatcherEvent("LOGIN_SHOW_ACCOUNTLOGIN_VIEW", nullptr);
}

// Repeats the lock message for the stored lock type, with no text of its own, unless a form switch
// is marked.
void GameController::remindLock() {
    if (isLock() && !m_bFormSwitch) showLockError(m_iLockType, "", nullptr);
}
