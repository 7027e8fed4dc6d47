// Host calls: typed answers when found, ""/false/0 (logged) when not, from any thread.
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "platform/JavaVirtualMachine.h"

#include <gtest/gtest.h>

#include <thread>

using engine::JniHelper;
using platform::JavaValue;

namespace {
// Each test gets its own VM whose one class, h/H, answers with fixed values. JniHelper is given a
// pointer to that VM and does not own it.
class JniHelperTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm.defineMethod("h/H", "text", "()Ljava/lang/String;", true,
                        [](const auto&) { return JavaValue::text("abc"); });
        vm.defineMethod("h/H", "nullText", "()Ljava/lang/String;", true,
                        [](const auto&) { return JavaValue::null(); });
        vm.defineMethod("h/H", "flag", "()Z", true, [](const auto&) { return JavaValue::boolean(true); });
        vm.defineMethod("h/H", "count", "()I", true, [](const auto&) { return JavaValue::integer(7); });
        // Answers true for "102" alone, so the result shows whether the argument arrived intact.
        vm.defineMethod("h/H", "first", "(Ljava/lang/String;)Z", true,
                        [](const auto& a) { return JavaValue::boolean(a[0].s == "102"); });
        vm.defineMethod("h/H", "two", "(Ljava/lang/String;Ljava/lang/String;)V", true,
                        [](const auto&) { return JavaValue::none(); });
        JniHelper::setJavaVM(vm.vm());
    }
    // Runs before the vm member is destroyed, so JniHelper is not left with a pointer to a dead
    // VM.
    void TearDown() override { JniHelper::setJavaVM(nullptr); }
    platform::JavaVirtualMachine vm;
};
} // namespace

TEST_F(JniHelperTest, TypedAnswersWhenFound) {
    bool found = false;
    EXPECT_EQ(JniHelper::callStaticStringMethod("h/H", "text", &found), "abc");
    EXPECT_TRUE(found);
    // A null string also reads as "", so found is what tells it from a missing method.
    EXPECT_EQ(JniHelper::callStaticStringMethod("h/H", "nullText", &found), "");
    EXPECT_TRUE(found);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethod("h/H", "flag"));
    EXPECT_EQ(JniHelper::callStaticIntMethod("h/H", "count"), 7);
    EXPECT_TRUE(JniHelper::callStaticBooleanMethodWithStrings("h/H", "first", {"102"}));
    EXPECT_FALSE(JniHelper::callStaticBooleanMethodWithStrings("h/H", "first", {"101"}));
    EXPECT_TRUE(JniHelper::callStaticVoidMethod("h/H", "two", {"a", "b"}));
    EXPECT_EQ(vm.callsTo("two").at(0).args, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(vm.liveStrings(), 0u); // every local reference was deleted
}

TEST_F(JniHelperTest, MissingClassMethodOrVmAnswersEmptyAndLogs) {
    struct Case {
        const char* cls;
        const char* method;
        const char* logged;
    };
    for (const Case& c : {Case{"no/Such", "text", "class no/Such not found"},
                          Case{"h/H", "absent", "method h/H.absent()Ljava/lang/String; not found"}}) {
        engine::LogCapture capture;
        // Starts as true, so the false expected below can only have been written by the call.
        bool found = true;
        EXPECT_EQ(JniHelper::callStaticStringMethod(c.cls, c.method, &found), "");
        EXPECT_FALSE(found);
        EXPECT_TRUE(capture.contains(c.logged)) << c.logged;
        EXPECT_FALSE(JniHelper::callStaticBooleanMethod(c.cls, c.method));
        EXPECT_EQ(JniHelper::callStaticIntMethod(c.cls, c.method), 0);
        EXPECT_FALSE(JniHelper::callStaticVoidMethod(c.cls, c.method, {"x"}));
        // A failed look-up leaves no pending exception for the next call.
        EXPECT_EQ(JniHelper::callStaticStringMethod("h/H", "text"), "abc");
    }
    // The fixture's VM still exists here; only the helper's pointer to it is cleared. TearDown
    // clears it again.
    JniHelper::setJavaVM(nullptr);
    engine::LogCapture capture;
    EXPECT_EQ(JniHelper::callStaticStringMethod("h/H", "text"), "");
    EXPECT_TRUE(capture.contains("no Java VM"));
}

TEST_F(JniHelperTest, AnyThreadGetsItsOwnEnvironment) {
    std::string answer;
    JNIEnv* mainEnv = JniHelper::getEnv();
    JNIEnv* otherEnv = nullptr;
    // The thread writes answer and otherEnv by reference without a lock. That holds because they
    // are read only after join().
    std::thread t([&] {
        answer = JniHelper::callStaticStringMethod("h/H", "text");
        otherEnv = JniHelper::getEnv();
    });
    t.join();
    EXPECT_EQ(answer, "abc");
    // A JNIEnv belongs to one thread. The other thread has ended by now, so its pointer is
    // compared but never used.
    EXPECT_NE(otherEnv, mainEnv);
    // The helper writes the opening bracket and one String descriptor per argument, then adds the
    // given tail. Two arguments and ")V" make the signature that the method "two" is defined with.
    EXPECT_EQ(JniHelper::stringSignature(2, ")V"), "(Ljava/lang/String;Ljava/lang/String;)V");
}
