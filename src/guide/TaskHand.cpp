/*
 * Builds a hand that points at a guided target. create runs initView, which gives the six pictures
 * one shared sheet frame and hides them; refreshAction then shows and swings the picture of the
 * kind and starts its click effect. A table read at kind - 1 ties a kind to its picture, swing,
 * click effect and anchor, so the anchor a caller takes from anchorOf matches the picture shown.
 */
#include "guide/TaskHand.h"

#include "engine/ActionInterval.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "guide/GuideSheet.h"
#include "ui/PanelLayout.h"

namespace {
constexpr const char* kSheet = "newIndex.plist";

// The table runs in kind order, not layout order: kind 3 uses picture 4 (tag 5) and click effect 2
// (tag 9).
struct KindLook {
    int picture; // index into the hand pictures (layout tag - 1)
    engine::Point swing;
    int click; // index into the click effects (layout tag - 7)
    engine::Point anchor;
};
// Kinds 1 to 6.
const KindLook kLooks[6] = {
    {0, {-30, 0}, 0, {0, 0.5f}}, {1, {30, 0}, 1, {1, 0.5f}},  {4, {-30, -30}, 2, {0, 0}},
    {5, {30, -30}, 3, {1, 0}},   {3, {0, -30}, 4, {0.5f, 0}}, {2, {0, 30}, 5, {0.5f, 1}},
};
} // namespace

TaskHand* TaskHand::create(int kind) {
    return engine::create<TaskHand>(&TaskHand::initView, kind);
}

engine::Point TaskHand::anchorOf(int kind) {
    if (kind < 1 || kind > 6) return {0.5f, 0.5f};
    return kLooks[kind - 1].anchor;
}

bool TaskHand::initView(int kind) {
    if (!BaseView::init()) return false;
    m_kind = kind;
    if (!buildLayout(this, {"TaskHand", "TaskHand.ccbi", {nodes(m_pHands, "", 1), nodes(m_pClicks, "", 7)}}))
        return false;
    engine::SpriteFrame* hand = GuideSheet::frame(kSheet, "handindex.png");
    if (!hand) return false;
    const bool tablet = engine::Application::getTargetPlatform() == engine::kTargetIpad;
    // Indexed by picture, not by kind: on an iPad picture 2, which is kind 6, moves 20 down, while
    // pictures 4 and 5 (kinds 3 and 4) stay put.
    const engine::Point push[4] = {{20, 0}, {-20, 0}, {0, -20}, {0, 20}};
    for (int i = 0; i < 6; ++i) {
        if (!m_pHands[i]) continue;
        m_pHands[i]->setDisplayFrame(hand);
        m_pHands[i]->setVisible(false);
        if (tablet && i < 4) m_pHands[i]->setPosition(m_pHands[i]->getPosition() + push[i]);
    }
    refreshAction(kind);
    return true;
}

// A kind outside 1 to 6 leaves the pictures as initView hid them.
void TaskHand::refreshAction(int kind) {
    engine::ActionInterval* clicks = GuideSheet::animation(kSheet, "click%d.png", 1, 10, 0.07f);
    if (kind < 1 || kind > 6) return;
    const KindLook& look = kLooks[kind - 1];
    if (engine::Sprite* picture = m_pHands[look.picture]) {
        picture->setVisible(true);
        // The second move is the exact reverse of the first, so the picture does not drift however
        // long it repeats.
        picture->runAction(engine::RepeatForever::create(engine::Sequence::createWithTwoActions(
            engine::MoveBy::create(1, look.swing), engine::MoveBy::create(1, look.swing * -1.0f))));
    }
    if (engine::Sprite* click = m_pClicks[look.click]; click && clicks) click->runAction(clicks);
}

engine::Sprite* TaskHand::getShownPicture() const {
    if (m_kind < 1 || m_kind > 6) return nullptr;
    return m_pHands[kLooks[m_kind - 1].picture];
}
