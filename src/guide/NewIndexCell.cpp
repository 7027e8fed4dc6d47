/*
 * Builds a pointing guide cell: a hand bobs in the chosen direction beside a tip that is either
 * typed out in a bubble or shown at once as a NewIndexTip. initView works in a fixed order: it
 * records the layout's positions, shifts them for certain point kinds and tips, builds the tip and
 * then starts the hand. m_bubbleAnchor ties these steps together, since the shifts write it and
 * both sorts of tip are placed by it.
 */
#include "guide/NewIndexCell.h"

#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/MoveBy.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "guide/GuideSheet.h"
#include "guide/NewIndexTip.h"
#include "resources/LanguageManager.h"
#include "ui/PanelLayout.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XScale9Sprite.h"

#include <cmath>
#include <string>

namespace {
constexpr const char* kSheet = "newIndex.plist";
constexpr float kTypingSeconds = 0.04f;
constexpr float kBobSeconds = 0.5f;
constexpr float kRingFrameSeconds = 0.07f;
constexpr float kWrapWidth = 180;

// Row n - 1 serves point kind n with hand tag, rotation, bob and ring tag. Point kind 2 takes hand
// 5 at rotation 0, moves it 30 to the right and back, and uses ring 12.
const NewIndexCell::HandRow kHands[7] = {
    {4, -180, engine::Point(-30, 0), 11},  {5, 0, engine::Point(30, 0), 12},
    {6, 135, engine::Point(-30, -30), 13}, {7, 45, engine::Point(30, -30), 14},
    {3, 90, engine::Point(0, -30), 10},    {2, -90, engine::Point(0, 30), 9},
    {15, -45, engine::Point(30, 30), 16},
};

struct TextTipRow {
    int kind;
    const char* prefix;
    int lines;
    engine::Size box;
    engine::Point offset;
};
// Searched by kind, since the kinds have gaps. Kind 1 reads the texts recruit_1 to recruit_3 and
// gets a box of 450 by 400, placed 60 to the right of the bubble anchor.
const TextTipRow kTextTips[] = {
    {1, "recruit_", 3, engine::Size(450, 400), engine::Point(60, 0)},
    {2, "embattle_", 2, engine::Size(380, 300), engine::Point(-50, 0)},
    {6, "strength_", 3, engine::Size(450, 400), engine::Point(60, 0)},
    {8, "keji_", 2, engine::Size(300, 400), engine::Point(-20, 0)},
    {12, "tufei_", 2, engine::Size(380, 280), engine::Point(-50, 5)},
    {14, "jueji_", 2, engine::Size(530, 400), engine::Point(-100, 30)},
    {19, "upgrade_", 4, engine::Size(500, 400), engine::Point(-100, 0)},
};

engine::Point plus(const engine::Point& a, float x, float y) {
    return engine::Point(a.x + x, a.y + y);
}
} // namespace

bool NewIndexCell::handOf(int pointKind, HandRow& row) {
    if (pointKind < 1 || pointKind > 7) return false;
    row = kHands[pointKind - 1];
    return true;
}

NewIndexCell* NewIndexCell::create(int tipId, int pointKind, int layoutFlag, int textTipKind, int clickRing) {
    return engine::create<NewIndexCell>(&NewIndexCell::initView, tipId, pointKind, layoutFlag, textTipKind,
                                        clickRing);
}

NewIndexCell::~NewIndexCell() {
    unschedule(schedule_selector(NewIndexCell::showTextLabel));
}

engine::Sprite* NewIndexCell::getHand(int tag) const {
    // Tags 1 to 7 are stored from element 0, so tag 7 is element 6; 15 lies outside that run and
    // has its own field. getRing treats 9 to 14 and 16 the same way.
    if (tag >= 1 && tag <= 7) return m_pHands[tag - 1];
    return tag == 15 ? m_pHand15 : nullptr;
}

engine::Sprite* NewIndexCell::getRing(int tag) const {
    if (tag >= 9 && tag <= 14) return m_pRings[tag - 9];
    return tag == 16 ? m_pRing16 : nullptr;
}

bool NewIndexCell::initView(int tipId, int pointKind, int layoutFlag, int textTipKind, int clickRing) {
    if (!engine::Node::init()) return false;
    m_tipId = tipId;
    m_pointKind = pointKind;
    m_layoutFlag = layoutFlag;
    m_textTipKind = textTipKind;
    m_clickRing = clickRing;
    m_typingState = 1;
    m_charIndex = 0;
    GuideSheet::load(kSheet);
    m_pRoot =
        buildLayout(this, {"NewIndexCell",
                           layoutFlag == 1 ? "NewIndexCell1.ccbi" : "NewIndexCell.ccbi",
                           {node(m_pOuter, "1"), node(m_pContainer, "1/1"),
                            label(m_pLabel, "1/1/8", nullptr, {18, 28}), nodes(m_pHands, "1/1/", 1),
                            node(m_pHand15, "1/1/15"), nodes(m_pRings, "1/", 9), node(m_pRing16, "1/16")}});
    if (!m_pRoot || !m_pContainer) return false;
    // Kept before any shift, so that initView and initTextTip reckon the container's place from
    // the layout and not from an earlier shift.
    m_containerHome = m_pContainer->getPosition();
    for (const HandRow& row : kHands)
        if (engine::Sprite* hand = getHand(row.handTag)) {
            hand->setRotation(row.rotation);
            hand->setVisible(false);
        }
    if (m_pHands[0]) {
        m_pHands[0]->setVisible(true);
        // No row of kHands names hand 1: its position serves as the bubble's place, and initTip
        // hides it again.
        m_bubbleAnchor = m_pHands[0]->getPosition();
    }
    if (layoutFlag == 1) {
        const engine::Point& s = m_containerHome;
        if (pointKind == 2) {
            m_pContainer->setPosition(plus(s, 40, 0));
            m_bubbleAnchor = plus(m_bubbleAnchor, 40, 0);
        } else if (pointKind == 7) {
            engine::Sprite* up = getHand(2);
            engine::Sprite* ring = getRing(12);
            if (up && ring) {
                const float x = std::trunc(ring->getPosition().x);
                up->setPosition(engine::Point(x, std::trunc(up->getPosition().y)));
                up->setVisible(true);
                const float w = m_pHands[0] ? m_pHands[0]->getContentSize().width : 0;
                // Puts the anchor left of the ring by half of hand 1's width plus 30: with the
                // ring at 200, the anchor at 100 and a width of 80 it moves by 200 - 100 - 40 - 30
                // = 30, to 130.
                m_bubbleAnchor.x += std::trunc(x - m_bubbleAnchor.x - w / 2 - 30);
            }
            if (m_pHand15) m_pHand15->setVisible(false);
            // From here on the cell counts as point kind 6, so refreshAction bobs hand 2 with ring
            // 9 instead of hand 15 with ring 16.
            m_pointKind = 6;
        } else if (pointKind == 3) {
            m_pContainer->setPosition(plus(s, -40, -40));
            m_bubbleAnchor = plus(m_bubbleAnchor, -80, -80);
        } else if (pointKind == 1 && tipId == 55) {
            m_pContainer->setPosition(plus(s, -40, 0));
            m_bubbleAnchor = plus(m_bubbleAnchor, -50, 0);
        } else if (pointKind == 1 && tipId == 12) {
            m_pContainer->setPosition(plus(s, -20, 0));
            m_bubbleAnchor = plus(m_bubbleAnchor, -40, 0);
        }
    }
    if (m_pLabel) m_labelHome = m_pLabel->getPosition();
    if (engine::Sprite* h = getHand(5)) m_hand5Home = h->getPosition();
    if (engine::Sprite* h = getHand(4)) m_hand4Home = h->getPosition();
    if (m_pHand15) m_hand15Home = m_pHand15->getPosition();
    // Runs after the homes are stored, because it builds on them, and before the tip is made,
    // because placeHand does not move a bubble that already exists.
    if (m_pointKind == 4 && layoutFlag == 1) setRightPos();
    if (textTipKind == 0) {
        initTip();
        schedule(schedule_selector(NewIndexCell::showTextLabel), kTypingSeconds);
    } else {
        initTextTip();
    }
    SystemStyle* style = ::style();
    if (m_pLabel) style->setDefaultFont(m_pLabel, static_cast<float>(style->getFontSizeOf(20)), 28, nullptr);
    if (m_pHands[0]) m_pHands[0]->setScale(1.3f);
    refreshAction();
    return true;
}

void NewIndexCell::placeHand(int tag, const engine::Point& at) {
    if (m_pHands[0]) m_pHands[0]->setPosition(m_bubbleAnchor);
    if (m_pLabel) m_pLabel->setPosition(m_labelHome);
    if (engine::Sprite* hand = getHand(tag)) hand->setPosition(at);
}

void NewIndexCell::setRightPos() {
    m_labelHome = plus(m_labelHome, 60, -60);
    m_bubbleAnchor = plus(m_bubbleAnchor, 60, -60);
    engine::Sprite* hand7 = getHand(7);
    placeHand(7, hand7 ? plus(hand7->getPosition(), 50, -30) : engine::Point());
}

void NewIndexCell::setLeftPos() {
    m_labelHome = plus(m_labelHome, -70, 0);
    m_bubbleAnchor = plus(m_bubbleAnchor, -70, 0);
    m_hand4Home = plus(m_hand4Home, -70, 0);
    placeHand(4, m_hand4Home);
}

void NewIndexCell::resetPos() {
    // A further shift, not a return to the layout: after setLeftPos the label and the bubble
    // anchor are back at their old x but 7 higher, hand 4 keeps its -70, and hand 5 is the one
    // moved by 70.
    m_labelHome = plus(m_labelHome, 70, 7);
    m_bubbleAnchor = plus(m_bubbleAnchor, 70, 7);
    m_hand5Home = plus(m_hand5Home, 70, 0);
    placeHand(5, m_hand5Home);
}

void NewIndexCell::refreshAction() {
    HandRow row{};
    if (!handOf(m_pointKind, row)) return;
    engine::Sprite* hand = getHand(row.handTag);
    if (!hand) return;
    hand->setVisible(true);
    // The second move is the negated first, so a round of 1 s ends where it began and the hand
    // does not drift.
    hand->runAction(engine::RepeatForever::create(engine::Sequence::create(
        engine::MoveBy::create(kBobSeconds, row.bob),
        engine::MoveBy::create(kBobSeconds, engine::Point(-row.bob.x, -row.bob.y)), nullptr)));
    if (m_clickRing != 1) return;
    if (engine::Sprite* ring = getRing(row.ringTag))
        if (engine::ActionInterval* tapping =
                GuideSheet::animation(kSheet, "click%d.png", 1, 10, kRingFrameSeconds))
            ring->runAction(tapping);
}

void NewIndexCell::initTip() {
    if (m_pHands[0]) m_pHands[0]->setVisible(false);
    const std::string text = texts()->getNewIndexLanguageByKey(m_tipId);
    m_pBubble = XScale9Sprite::createWithSpriteFrameName("handcontent.png");
    if (m_pBubble) {
        m_pBubble->setAnchorPoint(engine::Point(0.5f, 0.5f));
        addChild(m_pBubble);
    }
    SystemStyle* style = ::style();
    m_pTypedLabel = engine::LabelTTF::create("", SystemStyle::kDefFontName, 12);
    addChild(m_pTypedLabel, 1);
    style->setDefaultFont(m_pTypedLabel, static_cast<float>(style->getFontSizeOf(18)), 28, nullptr);
    // The whole text goes in first, in its final font, to be measured, so the bubble has its full
    // size from the start; the first showTextLabel step replaces it with the typed part.
    m_pTypedLabel->setString(text.c_str());
    m_pTypedLabel->setHorizontalAlignment(engine::kTextAlignmentLeft);
    m_pTypedLabel->setVerticalAlignment(engine::kVerticalTextAlignmentTop);
    m_pTypedLabel->setAnchorPoint(engine::Point(0.5f, 0.5f));
    const bool wide = m_pTypedLabel->getContentSize().width > kWrapWidth;
    const float spacing = wide ? 20 : 8;
    m_pTypedLabel->setDimensions(engine::Size(wide ? kWrapWidth : m_pTypedLabel->getContentSize().width, 0));
    const engine::Size measured = m_pTypedLabel->getContentSize();
    // A wrapped text 60 high gives 60 + 20 + 50 = 130 and a bubble of 240 by 130. A narrow one of
    // 100 by 20 gives 20 + 8 + 50 = 78 and a bubble of 178 by 78, the height being added to the
    // width. The half point in the test below lets a wrapped label that measures slightly under
    // 180 still take the wide bubble.
    const float h = measured.height + spacing + 50;
    if (m_pBubble)
        m_pBubble->setPreferredSize(measured.width > kWrapWidth - 0.5f ? engine::Size(240, h)
                                                                       : engine::Size(measured.width + h, h));
    if (m_pBubble) m_pBubble->setPosition(m_bubbleAnchor);
    m_pTypedLabel->setPosition(m_bubbleAnchor);
}

void NewIndexCell::showTextLabel(float) {
    engine::Array* chars = texts()->getincisionStr(texts()->getNewIndexLanguageByKey(m_tipId));
    const int count = chars ? static_cast<int>(chars->count()) : 0;
    if (m_charIndex < count) {
        if (auto* c =
                dynamic_cast<engine::String*>(chars->objectAtIndex(static_cast<unsigned int>(m_charIndex))))
            m_typedText += c->getCString();
        if (m_pTypedLabel) m_pTypedLabel->setString(m_typedText.c_str());
    }
    // Also true for an empty text on the first step, which then moves m_typingState from 1 to 2
    // without typing anything.
    if (m_charIndex + 1 >= count) {
        ++m_typingState;
        unschedule(schedule_selector(NewIndexCell::showTextLabel));
    }
    ++m_charIndex;
}

void NewIndexCell::initTextTip() {
    const TextTipRow* row = nullptr;
    for (const TextTipRow& r : kTextTips)
        if (r.kind == m_textTipKind) row = &r;
    engine::Array* lines = engine::Array::create();
    engine::Size box;
    engine::Point at;
    if (row) {
        const engine::Point& s = m_containerHome;
        if (row->kind == 8 && m_pContainer) m_pContainer->setPosition(plus(s, -20, 0));
        if (row->kind == 12) {
            // Reading hand 1 again drops the shifts initView made to the anchor alone. For point
            // kind 2 in layout 1 the +40 is gone, and container and anchor both end 20 left of
            // their layout places.
            if (m_pHands[0]) m_bubbleAnchor = m_pHands[0]->getPosition();
            if (m_pointKind == 2 && m_layoutFlag == 1 && m_pContainer) {
                m_pContainer->setPosition(plus(s, -20, 0));
                m_bubbleAnchor = plus(m_bubbleAnchor, -20, 0);
            }
        }
        if (row->kind == 14 && m_pointKind == 2 && m_layoutFlag == 1 && m_pContainer) {
            // Takes back the container's 40 from initView; the anchor still carries its own 40 and
            // ends at 40 - 60 = -20 from hand 1.
            m_pContainer->setPosition(s);
            m_bubbleAnchor = plus(m_bubbleAnchor, -60, 0);
        }
        for (int i = 1; i <= row->lines; ++i)
            lines->addObject(engine::String::create(
                texts()->getNewIndexTextTipLanguageByKey(row->prefix + std::to_string(i))));
        box = row->box;
        at = plus(m_bubbleAnchor, row->offset.x, row->offset.y);
    }
    // Reached for a kind without a row as well: the tip then gets no lines, a default box and a
    // default point as its position.
    NewIndexTip* tip = NewIndexTip::create(lines, box);
    if (!tip) return;
    tip->setAnchorPoint(engine::Point(0.5f, 0.5f));
    tip->ignoreAnchorPointForPosition(false);
    tip->setPosition(row ? at : engine::Point());
    addChild(tip, 100);
    m_pTextTip = tip;
}
