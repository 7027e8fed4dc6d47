/*
 * Answers the game controller's questions about device, channel and account from UserInfoMgr,
 * Platforms_Login and the settings kept by VerifyMgr, and stores what the server sends. A login
 * passes through in order: setLoginSpecialParam fills the request, analysisData takes the reply's
 * package list, activation and identification, and initUpdateResMgr hands the collected packages
 * to the updater. The updater is static, so it is replaced when a controller is made and null
 * after one is destroyed.
 */
#include "bridge/AndroidGameController.h"

#include "bridge/Platforms_Login.h"
#include "bridge/SDKPlatform.h"
#include "bridge/UpdateResMgr.h"
#include "bridge/UserInfoMgr.h"
#include "bridge/VerifyMgr.h"
#include "engine/Device.h"
#include "engine/Dictionary.h"
#include "engine/Director.h"
#include "engine/String.h"
#include "net/LoginPort.h"
#include "net/base/ReplyNumber.h"

using namespace engine;

namespace {
void setText(Dictionary* d, const char* key, const std::string& value) {
    d->setObject(String::create(value), key);
}
std::string textOf(Dictionary* d, const char* key) {
    return d ? d->valueForKey(key)->getString() : std::string();
}
} // namespace

UpdateResMgr* AndroidGameController::m_pUpdateResMgr = nullptr;

AndroidGameController::AndroidGameController() {
    delete m_pUpdateResMgr; // one updater, that of the newest delegate
    m_pUpdateResMgr = new UpdateResMgr();
    m_nUserFrom = 210001;
    m_strUserFromSecond.clear();
}

AndroidGameController::~AndroidGameController() {
    // The updater's destructor wakes and joins its worker before the package table goes.
    delete m_pUpdateResMgr;
    m_pUpdateResMgr = nullptr;
    m_mapUpResInfo.clear();
}

bool AndroidGameController::hasNetwork() {
    return SDKPlatform::hasInstance() && SDKPlatform::instance()->isConnectNet();
}

// The Android ID comes first; failing that, the identification in the settings, which analysisData
// fills from the reply's UserMac.
std::string AndroidGameController::getUserIdentifier() {
    const std::string id = UserInfoMgr::shareUserInfoMgr()->getAndroid_ID();
    return id.empty() ? VerifyMgr::getIdentification() : id;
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

bool AndroidGameController::getActivateFlag() {
    return VerifyMgr::getActiveFlag();
}

std::string AndroidGameController::getUserFromSecond() {
    const std::string stored = VerifyMgr::get2ndChannel();
    if (!stored.empty()) m_strUserFromSecond = stored;
    return m_strUserFromSecond;
}

// A stored number above zero wins and is remembered in the member; a stored 0 or negative number
// leaves the last known value, at first 210001.
int AndroidGameController::getUserFrom() {
    const int stored = VerifyMgr::integerValue(VerifyMgr::get1stChannel());
    if (stored > 0) m_nUserFrom = stored;
    return m_nUserFrom;
}

// Activation is marked even when d is null. An empty channel text leaves the member as it was, yet
// is still handed to VerifyMgr.
void AndroidGameController::saveUserFromInfo(Dictionary* d) {
    VerifyMgr::setActiveFlag();
    const std::string first = textOf(d, "UserFrom");
    if (!first.empty()) m_nUserFrom = VerifyMgr::integerValue(first);
    VerifyMgr::set1stChannel(first);
    const std::string second = textOf(d, "UserFromSecond");
    if (!second.empty()) m_strUserFromSecond = second;
    VerifyMgr::set2ndChannel(second);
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

void AndroidGameController::setConfirmFlag(bool confirmed) {
    VerifyMgr::setConfirmFlag(confirmed);
}

bool AndroidGameController::getConfirmFlag() {
    return VerifyMgr::getConfirmFlag();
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
    setText(d, "UpResAimNum", VerifyMgr::getCurrentUpResAimNum());
    if (!login->getPlatformId().empty()) setText(d, "PlatformId", login->getPlatformId());
    setText(d, "PUid", login->getUid());
    setText(d, "PName", login->getUserName());
    setText(d, "PSign", login->getSign());
}

void AndroidGameController::analysisData(Dictionary* body) {
    // Runs before the null check, so a reply without a body also drops the packages of an earlier
    // one, unless a quiet download holds them.
    initUpResInfoMap();
    if (!body) return;
    auto* list = dynamic_cast<Dictionary*>(body->objectForKey("UpResUrlList"));
    if (list && list->count() > 0) setUpResUrlVecByDataCtrl(list);
    if (auto* activated = dynamic_cast<Dictionary*>(body->objectForKey("Activated"))) {
        if (!VerifyMgr::getActiveFlag()) VerifyMgr::setActiveFlag();
        VerifyMgr::set1stChannel(textOf(activated, "UserFrom"));
        VerifyMgr::set2ndChannel(textOf(activated, "UserFromSecond"));
    }
    const std::string mac = textOf(body, "UserMac");
    // The reply's value is saved only while there is neither an Android ID nor a stored
    // identification, so it does not replace an identity already in use.
    if (UserInfoMgr::shareUserInfoMgr()->getAndroid_ID().empty() && VerifyMgr::getIdentification().empty())
        VerifyMgr::saveIdentification(mac);
}

void AndroidGameController::initUpResInfoMap() {
    // A quiet download keeps the table it runs on.
    if (m_pUpdateResMgr && m_pUpdateResMgr->IsQuietDwnloading()) return;
    m_mapUpResInfo.clear();
}

// Adds to the table without clearing it: during a quiet download the new records join the old, and
// a number seen before gets the newer record. An entry that is not a dictionary still makes a
// record, with empty md5 and url.
void AndroidGameController::setUpResUrlVecByDataCtrl(Dictionary* list) {
    if (!list) return;
    for (DictElement* e : *list) {
        // A fresh record is made instead of changing one in place, because maps returned by
        // getUpResUrlMap share the record pointers and so keep the values they were taken with.
        auto record = std::make_shared<UpResInfoType>();
        // Keys may be integers or texts; 12 and "12" both end up as package number 12.
        record->m_nPkgNum = list->keyKind() == Dictionary::KeyKind::Int
                                ? ReplyNumber::saturated(e->getIntKey())
                                : VerifyMgr::integerValue(e->getStrKey());
        auto* entry = dynamic_cast<Dictionary*>(e->getObject());
        record->m_strMd5 = textOf(entry, "md5");
        record->m_strUrl = textOf(entry, "url");
        m_mapUpResInfo[record->m_nPkgNum] = record;
    }
}

void AndroidGameController::initUpdateResMgr() {
    if (!m_pUpdateResMgr) return;
    // The records are copied by value, so clearing or refilling m_mapUpResInfo afterwards does not
    // alter this table. It holds what analysisData last collected, so this call belongs after it.
    UpdateResMgr::UrlMap table;
    for (const auto& [number, record] : m_mapUpResInfo)
        if (record) table[number] = *record;
    m_pUpdateResMgr->setResPkgAimNum(loginPort().upResAimNumOnServer());
    m_pUpdateResMgr->setUpdateUrlMap(table);
}
