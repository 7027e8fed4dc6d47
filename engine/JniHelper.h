// JniHelper: calls from the core into the Java host through jni.h's function tables.
//
// - The host installs its JavaVM once (setJavaVM); every call looks its class and method up anew by
//   class path ("a/b/C"), name and JNI signature, on the calling thread's environment (the thread is
//   attached on first use and detached when it ends).
// - Not found (no VM, class or method): logged with the three names, and the typed call answers ""/
//   false/0. A pending Java exception after any call is cleared, so one failed call never poisons the
//   next. Texts cross as UTF-8.
// Any thread.
#pragma once

#include <jni.h>

#include <string>
#include <vector>

namespace engine {

struct JniMethodInfo {
    JNIEnv* env = nullptr;
    jclass classID = nullptr;
    jmethodID methodID = nullptr;
};

class JniHelper {
public:
    // The engine's own Java classes on the host.
    static constexpr const char* kHelperClassName = "com/dornavi/velmo/engine/VelmoHelper";
    static constexpr const char* kGLSurfaceViewClassName = "com/dornavi/velmo/engine/VelmoGLSurfaceView";
    static constexpr const char* kActivityClassName = "com/dornavi/velmo/engine/VelmoActivity";

    // Any thread; null detaches the core from the host.
    static void setJavaVM(JavaVM* vm);
    static JavaVM* getJavaVM();
    // The calling thread's environment, attaching the thread; null without a VM.
    static JNIEnv* getEnv();

    // True with info filled when found; false (and logged) when not.
    static bool getStaticMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                                    const char* signature);
    static bool getMethodInfo(JniMethodInfo& info, const char* className, const char* methodName,
                              const char* signature);
    // A null string gives "".
    static std::string jstring2string(JNIEnv* env, jstring text);
    // Clears a pending exception; true when there was one.
    static bool clearException(JNIEnv* env);

    // Static methods of no arguments, typed by their result; `found` (when given) tells a missing method
    // from a genuine ""/false/0.
    static std::string callStaticStringMethod(const char* className, const char* methodName,
                                              bool* found = nullptr);
    static bool callStaticBooleanMethod(const char* className, const char* methodName, bool* found = nullptr);
    static int callStaticIntMethod(const char* className, const char* methodName, bool* found = nullptr);
    // Static methods taking only strings: "(Ljava/lang/String;...)V" and "(Ljava/lang/String;...)Z".
    static bool callStaticVoidMethod(const char* className, const char* methodName,
                                     const std::vector<std::string>& args = {});
    static bool callStaticBooleanMethodWithStrings(const char* className, const char* methodName,
                                                   const std::vector<std::string>& args,
                                                   bool* found = nullptr);
    // The object the class's static "getJavaActivity" "()Ljava/lang/Object;" returns, or null.
    static jobject getJavaActivity(JNIEnv* env, const char* className);

    // "(" + n strings + tail, e.g. stringSignature(3, ")V").
    static std::string stringSignature(std::size_t n, const char* tail);
};

} // namespace engine
