// Channel payments and checks handed straight to the start activity.
#include "bridge/AnyPaymentMgr.h"
#include "engine/Log.h"
#include "support/HostTest.h"

#include <gtest/gtest.h>

namespace {
// Runs the payment wrappers against the recording Java VM of the test host and inspects the calls
// it noted: method name, signature, arguments and strings left alive. The VM's call list and
// method table are shared by all steps of a test, so calls are cleared between checks, and a
// removed method stays removed for the steps that follow.
class AnyPaymentMgrTest : public HostTest {
protected:
    // Numbered texts make the argument order visible: texts(3) gives t0, t1, t2.
    static std::vector<std::string> texts(int n) {
        std::vector<std::string> out;
        for (int i = 0; i < n; ++i)
            out.push_back("t" + std::to_string(i));
        return out;
    }
};
} // namespace

TEST_F(AnyPaymentMgrTest, NamesTheStartActivity) {
    // The names are set before startHost, which brings the host up with them. The dots of the
    // package turn into slashes and the activity is appended, as JNI class paths need.
    config().sdk["JniPkgName"] = "a.b.c";
    config().sdk["StartActivityName"] = "Main";
    startHost();
    AnyPaymentMgr* pay = AnyPaymentMgr::create();
    ASSERT_NE(pay, nullptr);
    EXPECT_EQ(pay->getJNIPakageName(), "a/b/c/Main");
}

TEST_F(AnyPaymentMgrTest, EachMemberCallsItsSignature) {
    using Member = void (AnyPaymentMgr::*)(const std::vector<std::string>&, int);
    struct Case {
        Member member;
        int texts;
    };
    AnyPaymentMgr* pay = AnyPaymentMgr::create();
    // All eight members call the same Java method, buyProduct, and differ in the number of
    // strings, 7 to 10, ahead of the int. The signature is therefore what selects the overload.
    for (const Case& c : {Case{&AnyPaymentMgr::Qid_Pay, 7}, Case{&AnyPaymentMgr::partnerChannel_Pay, 7},
                          Case{&AnyPaymentMgr::baidu_Pay, 8}, Case{&AnyPaymentMgr::downJoy_Pay, 8},
                          Case{&AnyPaymentMgr::p360_Pay, 9}, Case{&AnyPaymentMgr::mi_Pay, 9},
                          Case{&AnyPaymentMgr::tencent_Pay, 9}, Case{&AnyPaymentMgr::uc_Pay, 10}}) {
        vm().clearCalls();
        (pay->*c.member)(texts(c.texts), 5);
        const auto calls = vm().callsTo("buyProduct");
        ASSERT_EQ(calls.size(), 1u) << c.texts;
        // The ending "I)I" stands for the closing int parameter and the int result, so seven texts
        // mean seven strings followed by one int.
        EXPECT_EQ(calls[0].signature,
                  engine::JniHelper::stringSignature(static_cast<std::size_t>(c.texts), "I)I"));
        EXPECT_EQ(calls[0].args.back(), "5");
        EXPECT_EQ(calls[0].args.front(), "t0");
    }
    pay->mi_SendUserInfoToJava(texts(7));
    pay->uc_SubmitExtendData(texts(5));
    EXPECT_EQ(vm().callsTo("ndkGetPlayerInfo").size(), 1u);
    EXPECT_EQ(vm().callsTo("submitExtendData").size(), 1u);
    // Checked after ten calls, so a string reference not released by any of them would show here.
    EXPECT_EQ(vm().liveStrings(), 0u);
    vm().clearCalls();
    pay->uc_Pay(texts(3), 1); // the wrong number of texts is refused
    EXPECT_TRUE(vm().callsTo("buyProduct").empty());
}

TEST_F(AnyPaymentMgrTest, MissingMethodsAreLogged) {
    AnyPaymentMgr* pay = AnyPaymentMgr::create();
    vm().removeMethod(host().startActivityPath(), "buyProduct");
    vm().removeMethod(host().startActivityPath(), "setRealNameRegister");
    engine::LogCapture capture;
    pay->Qid_Pay(texts(7), 1);
    EXPECT_TRUE(capture.contains("AnyPaymentMgr::Qid_Pay buyProduct not found! m_pszJNIPakageName=" +
                                 host().startActivityPath()));
    pay->p360_setRealNameRegister();
    // Two look-ups are logged: the first succeeds with 1, the removed method gives 0.
    EXPECT_TRUE(capture.contains("AnyPaymentMgr::p360_setRealNameRegister isHave=1"));
    EXPECT_TRUE(capture.contains("AnyPaymentMgr::p360_setRealNameRegister setRealNameRegister isHave=0"));
    pay->p360_chackAntiAddictionQuery();
    EXPECT_EQ(vm().callsTo("chackAntiAddictionQuery").size(), 1u);
    // buyProduct is already gone at this point, yet the message is a different one: a missing
    // getJavaActivity ends the call before the method is looked for.
    vm().removeMethod(host().startActivityPath(), "getJavaActivity");
    pay->baidu_Pay(texts(8), 1);
    EXPECT_TRUE(capture.contains("AnyPaymentMgr::baidu_Pay JNI failed!"));
}
