#include "bridge/Platforms_Login.h"

#include "bridge/UserInfoMgr.h"
#include "core/Global.h"
#include "core/base/SingletonRegistry.h"
#include "core/scenes/SystemGlobal.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scheduler.h"
#include "net/LoginPort.h"

using namespace engine;

Platforms_Login* Platforms_Login::s_pInstance = nullptr;

Platforms_Login* Platforms_Login::shareMyself() {
    if (!s_pInstance) {
        s_pInstance = new Platforms_Login();
        s_pInstance->init();
        SingletonRegistry::add(&Platforms_Login::releaseForTests);
    }
    return s_pInstance;
}

void Platforms_Login::releaseForTests() {
    if (!s_pInstance) return;
    SingletonRegistry::remove(&Platforms_Login::releaseForTests);
    Director::sharedDirector()->getScheduler()->unscheduleAllForTarget(s_pInstance);
    s_pInstance->release();
    s_pInstance = nullptr;
}

bool Platforms_Login::init() {
    m_bIsSignout = false;
    m_strPlatformId.clear();
    m_strUid.clear();
    m_strUserName.clear();
    m_strSign.clear();
    return true;
}

void Platforms_Login::Login(const std::string& uid, const std::string& userName, const std::string& sign) {
    m_strPlatformId = UserInfoMgr::shareUserInfoMgr()->getPaymentMode();
    log("Platforms_Login::Login strPlatForm=%s", global()->getPlatform().c_str());
    log("Platforms_Login::Login platform=%s uid=%s name=%s", m_strPlatformId.c_str(), uid.c_str(),
        userName.c_str());
    m_strUid = uid;
    m_strUserName = userName;
    m_strSign = sign;
    Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(Platforms_Login::callBakFunc), this, 0.5f, false);
}

void Platforms_Login::callBakFunc(float) {
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(Platforms_Login::callBakFunc), this);
    loginPort().postLogin(0);
    m_bIsSignout = false;
}

void Platforms_Login::signOut_ByJava() {
    Director::sharedDirector()->getScheduler()->scheduleSelector(
        schedule_selector(Platforms_Login::callBckFunc_reStartGame), this, 0.5f, false);
}

void Platforms_Login::callBckFunc_reStartGame(float) {
    Director::sharedDirector()->getScheduler()->unscheduleSelector(
        schedule_selector(Platforms_Login::callBckFunc_reStartGame), this);
    Singleton<SystemGlobal>::instance()->reStartGame();
}

void Platforms_Login::loginWhenSelectServer() {
    loginPort().postLogin(5);
}
