/*
 * Puts a toast node on the running scene and takes it off again with a one-shot timer; the scene's
 * child list is what keeps the node alive in between.
 */
#include "core/CustomTip.h"

#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"

namespace {
// Above every layer a scene holds.
constexpr int kTipZOrder = 100000;
} // namespace

void CustomTip::showTip(const char* text, const engine::Point& point, float fadeTime, int fontSize) {
    if (!text || !*text) return;
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (!scene) {
        engine::log("CustomTip: no running scene for a toast");
        return;
    }
    auto* tip = new CustomTip();
    // The pool now holds the creating reference, so the early return after a failed initTip leaks
    // nothing and addChild takes the scene's own.
    tip->autorelease();
    if (!tip->initTip(text, point, fadeTime, fontSize)) return;
    scene->addChild(tip, kTipZOrder);
}

bool CustomTip::initTip(const char* text, const engine::Point& point, float fadeTime, int fontSize) {
    if (!init()) return false;
    m_text = text;
    m_fadeTime = fadeTime > 0 ? fadeTime : 0;
    m_fontSize = fontSize > 0 ? fontSize : kDefaultFontSize;
    setPosition(point);
    scheduleOnce(schedule_selector(CustomTip::removeTip), m_fadeTime);
    return true;
}

void CustomTip::removeTip(float) {
    removeFromParentAndCleanup(true);
}
