#include "bridge/UserInfoMgr.h"

#include "config/base/TableRow.h"
#include "core/base/SingletonRegistry.h"
#include "engine/Dictionary.h"
#include "engine/JniHelper.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "net/base/CJsonReader.h"

using namespace engine;

UserInfoMgr* UserInfoMgr::m_pMyself = nullptr;

UserInfoMgr* UserInfoMgr::shareUserInfoMgr() {
    if (!m_pMyself) {
        m_pMyself = new UserInfoMgr();
        // Registered so that a test's release of every singleton asks the host anew.
        SingletonRegistry::add(&UserInfoMgr::resetForTests);
        m_pMyself->init();
    }
    return m_pMyself;
}

void UserInfoMgr::resetForTests() {
    if (!m_pMyself) return;
    SingletonRegistry::remove(&UserInfoMgr::resetForTests);
    delete m_pMyself;
    m_pMyself = nullptr;
}

namespace {
std::string textOf(Dictionary* d, const char* key) {
    auto* s = dynamic_cast<String*>(d->objectForKey(key));
    return s ? s->getCString() : "";
}
} // namespace

bool UserInfoMgr::init() {
    bool found = false;
    const std::string config =
        JniHelper::callStaticStringMethod(JniHelper::kHelperClassName, "ndkGetSDKConfig", &found);
    if (found) {
        if (auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(config.c_str(), config.size()))) {
            m_strClientKey = textOf(d, "ClientKey");
            m_strPaymentMode = textOf(d, "PaymentMode");
            m_strChannel_Num = textOf(d, "Channel");
            m_strSecondChannel_Num = textOf(d, "SecondChannel");
            m_nPlatformID = TableRow::toInt(textOf(d, "PlatformID"));
            m_strResPkgName = textOf(d, "ResPkgName");
            m_strJniPkgName = textOf(d, "JniPkgName");
            m_strStartActivityName = textOf(d, "StartActivityName");
            m_nShowDefaultLogo = TableRow::toInt(textOf(d, "ShowDefaultLogo"));
        } else {
            log("UserInfoMgr: the SDK configuration is not a JSON object");
        }
    }
    initMacAddressJNI();
    initGetPhoneModelJNI();
    initGetSPhoneSysVersionJNI();
    initGetAndroid_ID();
    initGetAndroid_IMEI();
    return true;
}

bool UserInfoMgr::query(const char* method, std::string& field) {
    bool found = false;
    field = JniHelper::callStaticStringMethod(JniHelper::kHelperClassName, method, &found);
    return found;
}

bool UserInfoMgr::initMacAddressJNI() {
    return query("ndkGetMacAddress", m_strMacAddress);
}
bool UserInfoMgr::initGetPhoneModelJNI() {
    return query("ndkGetPhoneModel", m_strPhoneModel);
}
bool UserInfoMgr::initGetSPhoneSysVersionJNI() {
    return query("ndkGetSPhoneSysVersion", m_strPhoneSysVersion);
}
bool UserInfoMgr::initGetAndroid_ID() {
    return query("ndkGetAndroid_Id", m_strAndroid_Id);
}
bool UserInfoMgr::initGetAndroid_IMEI() {
    const bool found = query("ndkGetIMEI", m_strAndroid_IMMEI);
    if (found && m_strAndroid_IMMEI.empty()) m_strAndroid_IMMEI = "NULL";
    return found;
}
bool UserInfoMgr::initClientKeyJNI() {
    return query("ndkGetClientKey", m_strClientKey);
}
bool UserInfoMgr::initPaymentModeJNI() {
    return query("ndkGetPaymentMode", m_strPaymentMode);
}
bool UserInfoMgr::initChannelJNI() {
    return query("ndkGetChannelNum", m_strChannel_Num);
}
bool UserInfoMgr::initSecondChannelJNI() {
    return query("ndkGetSecondChannelNum", m_strSecondChannel_Num);
}

std::string UserInfoMgr::startActivityClassPath() const {
    std::string path = m_strJniPkgName;
    for (char& c : path)
        if (c == '.') c = '/';
    return path + "/" + m_strStartActivityName;
}

bool UserInfoMgr::initPayInfo() {
    const std::string cls = startActivityClassPath();
    JNIEnv* env = JniHelper::getEnv();
    jobject activity = JniHelper::getJavaActivity(env, cls.c_str());
    if (!activity) return false;
    JniMethodInfo t;
    if (!JniHelper::getMethodInfo(t, cls.c_str(), "ndkGetPayInfo", "()Ljava/lang/String;")) {
        env->DeleteLocalRef(activity);
        return false;
    }
    auto answer = static_cast<jstring>(t.env->CallObjectMethod(activity, t.methodID));
    JniHelper::clearException(t.env);
    const std::string text = JniHelper::jstring2string(t.env, answer);
    if (answer) t.env->DeleteLocalRef(answer);
    t.env->DeleteLocalRef(t.classID);
    t.env->DeleteLocalRef(activity);
    if (auto* d = dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str(), text.size()))) {
        m_strPF = textOf(d, "pf");
        m_strPFKey = textOf(d, "pfkey");
        m_strOpenId = textOf(d, "openid");
        m_strOpenKey = textOf(d, "access_token");
        m_strPayToken = textOf(d, "pay_token");
        m_strIsWx = textOf(d, "is_wx");
        m_bIsPayInfoInited = true;
    }
    return true;
}
