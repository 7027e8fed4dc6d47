/*
 * Calls static Java methods from native code through JNI, on whatever thread the caller runs. The
 * Java VM pointer must be stored before anything else works; each call then gets the thread's
 * JNIEnv, attaching the thread if needed, looks up class and method, calls, clears a Java
 * exception and drops its local references. Lookups are not cached, so every call repeats them.
 * The stored VM pointer is shared by all threads, while the attachment record is per thread.
 */
#include "engine/JniHelper.h"

#include "engine/Log.h"

#include <atomic>

namespace engine {

namespace {
std::atomic<JavaVM*> g_vm{nullptr};

// Detaches the thread at its end when this helper attached it.
struct ThreadAttachment {
    // Stays null on a thread that was already attached when getEnv first saw it; such a thread is
    // not ours to detach.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // The VM is compared with the stored one, so nothing is detached once setJavaVM has
        // cleared or replaced the pointer.
        if (vm && g_vm.load() == vm) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment t_attachment;

// Element i is a new local reference for args[i]; the caller releases them with deleteRefs.
// c_str() means that text after an embedded zero byte is not passed on.
std::vector<jstring> newStrings(JNIEnv* env, const std::vector<std::string>& args) {
    std::vector<jstring> out;
    out.reserve(args.size());
    for (const std::string& a : args)
        out.push_back(env->NewStringUTF(a.c_str()));
    return out;
}

// A native thread attached by getEnv has no Java frame whose return would free local references,
// so without this they would pile up until the thread detaches.
void deleteRefs(JNIEnv* env, const std::vector<jstring>& refs) {
    for (jstring s : refs)
        env->DeleteLocalRef(s);
}

// Argument array for the ...MethodA calls.
std::vector<jvalue> asValues(const std::vector<jstring>& refs) {
    std::vector<jvalue> values(refs.size());
    for (std::size_t i = 0; i < refs.size(); ++i)
        values[i].l = refs[i];
    return values;
}
} // namespace

// any thread
void JniHelper::setJavaVM(JavaVM* vm) {
    g_vm.store(vm);
}

// any thread
JavaVM* JniHelper::getJavaVM() {
    return g_vm.load();
}

// any thread
JNIEnv* JniHelper::getEnv() {
    JavaVM* vm = g_vm.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    // Succeeds for a thread the VM already knows, including one attached by an earlier getEnv, so
    // attaching happens once per thread.
    if (vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4) == JNI_OK && env) return env;
    if (vm->AttachCurrentThread(reinterpret_cast<void**>(&env), nullptr) != JNI_OK || !env) {
        log("JniHelper: cannot attach the thread to the Java VM");
        return nullptr;
    }
    // Reached only when this call did the attaching; it arms the detach at thread exit.
    t_attachment.vm = vm;
    return env;
}

// On true, info.classID is a local reference that the caller must delete. On false, info is back
// to its defaults and holds nothing to release.
static bool lookUp(JniMethodInfo& info, const char* className, const char* methodName, const char* signature,
                   bool isStatic) {
    info = JniMethodInfo{};
    if (!className || !methodName || !signature) return false;
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        log("JniHelper: no Java VM for %s.%s%s", className, methodName, signature);
        return false;
    }
    jclass cls = env->FindClass(className);
    if (!cls) {
        // A failed lookup leaves a Java exception pending, and most JNI calls are not allowed
        // until it is cleared.
        JniHelper::clearException(env);
        log("JniHelper: class %s not found", className);
        return false;
    }
    jmethodID id = isStatic ? env->GetStaticMethodID(cls, methodName, signature)
                            : env->GetMethodID(cls, methodName, signature);
    if (!id) {
        JniHelper::clearException(env);
        env->DeleteLocalRef(cls);
        log("JniHelper: method %s.%s%s not found", className, methodName, signature);
        return false;
    }
    info.env = env;
    info.classID = cls;
    info.methodID = id;
    return true;
}

// any thread
bool JniHelper::getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature) {
    return lookUp(info, className, methodName, signature, true);
}

// any thread
bool JniHelper::getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature) {
    return lookUp(info, className, methodName, signature, false);
}

// any thread
std::string JniHelper::jstring2string(JNIEnv* env, jstring text) {
    if (!env || !text) return "";
    const char* chars = env->GetStringUTFChars(text, nullptr);
    if (!chars) return "";
    // Copied before the release below, after which chars is no longer valid.
    std::string out(chars);
    env->ReleaseStringUTFChars(text, chars);
    return out;
}

// any thread
bool JniHelper::clearException(JNIEnv* env) {
    // The result tells callers whether the Java call before it threw.
    if (!env || !env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// any thread
std::string JniHelper::callStaticStringMethod(const char* className, const char* methodName, bool* found) {
    JniMethodInfo t;
    const bool ok = getStaticMethodInfo(t, className, methodName, "()Ljava/lang/String;");
    if (found) *found = ok;
    if (!ok) return "";
    auto text = static_cast<jstring>(t.env->CallStaticObjectMethod(t.classID, t.methodID));
    // Must come before jstring2string, which makes JNI calls that a pending exception forbids.
    // After a throw text is null and the result is "", with found still true.
    clearException(t.env);
    std::string out = jstring2string(t.env, text);
    if (text) t.env->DeleteLocalRef(text);
    t.env->DeleteLocalRef(t.classID);
    return out;
}

// any thread
bool JniHelper::callStaticBooleanMethod(const char* className, const char* methodName, bool* found) {
    JniMethodInfo t;
    const bool ok = getStaticMethodInfo(t, className, methodName, "()Z");
    if (found) *found = ok;
    if (!ok) return false;
    const jboolean result = t.env->CallStaticBooleanMethod(t.classID, t.methodID);
    const bool threw = clearException(t.env);
    t.env->DeleteLocalRef(t.classID);
    // After an exception the returned value means nothing, so a throw counts as false; found tells
    // a missing method from a real false.
    return !threw && result == JNI_TRUE;
}

// any thread
int JniHelper::callStaticIntMethod(const char* className, const char* methodName, bool* found) {
    JniMethodInfo t;
    const bool ok = getStaticMethodInfo(t, className, methodName, "()I");
    if (found) *found = ok;
    if (!ok) return 0;
    const jint result = t.env->CallStaticIntMethod(t.classID, t.methodID);
    const bool threw = clearException(t.env);
    t.env->DeleteLocalRef(t.classID);
    return threw ? 0 : result;
}

// any thread
bool JniHelper::callStaticVoidMethod(const char* className, const char* methodName,
                                     const std::vector<std::string>& args) {
    JniMethodInfo t;
    const std::string signature = stringSignature(args.size(), ")V");
    if (!getStaticMethodInfo(t, className, methodName, signature.c_str())) return false;
    const std::vector<jstring> refs = newStrings(t.env, args);
    const std::vector<jvalue> values = asValues(refs);
    // The A form takes its arguments as an array, which suits a count known only at run time.
    t.env->CallStaticVoidMethodA(t.classID, t.methodID, values.data());
    clearException(t.env);
    deleteRefs(t.env, refs);
    t.env->DeleteLocalRef(t.classID);
    // True means the method was found and called, even if it threw.
    return true;
}

// any thread
bool JniHelper::callStaticBooleanMethodWithStrings(const char* className, const char* methodName,
                                                   const std::vector<std::string>& args, bool* found) {
    JniMethodInfo t;
    const std::string signature = stringSignature(args.size(), ")Z");
    const bool ok = getStaticMethodInfo(t, className, methodName, signature.c_str());
    if (found) *found = ok;
    if (!ok) return false;
    const std::vector<jstring> refs = newStrings(t.env, args);
    const std::vector<jvalue> values = asValues(refs);
    const jboolean result = t.env->CallStaticBooleanMethodA(t.classID, t.methodID, values.data());
    const bool threw = clearException(t.env);
    deleteRefs(t.env, refs);
    t.env->DeleteLocalRef(t.classID);
    return !threw && result == JNI_TRUE;
}

// any thread
jobject JniHelper::getJavaActivity(JNIEnv* env, const char* className) {
    JniMethodInfo t;
    // env only has to be non-null; the call itself uses the env that the lookup got for the
    // current thread.
    if (!env || !getStaticMethodInfo(t, className, "getJavaActivity", "()Ljava/lang/Object;")) return nullptr;
    jobject activity = t.env->CallStaticObjectMethod(t.classID, t.methodID);
    clearException(t.env);
    t.env->DeleteLocalRef(t.classID);
    // A local reference, or null: the caller deletes it, and it is valid only on this thread.
    return activity;
}

// Builds a descriptor for n String parameters; tail closes the list and names the return type.
// With n = 2 and ")V" it gives "(Ljava/lang/String;Ljava/lang/String;)V", with n = 0 "()V".
std::string JniHelper::stringSignature(std::size_t n, const char* tail) {
    std::string out = "(";
    for (std::size_t i = 0; i < n; ++i)
        out += "Ljava/lang/String;";
    return out + tail;
}

} // namespace engine
