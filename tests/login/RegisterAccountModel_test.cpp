// The registration fields' rules, the account-name check at the platform and the submit.
#include "login/GameController.h"
#include "login/RegisterAccountModel.h"
#include "login/model/AccountRules.h"
#include "support/PlatformLoginTest.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

using namespace engine;
using Mark = AccountRules::Mark;

namespace {

// The model is made after the base fixture is up and dropped before the base is torn down, so it
// does not outlive the platform peer it talks to. The RefPtr holds a reference to it for the whole
// test.
class RegisterAccountModelTest : public PlatformLoginTest {
protected:
    void SetUp() override {
        PlatformLoginTest::SetUp();
        model = RefPtr<RegisterAccountModel>(RegisterAccountModel::create());
    }
    void TearDown() override {
        model = nullptr;
        PlatformLoginTest::TearDown();
    }
    RefPtr<RegisterAccountModel> model;
};

} // namespace

// One row for firstFailedRule: four inputs in the order of its arguments, then the tip it has to
// name.
struct SubmitCase {
    bool agreed;
    const char* account;
    const char* password;
    const char* confirm;
    const char* tip; // null: every rule holds
};

class AccountRulesSubmitTest : public ::testing::TestWithParam<SubmitCase> {};

TEST_P(AccountRulesSubmitTest, TheFirstFailingRuleNamesItsTip) {
    const SubmitCase& c = GetParam();
    const char* tip = AccountRules::firstFailedRule(c.agreed, c.account, c.password, c.confirm);
    // A null tip in the row means a submit that passes, so the result itself must be null.
    // Otherwise it is compared by content, since both sides are C strings.
    if (!c.tip) {
        EXPECT_EQ(tip, nullptr);
    } else {
        ASSERT_NE(tip, nullptr);
        EXPECT_STREQ(tip, c.tip);
    }
}

// The rows follow the order of the rules: agreement, account missing, account length, password
// missing, password length, mismatch. The first row breaks several at once and still names the
// agreement tip, which pins the order. The lengths are tried at their edges: accounts of 3 and 13
// characters are refused, while the one of 12 passes and the row fails only on its empty password.
INSTANTIATE_TEST_SUITE_P(
    Rules, AccountRulesSubmitTest,
    ::testing::Values(SubmitCase{false, "", "", "", "dlYYDBTYYMZCTip"},
                      SubmitCase{true, "", "abcd", "abcd", "loginAccountTipQSR"},
                      SubmitCase{true, "abc", "abcd", "abcd", "zhanghaochangudbuzhengque"},
                      SubmitCase{true, "abcdefghijklm", "abcd", "abcd", "zhanghaochangudbuzhengque"},
                      SubmitCase{true, "abcdefghijkl", "", "", "loginPasswardTipQSUMM"},
                      SubmitCase{true, "abcd", "abc", "abc", "loginPasswardTipQCXSRMM"},
                      SubmitCase{true, "abcd", "abcd", "abce", "loginPasswardTipMMBZQ"},
                      SubmitCase{true, "abcd", "abcd", "", "loginPasswardTipMMBZQ"},
                      SubmitCase{true, "abcd", "abcd", "abcd", nullptr}));

TEST(AccountRulesTest, FieldChecks) {
    EXPECT_EQ(AccountRules::checkAccount("").mark, Mark::Hidden);
    EXPECT_FALSE(AccountRules::checkAccount("").askPlatform);
    EXPECT_EQ(AccountRules::checkAccount("abc").mark, Mark::Cross);
    EXPECT_STREQ(AccountRules::checkAccount("abc").tip, "loginAccountMinTip");
    EXPECT_FALSE(AccountRules::checkAccount("abc").askPlatform);
    EXPECT_TRUE(AccountRules::checkAccount("abcd").askPlatform);
    EXPECT_EQ(AccountRules::checkPassWard("abc").mark, Mark::Cross);
    EXPECT_STREQ(AccountRules::checkPassWard("abc").tip, "loginPassWardMinTip");
    EXPECT_EQ(AccountRules::checkPassWard("abcd").mark, Mark::Tick);
    // The confirmation is only compared with the password and has no length rule of its own: "abc"
    // twice is a tick here, although "abc" alone is a cross as a password.
    EXPECT_EQ(AccountRules::checkConfirmPassWard("abc", "abc").mark, Mark::Tick);
    EXPECT_EQ(AccountRules::checkConfirmPassWard("abcd", "abce").mark, Mark::Cross);
    // While a field is still empty it shows no mark, even though it differs from the password. The
    // submit is stricter and answers the same pair with the mismatch tip.
    EXPECT_EQ(AccountRules::checkConfirmPassWard("abcd", "").mark, Mark::Hidden);
    EXPECT_EQ(AccountRules::nameCheckResult(1).mark, Mark::Tick);
    EXPECT_EQ(AccountRules::nameCheckResult(0).mark, Mark::Cross);
    EXPECT_STREQ(AccountRules::nameCheckResult(0).tip, "loginAccountcheckTip");
    // Any result besides 1 and 0 gives no verdict, so the mark is hidden rather than a cross.
    EXPECT_EQ(AccountRules::nameCheckResult(5).mark, Mark::Hidden);
}

TEST_F(RegisterAccountModelTest, AShortNameIsACrossWithoutARequest) {
    model->checkAccount("abc");
    model->checkAccount("");
    // Gives a request sent by mistake the time to arrive before the counts below are read as zero.
    EXPECT_TRUE(settle());
    EXPECT_EQ(model->getAccountMark(), Mark::Hidden);
    EXPECT_EQ(model->getNameChecksSent(), 0);
    EXPECT_EQ(platform->calls().size(), 0u);
    model->checkAccount("abc");
    EXPECT_EQ(model->getAccountMark(), Mark::Cross);
    EXPECT_EQ(model->getLastTip(), "loginAccountMinTip");
}

TEST_F(RegisterAccountModelTest, TheNameCheckSendsTheNameAndMarksTheAnswer) {
    platform->setTakenName("taken01");
    // The UTF-8 byte order mark. With it set, the answers still have to be read as a tick and as a
    // cross.
    platform->setPrefix("\xEF\xBB\xBF");
    model->checkAccount("abcd");
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 1));
    // The whole parameter is compared, so an additional member or a changed spelling of the key
    // fails the test.
    EXPECT_EQ(platform->calls().back().param, "{\"UserName\":\"abcd\"}");
    EXPECT_EQ(model->getAccountMark(), Mark::Tick);
    // Starts from the tick of the free name, so the cross can only come from the second answer.
    model->checkAccount("taken01");
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 2));
    EXPECT_EQ(model->getAccountMark(), Mark::Cross);
    EXPECT_EQ(model->getLastTip(), "loginAccountcheckTip");
}

TEST_F(RegisterAccountModelTest, AnAnswerCountsOnlyForTheNameStillInTheField) {
    platform->setTakenName("taken01");
    model->checkAccount("taken01"); // its answer comes after the field changed
    // Too short to be asked about, so only one call reaches the platform. The late answer for
    // "taken01" would bring the loginAccountcheckTip if it were applied, hence the check on the
    // tip as well as on the mark.
    model->checkAccount("abc");
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 1));
    EXPECT_EQ(model->getAccountMark(), Mark::Cross);
    EXPECT_EQ(model->getLastTip(), "loginAccountMinTip");
    model->checkAccount("free01");
    // Both names are long enough and both are sent, which makes 1 + 2 = 3 calls. The answer for
    // "free01" alone would be a tick; the cross shows that the name in the field decides.
    model->checkAccount("taken01");
    ASSERT_TRUE(waitCalls("LoginUI.CheckUserName", 3));
    EXPECT_EQ(model->getAccountMark(), Mark::Cross);
}

TEST_F(RegisterAccountModelTest, AFailedCheckChangesNothing) {
    // Three ways to fail: a result of 1 under a flag of 0, a flag of 1 without a body, and text
    // that cannot be parsed. The first shows that the flag is looked at before the result.
    for (const char* body : {"{\"flag\":0,\"body\":{\"result\":\"1\"}}", "{\"flag\":1}", "no json"}) {
        http.serve(PlatformPeer::kPath, body);
        model->checkAccount("abcd");
        ASSERT_TRUE(settle());
        EXPECT_EQ(model->getAccountMark(), Mark::Hidden) << body;
        EXPECT_FALSE(model->isAccountIconShown()) << body;
    }
    // The two answers that came back without flag 1 (and a body) are logged as a failed check.
    int failed = 0;
    for (const auto& line : capture->lines())
        failed += line.find("检测失败") != std::string::npos ? 1 : 0;
    // Three rounds, two lines: the text that is no JSON is not logged with these words.
    EXPECT_EQ(failed, 2);
}

TEST_F(RegisterAccountModelTest, PasswordChecksUpdateTheConfirmation) {
    // The password comes first and the confirmation second, so this compares "abcd" with an empty
    // password.
    model->checkConfirmPassWard("", "abcd");
    EXPECT_EQ(model->getConfirmMark(), Mark::Cross);
    // An accepted password has the confirmation compared again, so the earlier cross turns into a
    // tick without a second call to checkConfirmPassWard.
    model->checkPassWard("abcd", "abcd");
    EXPECT_TRUE(model->isPasswordOk());
    EXPECT_EQ(model->getConfirmMark(), Mark::Tick);
    EXPECT_TRUE(model->isConfirmOk());
    // Too short, and also different from the confirmation. The check stops at the refused password
    // and does not reach the comparison.
    model->checkPassWard("abc", "abcd");
    EXPECT_FALSE(model->isPasswordOk());
    EXPECT_EQ(model->getPasswordMark(), Mark::Cross);
    EXPECT_EQ(model->getConfirmMark(), Mark::Tick); // unchanged by a refused password
}

TEST_F(RegisterAccountModelTest, SubmitChecksAgainAndLogsInWithType2) {
    // No focus-out check ran: the submit checks the texts itself.
    Singleton<GameController>::instance()->setLoginServerId(3);
    // True means that the rules held and the login was started. The spinner is up at once, before
    // the platform has answered.
    EXPECT_TRUE(model->logion(true, "newuser1", kPassword, kPassword));
    EXPECT_TRUE(Singleton<LoadingView>::instance()->isLoading());
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_EQ(lastParam("LoginType"), "2");
    EXPECT_EQ(lastParam("UserName"), "newuser1");
    EXPECT_EQ(lastParam("UserPwd"), kPassword);
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());

    // Three characters fail the length rule, so logion returns false and sends nothing; the count
    // is still 1 after settling.
    EXPECT_FALSE(model->logion(true, "newuser1", "abc", "abc"));
    EXPECT_EQ(model->getLastTip(), "loginPasswardTipQCXSRMM");
    EXPECT_TRUE(settle());
    EXPECT_EQ(platform->callCount("LoginUI.MoveLoginUser"), 1);
}

TEST_F(RegisterAccountModelTest, ARefusedLoginClosesTheSpinnerToo) {
    // A flag that stands for a refusal. The reply has to close the spinner on this path as well,
    // or the player would stay behind it.
    platform->setLoginFlag(-10001);
    EXPECT_TRUE(model->logion(true, "newuser1", kPassword, kPassword));
    ASSERT_TRUE(waitCalls("LoginUI.MoveLoginUser", 1));
    EXPECT_FALSE(Singleton<LoadingView>::instance()->isLoading());
}
