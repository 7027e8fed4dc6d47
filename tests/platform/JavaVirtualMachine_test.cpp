// Our own Java VM behind jni.h's tables: look-ups, typed calls in all three forms, strings, exceptions,
// threads and natives bound by symbol.
#include "platform/JavaVirtualMachine.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

using platform::JavaValue;
using platform::JavaVirtualMachine;

namespace {
std::atomic<int> g_pings{0};
std::string g_lastPing;
} // namespace

extern "C" JNIEXPORT void JNICALL Java_velmo_test_Probe_ping_1me(JNIEnv* env, jobject, jstring text) {
    const char* chars = env->GetStringUTFChars(text, nullptr);
    g_lastPing = chars ? chars : "";
    env->ReleaseStringUTFChars(text, chars);
    ++g_pings;
}

namespace {
class JavaVirtualMachineTest : public ::testing::Test {
protected:
    void SetUp() override {
        vm.defineMethod("a/b/C", "name", "()Ljava/lang/String;", true,
                        [](const auto&) { return JavaValue::text("héllo"); });
        vm.defineMethod("a/b/C", "twice", "(I)I", true,
                        [](const auto& a) { return JavaValue::integer(a[0].i * 2); });
        vm.defineMethod("a/b/C", "join", "(Ljava/lang/String;ZJD)Ljava/lang/String;", true,
                        [](const auto& a) {
                            return JavaValue::text(a[0].s + "/" + a[1].describe() + "/" + a[2].describe() +
                                                   "/" + std::to_string(static_cast<int>(a[3].d)));
                        });
        vm.defineMethod("a/b/C", "yes", "()Z", false, [](const auto&) { return JavaValue::boolean(true); });
        env = vm.attach();
    }
    JavaVirtualMachine vm;
    JNIEnv* env = nullptr;
};
} // namespace

TEST_F(JavaVirtualMachineTest, FindsClassesAndMethodsBySignatureAndKind) {
    struct Case {
        const char* name;
        const char* sig;
        bool isStatic;
        bool found;
    };
    jclass cls = env->FindClass("a/b/C");
    ASSERT_NE(cls, nullptr);
    for (const Case& c : {Case{"name", "()Ljava/lang/String;", true, true}, Case{"name", "()I", true, false},
                          Case{"name", "()Ljava/lang/String;", false, false}, Case{"yes", "()Z", false, true},
                          Case{"yes", "()Z", true, false}, Case{"none", "()V", true, false}}) {
        jmethodID id =
            c.isStatic ? env->GetStaticMethodID(cls, c.name, c.sig) : env->GetMethodID(cls, c.name, c.sig);
        EXPECT_EQ(id != nullptr, c.found) << c.name << c.sig;
        EXPECT_EQ(env->ExceptionCheck() == JNI_TRUE, !c.found) << c.name << c.sig;
        env->ExceptionClear();
    }
    EXPECT_EQ(env->FindClass("no/Such"), nullptr);
    EXPECT_TRUE(env->ExceptionCheck());
    EXPECT_NE(env->ExceptionOccurred(), nullptr);
    env->ExceptionClear();
    EXPECT_FALSE(env->ExceptionCheck());
}

TEST_F(JavaVirtualMachineTest, CallsInEveryFormAndRecordsThem) {
    jclass cls = env->FindClass("a/b/C");
    jmethodID twice = env->GetStaticMethodID(cls, "twice", "(I)I");
    EXPECT_EQ(env->CallStaticIntMethod(cls, twice, 21), 42);
    jvalue v[1];
    v[0].i = -4;
    EXPECT_EQ(env->CallStaticIntMethodA(cls, twice, v), -8);
    jmethodID join = env->GetStaticMethodID(cls, "join", "(Ljava/lang/String;ZJD)Ljava/lang/String;");
    jstring a = env->NewStringUTF("x");
    auto out = static_cast<jstring>(env->CallStaticObjectMethod(cls, join, a, JNI_TRUE, jlong{1} << 40, 3.0));
    const char* chars = env->GetStringUTFChars(out, nullptr);
    EXPECT_STREQ(chars, "x/1/1099511627776/3");
    env->ReleaseStringUTFChars(out, chars);
    EXPECT_EQ(env->GetStringUTFLength(out), 19);
    env->DeleteLocalRef(out);
    env->DeleteLocalRef(a);
    EXPECT_EQ(vm.liveStrings(), 0u);
    const auto calls = vm.callsTo("twice");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].className, "a/b/C");
    EXPECT_EQ(calls[0].args, std::vector<std::string>{"21"});
    EXPECT_EQ(calls[1].args, std::vector<std::string>{"-4"});
}

TEST_F(JavaVirtualMachineTest, RemovedMethodsAndUnknownReferencesAreSafe) {
    jclass cls = env->FindClass("a/b/C");
    jmethodID name = env->GetStaticMethodID(cls, "name", "()Ljava/lang/String;");
    vm.removeMethod("a/b/C", "name");
    EXPECT_EQ(env->CallStaticObjectMethod(cls, name), nullptr);
    EXPECT_TRUE(env->ExceptionCheck());
    env->ExceptionClear();
    EXPECT_EQ(env->GetStaticMethodID(cls, "name", "()Ljava/lang/String;"), nullptr);
    env->ExceptionClear();
    int junk = 0;
    EXPECT_EQ(env->GetStringUTFChars(reinterpret_cast<jstring>(&junk), nullptr), nullptr);
    env->DeleteLocalRef(reinterpret_cast<jobject>(&junk));
    EXPECT_EQ(env->CallStaticIntMethod(cls, reinterpret_cast<jmethodID>(&junk)), 0);
    EXPECT_TRUE(env->ExceptionCheck());
    env->ExceptionClear();
}

TEST_F(JavaVirtualMachineTest, ThreadsAttachAndDetach) {
    JavaVM* jvm = vm.vm();
    std::thread t([&] {
        JNIEnv* mine = nullptr;
        EXPECT_EQ(jvm->GetEnv(reinterpret_cast<void**>(&mine), JNI_VERSION_1_4), JNI_EDETACHED);
        EXPECT_EQ(jvm->AttachCurrentThread(reinterpret_cast<void**>(&mine), nullptr), JNI_OK);
        ASSERT_NE(mine, nullptr);
        EXPECT_NE(mine, env);
        JNIEnv* again = nullptr;
        EXPECT_EQ(jvm->GetEnv(reinterpret_cast<void**>(&again), JNI_VERSION_1_4), JNI_OK);
        EXPECT_EQ(again, mine);
        jclass cls = mine->FindClass("a/b/C");
        EXPECT_EQ(mine->CallStaticIntMethod(cls, mine->GetStaticMethodID(cls, "twice", "(I)I"), 5), 10);
        EXPECT_EQ(jvm->DetachCurrentThread(), JNI_OK);
        EXPECT_EQ(jvm->GetEnv(reinterpret_cast<void**>(&again), JNI_VERSION_1_4), JNI_EDETACHED);
    });
    t.join();
}

TEST_F(JavaVirtualMachineTest, MangledNamesAndNativesBySymbol) {
    struct Case {
        const char* path;
        const char* method;
        const char* symbol;
    };
    for (const Case& c : {Case{"com/dornavi/velmo/common/tevandroid", "nativeGetWXAPPID",
                               "Java_com_dornavi_velmo_common_tevandroid_nativeGetWXAPPID"},
                          Case{"velmo/test/Probe", "ping_me", "Java_velmo_test_Probe_ping_1me"}})
        EXPECT_EQ(JavaVirtualMachine::mangle(c.path, c.method), c.symbol);
    void* fn = JavaVirtualMachine::findNative("velmo/test/Probe", "ping_me");
    ASSERT_NE(fn, nullptr);
    jstring s = vm.newString("pong");
    const int before = g_pings;
    reinterpret_cast<void (*)(JNIEnv*, jobject, jstring)>(fn)(env, nullptr, s);
    EXPECT_EQ(g_pings, before + 1);
    EXPECT_EQ(g_lastPing, "pong");
    vm.deleteRef(s);
    EXPECT_EQ(JavaVirtualMachine::findNative("velmo/test/Probe", "absent"), nullptr);
}
