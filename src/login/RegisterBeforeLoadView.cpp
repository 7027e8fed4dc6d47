/*
 * Sets up a registration form with picture buttons for submit and back, and decides where the
 * player goes on leaving. The mode given to create picks both the back button's picture and the
 * route taken by backToAccount. The places for the buttons come from RegisterForm, so buildForm
 * has to succeed before a button is placed. A button lent from outside is held weakly and switched
 * off again when the form is destroyed.
 */
#include "login/RegisterBeforeLoadView.h"

#include "core/base/GameEventListener.h"
#include "engine/Create.h"
#include "login/GameController.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

using namespace engine;

namespace {
constexpr int kButtonPriority = -25;
constexpr int kTrialLoginMode = 1;

XCustomButton* pictureButton(Object* target, SEL_CallFuncO action, const char* picture) {
    const std::string path = ResourcePath::getResourcePath(picture);
    return XCustomButton::createWithFilePath(target, action, path, path, "", kButtonPriority);
}
} // namespace

RegisterBeforeLoadView* RegisterBeforeLoadView::create(int mode) {
    // The mode is stored before init runs because initialization picks the back picture from it.
    return engine::create<RegisterBeforeLoadView>([mode](RegisterBeforeLoadView* view) {
        view->m_iMode = mode;
        return view->init();
    });
}

RegisterBeforeLoadView::~RegisterBeforeLoadView() {
    // The weak pointer reads as null once the lent button is gone, and then there is nothing to
    // switch off.
    if (XCustomButton* button = m_pReturnButton.get()) {
        button->setVisible(false);
        button->setEnabled(false);
    }
}

const char* RegisterBeforeLoadView::backPicture(int mode) {
    return mode == kTrialLoginMode ? "loading/loadBefore_fanhuishagnyibu.png"
                                   : "loading/loadBefore_fanhuidenglu.png";
}

bool RegisterBeforeLoadView::init() {
    return BaseView::init() && initialization();
}

bool RegisterBeforeLoadView::initialization() {
    m_pReturnButton = nullptr;
    Node* backPlace = nullptr;
    if (!buildForm("RegisterBeforeView.ccbi", style()->getFontSize16(), {node(backPlace, "11")}))
        return false;
    m_pSubmitButton = pictureButton(this, callfuncO_selector(RegisterForm::logionButton),
                                    "loading/loadBefore_lijizhuce.png");
    placeOn(m_pLayout, m_pSubmitButton, m_pSubmitPlace);
    m_pBackButton =
        pictureButton(this, callfuncO_selector(RegisterBeforeLoadView::onBack), backPicture(m_iMode));
    placeOn(m_pLayout, m_pBackButton, backPlace);
    addAgreement();
    return true;
}

void RegisterBeforeLoadView::setReturnBackBtnPtr(XCustomButton* button) {
    m_pReturnButton = button;
    if (!button) return;
    button->setVisible(true);
    button->setEnabled(true);
}

void RegisterBeforeLoadView::backToAccount() {
    // Removal from the parent can drop the last reference to this form; the extra one keeps
    // m_iMode readable until the branch below is done.
    RefPtr<RegisterBeforeLoadView> hold(this);
    removeFromParentAndCleanup(true);
    if (m_iMode == kTrialLoginMode)
        Singleton<GameController>::instance()->postClicked(kTrialLoginMode);
    else
        GameEventListener::shareGameEventListener()->dispatcherEvent("ACCOUNT_BEFORE_LOADING", nullptr);
}
