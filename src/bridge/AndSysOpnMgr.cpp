/*
 * Turns requests of the game into calls on the host's Java activity through JNI. The single
 * instance is made on first use, and init builds the class path under which the activity is later
 * looked up. The request methods differ in method name, signature and strings, while callActivity
 * does the lookup, the call and the clean-up. The network query goes a separate way, to a static
 * Java method that needs no activity.
 */
#include "bridge/AndSysOpnMgr.h"

#include "bridge/Platforms_Login.h"
#include "core/base/Singleton.h"
#include "core/base/SingletonRegistry.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "resources/LanguageManager.h"

using namespace engine;

AndSysOpnMgr* AndSysOpnMgr::m_pMyself = nullptr;

AndSysOpnMgr* AndSysOpnMgr::sharedAndSysOpnMgr() {
    if (!m_pMyself) {
        m_pMyself = new AndSysOpnMgr();
        m_pMyself->init();
        // Registering the release function lets the registry tear the instance down. A later call
        // builds a new one, so a pointer kept across releaseSelf is dangling.
        SingletonRegistry::add(&AndSysOpnMgr::releaseSelf);
    }
    return m_pMyself;
}

void AndSysOpnMgr::releaseSelf() {
    if (!m_pMyself) return;
    SingletonRegistry::remove(&AndSysOpnMgr::releaseSelf);
    delete m_pMyself;
    m_pMyself = nullptr;
}

bool AndSysOpnMgr::init() {
    std::string path = "com.dornavi.velmo.common";
    // JNI looks classes up by slash-separated names, so a.b becomes a/b before the class name is
    // appended.
    for (char& c : path)
        if (c == '.') c = '/';
    path += "/tevandroid";
    log("AndSysOpnMgr::init() strPkgName=%s", path.c_str());
    m_strJNIPakageName = path;
    return true;
}

// True means the method was found and called, not that it succeeded: an exception thrown in Java
// is cleared and still gives true. The signature must take exactly args.size() strings, because
// the values go over by position and JNI does not check them against it.
bool AndSysOpnMgr::callActivity(const char* method, const char* signature,
                                const std::vector<std::string>& args) {
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, m_strJNIPakageName.c_str());
    if (!activity) return false;
    JniMethodInfo t;
    if (!JniHelper::getMethodInfo(t, m_strJNIPakageName.c_str(), method, signature)) {
        env->DeleteLocalRef(activity);
        return false;
    }
    std::vector<jvalue> values(args.size());
    for (std::size_t i = 0; i < args.size(); ++i)
        values[i].l = t.env->NewStringUTF(args[i].c_str());
    t.env->CallVoidMethodA(activity, t.methodID, values.data());
    JniHelper::clearException(t.env);
    // Local references would otherwise stay in JNI's limited table until control returns to Java,
    // so the strings, the class and the activity are released here.
    for (jvalue& v : values)
        t.env->DeleteLocalRef(v.l);
    t.env->DeleteLocalRef(t.classID);
    t.env->DeleteLocalRef(activity);
    return true;
}

bool AndSysOpnMgr::exitGame() {
    log("1 AndSysOpnMgr::exitGame m_strJNIPakageName.c_str()=%s", m_strJNIPakageName.c_str());
    LanguageManager* texts = ::texts();
    const std::vector<std::string> args{texts->getLanguageByKey("systembanteituichuyouxi", nullptr, nullptr),
                                        texts->getLanguageByKey("okLabel", nullptr, nullptr),
                                        texts->getLanguageByKey("cancelLabel", nullptr, nullptr)};
    log("2 AndSysOpnMgr::exitGame m_strJNIPakageName.c_str()=%s", m_strJNIPakageName.c_str());
    // A true result says that the dialog was requested; the player's answer does not come back
    // through this call.
    if (!callActivity("showIsCloseDlg", JniHelper::stringSignature(3, ")V").c_str(), args)) {
        log("AndSysOpnMgr::exitGame showIsCloseDlg not found!");
        log("AndSysOpnMgr::exitGame showIsCloseDlg failed!");
        return false;
    }
    log("AndSysOpnMgr::exitGame showIsCloseDlg Success!");
    return true;
}

void AndSysOpnMgr::popPlatformLoginUI() {
    if (callActivity("ndkPopPlatformLoginUI", "()V", {}))
        log("AndSysOpnMgr::popPlatformLoginUI ndkPopPlatformLoginUI Success!");
    else
        log("AndSysOpnMgr::popPlatformLoginUI javaCode::ndkPopPlatformLoginUI not found!");
}

void AndSysOpnMgr::initPlatformLogin() {
    const std::string signout = Platforms_Login::shareMyself()->IsSignout() ? "1" : "0";
    log("AndSysOpnMgr::initPlatformLogin strSingout=%s", signout.c_str());
    if (callActivity("ndkInitPlatformLogin", "(Ljava/lang/String;)V", {signout}))
        log("AndSysOpnMgr::initPlatformLogin ndkInitPlatformLogin Success!");
    else
        log("AndSysOpnMgr::initPlatformLogin javaCode::ndkInitPlatformLogin not found!");
}

void AndSysOpnMgr::changeUser() {
    if (callActivity("ndkChangeUser", "()V", {}))
        log("AndSysOpnMgr::changeUser ndkChangeUser Success!");
    else
        log("AndSysOpnMgr::changeUser javaCode::ndkChangeUser not found!");
}

void AndSysOpnMgr::killGame() {
    if (callActivity("ndkKillGame", "()V", {}))
        log("AndSysOpnMgr::killGame ndkKillGame Success!");
    else
        log("AndSysOpnMgr::killGame javaCode::ndkKillGame not found!");
}

// The found flag tells a missing Java method from a real answer of no connection; the caller gets
// false for both, and just the log differs.
bool AndSysOpnMgr::IsConnectNet() {
    bool found = false;
    const bool connected =
        JniHelper::callStaticBooleanMethod(JniHelper::kHelperClassName, "ndkIsConnectNet", &found);
    if (!found) {
        log("AndSysOpnMgr::IsConnectNet failed");
        return false;
    }
    log("AndSysOpnMgr::IsConnectNet Success!");
    return connected;
}
