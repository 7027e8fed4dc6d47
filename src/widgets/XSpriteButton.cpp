/*
 * Cuts the first part out of a sprite-sheet frame, shows it as an endlessly hopping child and acts
 * as a button over that area. Initialisation sets up touch handling and callback, loads the sheet,
 * finds the frame and sizes the layer to one part. That size is what the touch test measures. A
 * touch that begins inside sets m_bPressed, and the callback runs if it also ends inside.
 */
#include "widgets/XSpriteButton.h"

#include "core/Global.h"
#include "engine/Create.h"
#include "engine/JumpBy.h"
#include "engine/Log.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Touch.h"
#include "resources/PathManager.h"
#include "widgets/BaseButton.h"

namespace {
// Lower priorities are asked first, so adding 10 places the button behind handlers registered at
// the menu priority itself.
constexpr int kPriorityOffset = 10;
}

XSpriteButton* XSpriteButton::create(const std::string& frame, int parts, const std::string& sheet,
                                     engine::Object* target, engine::SEL_CallFuncO selector,
                                     bool relativePriority, float) {
    return engine::create<XSpriteButton>([&](XSpriteButton* b) {
        return b->initSpriteButton(frame, parts, sheet, target, selector, relativePriority);
    });
}

XSpriteButton::~XSpriteButton() = default;

bool XSpriteButton::initSpriteButton(const std::string& frame, int parts, const std::string& sheet,
                                     engine::Object* target, engine::SEL_CallFuncO selector,
                                     bool relativePriority) {
    if (!engine::Layer::init()) return false;
    m_bRelativePriority = relativePriority;
    setTouchMode(engine::kTouchesOneByOne);
    // A function, not a value: the menu priority is worked out when the layer registers, by which
    // time the topmost panel may have changed.
    setTouchPriorityFrom([this] {
        return global()->getCCMenuHandlerPriority(m_bRelativePriority ? kMenuHandlerPriorityPanel
                                                                      : kMenuHandlerPriorityBase) +
               kPriorityOffset;
    });
    m_callback = engine::CallFuncO(target, selector);
    m_bScaleFlag = true;
    m_bPressed = false;
    engine::SpriteFrameCache* cache = engine::SpriteFrameCache::sharedSpriteFrameCache();
    const char* path = Singleton<PathManager>::instance()->getPListFilePath(sheet.c_str());
    // The sheet has to be in the frame cache before the lookup by name below can find the picture.
    if (!path || !cache->addSpriteFramesWithFile(path)) {
        engine::log("XSpriteButton: sheet %s cannot be loaded", sheet.c_str());
        return false;
    }
    engine::SpriteFrame* whole = cache->spriteFrameByName(frame);
    // No parts would divide the picture by zero.
    if (!whole || parts < 1) {
        engine::log("XSpriteButton: no picture %s in %d parts", frame.c_str(), parts);
        return false;
    }
    const engine::Point origin = whole->getRect().origin;
    const engine::Size size = whole->getOriginalSize();
    // A 120 by 40 frame at (10, 20) with 3 parts gives a part 40 wide, so the sprite shows the
    // rectangle (10, 20, 40, 40) of the texture.
    const float partWidth = size.width / parts;
    m_pPicture = engine::Sprite::createWithTexture(whole->getTexture(),
                                                   engine::Rect(origin.x, origin.y, partWidth, size.height));
    if (!m_pPicture) return false;
    m_pPicture->setContentSize(engine::Size(partWidth, size.height));
    m_pPicture->ignoreAnchorPointForPosition(false);
    // With its corner at the layer's origin, the resting picture covers exactly the box given to
    // the layer below.
    m_pPicture->setAnchorPoint(engine::Point(0, 0));
    // The jump has no displacement, so it lands where it began and the picture never drifts.
    // Reversing it negates that zero move and keeps the height, giving a second upward hop; the
    // pair lasts 2.4 seconds and repeats.
    engine::JumpBy* jump = engine::JumpBy::create(1.2f, engine::Point(0, 0), 10, 1);
    m_pPicture->runAction(
        engine::RepeatForever::create(engine::Sequence::createWithTwoActions(jump, jump->reverse())));
    // boundingBox, and with it the touch area, comes from this size. The hop moves the child, not
    // the layer, so the touch area stays put.
    setContentSize(engine::Size(partWidth, size.height));
    addChild(m_pPicture);
    setTouchEnabled(true);
    return true;
}

// boundingBox is in the parent's coordinates, so the touch is converted to that space. Without a
// parent or a touch the answer is false.
bool XSpriteButton::inside(engine::Touch* touch) const {
    engine::Node* parent = getParent();
    return parent && touch && boundingBox().containsPoint(parent->convertTouchToNodeSpace(touch));
}

// Targeted and swallowing at grade 1 (relative) or grade 0, plus 10, read as it registers.
void XSpriteButton::registerWithTouchDispatcher() {
    engine::Layer::registerWithTouchDispatcher();
}

bool XSpriteButton::ccTouchBegan(engine::Touch* touch, engine::Event*) {
    if (!BaseButton::shownForTouch(this) || !getParent()) return false;
    // Cleared before the test, so a refused touch cannot leave an earlier press standing.
    m_bPressed = false;
    if (!inside(touch)) return false;
    m_bPressed = true;
    return true;
}

// Movement does not drop the press: a finger may slide off and come back, since the place of
// release decides.
void XSpriteButton::ccTouchMoved(engine::Touch*, engine::Event*) {}

void XSpriteButton::ccTouchEnded(engine::Touch* touch, engine::Event*) {
    if (inside(touch) && m_bPressed) {
        // The callback may remove the button from its parent; the hold keeps the object valid for
        // the write to m_bPressed after it.
        engine::RefPtr<XSpriteButton> hold(this);
        m_callback.invoke(this);
    }
    m_bPressed = false;
}

void XSpriteButton::ccTouchCancelled(engine::Touch*, engine::Event*) {
    m_bPressed = false;
}
