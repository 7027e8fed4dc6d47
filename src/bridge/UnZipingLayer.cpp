#include "bridge/UnZipingLayer.h"

#include "bridge/UnZipOutcome.h"
#include "bridge/UnZipResMgr.h"
#include "bridge/VerifyMgr.h"
#include "bridge/xloadingBar.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/SpriteFrameCache.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/ResourcePath.h"
#include "ui/base/SystemStyle.h"

#include <cstdio>

namespace {
std::string lang(const char* key) {
    return LanguageManager::instance()->getLanguageByKey(key, nullptr, nullptr);
}
} // namespace

UnZipingLayer* UnZipingLayer::create() {
    return engine::create<UnZipingLayer>(&UnZipingLayer::init);
}

UnZipingLayer::~UnZipingLayer() {
    releaseTextureMap();
    UnZipResMgr::forgetProcessDelegate(this);
}

bool UnZipingLayer::init() {
    if (!engine::Layer::init()) {
        engine::log("UnZipingLayer::init failed.");
        return false;
    }
    m_strStoreTmp.clear();
    makePercentLabels();
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    // The screen keeps its own size; the layout sits at its centre.
    const engine::Size screen = getContentSize();
    engine::Node* holder = nullptr;
    engine::LabelTTF* version = nullptr;
    engine::Node* layout =
        buildLayout(this, {"UnZipingLayer", "Loading.ccbi", {label(version, "6"), node(holder, "1")}});
    setContentSize(screen);
    if (layout) {
        layout->setPosition((win.width - layout->getContentSize().width) / 2,
                            (win.height - layout->getContentSize().height) / 2);
        if (version) {
            style()->setDefaultFont(version, -1, 28, SystemStyle::kDefFontName);
            char buf[64];
            std::snprintf(buf, sizeof buf, "version: %s", "1.0.1");
            version->setString(buf);
        }
        if (engine::Node* n = layout->getChildByTag(5)) n->setVisible(false);
        for (int tag : {2, 3, 4})
            if (engine::Node* n = layout->getChildByTag(tag)) n->setVisible(true);
    } else {
        engine::log("UnZipingLayer: no layout Loading.ccbi; the screen shows its texts only");
    }
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(
        ResourcePath::getResourcePath("skin1024_768/loadingEffect.plist"));
    m_pLoadingBar = xloadingBar::create(ResourcePath::getResourcePath("loading/ui_loading.png"));
    if (m_pLoadingBar) {
        engine::Node* parent = holder ? holder : this;
        m_pLoadingBar->setPreferredSize(holder ? holder->getContentSize() : engine::Size(490, 30));
        parent->addChild(m_pLoadingBar);
        m_pLoadingBar->setPreferredSize(engine::Size(20, m_pLoadingBar->getContentSize().height));
    }
    setTouchEnabled(false);
    m_nTotalFilesCount = 0;
    m_pDescLabel = engine::LabelTTF::create("", "Arial", 22);
    style()->setDefaultFont(m_pDescLabel, static_cast<float>(style()->getFontSize22()), 44,
                            SystemStyle::kDefFontName);
    m_pPercentLabel = engine::LabelTTF::create("", "Arial", 22);
    UnZipOutcome::placeTexts(this, m_pDescLabel, m_pPercentLabel);
    return true;
}

void UnZipingLayer::makePercentLabels() {
    m_mapTexture.clear();
    for (int i = 0; i <= 100; ++i) {
        const std::string text = std::to_string(i) + "%";
        engine::LabelTTF* label = engine::LabelTTF::create(text.c_str(), "Arial", 22);
        if (!label) continue;
        label->setFontFillColor(engine::Color3B(255, 255, 255), false);
        label->enableStroke(engine::Color3B(0, 0, 0), 4, false);
        label->updateTexture();
        m_mapTexture[text] = label;
    }
}

void UnZipingLayer::showPercentLabel(engine::LabelTTF* rendered) {
    if (!rendered || rendered == m_pPercentLabel) return;
    // The rendered label takes the percentage's place and look; the plain one leaves the screen.
    int z = 0;
    if (m_pPercentLabel) {
        rendered->setAnchorPoint(m_pPercentLabel->getAnchorPoint());
        rendered->setPosition(m_pPercentLabel->getPosition());
        z = m_pPercentLabel->getZOrder();
        m_pPercentLabel->removeFromParent();
    }
    rendered->removeFromParent();
    addChild(rendered, z);
    m_pPercentLabel = rendered;
}

void UnZipingLayer::releaseTextureMap() {
    m_mapTexture.clear();
}

void UnZipingLayer::setTotalFilesCount(int count) {
    m_nTotalFilesCount = count;
}

void UnZipingLayer::updateUnzipProcessByStr(int index) {
    if (VerifyMgr::IsEnterBackGroundState()) return;
    // A count of 0 or less has no percentage (no division by zero); beyond the count is 100 %.
    int pct = 0;
    if (m_nTotalFilesCount > 0) {
        const float ratio = static_cast<float>(index) / static_cast<float>(m_nTotalFilesCount);
        pct = static_cast<int>(static_cast<int>(ratio * 100000) / 1000);
    }
    if (pct < 0) pct = 0;
    if (pct > 100) pct = 100;
    const std::string text = std::to_string(pct) + "%";
    m_pDescLabel->setString(
        lang(VerifyMgr::IsMixingRes() ? "initMixingResDescr" : "initDataUnZipDescr").c_str());
    m_strStoreTmp = text;
    auto it = m_mapTexture.find(text);
    if (it == m_mapTexture.end()) return;
    if (m_pLoadingBar) m_pLoadingBar->setPercentage(pct);
    // The pre-rendered label itself, outline and all: no new rendering per step.
    showPercentLabel(it->second.get());
}

UnZipOutcome UnZipingLayer::outcome() {
    return UnZipOutcome("UnZipingLayer", m_pDescLabel, m_pPercentLabel, [this] { releaseTextureMap(); });
}

void UnZipingLayer::unZipError(const char* format, ...) {
    va_list args;
    va_start(args, format);
    outcome().error(formatText(format, args));
    va_end(args);
    offerRetry();
}

void UnZipingLayer::unZipFailed(const char* format, ...) {
    va_list args;
    va_start(args, format);
    outcome().failed(formatText(format, args));
    va_end(args);
    offerRetry();
}

void UnZipingLayer::unZipSuccess(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const bool installed = outcome().success(formatText(format, args));
    va_end(args);
    // On success the intro replaces this screen: nothing more of it is touched.
    if (!installed) offerRetry();
}

void UnZipingLayer::startMixRes(const char* format, ...) {
    va_list args;
    va_start(args, format);
    const std::string text = formatText(format, args);
    va_end(args);
    engine::log("UnZipingLayer::startMixRes strTmp=%s", text.c_str());
    m_pDescLabel->setString("正在解压资源，请稍后...");
}

void UnZipingLayer::endMixRes(const char*, ...) {
    releaseTextureMap();
    VerifyMgr::setIsMixingRes(false);
    loginPort().restartGame();
}

void UnZipingLayer::offerRetry() {
    m_bCanRetry = true;
    setTouchEnabled(true);
}

bool UnZipingLayer::retryInstall() {
    if (!m_bCanRetry) return false;
    UnZipResMgr* mgr = UnZipResMgr::sharedUnZipResMgr();
    if (mgr->workerRunning()) return false;
    m_bCanRetry = false;
    setTouchEnabled(false);
    // The percentages come back for the new run.
    makePercentLabels();
    m_pDescLabel->setString(lang("initDataUnZipDescr").c_str());
    showPercentLabel(m_mapTexture["0%"].get());
    mgr->setProcessDelegate(this);
    return mgr->startWorker();
}

void UnZipingLayer::ccTouchesBegan(engine::Set*, engine::Event*) {
    retryInstall();
}
