#include "bridge/UnZipingScene.h"

#include "bridge/UnZipOutcome.h"
#include "bridge/UnZipResMgr.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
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
    m_pDescLabel = engine::LabelTTF::create("", "Arial", 22);
    m_pPercentLabel = engine::LabelTTF::create("0%", "Arial", 22);
    UnZipOutcome::placeTexts(this, m_pDescLabel, m_pPercentLabel);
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

UnZipOutcome UnZipingScene::outcome() {
    return UnZipOutcome("UnZipingScene", m_pDescLabel, m_pPercentLabel, [this] { releaseManager(this); });
}

void UnZipingScene::unZipError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    outcome().error(formatText(format, args));
    va_end(args);
}

void UnZipingScene::unZipFailed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    outcome().failed(formatText(format, args));
    va_end(args);
}

void UnZipingScene::unZipSuccess(const char* format, ...) {
    va_list args;
    va_start(args, format);
    outcome().success(formatText(format, args));
    va_end(args);
}
