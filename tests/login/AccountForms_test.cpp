// The account login forms and the first login screens, against the loopback platform.
#include "bridge/VerifyMgr.h"
#include "core/base/GameEventListener.h"
#include "engine/LabelTTF.h"
#include "engine/UserDefault.h"
#include "engine/Value.h"
#include "login/AccountBeforeLoadView.h"
#include "login/AccountLoginView.h"
#include "login/IntroLayer.h"
#include "login/LoginForms.h"
#include "login/LoginViewIds.h"
#include "login/ServerView.h"
#include "login/model/ServerModel.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "ui/SystemTip.h"
#include "widgets/XCustomButton.h"
#include "widgets/xCheckBox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Counts the events it gets and keeps the last number, so a test can tell both that an event was
// sent and what it carried.
class Listener : public Object {
public:
    void onEvent(Object* object) {
        ++calls;
        // An argument that is null or not an Integer is stored as -1, which differs from the 0 of
        // a listener that was not called.
        auto* number = dynamic_cast<Integer*>(object);
        value = number ? number->getValue() : -1;
    }
    int calls = 0;
    int value = 0;
};

class AccountFormsTest : public LoginFormsTest {
protected:
    // Opens the form by the player's route: the select view first, then the event of its "has
    // account" button. The form is looked up by tag, so the result is null when nothing was opened
    // or the node is of another type. Tests may call it again while a form is open; callers check
    // the result before use.
    AccountBeforeLoadView* openAccountForm() {
        controller()->showSelectView();
        controller()->alreadyHasAccountLogin_Event(controller()->getHasAccountBtn());
        return dynamic_cast<AccountBeforeLoadView*>(scene()->getChildByTag(GameController::kAccountFormTag));
    }
};

} // namespace

TEST_F(AccountFormsTest, TheExistingAccountButtonOpensTheFormAndTheBackButtonReturns) {
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    // The form takes the place of the select view; the two are not on the scene together.
    EXPECT_EQ(scene()->getChildByTag(GameController::kSelectViewTag), nullptr);
    XCustomButton* back = controller()->getReturnBackBtn();
    ASSERT_NE(back, nullptr);
    EXPECT_TRUE(back->isVisible()) << "no account confirmed on this device";
    controller()->openFirstViewByEvent(back);
    // Draining the pool runs the releases that were put off, so the checks below see the scene as
    // it stands after the change of view.
    AutoreleasePool::current().drain();
    EXPECT_EQ(scene()->getChildByTag(GameController::kAccountFormTag), nullptr);
    Node* choice = scene()->getChildByTag(GameController::kSelectViewTag);
    ASSERT_NE(choice, nullptr);
    EXPECT_NE(choice->getChildByTag(GameController::kBindButtonTag), nullptr);
    EXPECT_NE(choice->getChildByTag(GameController::kTrialButtonTag), nullptr);
    // The pointer is read after the form has gone, so the button has to outlive the form that
    // showed it.
    EXPECT_FALSE(back->isVisible()) << "handed back hidden with the form";
}

TEST_F(AccountFormsTest, AConfirmedDeviceGetsNoBackButton) {
    // The flag is set before the form opens, since it decides whether the back button shows. This
    // is the counterpart of the test above, where no account was confirmed.
    controller()->getDelegate()->setConfirmFlag(true);
    controller()->showSelectView();
    controller()->welcomeToGameAccount(2);
    ASSERT_NE(scene()->getChildByTag(GameController::kAccountFormTag), nullptr);
    EXPECT_FALSE(controller()->getReturnBackBtn()->isVisible());
}

TEST_F(AccountFormsTest, EmptyFieldsShowTheirTipAndSendNothing) {
    struct Case {
        const char* account;
        const char* password;
        const char* tip;
    };
    // With both fields empty the account's tip shows, so the account is checked before the
    // password. The password's tip needs a filled account.
    for (const Case& c : {Case{"", "", "loginAccountTipQSR"}, Case{"", "abcd", "loginAccountTipQSR"},
                          Case{"player01", "", "loginPasswardTipQSUMM"}}) {
        AccountBeforeLoadView* form = openAccountForm();
        ASSERT_NE(form, nullptr);
        // Both fields are written on each pass, because a form may open with a remembered pair in
        // it.
        form->setDefAccountAddPassWard(c.account, c.password);
        form->clickAccountHandler();
        EXPECT_EQ(form->getLastTip(), c.tip) << c.account << "/" << c.password;
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    }
    // settle() runs before the count, so a request started by one of the clicks would have reached
    // the platform by then.
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->calls().size(), 0u);
}

TEST_F(AccountFormsTest, ALoginRemembersTheAccountOnlyOnSuccess) {
    // Refused: the form shows again, the remembered pair stays.
    VerifyMgr::saveUserName("old01");
    // The pair is saved before the form opens, as the form fills its two fields from it on
    // opening.
    VerifyMgr::savePwd("oldpass1");
    platform->setLoginFlag(-10001);
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    EXPECT_STREQ(form->getAccountField()->getContentText(), "old01");
    EXPECT_STREQ(form->getPasswordField()->getContentText(), "oldpass1");
    // The typed pair differs from the remembered one, so storing it on a refusal would show in the
    // last two checks of this half.
    form->setDefAccountAddPassWard("player01", kPassword);
    // Hidden by hand, so that the isVisible() check after the reply proves that the refusal brings
    // the form back.
    form->setVisible(false);
    form->clickAccountHandler();
    // The click returns before the reply is in: the spinner is up here and is down once
    // waitCalls() has seen the reply handled.
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("LoginType"), "4");
    EXPECT_EQ(lastParam("UserName"), "player01");
    EXPECT_EQ(lastParam("UserPwd"), kPassword);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    EXPECT_TRUE(form->isVisible());
    EXPECT_EQ(form->getParent(), scene());
    EXPECT_EQ(VerifyMgr::getUserName(), "old01");
    EXPECT_EQ(VerifyMgr::getPwd(), "oldpass1");

    // Accepted: the fields are remembered, the intro under the form shows its loading state and the
    // form goes.
    IntroLayer* intro = IntroLayer::create();
    ASSERT_NE(intro, nullptr);
    scene()->addChild(intro, 0, IntroLayer::kLayerTag);
    // Held: the accepted login goes on to replace the intro's scene.
    RefPtr<Node> introLayout(intro->getChildByTag(IntroLayer::kLayoutTag));
    ASSERT_NE(introLayout, nullptr);
    // The starting state of the intro's child 2. Without this check the visible child at the end
    // would not prove that the login changed it.
    EXPECT_FALSE(introLayout->getChildByTag(2)->isVisible());
    platform->setLoginFlag(10000);
    // An accepted login may destroy the form, so the raw pointer must not be used after the reply.
    // The weak one reads null once the form is gone, and the check below takes either a destroyed
    // or a detached form.
    WeakPtr<AccountBeforeLoadView> weak(form);
    // The same form is used again without retyping: its fields kept the pair through the refusal.
    // The call count runs on, so the wait is for 2.
    form->clickAccountHandler();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 2));
    EXPECT_EQ(VerifyMgr::getUserName(), "player01");
    EXPECT_EQ(VerifyMgr::getPwd(), kPassword);
    EXPECT_TRUE(!weak.get() || !weak.get()->getParent());
    EXPECT_TRUE(introLayout->getChildByTag(2)->isVisible());
}

TEST_F(AccountFormsTest, AnUntickedBoxForgetsTheAccountOnSuccess) {
    VerifyMgr::saveUserName("old01");
    VerifyMgr::savePwd("oldpass1");
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    // The box is unticked before the login. On success the old pair is erased as well, so "old01"
    // does not stay behind in place of the new name.
    form->getRememberBox()->setSelected(false);
    form->setDefAccountAddPassWard("player01", kPassword);
    form->clickAccountHandler();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(VerifyMgr::getUserName(), "");
    EXPECT_EQ(VerifyMgr::getPwd(), "");
}

TEST_F(AccountFormsTest, TheRememberedServerIsShownAndALongNameStoredWhole) {
    UserDefault* settings = UserDefault::sharedUserDefault();
    {
        // First pass with nothing remembered: the server id is 0 and the label asks for a choice.
        AccountBeforeLoadView* form = openAccountForm();
        ASSERT_NE(form, nullptr);
        EXPECT_EQ(form->getServerId(), 0) << "no remembered account";
        EXPECT_EQ(form->getServerLabel()->getString(), std::string("请选择服务器"));
    }
    // The form reads these three values when it opens, so they are stored first and a second form
    // is opened. The account name is needed too, since without a remembered account the form
    // starts with no server.
    VerifyMgr::saveUserName("old01");
    settings->setIntegerForKey("server-ID", 6);
    settings->setStringForKey("server-name", "North");
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    EXPECT_EQ(form->getServerId(), 6);
    EXPECT_EQ(form->getServerLabel()->getString(), std::string("North"));

    // 21 characters, longer than the 15 that the label is cut to, so the shown and the stored name
    // must differ.
    const std::string longName = "ServerNumberTwentyOne";
    // The server picked in the list reaches the form through the list's event.
    ServerModel* picked = ServerModel::create();
    picked->setServerID(21);
    picked->setName(longName);
    GameEventListener::shareGameEventListener()->dispatcherEvent(ServerView::kSelectEvent, picked);
    EXPECT_EQ(form->getServerId(), 21);
    EXPECT_EQ(form->getServerLabel()->getString(), texts()->interceptStrByLen(longName, 15));
    // Guards the line above: had the cut returned the whole name, that comparison would pass
    // without any shortening.
    EXPECT_NE(form->getServerLabel()->getString(), longName);
    // The login is refused on purpose. The chosen server is stored even then, unlike the account
    // pair, which waits for a success. The stored name is the full one and not the text of the
    // label.
    platform->setLoginFlag(-10001);
    form->setDefAccountAddPassWard("player01", kPassword);
    form->clickAccountHandler();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("ServerId"), "21");
    EXPECT_EQ(settings->getStringForKey("server-name", ""), longName);
    EXPECT_EQ(settings->getIntegerForKey("server-ID", 0), 21);
}

TEST_F(AccountFormsTest, FieldsTakeTwelveCharactersOfTheAccountSet) {
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    // Both fields are cleared first, so the lengths below count from nothing: twelve letters fill
    // the password and the thirteenth, "m", is dropped.
    form->setDefAccountAddPassWard("", "");
    type(form->getPasswordField(), "abcdefghijkl");
    type(form->getPasswordField(), "m");
    EXPECT_STREQ(form->getPasswordField()->getContentText(), "abcdefghijkl");
    // A space, a character outside ASCII and a hyphen each spoil their text. "a b" leaves the
    // field empty and not "ab", so one bad character refuses the whole input.
    for (const char* refused : {"a b", "名", "a-b"}) {
        type(form->getAccountField(), refused);
        EXPECT_STREQ(form->getAccountField()->getContentText(), "") << refused;
    }
}

TEST_F(AccountFormsTest, TheRegistrationButtonHandsOverToTheRegistrationForm) {
    AccountBeforeLoadView* form = openAccountForm();
    ASSERT_NE(form, nullptr);
    form->clickRegisteredHandler();
    // The old form is off the scene as soon as the handler returns; no frame has to run in
    // between.
    EXPECT_EQ(scene()->getChildByTag(GameController::kAccountFormTag), nullptr);
    EXPECT_NE(scene()->getChildByTag(GameController::kRegisterFormTag), nullptr);
}

TEST_F(AccountFormsTest, TheWindowLogsInWithoutAServerAndRemembersOnlyOnSuccess) {
    VerifyMgr::saveUserName("old01");
    AccountLoginView* view = AccountLoginView::create();
    ASSERT_NE(view, nullptr);
    panels()->PopUpView(view, ViewIds::kAccountLogin, {});
    // An unticked box erases the remembered account on success. With it unticked here, "old01"
    // surviving shows that the erasing waits for an accepted reply too.
    view->getRememberBox()->setSelected(false);
    view->setDefAccountAddPassWard("player01", kPassword);
    // A server is set on the controller, so the "0" sent below shows that the window's login
    // leaves it out and does not merely find none.
    controller()->setLoginServerId(9);
    platform->setLoginFlag(-10001);
    view->clickAccountHandler();
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("ServerId"), "0");
    EXPECT_EQ(VerifyMgr::getUserName(), "old01") << "a refused login leaves the remembered account";
    // After a refusal the window stays registered under its id, ready for another try.
    EXPECT_EQ(panels()->getPanelById(ViewIds::kAccountLogin), view);
}

// A login that cannot go out (a refused platform host): the form's spinner comes down and the failure
// box shows, on both forms.
TEST_F(AccountFormsTest, ALoginToARefusedPlatformHostClosesTheSpinnerAndShowsTheFailure) {
    // The loopback server's own address, kept so that each pass can go back to a working host
    // after the refused one.
    const std::string host = "127.0.0.1:" + std::to_string(http.port());
    global()->setPlatform("bad/host");
    // Counts the logins that did go out, over both passes. In the second pass one call is already
    // on record, so the check after the refused try expects 1 and not 0.
    int sent = 0;
    // The same steps run for the form on the scene (false) and for the pop-up window (true), both
    // through their shared base AccountForm.
    for (const bool window : {false, true}) {
        AccountForm* form = nullptr;
        if (window) {
            auto* view = AccountLoginView::create();
            ASSERT_NE(view, nullptr);
            panels()->PopUpView(view, ViewIds::kAccountLogin, {});
            form = view;
        } else {
            form = openAccountForm();
        }
        ASSERT_NE(form, nullptr) << window;
        form->setDefAccountAddPassWard("player01", kPassword);
        // The notice count runs on from pass to pass, so the check is for one more than before the
        // click.
        const int shown = controller()->getPlatformNotice().count;
        form->clickAccountHandler();
        // Checked with no frame run since the click: the failure is handled inside
        // clickAccountHandler() and not by a later reply.
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << window;
        EXPECT_EQ(controller()->getPlatformNotice().count, shown + 1) << window;
        EXPECT_EQ(controller()->getPlatformNotice().systemTipKey, "connentErroeLabel") << window;
        SystemTip* box = SystemTip::findOn(nullptr);
        ASSERT_NE(box, nullptr) << window;
        // The box is taken away so that the next search cannot find this one and pass for the
        // wrong reason.
        box->removeFromParentAndCleanup(true);
        EXPECT_TRUE(settle());
        EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), sent) << "nothing went out";

        // The form let its spinner go: the next login, once the host is good, puts it up again.
        global()->setPlatform(host);
        platform->setLoginFlag(-10001);
        // The same form is clicked and not a new one, because the point is what state the failed
        // try left it in.
        form->clickAccountHandler();
        EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading()) << window;
        // The count is raised before the wait: 1 in the first pass, 2 in the second.
        ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", ++sent)) << window;
        EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading()) << window;
        // The refused login may put up a box of its own. It is removed so that the next pass
        // starts without one.
        if (SystemTip* refusal = SystemTip::findOn(nullptr)) refusal->removeFromParentAndCleanup(true);
        if (window) panels()->removeViewById(ViewIds::kAccountLogin, false, false, true);
        // Back to the refused host, which the second pass needs at its start.
        global()->setPlatform("bad/host");
    }
}

TEST_F(AccountFormsTest, ClosingTheWindowRemindsOfTheLockUnlessItHandsOver) {
    // adopt() takes over the reference that new gives, so the object is freed when this pointer
    // leaves scope.
    auto listener = RefPtr<Listener>::adopt(new Listener());
    GameEventListener::shareGameEventListener()->addEventListener(
        listener.get(), callfuncO_selector(Listener::onEvent), "LOGIN_SHOW_REGISTERED_VIEW", nullptr);
    PopUpViewManager* manager = panels();
    // A lock is put up first, since closing the window reminds of an existing one. The log is
    // cleared afterwards, so the line found below comes from the closing and not from this call.
    controller()->showLockError(3, "", nullptr);
    capture->clear();

    manager->PopUpView(AccountLoginView::create(), ViewIds::kAccountLogin, {});
    manager->removeViewById(ViewIds::kAccountLogin, false, false, true);
    EXPECT_TRUE(capture->contains("GameController::showLockError 3"));

    capture->clear();
    auto* view = AccountLoginView::create();
    manager->PopUpView(view, ViewIds::kAccountLogin, {});
    // The hand-over closes the window itself and sends the event with the number 2. It is a close
    // without the reminder, which is why the log must stay free of the lock line.
    view->clickRegisteredHandler();
    EXPECT_FALSE(capture->contains("GameController::showLockError"));
    EXPECT_EQ(manager->getPanelById(ViewIds::kAccountLogin), nullptr);
    EXPECT_EQ(listener->calls, 1);
    EXPECT_EQ(listener->value, 2);
    // The dispatcher is shared, so the registration is taken out here; otherwise it would stay in
    // place after the test has let its listener go.
    GameEventListener::shareGameEventListener()->removeEventListener(listener.get(),
                                                                     "LOGIN_SHOW_REGISTERED_VIEW");
}

TEST_F(AccountFormsTest, TheTrialButtonLogsInOnceWithTypeOne) {
    controller()->showSelectView();
    Node* choice = scene()->getChildByTag(GameController::kSelectViewTag);
    ASSERT_NE(choice, nullptr);
    auto* trial = dynamic_cast<XCustomButton*>(choice->getChildByTag(GameController::kTrialButtonTag));
    auto* bind = dynamic_cast<XCustomButton*>(choice->getChildByTag(GameController::kBindButtonTag));
    ASSERT_NE(trial, nullptr);
    ASSERT_NE(bind, nullptr);
    // The press turns off both buttons before the reply comes, so neither a second press nor the
    // other button can start another login meanwhile.
    controller()->tryGame(trial);
    EXPECT_FALSE(trial->getEnabled());
    EXPECT_FALSE(bind->getEnabled());
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("LoginType"), "1");
}
