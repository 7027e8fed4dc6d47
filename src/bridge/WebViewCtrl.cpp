#include "bridge/WebViewCtrl.h"

#include "bridge/UserInfoMgr.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"

using namespace engine;

bool WebViewCtrl::init() {
    if (!BaseView::init()) return false;
    m_strJNIPakageName = UserInfoMgr::shareUserInfoMgr()->startActivityClassPath();
    log("WebViewCtrl::init() strPkgName() =%s", m_strJNIPakageName.c_str());
    return true;
}

bool WebViewCtrl::callActivity(const char* method, const char* signature, const jvalue* args) {
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, m_strJNIPakageName.c_str());
    if (!activity) return false;
    JniMethodInfo t;
    const bool found = JniHelper::getMethodInfo(t, m_strJNIPakageName.c_str(), method, signature);
    if (found) {
        t.env->CallVoidMethodA(activity, t.methodID, args);
        JniHelper::clearException(t.env);
        t.env->DeleteLocalRef(t.classID);
    }
    env->DeleteLocalRef(activity);
    return found;
}

void WebViewCtrl::callWeb(const std::string& url, int x, int y, int width, int height) {
    log("WebViewCtrl::callWeb(%s,%d,%d,%d,%d)", url.c_str(), x, y, width, height);
    log("1 WebViewCtrl::callWeb m_strJNIPakageName.c_str()=%s", m_strJNIPakageName.c_str());
    jvalue rect[4];
    rect[0].i = x;
    rect[1].i = y;
    rect[2].i = width;
    rect[3].i = height;
    if (!callActivity("displayWebView", "(IIII)V", rect)) log("jni:displayWebView 函数不存在");
    log("2 WebViewCtrl::callWeb m_strJNIPakageName.c_str()=%s", m_strJNIPakageName.c_str());
    log("1 WebViewCtrl::callWeb updateURL");
    updateURL(url);
}

void WebViewCtrl::updateURL(const std::string& url) {
    JNIEnv* env = JniHelper::getEnv();
    if (!env) {
        log("jni:updateURL 函数不存在");
        return;
    }
    jvalue arg[1];
    arg[0].l = env->NewStringUTF(url.c_str());
    if (!callActivity("updateURL", "(Ljava/lang/String;)V", arg)) log("jni:updateURL 函数不存在");
    env->DeleteLocalRef(arg[0].l);
}

void WebViewCtrl::closeWeb() {
    log("WebViewCtrl::closeWeb()");
    if (!callActivity("removeWebView", "()V", nullptr)) log("jni:removeWebView 函数不存在");
}
