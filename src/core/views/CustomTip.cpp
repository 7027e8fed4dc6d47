/*
 * Builds a toast, hangs it on the running scene and lets timed actions carry it to its own
 * removal, so callers keep no pointer to it. The static entry points end in initTip, which passes
 * the component skin sheet and its plate to initTipOn, where all the building is done. The label
 * is found again by its tag, both for the redraw and for reading the text back.
 */
#include "core/views/CustomTip.h"

#include "core/Global.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/DelayTime.h"
#include "engine/Director.h"
#include "engine/FadeOut.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/Scene.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextMetrics.h"
#include "resources/LanguageManager.h"
#include "resources/PathManager.h"
#include "ui/base/SystemStyle.h"

#include <string>

using namespace engine;

namespace {
constexpr DEFCOLOR kTipColour = 32;
// Both paddings are totals, not per side: 50 adds 25 points left and right of the measured text.
constexpr float kPaddingWidth = 50;
constexpr float kPaddingHeight = 16;
} // namespace

void CustomTip::showCentreTip(const std::string& text, float fadeTime) {
    showTip(text.c_str(), global()->getScreenCenter(), fadeTime, 0);
}

void CustomTip::showTip(const char* text, const Point& point, float fadeTime, int fontSize) {
    // A null or empty text ends here, before any toast is built; showMessageTip goes round this
    // check.
    if (!text || !*text) return;
    engine::create<CustomTip>(&CustomTip::initTip, text, point, fadeTime, fontSize);
}

void CustomTip::showMessageTip(Dictionary* reply) {
    // A null reply and a "message" entry that is no dictionary both reach the language manager as
    // null.
    Dictionary* message = reply ? dynamic_cast<Dictionary*>(reply->objectForKey("message")) : nullptr;
    // Copied at once: the text lives in the language manager's buffer.
    const std::string text = texts()->getMessageByServerMsg(message, nullptr, nullptr);
    engine::create<CustomTip>(&CustomTip::initTip, text.c_str(), global()->getScreenCenter(), 0.2f, 0);
}

bool CustomTip::initTip(const char* text, const Point& point, float fadeTime, int fontSize) {
    return initTipOn(text, point, fadeTime, fontSize,
                     Singleton<PathManager>::instance()->getComponentSkinFile(), "shadowTipBg.png", true);
}

bool CustomTip::initTipOn(const char* text, const Point& point, float fadeTime, int fontSize,
                          const std::string& sheet, const char* plateFrame, bool redraw) {
    if (!Layer::init()) return false;
    const std::string shown = text ? text : "";
    m_fadeTime = fadeTime;
    SystemStyle* style = ::style();
    const float size = static_cast<float>(fontSize == 0 ? style->getFontSize20() : fontSize);

    LabelTTF* label = LabelTTF::create(shown.c_str(), style->getDefaultFont(), size);
    if (!label) return false;
    style->setColor(label, kTipColour);
    // No member points to the label, so refreshTips and getText depend on this tag.
    label->setTag(kLabelTag);

    // The sheet has to be in the frame cache before the plate is created from it by frame name.
    if (!SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(sheet)) return false;

    const Size measured =
        measureText(shown, style->getDefaultFont(), size, kTextAlignmentCenter, Size(-1, -1));
    const Size tipSize(measured.width + kPaddingWidth, measured.height + kPaddingHeight);

    Sprite* background = Sprite::createWithSpriteFrameName(plateFrame);
    if (!background) return false;
    const Size bgSize = background->getContentSize();
    // The plate is stretched, not nine-sliced: a 100 point wide text needs 150, so a frame 60 wide
    // is scaled by 2.5. A side of zero is left unscaled, which avoids a division by zero.
    if (bgSize.width > 0) background->setScaleX(tipSize.width / bgSize.width);
    if (bgSize.height > 0) background->setScaleY(tipSize.height / bgSize.height);

    setContentSize(tipSize);
    const Point centre(tipSize.width / 2, tipSize.height / 2);
    // The plate sits 2 points above the label's centre, so the 16 points of height padding fall as
    // 10 above the text and 6 below.
    background->setPosition(centre + Point(0, 2));
    label->setPosition(centre);
    // A layer ignores its anchor by default; with this off and the anchor in the middle, the given
    // point is the toast's centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(Point(0.5f, 0.5f));
    addChild(background);
    addChild(label);
    setPosition(point);

    Scene* scene = Director::sharedDirector()->getRunningScene();
    if (!scene) return false;
    scene->addChild(this, kTipZOrder);
    // With a fade time of 0.2 the redrawn toast is removed after 0.01 + 1.0 + 0.5 + 0.2 = 1.71 s,
    // the other after 1.7 s.
    if (redraw)
        runAction(Sequence::create(
            DelayTime::create(0.01f),
            CallFuncNAction::create(this, callfuncN_selector(CustomTip::refreshTips)),
            MoveBy::create(1.0f, Point(0, 32)), DelayTime::create(0.5f), FadeOut::create(fadeTime),
            CallFuncNAction::create(this, callfuncN_selector(CustomTip::removeTip)), nullptr));
    else
        runAction(Sequence::create(
            MoveBy::create(1.0f, Point(0, 32)), DelayTime::create(0.5f), FadeOut::create(fadeTime),
            CallFuncNAction::create(this, callfuncN_selector(CustomTip::removeTip)), nullptr));
    // The 1.5 s equals the layer's rise and wait together (1.0 + 0.5). Change one of them and the
    // others must follow, or the toast is removed before it has faded or lingers unseen.
    background->runAction(Sequence::create(DelayTime::create(1.5f), FadeOut::create(fadeTime), nullptr));
    label->runAction(Sequence::create(DelayTime::create(1.5f), FadeOut::create(fadeTime), nullptr));
    return true;
}

std::string CustomTip::getText() const {
    auto* label = dynamic_cast<LabelTTF*>(getChildByTag(kLabelTag));
    return label ? label->getString() : "";
}

void CustomTip::refreshTips(Node*) {
    // Setting the text away and back redraws the label.
    if (auto* label = dynamic_cast<LabelTTF*>(getChildByTag(kLabelTag))) {
        // A copy is needed, because the next call empties the label.
        const std::string text = label->getString();
        label->setString("");
        label->setString(text.c_str());
    }
}

void CustomTip::removeTip(Node*) {
    // This has to stay the last step of the sequence: it takes the toast off the scene and stops
    // its actions.
    removeFromParentAndCleanup(true);
}
