/*
 * Forwards payment, player data and check requests to the host's start activity through JNI. init
 * must run first, as create arranges, because it stores the class path under which the activity is
 * looked up. Requests with texts go through callFamily, those without arguments through callCheck,
 * and Java's return values are dropped.
 */
#include "bridge/AnyPaymentMgr.h"

#include "bridge/UserInfoMgr.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

using namespace engine;

bool AnyPaymentMgr::init() {
    log("AnyPaymentMgr::init");
    m_pszJNIPakageName = UserInfoMgr::shareUserInfoMgr()->startActivityClassPath();
    log("AnyPaymentMgr::init m_pszJNIPakageName=%s", m_pszJNIPakageName.c_str());
    return true;
}

void AnyPaymentMgr::callFamily(const char* member, const char* javaMethod,
                               const std::vector<std::string>& texts, std::size_t expected, bool withInt,
                               int n, char result) {
    // The signature is built from expected but the array from texts, so with too few texts Java
    // would read values that are not there.
    if (texts.size() != expected) {
        log("AnyPaymentMgr::%s takes %zu texts, not %zu", member, expected, texts.size());
        return;
    }
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, m_pszJNIPakageName.c_str());
    if (!activity) {
        log("AnyPaymentMgr::%s JNI failed!", member);
        return;
    }
    // With 2 texts, an int and result 'I', the signature lists two string types and ends in "I)I":
    // texts first, the int last, the return type after the bracket.
    const std::string signature = JniHelper::stringSignature(expected, withInt ? "I)" : ")") + result;
    JniMethodInfo t;
    if (!JniHelper::getMethodInfo(t, m_pszJNIPakageName.c_str(), javaMethod, signature.c_str())) {
        log("AnyPaymentMgr::%s %s not found! m_pszJNIPakageName=%s", member, javaMethod,
            m_pszJNIPakageName.c_str());
        env->DeleteLocalRef(activity);
        return;
    }
    std::vector<jvalue> args(texts.size() + (withInt ? 1 : 0));
    for (std::size_t i = 0; i < texts.size(); ++i)
        args[i].l = t.env->NewStringUTF(texts[i].c_str());
    if (withInt) args.back().i = n;
    // JNI needs the call that fits the return type in the signature; the returned int itself is
    // not used.
    if (result == 'I')
        t.env->CallIntMethodA(activity, t.methodID, args.data());
    else
        t.env->CallVoidMethodA(activity, t.methodID, args.data());
    JniHelper::clearException(t.env);
    // Counts texts, not args, since the last slot may hold the plain int, which is no reference to
    // release.
    for (std::size_t i = 0; i < texts.size(); ++i)
        t.env->DeleteLocalRef(args[i].l);
    t.env->DeleteLocalRef(t.classID);
    t.env->DeleteLocalRef(activity);
}

void AnyPaymentMgr::mi_SendUserInfoToJava(const std::vector<std::string>& seven) {
    callFamily("mi_SendUserInfoToJava", "ndkGetPlayerInfo", seven, 7, false, 0, 'I');
}

void AnyPaymentMgr::uc_SubmitExtendData(const std::vector<std::string>& five) {
    callFamily("uc_SubmitExtendData", "submitExtendData", five, 5, false, 0, 'V');
}

// The logMethodFound flag changes just the logging; a missing method is skipped either way.
void AnyPaymentMgr::callCheck(const char* member, const char* javaMethod, bool logMethodFound) {
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, m_pszJNIPakageName.c_str());
    log("AnyPaymentMgr::%s isHave=%d", member, activity ? 1 : 0);
    if (!activity) return;
    JniMethodInfo t;
    const bool found = JniHelper::getMethodInfo(t, m_pszJNIPakageName.c_str(), javaMethod, "()V");
    if (logMethodFound) log("AnyPaymentMgr::%s %s isHave=%d", member, javaMethod, found ? 1 : 0);
    if (found) {
        t.env->CallVoidMethod(activity, t.methodID);
        JniHelper::clearException(t.env);
        // The class reference is there to release only after a successful lookup, whereas the
        // activity is released on both paths.
        t.env->DeleteLocalRef(t.classID);
    }
    env->DeleteLocalRef(activity);
}

void AnyPaymentMgr::p360_chackAntiAddictionQuery() {
    callCheck("p360_chackAntiAddictionQuery", "chackAntiAddictionQuery", false);
}

void AnyPaymentMgr::p360_setRealNameRegister() {
    callCheck("p360_setRealNameRegister", "setRealNameRegister", true);
}
