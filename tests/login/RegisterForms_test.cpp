// The registration forms: before loading over the intro scene and as window 232, against the loopback
// platform's login and name check.
#include "bridge/VerifyMgr.h"
#include "engine/Array.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "login/AccountBeforeLoadView.h"
#include "login/LoginForms.h"
#include "login/LoginViewIds.h"
#include "login/RegisterBeforeLoadView.h"
#include "login/RegisteredView.h"
#include "net/base/CJsonReader.h"
#include "ui/LoadingView.h"
#include "ui/PopUpViewManager.h"
#include "widgets/XCustomButton.h"
#include "widgets/xCheckBox.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Drives both kinds of registration form: the one that lies over the scene and is found by its
// tag, and the window opened through the panel manager. The helpers type into the shared
// RegisterForm fields, so the same steps serve both.
class RegisterFormsTest : public LoginFormsTest {
protected:
    // Looks the form up anew at each call and gives null when no child has the tag, so the tests
    // also use it to see that the form is gone.
    RegisterBeforeLoadView* form() {
        return dynamic_cast<RegisterBeforeLoadView*>(
            scene()->getChildByTag(GameController::kRegisterFormTag));
    }
    // Shows the window, then makes its edit boxes, then sets the binding mode, so a caller gets a
    // window whose fields can be typed into. Null when the window cannot be created.
    RegisteredView* openWindow(bool binding) {
        RegisteredView* view = RegisteredView::create();
        if (!view) return nullptr;
        panels()->PopUpView(view, ViewIds::kRegistered, {});
        view->createEditBox();
        view->setBingding(binding);
        return view;
    }
    // The icon shows the frame of that name and is visible.
    static bool shows(Sprite* icon, const char* frame) {
        SpriteFrame* wanted = SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        // A frame missing from the cache makes this false, so a sheet that was not loaded fails
        // the test instead of passing unnoticed.
        return icon && icon->isVisible() && wanted && icon->isFrameDisplayed(wanted);
    }
    // Only the password check is run, and it covers the confirmation too. The account is left
    // unchecked, so no name check goes out and the submit has to judge that text itself.
    void fill(RegisterForm* f, const char* account, const char* password, const char* confirm) {
        type(f->getAccountField(), account);
        type(f->getPasswordField(), password);
        type(f->getConfirmField(), confirm);
        f->checkPassWard();
    }
};

} // namespace

TEST_F(RegisterFormsTest, OpeningTwiceLeavesOneFormWithTheBoxTicked) {
    controller()->welcomeToGameRegistered(0);
    controller()->welcomeToGameRegistered(0);
    int forms = 0;
    // Counted by type over all children, because a lookup by tag returns a single child and would
    // hide a second form.
    Array* children = scene()->getChildren();
    for (unsigned int i = 0; i < children->count(); ++i)
        forms += dynamic_cast<RegisterBeforeLoadView*>(children->objectAtIndex(i)) != nullptr;
    EXPECT_EQ(forms, 1);
    ASSERT_NE(form(), nullptr);
    EXPECT_TRUE(form()->getAgreementBox()->isSelected());
    for (Sprite* icon : {form()->getAccountIcon(), form()->getPasswordIcon(), form()->getConfirmIcon()}) {
        ASSERT_NE(icon, nullptr);
        EXPECT_FALSE(icon->isVisible());
    }
    // The box is ticked and the fields are empty, so the agreement rule holds and the first tip is
    // the one about the account. A box that was not ticked would give the agreement tip instead.
    form()->logion();
    EXPECT_EQ(form()->getModel()->getLastTip(), "loginAccountTipQSR");
}

TEST_F(RegisterFormsTest, TheBackButtonOfEachMode) {
    // Mode 1: the trial login, no account form.
    controller()->welcomeToGameRegistered(1);
    ASSERT_NE(form(), nullptr);
    EXPECT_STREQ(RegisterBeforeLoadView::backPicture(1), "loading/loadBefore_fanhuishagnyibu.png");
    // In mode 1 going back means playing on without an account: the form closes and a login of
    // type 1 is sent.
    form()->backToAccount();
    EXPECT_EQ(form(), nullptr);
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("LoginType"), "1");
    EXPECT_EQ(scene()->getChildByTag(GameController::kAccountFormTag), nullptr);

    // Mode 0: back to the account form through the bus.
    controller()->welcomeToGameRegistered(0);
    ASSERT_NE(form(), nullptr);
    EXPECT_STREQ(RegisterBeforeLoadView::backPicture(0), "loading/loadBefore_fanhuidenglu.png");
    form()->backToAccount();
    EXPECT_EQ(form(), nullptr);
    EXPECT_NE(dynamic_cast<AccountBeforeLoadView*>(scene()->getChildByTag(GameController::kAccountFormTag)),
              nullptr);
    EXPECT_TRUE(settle());
    // Still the single call from mode 1, so going back in mode 0 opens the account form without
    // logging in.
    EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), 1);
}

TEST_F(RegisterFormsTest, TheReturnButtonLivesWithTheForm) {
    // Makes the return button, which stays hidden until a registration form is open.
    controller()->showSelectView();
    XCustomButton* back = controller()->getReturnBackBtn();
    ASSERT_NE(back, nullptr);
    EXPECT_FALSE(back->isVisible());
    controller()->welcomeToGameRegistered(0);
    EXPECT_TRUE(back->isVisible());
    EXPECT_TRUE(back->getEnabled());
    controller()->cleanAllPanel();
    // Lets go of what is held only by the autorelease pool, so a removed form is really destroyed
    // before the button is looked at. The button hides and switches off with the form's end.
    AutoreleasePool::current().drain();
    EXPECT_FALSE(back->isVisible());
    EXPECT_FALSE(back->getEnabled());

    // Set before the form opens, since opening is what decides whether the button is shown.
    controller()->getDelegate()->setConfirmFlag(true);
    controller()->welcomeToGameRegistered(0);
    EXPECT_FALSE(back->isVisible()) << "a confirmed device gets no return button";
}

TEST_F(RegisterFormsTest, FieldChecksMarkTheIconsAndTheNameCheckAnswers) {
    platform->setTakenName("taken01");
    controller()->welcomeToGameRegistered(0);
    RegisterBeforeLoadView* f = form();
    ASSERT_NE(f, nullptr);
    type(f->getAccountField(), "abc");
    f->checkAccount();
    EXPECT_TRUE(shows(f->getAccountIcon(), "icon_cuowu.png"));
    EXPECT_EQ(f->getModel()->getLastTip(), "loginAccountMinTip");
    // Emptied first, so that the field holds just the name typed next.
    f->getAccountField()->setContentText("");
    type(f->getAccountField(), "taken01");
    f->checkAccount();
    // The first call to reach the platform is the one for "taken01": the check of "abc" was
    // settled locally.
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 1));
    EXPECT_EQ(platform->calls().back().param, "{\"UserName\":\"taken01\"}");
    EXPECT_TRUE(shows(f->getAccountIcon(), "icon_cuowu.png"));
    EXPECT_EQ(f->getModel()->getLastTip(), "loginAccountcheckTip");
    f->getAccountField()->setContentText("");
    type(f->getAccountField(), "free01");
    f->checkAccount();
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 2));
    EXPECT_TRUE(shows(f->getAccountIcon(), "icon_zhengque.png"));

    // The password is still empty, so the confirmation differs from it and gets a cross.
    type(f->getConfirmField(), "abcd");
    f->checkConfirmPassWard();
    EXPECT_TRUE(shows(f->getConfirmIcon(), "icon_cuowu.png"));
    type(f->getPasswordField(), "abcd");
    f->checkPassWard();
    EXPECT_TRUE(shows(f->getPasswordIcon(), "icon_zhengque.png"));
    EXPECT_TRUE(shows(f->getConfirmIcon(), "icon_zhengque.png")) << "the confirmation is checked again";
    // An emptied password takes its mark away instead of turning it into a cross.
    f->getPasswordField()->setContentText("");
    f->checkPassWard();
    EXPECT_FALSE(f->getPasswordIcon()->isVisible());
}

// An answer that is neither yes (1) nor no (0) still shows the account icon, with the frame it had.
TEST_F(RegisterFormsTest, ANameCheckAnswerOfAnotherResultShowsTheIconWithItsFrame) {
    controller()->welcomeToGameRegistered(0);
    RegisterBeforeLoadView* f = form();
    ASSERT_NE(f, nullptr);
    // Gives the icon the cross frame that the rest of the test relies on.
    type(f->getAccountField(), "abc");
    f->checkAccount();
    ASSERT_TRUE(shows(f->getAccountIcon(), "icon_cuowu.png"));
    f->getAccountField()->setContentText("");
    // An empty field hides the icon but leaves its frame alone, which is why the cross can come
    // back below.
    f->checkAccount();
    ASSERT_FALSE(f->getAccountIcon()->isVisible());
    // A well-formed answer with a result that is neither 1 nor 0. It replaces the peer's own
    // answer at that path.
    http.serve(PlatformPeer::kPath, R"({"flag":1,"body":{"result":"5"}})");
    type(f->getAccountField(), "abcd");
    f->checkAccount();
    ASSERT_TRUE(settle());
    // Only "abcd" was sent; the short and the empty name ended before any request.
    EXPECT_EQ(http.requestCount(PlatformPeer::kPath), 1);
    EXPECT_TRUE(shows(f->getAccountIcon(), "icon_cuowu.png"));
    // Model and icon differ here: the mark is Hidden while the sprite is visible again with its
    // former frame. Code that needs the verdict has to ask the model, not the sprite.
    EXPECT_EQ(f->getModel()->getAccountMark(), AccountRules::Mark::Hidden);
    EXPECT_EQ(f->getModel()->getLastTip(), "loginAccountMinTip") << "no new tip";
}

TEST_F(RegisterFormsTest, ASubmitRegistersWithTypeTwoAndTheReplyClosesTheSpinner) {
    controller()->welcomeToGameRegistered(0);
    RegisterBeforeLoadView* f = form();
    ASSERT_NE(f, nullptr);
    // A refusal, so that the form is still there after the reply and can be submitted a second
    // time.
    platform->setLoginFlag(-10001);
    fill(f, "newuser1", kPassword, kPassword);
    f->logion();
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("UserName") + " " + lastParam("LoginType"), "newuser1 2");
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
    // Compares the pointer, so a form closed and opened again would not pass.
    EXPECT_EQ(form(), f) << "a refused registration keeps the form";

    // The texts are still valid, so only the agreement rule can stop this submit. The count of
    // logins stays at 1.
    f->getAgreementBox()->setSelected(false);
    f->logion();
    EXPECT_EQ(f->getModel()->getLastTip(), "dlYYDBTYYMZCTip");
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), 1);
}

TEST_F(RegisterFormsTest, TheWindowRemembersANewAccountOnlyOnSuccess) {
    struct Case {
        bool binding;
        int flag;
        bool remembered;
    };
    int calls = 0;
    // (With binding the platform delegate itself keeps the pair of a type-2 login the platform accepts.)
    for (const Case& c : {Case{false, 10000, true}, Case{false, -10001, false}, Case{true, -10001, false}}) {
        // Each case starts without a stored pair; otherwise the account kept by the first case
        // would be found again in the next two.
        VerifyMgr::saveUserName("");
        VerifyMgr::savePwd("");
        platform->setLoginFlag(c.flag);
        RegisteredView* view = openWindow(c.binding);
        ASSERT_NE(view, nullptr);
        fill(view, "newuser1", kPassword, kPassword);
        view->logion();
        // The platform counts calls over the whole test, so the cases wait for 1, 2 and 3.
        ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", ++calls));
        EXPECT_EQ(VerifyMgr::getUserName(), c.remembered ? "newuser1" : "") << c.binding << " " << c.flag;
        EXPECT_EQ(VerifyMgr::getPwd(), c.remembered ? kPassword : "") << c.binding << " " << c.flag;
        panels()->removeViewById(ViewIds::kRegistered, false, false, true);
    }
}

TEST_F(RegisterFormsTest, TheAccountCheckReplyMarksTheAccountIcon) {
    struct Case {
        const char* reply;
        const char* frame; // null: the icon stays hidden
        const char* tip;
        const char* logged;
    };
    // The flag counts as a number or as a string. With flag 1, an ISV of 1 is a tick and whatever
    // else is a cross: 0, the number 1e300 that no int can hold, and a body that is absent. With
    // flag 0 nothing is marked, although ISV is 1, and the failure is only logged.
    const Case cases[] = {
        {R"({"flag":1,"body":{"ISV":"1"}})", "icon_zhengque.png", "", nullptr},
        {R"({"flag":"1","body":{"ISV":0}})", "icon_cuowu.png", "loginAccountcheckTip", nullptr},
        {R"({"flag":1,"body":{"ISV":"1e300"}})", "icon_cuowu.png", "loginAccountcheckTip", nullptr},
        {R"({"flag":1})", "icon_cuowu.png", "loginAccountcheckTip", nullptr},
        {R"({"flag":0,"body":{"ISV":1}})", nullptr, "", "验证帐户信息出错"},
    };
    for (const Case& c : cases) {
        RegisteredView* view = openWindow(true);
        ASSERT_NE(view, nullptr);
        // Drops the lines of the case before, so a logged error belongs to this reply.
        capture->clear();
        // The reply goes straight into the callback. No request is sent, so the case depends on
        // the parsed object alone.
        view->onCheckAccountBack(CJsonReader::CJsonToObject(c.reply));
        if (c.frame) {
            EXPECT_TRUE(shows(view->getAccountIcon(), c.frame)) << c.reply;
        } else {
            EXPECT_FALSE(view->getAccountIcon()->isVisible()) << c.reply;
        }
        EXPECT_EQ(view->getModel()->getLastTip(), c.tip) << c.reply;
        if (c.logged) {
            EXPECT_TRUE(capture->contains(c.logged)) << c.reply;
        }
        panels()->removeViewById(ViewIds::kRegistered, false, false, true);
    }
}

TEST_F(RegisterFormsTest, ClosingTheWindowRemindsOfTheLockUnlessAFormHandsOver) {
    PopUpViewManager* manager = panels();
    // The lock state, whether another form takes over, and whether closing the window has to bring
    // the reminder.
    struct Case {
        int lock;
        bool formSwitch;
        bool reminded;
    };
    // A lock of 3 is recalled when the window closes, unless the form switch says that another
    // form follows. Without a lock there is nothing to recall, even though no form follows.
    for (const Case& c : {Case{3, false, true}, Case{3, true, false}, Case{0, false, false}}) {
        controller()->showLockError(c.lock, "", nullptr);
        ASSERT_NE(openWindow(false), nullptr);
        controller()->setFormSwitch(c.formSwitch);
        // Cleared after showLockError was called above, so a line with that name can only come
        // from closing the window.
        capture->clear();
        manager->removeViewById(ViewIds::kRegistered, false, false, true);
        EXPECT_EQ(capture->contains("GameController::showLockError"), c.reminded) << c.lock << c.formSwitch;
    }
}

TEST_F(RegisterFormsTest, ThePrivacyPageOpensOnlyAsAWebAddress) {
    RegisteredView* view = openWindow(true);
    ASSERT_NE(view, nullptr);
    UserDefault::sharedUserDefault()->setStringForKey("privacyUrl", "javascript:alert(1)");
    // A script address must not reach the web view, so nothing is opened at all.
    view->gotoYinShi();
    EXPECT_FALSE(host().webView().shown);
    UserDefault::sharedUserDefault()->setStringForKey("privacyUrl", "");
    view->gotoYinShi();
    // With no address stored, the page is the platform's own. The name is appended as it is, so
    // the platform address has to bring its closing slash.
    EXPECT_EQ(host().webView().url, global()->getPlatform() + "privacy.html");
}
