// The core's JNI natives, found by the host through their exported names. Four answer on the calling
// thread from atomics (the WeChat id, the install state, the network choice, the keyboard-hidden flag);
// the rest copy their strings and post the work to the main thread, where engine objects live.
// This file is linked whole into every program (its symbols are referenced by no one but the host).
#include "bridge/AndSysOpnMgr.h"
#include "bridge/DeploymentSettings.h"
#include "bridge/HostFlags.h"
#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/WebView.h"
#include "core/PlayerInfo.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/IMEKeyboard.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "net/base/CJsonReader.h"

#include <jni.h>

#include <string>

using namespace engine;

namespace {
// any thread
void toMainThread(std::function<void()> task) {
    Director::sharedDirector()->performInMainThread(std::move(task));
}

// any thread
std::string copyOf(JNIEnv* env, jstring text) {
    return JniHelper::jstring2string(env, text);
}

// main thread
void platformLogin(const std::string& uid, const std::string& name, const std::string& sign,
                   bool fromWXEntry) {
    log("各个平台登陆时所需要的公共接口 登陆账户");
    Platforms_Login* login = Platforms_Login::shareMyself();
    if (fromWXEntry && UserInfoMgr::shareUserInfoMgr()->m_nPlatformID == 7 && uid == "-1" && name == "-1" &&
        sign == "-1") {
        login->setLoginCanceled(true);
        return;
    }
    login->Login(uid, name, sign);
}

// main thread
void signOut() {
    log("各个平台登陆时所需要的公共接口 切换账户 ,看平台需要");
    Platforms_Login::shareMyself()->signOut_ByJava();
}

// main thread
void wxShared() {
    log("微信SDK信息 分享回调 nativeWXcallBack");
    player()->setWXShaerState(true);
}

// any thread
jstring wxAppId(JNIEnv* env) {
    log("微信SDK信息   返回APPID到java");
    return env->NewStringUTF(DeploymentSettings::wxAppIdCString());
}
} // namespace

extern "C" {

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_WXEntryActivity_nativePlatformLogin(JNIEnv* env, jobject,
                                                                                         jstring uid,
                                                                                         jstring name,
                                                                                         jstring sign) {
    toMainThread([uid = copyOf(env, uid), name = copyOf(env, name), sign = copyOf(env, sign)] {
        platformLogin(uid, name, sign, true);
    });
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_tevandroid_nativePlatformLogin(JNIEnv* env, jobject,
                                                                                    jstring uid, jstring name,
                                                                                    jstring sign) {
    toMainThread([uid = copyOf(env, uid), name = copyOf(env, name), sign = copyOf(env, sign)] {
        platformLogin(uid, name, sign, false);
    });
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_WXEntryActivity_nativeSignoutByJava(JNIEnv*, jobject) {
    toMainThread(signOut);
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_tevandroid_nativeSignoutByJava(JNIEnv*, jobject) {
    toMainThread(signOut);
}

// host thread
JNIEXPORT void JNICALL
Java_com_dornavi_velmo_common_GameJNIController_nativePlatformOperate(JNIEnv* env, jobject, jstring message) {
    toMainThread([text = copyOf(env, message)] {
        log("各个平台登陆时所需要的公共接口 登陆账户");
        auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()));
        if (!d || !SDKPlatform::hasInstance()) return; // not a JSON object, or no bridge yet
        SDKPlatform::instance()->nativePlatformOperate(d);
    });
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_WXEntryActivity_nativeWXcallBack(JNIEnv*, jobject) {
    toMainThread(wxShared);
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_common_tevandroid_nativeWXcallBack(JNIEnv*, jobject) {
    toMainThread(wxShared);
}

// host thread
JNIEXPORT jstring JNICALL Java_com_dornavi_velmo_common_WXEntryActivity_nativeGetWXAPPID(JNIEnv* env,
                                                                                         jobject) {
    return wxAppId(env);
}

// host thread
JNIEXPORT jstring JNICALL Java_com_dornavi_velmo_common_tevandroid_nativeGetWXAPPID(JNIEnv* env, jobject) {
    return wxAppId(env);
}

// host thread
JNIEXPORT jstring JNICALL Java_com_dornavi_velmo_common_tevandroid_ndkGetUnzipResState(JNIEnv* env, jobject) {
    const char* state = HostFlags::unzipResState();
    if (state[0] == '1')
        log(" JNICALL JNI_SYS_CLASS_NAME_FUNC(ndkGetUnzipResState) true");
    else
        log(" JNICALL JNI_SYS_CLASS_NAME_FUNC(ndkGetUnzipResState) false");
    return env->NewStringUTF(state);
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_engine_VelmoHelper_nativeExitGame(JNIEnv*, jclass) {
    toMainThread([] { AndSysOpnMgr::sharedAndSysOpnMgr()->exitGame(); });
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_engine_VelmoHelper_nativeDoThingAfterCloseWebView(JNIEnv*,
                                                                                                jclass) {
    toMainThread([] {
        Singleton<WebView>::instance();
        Singleton<WebView>::releaseInstance();
    });
}

// host thread
JNIEXPORT void JNICALL
Java_com_dornavi_velmo_engine_VelmoHelper_navtiveIsAollowDwnWithOutWifi(JNIEnv* env, jclass, jstring choice) {
    // Wakes an updater waiting off Wi-Fi; it logs the code.
    UpdateResMgr::onHostNetworkChoice(copyOf(env, choice));
}

// host thread
JNIEXPORT void JNICALL Java_com_dornavi_velmo_engine_VelmoGLSurfaceView_hideIMEKeyboard(JNIEnv*, jclass) {
    g_nIsOpenedKeyboard.store(0);
}

} // extern "C"
