#include "bridge/xloadingBar.h"

#include "bridge/VerifyMgr.h"
#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/UserDefault.h"
#include "net/LoginPort.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

#include <cstdarg>
#include <cstdio>

namespace {

constexpr float kFullWidth = 490.0f;
constexpr float kMinWidth = 20.0f;

template <class T> void assignRetained(T*& field, T* value) {
    if (field == value) return;
    if (value) value->retain();
    if (field) field->release();
    field = value;
}

float scaleFactor() {
    float f = engine::Director::sharedDirector()->getContentScaleFactor();
    return f > 0 ? f : 1.0f;
}

// Exactly two integer conversions ("%d" or "%i", flags and widths allowed) and no other conversion.
bool hasTwoIntConversions(const std::string& f) {
    int ints = 0;
    for (std::size_t i = 0; i < f.size(); ++i) {
        if (f[i] != '%') continue;
        if (++i >= f.size()) return false;
        if (f[i] == '%') continue;
        while (i < f.size() && std::string("-+ #0123456789").find(f[i]) != std::string::npos)
            ++i;
        if (i >= f.size() || (f[i] != 'd' && f[i] != 'i')) return false;
        ++ints;
    }
    return ints == 2;
}

} // namespace

xloadingBar* xloadingBar::create(const std::string& file) {
    return engine::create<xloadingBar>([&](xloadingBar* bar) {
        return bar->engine::Scale9Sprite::initWithFile(file, engine::Rect()) && bar->init();
    });
}

xloadingBar::~xloadingBar() {
    setLoadingSprite(nullptr);
    setLoadingFrames(nullptr);
    setLoadingAction(nullptr);
    setLoadingAnimation(nullptr);
}

void xloadingBar::setLoadingSprite(engine::Sprite* v) {
    assignRetained(m_pLoadingSprite, v);
}
void xloadingBar::setLoadingFrames(engine::Array* v) {
    assignRetained(m_pLoadingFrames, v);
}
void xloadingBar::setLoadingAction(engine::Action* v) {
    assignRetained(m_pLoadingAction, v);
}
void xloadingBar::setLoadingAnimation(engine::Animation* v) {
    assignRetained(m_pLoadingAnimation, v);
}

bool xloadingBar::init() {
    auto* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    cache->addSpriteFramesWithFile(PathManager::instance()->getPListFilePath("loadingEffect.plist"));
    setLoadingSprite(engine::Sprite::create());
    if (!m_pLoadingSprite) return false;
    m_pLoadingSprite->setAnchorPoint(engine::Point(0.5f, 0.5f));
    setLoadingFrames(engine::Array::createWithCapacity(11));
    setAnchorPoint(engine::Point(0, 0));
    for (int n = 1; n <= 11; ++n) {
        char name[32];
        std::snprintf(name, sizeof name, "loading_%d.png", n);
        if (engine::SpriteFrame* frame = cache->spriteFrameByName(name)) m_pLoadingFrames->addObject(frame);
    }
    setLoadingAnimation(engine::Animation::createWithSpriteFrames(m_pLoadingFrames, 0.1f));
    if (m_pLoadingAnimation)
        setLoadingAction(engine::RepeatForever::create(engine::Animate::create(m_pLoadingAnimation)));
    addChild(m_pLoadingSprite);
    placeSpinner();
    if (m_pLoadingAction) m_pLoadingSprite->runAction(m_pLoadingAction);
    m_pLabel = engine::LabelTTF::create("", style()->getDefaultFont(), 16);
    if (!m_pLabel) return false;
    addChild(m_pLabel);
    m_pLabel->setPosition(0, 0);
    style()->setDefaultFont(m_pLabel, static_cast<float>(style()->getFontSize16()), 44,
                            SystemStyle::kDefFontName);
    return true;
}

void xloadingBar::placeSpinner() {
    if (!m_pLoadingSprite) return;
    float x = getContentSize().width - 10.0f / scaleFactor();
    m_pLoadingSprite->setPosition(x <= 0 ? 0 : x, getContentSize().height * 0.5f);
}

void xloadingBar::setPreferredSize(const engine::Size& size) {
    engine::Size s = size;
    if (s.width <= kMinWidth) s.width = kMinWidth;
    engine::Scale9Sprite::setPreferredSize(s);
    placeSpinner();
}

void xloadingBar::setPercentage(int percent) {
    if (percent < 0) return;
    // Progress beyond the whole bar never draws past its end.
    if (percent > 100) percent = 100;
    const float width = static_cast<float>(percent) * (kFullWidth / scaleFactor()) / 100.0f;
    setPreferredSize(engine::Size(width, getContentSize().height));
}

void xloadingBar::showProcessMsg(engine::Node* node, bool show) {
    if (!m_pLabel) return;
    if (show)
        m_pLabel->setString(
            LanguageManager::instance()->getLanguageByKey("updatingResWaitDescr", nullptr, nullptr).c_str());
    if (node) m_pLabel->setPosition(node->getContentSize().width / 2, node->getContentSize().height / 2);
}

std::string xloadingBar::getStrMsg(const char* format, ...) {
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof buf, format, args);
    va_end(args);
    return buf;
}

std::string xloadingBar::totalResText(int current, int total) {
    const std::string f =
        LanguageManager::instance()->getLanguageByKey("updateTotalResWaitDescr", nullptr, nullptr);
    char buf[512];
    if (hasTwoIntConversions(f)) {
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wformat-nonliteral"
        std::snprintf(buf, sizeof buf, f.c_str(), current, total);
#pragma GCC diagnostic pop
    } else {
        std::snprintf(buf, sizeof buf, "%d/%d", current, total);
    }
    return buf;
}

void xloadingBar::recordVersionNum(const std::string& version) {
    auto* ud = engine::UserDefault::sharedUserDefault();
    ud->setStringForKey("current-version-code", version);
    ud->flush();
}

void xloadingBar::onError(int code) {
    if (*errorText(code)) engine::log("%s", errorText(code));
    loginPort().showLockError(7, "");
}

void xloadingBar::onProgress(int percent) {
    setPercentage(percent);
}

void xloadingBar::onUpdatePartSuccess(const std::string& version) {
    recordVersionNum(version);
}

void xloadingBar::onSuccess(const std::string& version) {
    recordVersionNum(version);
    LanguageManager::instance()->updateLanguageDict();
    engine::log("xloadingBar::onSuccess() Func Success!!");
    if (!loginPort().loginAgain()) engine::log("xloadingBar::onSuccess failed!");
}

void xloadingBar::onUpResError(int code) {
    if (*errorText(code)) engine::log("%s", errorText(code));
}

void xloadingBar::onUpResDwnLoadingProgress(int percent) {
    setPercentage(percent);
}

void xloadingBar::onUpResUnCompressingProgress(int current, int total) {
    if (m_pLabel) m_pLabel->setString(totalResText(current, total).c_str());
}

void xloadingBar::onUpPartResSuccess(const std::string& number) {
    VerifyMgr::setCurrentUpResAimNum(number);
}

void xloadingBar::onUpResSuccess(const std::string& number) {
    VerifyMgr::setCurrentUpResAimNum(number);
    VerifyMgr::setPkgCompleteFlag();
    engine::log("xloadingBar::onUpResSuccess() Func Success!!");
    if (!loginPort().loginAgain()) engine::log("xloadingBar::onUpResSuccess failed!");
}

void xloadingBar::onUpResExit() {
    engine::log("xloadingBar::onUpResExit 退出在线更新");
    loginPort().restartGame();
}
