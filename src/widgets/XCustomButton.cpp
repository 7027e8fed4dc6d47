/*
 * Runs a picture button that has one face sprite and swaps its picture for the normal, pressed and
 * disabled looks. Each create goes through initButton, which keeps one of two selector kinds, to
 * build, which loads the sheet and adds the face. Pictures are sheet frames or, in file mode,
 * separate files; reloadSheet and showPicture hide that difference from the rest. A press saves
 * the anchor and zooms; the release, a cancel or disabling must then restore scale and anchor.
 */
#include "widgets/XCustomButton.h"

#include "core/GuidePort.h"
#include "core/MusicController.h"
#include "engine/CallFuncNAction.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/ScaleTo.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "ui/PanelTouch.h"

namespace {
// Seconds per scaling step: a click's bounce has two steps and takes 0.2 s, a release without a
// click has one.
constexpr float kBounceTime = 0.1f;

std::string sheetPathOf(const std::string& sheet) {
    // The path can be null, and building a std::string from null is undefined; reloadSheet treats
    // the empty result as a failed load.
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet.c_str());
    return path ? path : "";
}
} // namespace

XCustomButton* XCustomButton::create(engine::Object* target, engine::SEL_CallFunc selector,
                                     std::string normal, std::string selected, std::string disabled,
                                     std::string sheet, int priorityValue) {
    return engine::create<XCustomButton>([&](XCustomButton* b) {
        return b->initButton(target, selector, normal, selected, disabled, sheet, priorityValue);
    });
}

XCustomButton* XCustomButton::create(engine::Object* target, engine::SEL_CallFuncO selector,
                                     std::string normal, std::string selected, std::string disabled,
                                     std::string sheet, int priorityValue) {
    return engine::create<XCustomButton>([&](XCustomButton* b) {
        return b->initButton(target, selector, normal, selected, disabled, sheet, priorityValue);
    });
}

XCustomButton* XCustomButton::createWithFilePath(engine::Object* target, engine::SEL_CallFuncO selector,
                                                 std::string normal, std::string selected,
                                                 std::string disabled, int priorityValue) {
    return engine::create<XCustomButton>([&](XCustomButton* b) {
        // The final true selects file mode, where reloadSheet succeeds without using the sheet
        // path.
        return b->initButton(target, selector, normal, selected, disabled, "", priorityValue, true);
    });
}

XCustomButton::~XCustomButton() {
    removeAllChildrenWithCleanup(true);
}

bool XCustomButton::initButton(engine::Object* target, engine::SEL_CallFunc selector, std::string normal,
                               std::string selected, std::string disabled, std::string sheet,
                               int priorityValue) {
    m_selector = selector;
    // The other selector kind is cleared so that a repeated init cannot leave two callbacks set.
    m_senderSelector = nullptr;
    return build(target, std::move(normal), std::move(selected), std::move(disabled), sheet, priorityValue);
}

bool XCustomButton::initButton(engine::Object* target, engine::SEL_CallFuncO selector, std::string normal,
                               std::string selected, std::string disabled, std::string sheet,
                               int priorityValue, bool fileMode) {
    m_senderSelector = selector;
    m_selector = nullptr;
    m_bPressed = false;
    m_bFileMode = fileMode;
    // These fallbacks must run before normal is moved from in the call to build.
    if (selected.empty()) selected = normal;
    if (disabled.empty()) disabled = normal;
    return build(target, std::move(normal), std::move(selected), std::move(disabled), sheet, priorityValue);
}

bool XCustomButton::build(engine::Object* target, std::string normal, std::string selected,
                          std::string disabled, const std::string& sheet, int priorityValue) {
    m_pBackground = nullptr;
    m_priorityValue = priorityValue;
    if (!BaseButton::init()) return false;
    setTouchMode(engine::kTouchesOneByOne);
    // The function reads the fields when it is called, so a later setButtonPriority counts the
    // next time the priority is asked for. In relative mode a panel priority of -100 and a value
    // of -5 give -105.
    setTouchPriorityFrom(
        [this] { return m_bRelativePriority ? PanelTouch::priority() + m_priorityValue : m_priorityValue; });
    m_bNoZoom = false;
    m_bEnabled = true;
    m_pTarget = target;
    m_normalPic = std::move(normal);
    m_selectedPic = std::move(selected);
    m_disabledPic = std::move(disabled);
    m_sheetPath = sheetPathOf(sheet);
    // On a repeated build the existing face stays as it is; the new target, names and sheet path
    // are already stored and serve from the next picture change.
    if (m_pFace) return true;
    if (!reloadSheet()) {
        engine::log("XCustomButton: sheet %s cannot be loaded", m_sheetPath.c_str());
        return false;
    }
    engine::Sprite* face = engine::Sprite::create();
    if (!face || !showPicture(face, m_normalPic)) {
        engine::log("XCustomButton: picture %s cannot be shown", m_normalPic.c_str());
        return false;
    }
    // Set only once the picture has loaded, so a non-null m_pFace marks a finished build;
    // setEnabled relies on that.
    m_pFace = face;
    const engine::Size size = m_pFace->getContentSize();
    // The button takes the picture's size and the face sits in its middle: a 120 x 40 picture is
    // centred at (60, 20).
    m_pFace->setPosition(engine::Point(size.width / 2, size.height / 2));
    addChild(m_pFace);
    setContentSize(size);
    // A layer by default ignores its anchor when positioned; with this off, the button's position
    // means its centre.
    ignoreAnchorPointForPosition(false);
    setAnchorPoint(engine::Point(0.5f, 0.5f));
    setTouchEnabled(true);
    return true;
}

// Puts the sheet's frames into the shared cache. Callers run it before showing a picture, because
// the cache may have been emptied since the build and a frame name would then find nothing.
bool XCustomButton::reloadSheet() const {
    if (m_bFileMode) return true;
    return !m_sheetPath.empty() &&
           engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile(m_sheetPath);
}

bool XCustomButton::showPicture(engine::Sprite* sprite, const std::string& picture) const {
    // Lets setButtonBg pass on the result of Sprite::create without testing it first.
    if (!sprite) return false;
    return m_bFileMode ? sprite->initWithFile(picture) : sprite->initWithSpriteFrameName(picture);
}

void XCustomButton::setButtonPriority(int value, bool relative) {
    m_priorityValue = value;
    m_bRelativePriority = relative;
}

// A sender selector stays stored, but fireClick prefers m_selector, so the new one wins; passing a
// null selector lets the sender selector act again.
void XCustomButton::setTarGet(engine::Object* target, engine::SEL_CallFunc selector) {
    m_pTarget = target;
    m_selector = selector;
}

bool XCustomButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    noteLastTouch(touch);
    const engine::Rect box = boundingBox();
    if (!getParent()) return false;
    if (!takesTouches() || !parentContains(box, touch)) {
        m_bPressed = false;
        return false;
    }
    // The box was measured before the zoom below, so the press rectangle has the unpressed size.
    takePressRect(box);
    dispatchTouchExit(touch);
    if (reloadSheet()) {
        if (m_bFileMode && m_selectedPic.empty()) m_selectedPic = m_normalPic;
        showPicture(m_pFace, m_selectedPic);
        if (!m_bNoZoom) {
            // Saved before centreAnchorForZoom changes it; effectCallBack or dropPress puts it
            // back.
            m_savedAnchor = getAnchorPoint();
            // A bounce from an earlier click may have left the scale part way, so it is set to
            // rest before the anchor is centred. The press scale then multiplies it: 0.9 on a rest
            // scale of 2 gives 1.8.
            setScale(m_restScale);
            centreAnchorForZoom();
            setScale(m_pressScale * m_restScale);
        }
        m_bPressed = true;
    }
    return true;
}

void XCustomButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (!isLastTouch(touch)) {
        // Another button took the press: back to rest, nothing fires.
        if (!m_bNoZoom) setScale(m_restScale);
        if (reloadSheet()) showPicture(m_pFace, m_normalPic);
        m_bPressed = false;
        return;
    }
    if (!reloadSheet()) {
        m_bPressed = false;
        return;
    }
    showPicture(m_pFace, m_normalPic);
    if (!getParent()) return;
    // m_bPressed is tested as well as the position, because disabling the button during the touch
    // drops the press.
    if (parentContains(endRect(), touch) && m_bPressed && m_bEnabled) {
        // The bounce only starts here and plays over later frames, so the callback in fireClick
        // runs before it ends. With a bounce scale of 1.1 and a rest scale of 2 it grows to 2.2
        // and returns to 2, then the anchor is restored.
        if (!m_bNoZoom)
            runAction(engine::Sequence::create(
                {engine::ScaleTo::create(kBounceTime, m_bounceScale * m_restScale),
                 engine::ScaleTo::create(kBounceTime, m_restScale),
                 engine::CallFuncNAction::create(this, callfuncN_selector(XCustomButton::effectCallBack))}));
        fireClick();
    } else {
        if (!m_bNoZoom)
            runAction(engine::Sequence::create(
                {engine::ScaleTo::create(kBounceTime, m_restScale),
                 engine::CallFuncNAction::create(this, callfuncN_selector(XCustomButton::effectCallBack))}));
        engine::Object* target = m_pTarget.get();
        // With this tag a touch that ends without a click still calls the plain selector, but
        // makes no guide calls, plays no sound and ignores a sender selector.
        if (m_touchTag == kTouchTagOutside && target && m_selector)
            engine::CallFunc(target, m_selector).invoke();
    }
    m_bPressed = false;
}

void XCustomButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    // The host took the touch away: no click, and no button left looking pressed.
    if (reloadSheet()) showPicture(m_pFace, m_bEnabled ? m_normalPic : m_disabledPic);
    dropPress();
}

void XCustomButton::dropPress() {
    // m_savedAnchor belongs to a zoomed press, so without one neither scale nor anchor is touched.
    if (m_bPressed && !m_bNoZoom) {
        // Stops a bounce still running from an earlier click, which would go on changing the
        // scale. Its closing effectCallBack is lost too, so the anchor is restored here directly.
        stopAllActions();
        setScale(m_restScale);
        setAnchorPoint(m_savedAnchor);
    }
    m_bPressed = false;
}

void XCustomButton::fireClick() {
    // The guide calls come before the selector, so they cannot take away anything the callback
    // itself puts up.
    guidePort().removeTaskIndex();
    guidePort().removeTaskHand();
    guidePort().removeClipAndNewindexCellByGuid();
    engine::Object* target = m_pTarget.get();
    if (target && m_selector)
        engine::CallFunc(target, m_selector).invoke();
    else if (target && m_senderSelector)
        engine::CallFuncO(target, m_senderSelector).invoke(this);
    // A m_clickMusic of 0 means no own sound was chosen and selects the default.
    Singleton<MusicController>::instance()->playEffect(m_clickMusic == 0 ? kDefaultClickMusic : m_clickMusic);
}

// Last step of both release sequences, so the anchor stays centred until the scale is back at
// rest.
void XCustomButton::effectCallBack(engine::Node*) {
    setAnchorPoint(m_savedAnchor);
}

void XCustomButton::setEnabled(bool enabled) {
    if (enabled == m_bEnabled || !m_pFace) return;
    // Leaves m_bEnabled unchanged on a failed load, so the same call can be tried again.
    if (!reloadSheet()) return;
    if (!enabled) {
        if (m_bFileMode && m_disabledPic.empty()) m_disabledPic = m_normalPic;
        // Its touch ends unseen once the handler is off: the press goes now.
        dropPress();
        showPicture(m_pFace, m_disabledPic);
        setTouchEnabled(false);
    } else {
        showPicture(m_pFace, m_normalPic);
        setTouchEnabled(true);
    }
    m_bEnabled = enabled;
}

void XCustomButton::changeButtonBg(std::string normal, std::string selected, std::string disabled,
                                   std::string sheet) {
    if (normal == m_normalPic && selected == m_selectedPic && disabled == m_disabledPic) return;
    m_normalPic = std::move(normal);
    // m_normalPic already holds the new name here, so an empty name falls back to the new normal
    // picture; the parameter normal has been moved from.
    m_selectedPic = selected.empty() ? m_normalPic : std::move(selected);
    m_disabledPic = disabled.empty() ? m_normalPic : std::move(disabled);
    m_sheetPath = sheetPathOf(sheet);
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    if (cache->addSpriteFramesWithFile(m_sheetPath) && m_pFace) {
        engine::SpriteFrame* frame = cache->spriteFrameByName(m_normalPic);
        if (frame)
            m_pFace->setDisplayFrame(frame);
        else
            engine::log("XCustomButton: no picture %s", m_normalPic.c_str());
    }
    // The stored rectangle was measured with the old picture, whose size may differ.
    forgetPressRect();
}

void XCustomButton::setButtonBg(std::string picture, std::string) {
    if (!reloadSheet()) return;
    if (m_pBackground) {
        showPicture(m_pBackground, picture);
    } else {
        engine::Sprite* background = engine::Sprite::create();
        if (!showPicture(background, picture)) {
            engine::log("XCustomButton: picture %s cannot be shown", picture.c_str());
            return;
        }
        // Kept only after the picture has loaded, so a failed call leaves no empty background and
        // the next one starts afresh.
        m_pBackground = background;
    }
    if (!m_pBackground->getParent()) addChild(m_pBackground);
}
