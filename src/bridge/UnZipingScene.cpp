#include "bridge/UnZipingScene.h"

#include "bridge/UnZipResMgr.h"
#include "bridge/VerifyMgr.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"

#include <cstdio>

namespace {
std::string lang(const char* key) {
    return LanguageManager::instance()->getLanguageByKey(key, nullptr, nullptr);
}

// The shared manager goes; this screen must not receive what it still had queued.
void releaseManager(UnZipResProcessDelegate* self) {
    UnZipResMgr::forgetProcessDelegate(self);
    UnZipResMgr::releaseSelf();
}
} // namespace

UnZipingScene* UnZipingScene::create() {
    return engine::create<UnZipingScene>(&UnZipingScene::init);
}

UnZipingScene::~UnZipingScene() {
    UnZipResMgr::forgetProcessDelegate(this);
}

engine::Scene* UnZipingScene::CreateScene() {
    engine::Scene* scene = engine::Scene::create();
    if (UnZipingScene* s = create()) scene->addChild(s);
    return scene;
}

bool UnZipingScene::init() {
    if (!engine::Scene::init()) return false;
    m_nTotalFilesCount = 0;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pDescLabel = engine::LabelTTF::create("", "Arial", 22);
    m_pDescLabel->setString(lang("initDataUnZipDescr").c_str());
    m_pDescLabel->setPosition(win.width / 2, win.height / 2);
    m_pPercentLabel = engine::LabelTTF::create("0%", "Arial", 22);
    m_pPercentLabel->setPosition(win.width / 2, m_pDescLabel->getPosition().y -
                                                    m_pDescLabel->getContentSize().height / 2 -
                                                    m_pPercentLabel->getContentSize().height / 2);
    addChild(m_pDescLabel);
    addChild(m_pPercentLabel);
    return true;
}

void UnZipingScene::updateUnzipProcess(int value) {
    if (m_nTotalFilesCount < 0) return;
    if (m_nTotalFilesCount == 0) {
        m_pDescLabel->setString(lang("initDataUnZipDescr").c_str());
        return;
    }
    const float ratio = static_cast<float>(value) / static_cast<float>(m_nTotalFilesCount);
    float shown = static_cast<float>(static_cast<int>(ratio * 1000)) / 10.0f;
    if (shown < 0) shown = 0;
    if (shown > 100) shown = 100;
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.1f%%", static_cast<double>(shown));
    m_pPercentLabel->setString(buf);
}

void UnZipingScene::unZipError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    engine::log("UnZipingScene::unZipError strError=%s", text.c_str());
    m_pDescLabel->setString(lang("errorInUnZiping").c_str());
    releaseManager(this);
}

void UnZipingScene::unZipFailed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    engine::log("UnZipingScene::unZipFailed strFailed=%s", text.c_str());
    m_pDescLabel->setString(text.c_str());
    m_pPercentLabel->setString("");
    releaseManager(this);
}

void UnZipingScene::unZipSuccess(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    engine::log("UnZipingScene::unZipSuccess strSuccess=%s", text.c_str());
    const bool created = VerifyMgr::createUserInfoFile();
    releaseManager(this);
    if (!created) {
        engine::log("VerifyMgr::checkUserInfoFile Create UserInfo File failed!");
        m_pDescLabel->setString(lang("errorCreateUserInfoConfig").c_str());
        return;
    }
    VerifyMgr::decodeUserInfoFile();
    VerifyMgr::setCurrentVerNum(VerifyMgr::kResVersion);
    VerifyMgr::endIsFirstTimeStartGame();
    m_pPercentLabel->setString("100%");
    loginPort().restartGame();
    engine::log("VerifyMgr::checkUserInfoFile Create UserInfo File success!");
}
