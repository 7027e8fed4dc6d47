#include "bridge/AndroidGameController.h"

#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "engine/Device.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/String.h"

#include <cstdlib>

using namespace engine;

namespace {
int decimal(const std::string& text) {
    return static_cast<int>(std::strtol(text.c_str(), nullptr, 10));
}
void setText(Dictionary* d, const char* key, const std::string& value) {
    d->setObject(String::create(value), key);
}
std::string textOf(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : std::string();
}
} // namespace

AndroidGameController::AndroidGameController() {
    m_nUserFrom = 210001;
    m_strUserFromSecond.clear();
}

AndroidGameController::~AndroidGameController() = default;

bool AndroidGameController::hasNetwork() {
    return SDKPlatform::hasInstance() && SDKPlatform::instance()->isConnectNet();
}

std::string AndroidGameController::getUserIdentifier() {
    const std::string id = UserInfoMgr::shareUserInfoMgr()->getAndroid_ID();
    return id.empty() ? m_storedIdentification : id;
}

std::string AndroidGameController::getMacAddress() {
    return UserInfoMgr::shareUserInfoMgr()->getMacAddress();
}

std::string AndroidGameController::getClientKey() {
    return UserInfoMgr::shareUserInfoMgr()->getChannel_Num();
}

Dictionary* AndroidGameController::getDeviceInfo() {
    UserInfoMgr* info = UserInfoMgr::shareUserInfoMgr();
    const Size pixels = Director::sharedDirector()->getWinSizeInPixels();
    Dictionary* d = Dictionary::create();
    setText(d, "DeviceType", info->getPhoneModel());
    setText(d, "DeviceWH",
            std::to_string(static_cast<int>(pixels.width)) + "*" +
                std::to_string(static_cast<int>(pixels.height)));
    setText(d, "SystemVer", info->getPhoneSysVersion());
    setText(d, "DeviceDPI", std::to_string(deviceDpi()));
    return d;
}

std::string AndroidGameController::getUserFromSecond() {
    if (!m_stored2ndChannel.empty()) m_strUserFromSecond = m_stored2ndChannel;
    return m_strUserFromSecond;
}

int AndroidGameController::getUserFrom() {
    const int stored = decimal(m_stored1stChannel);
    if (stored > 0) m_nUserFrom = stored;
    return m_nUserFrom;
}

void AndroidGameController::saveUserFromInfo(Dictionary* d) {
    m_bActivated = true;
    const std::string first = textOf(d, "UserFrom");
    if (!first.empty()) m_nUserFrom = decimal(first);
    m_stored1stChannel = first;
    const std::string second = textOf(d, "UserFromSecond");
    if (!second.empty()) m_strUserFromSecond = second;
    m_stored2ndChannel = second;
}

// The pair lives in the local settings file, the password only sealed there (VerifyMgr).
void AndroidGameController::saveUserAccountInfo(const std::string& name, const std::string& password) {
    VerifyMgr::saveUserName(name);
    VerifyMgr::savePwd(password);
}

void AndroidGameController::getUserAccountInfo(std::string& name, std::string& password) {
    name = VerifyMgr::getUserName();
    password = VerifyMgr::getPwd();
}

void AndroidGameController::setLoginSpecialParam(Dictionary* d) {
    if (!d) return;
    Platforms_Login* login = Platforms_Login::shareMyself();
    setText(d, "CFUUID", "");
    setText(d, "NSUUID", "");
    setText(d, "IDFV", "");
    setText(d, "IDFA", "FF");
    setText(d, "OpenUDID", "");
    setText(d, "IMEI", UserInfoMgr::shareUserInfoMgr()->getAndroid_IMEI());
    setText(d, "UpResAimNum", "0"); // the settings file's target package joins with it
    if (!login->getPlatformId().empty()) setText(d, "PlatformId", login->getPlatformId());
    setText(d, "PUid", login->getUid());
    setText(d, "PName", login->getUserName());
    setText(d, "PSign", login->getSign());
}

void AndroidGameController::analysisData(Dictionary* body) {
    initUpResInfoMap();
    if (!body) return;
    auto* list = dynamic_cast<Dictionary*>(body->objectForKey("UpResUrlList"));
    if (list && list->count() > 0) setUpResUrlVecByDataCtrl(list);
    if (auto* activated = dynamic_cast<Dictionary*>(body->objectForKey("Activated"))) {
        m_bActivated = true;
        m_stored1stChannel = textOf(activated, "UserFrom");
        m_stored2ndChannel = textOf(activated, "UserFromSecond");
    }
    const std::string mac = textOf(body, "UserMac");
    if (UserInfoMgr::shareUserInfoMgr()->getAndroid_ID().empty() && m_storedIdentification.empty())
        m_storedIdentification = mac;
}

void AndroidGameController::initUpResInfoMap() {
    m_mapUpResInfo.clear();
}

void AndroidGameController::setUpResUrlVecByDataCtrl(Dictionary* list) {
    if (!list) return;
    for (DictElement* e : *list) {
        auto record = std::make_shared<UpResInfoType>();
        record->m_nPkgNum = list->keyKind() == Dictionary::KeyKind::Int ? static_cast<int>(e->getIntKey())
                                                                        : decimal(e->getStrKey());
        auto* entry = dynamic_cast<Dictionary*>(e->getObject());
        record->m_strMd5 = textOf(entry, "md5");
        record->m_strUrl = textOf(entry, "url");
        m_mapUpResInfo[record->m_nPkgNum] = record;
    }
}
