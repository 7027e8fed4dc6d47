/*
 * Builds a small animated layer that turns a tap into one talk request and removes itself once
 * that request is answered. init() loads the layout, starts the frame loop and registers for
 * touches; ccTouchBegan and ccTouchEnded decide whether a touch is a tap, and the request desk
 * brings the outcome back to one of three handlers. m_bSent ties these together: it is set just
 * before the request goes out, and only onTalkFailed clears it again.
 */
#include "friends/TalkButton.h"

#include "engine/Animate.h"
#include "engine/Animation.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/RepeatForever.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "friends/VisitsController.h"
#include "net/base/NetReply.h"
#include "net/base/ReplyNumber.h"
#include "resources/PathManager.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"
#include "ui/RequestDesk.h"
#include "widgets/BaseButton.h"

#include <string>

using namespace engine;

namespace {
constexpr int kTouchAhead = -24;
constexpr int kFrames = 4;
constexpr float kFrameSeconds = 0.3f;
} // namespace

TalkButton* TalkButton::create() {
    return engine::create<TalkButton>(&TalkButton::init);
}

TalkButton::TalkButton() : m_pDesk(RefPtr<RequestDesk>::adopt(new RequestDesk(this))) {}

// The desk was built with a raw pointer to this layer, so it is told to forget it before the
// children are torn down.
TalkButton::~TalkButton() {
    m_pDesk->forget();
    removeAllChildrenWithCleanup(true);
}

bool TalkButton::init() {
    m_bSent = false;
    if (!Layer::init()) return false;
    initButton();
    PanelTouch::follow(this, kTouchAhead, true);
    setTouchEnabled(true);
    return true;
}

void TalkButton::initButton() {
    Node* root = buildLayout(this, {"TalkButton",
                                    "talkButton.ccbi",
                                    {node(m_pSprite, "1")},
                                    PanelLayout::Load::Plain,
                                    PanelLayout::Attach::None});
    if (!root) return;
    if (m_pSprite) {
        SpriteFrameCache* cache = SpriteFrameCache::sharedSpriteFrameCache();
        // The bubble's frames come with the visited city's sheet.
        cache->addSpriteFramesWithFile(Singleton<PathManager>::instance()->getPListFilePath("visits.plist"));
        Array* frames = Array::create();
        Size first;
        // Frame names count from 1, and a missing frame is skipped: four frames loop in 1.2 s,
        // three in 0.9 s.
        for (int i = 1; i <= kFrames; ++i) {
            SpriteFrame* frame = cache->spriteFrameByName("point_" + std::to_string(i) + ".png");
            if (!frame) continue;
            if (i == 1) first = frame->getOriginalSize();
            frames->addObject(frame);
        }
        // The sprite gets a quarter of the first frame's width at full height: 80 x 30 becomes 20
        // x 30.
        m_pSprite->setContentSize(Size(first.width / kFrames, first.height));
        if (frames->count() > 0)
            m_pSprite->runAction(RepeatForever::create(
                Animate::create(Animation::createWithSpriteFrames(frames, kFrameSeconds))));
    }
    // Attach::None leaves the root unattached, so it is added here. Its size becomes the layer's,
    // which contains() relies on.
    addChild(root);
    setContentSize(root->getContentSize());
    setScale(0.5f);
}

bool TalkButton::contains(Touch* touch) const {
    if (!getParent()) return false;
    // boundingBox() is in the parent's space and includes the 0.5 scale, so a 100 x 60 root
    // answers touches over 50 x 30.
    return boundingBox().containsPoint(getParent()->convertToNodeSpace(touch->getLocation()));
}

bool TalkButton::ccTouchBegan(Touch* touch, Event*) {
    if (!BaseButton::shownForTouch(this)) return false;
    m_bPressed = contains(touch);
    return m_bPressed;
}

void TalkButton::ccTouchEnded(Touch* touch, Event*) {
    const bool pressed = m_bPressed;
    // Cleared before any test, so a touch that ends outside leaves no press behind.
    m_bPressed = false;
    if (!pressed || m_bSent || !contains(touch)) return;
    VisitsModel* visit = Singleton<VisitsController>::instance()->getVisitsModel();
    Dictionary* params = Dictionary::create();
    params->setObject(Integer::create(visit->getIntervieweeId()), "FriendUserId");
    // This id comes from the visit model; m_generalType is used only for the dialogue.
    params->setObject(Integer::create(visit->getTalkGeneralId()), "GeneralId");
    // One talk at a time: a talk that ends unanswered (or cannot leave) may be asked again.
    m_bSent = true;
    // m_bSent is already set, so a failure reported before request() returns would still reset it.
    m_pDesk->request(kTalkType, params, callfuncO_selector(TalkButton::onVisitsTalk),
                     {.refused = callfuncO_selector(TalkButton::onRefused),
                      .failed = callfuncO_selector(TalkButton::onTalkFailed)});
}

void TalkButton::onTalkFailed(Object*) {
    m_bSent = false;
}

void TalkButton::onVisitsTalk(Object* reply) {
    int favour = 0;
    int coins = 0;
    if (Dictionary* body = NetReply::body(reply)) {
        if (auto* award = dynamic_cast<Dictionary*>(body->objectForKey("GainAward"));
            award && award->count() > 0) {
            favour = ReplyNumber::intOf(award, "GainFavor");
            coins = ReplyNumber::intOf(award, "GainMcoin");
        }
    }
    // Removal from the parent may drop the last reference; this one keeps the layer alive until
    // the handler returns.
    RefPtr<TalkButton> hold(this);
    Singleton<VisitsController>::instance()->showGeneralDialog(static_cast<int>(m_generalType), favour,
                                                               coins);
    onRefused(reply);
}

// Also the last step of an accepted reply.
void TalkButton::onRefused(Object*) {
    stopAllActions();
    if (getParent()) removeFromParentAndCleanup(true);
}
