#include "bridge/WXAppMgr.h"

#include "bridge/DeploymentSettings.h"
#include "bridge/UserInfoMgr.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

using namespace engine;

bool WXAppMgr::init() {
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    std::string pkg = info->m_strJniPkgName;
    for (char& c : pkg)
        if (c == '.') c = '/';
    log("微信SDK信息 getPackageNameJNI() =%s", pkg.c_str());
    m_pszJNIPakageName = pkg + "/" + info->m_strStartActivityName;
    log("微信SDK信息 m_pszJNIPakageName() =%s", m_pszJNIPakageName.c_str());
    return true;
}

bool WXAppMgr::callWXAppMsg(const std::string& a, const std::string& b, const std::string& c) {
    log(" 微信SDK信息  WXAppMgr::callWXAppMsg");
    log("微信SDK信息   %s", m_pszJNIPakageName.c_str());
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, m_pszJNIPakageName.c_str());
    JniMethodInfo t;
    if (activity) log("微信SDK信息  拿到activityObj对象");
    if (!activity || !JniHelper::getMethodInfo(t, m_pszJNIPakageName.c_str(), "WXcallBackJava",
                                               JniHelper::stringSignature(4, ")V").c_str())) {
        if (activity) env->DeleteLocalRef(activity);
        log("微信SDK信息 WXAppMgr::callWXAppMsg failed!");
        return false;
    }
    jvalue args[4];
    args[0].l = t.env->NewStringUTF(a.c_str());
    args[1].l = t.env->NewStringUTF(b.c_str());
    args[2].l = t.env->NewStringUTF(c.c_str());
    args[3].l = t.env->NewStringUTF(DeploymentSettings::wxSiteUrl().c_str());
    log("微信SDK信息 WXAppMgr::callWXAppMsg isHave=true");
    t.env->CallVoidMethodA(activity, t.methodID, args);
    JniHelper::clearException(t.env);
    for (jvalue& v : args)
        t.env->DeleteLocalRef(v.l);
    t.env->DeleteLocalRef(t.classID);
    t.env->DeleteLocalRef(activity);
    log(" 微信SDK信息 ， WXAppMgr::callWXAppMsg  DeleteLocalRef");
    return true;
}
