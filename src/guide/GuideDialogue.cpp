/*
 * Types a guide line into a label frame by frame, slides the layout's nodes into place and ends a
 * dialogue by reporting a number to its callback. A subclass builds its layout, then calls setLine
 * and slideIn; the end of the first slide schedules showTextLabel, which works through the
 * characters setLine cut and finishes with onLineTyped. These steps share m_chars, m_charIndex and
 * m_shownText, so the line has to be set before the slide starts.
 */
#include "guide/GuideDialogue.h"

#include "core/CityPort.h"
#include "engine/Array.h"
#include "engine/CallFuncAction.h"
#include "engine/Director.h"
#include "engine/JumpBy.h"
#include "engine/LabelTTF.h"
#include "engine/MoveTo.h"
#include "engine/RepeatForever.h"
#include "engine/Sequence.h"
#include "engine/Sprite.h"
#include "engine/String.h"
#include "engine/Touch.h"
#include "engine/Value.h"
#include "guide/GuideSheet.h"
#include "resources/LanguageManager.h"
#include "ui/NodeFit.h"
#include "ui/PanelLayout.h"
#include "ui/PanelTouch.h"

namespace {
constexpr float kSlideSeconds = 0.3f;
constexpr float kFromLeftX = -150;
constexpr int kPriorityAheadOfMenus = -150;
} // namespace

GuideDialogue::~GuideDialogue() {
    unschedule(schedule_selector(GuideDialogue::showTextLabel));
}

bool GuideDialogue::initDialogue() {
    if (!engine::Layer::init()) return false;
    PanelTouch::follow(this, kPriorityAheadOfMenus);
    setTouchEnabled(true);
    return true;
}

// Only the data is reset: the label keeps its old text until the next typing step, and a
// typewriter already running goes on with the new characters.
void GuideDialogue::setLine(const std::string& text) {
    m_line = text;
    m_chars.clear();
    if (engine::Array* parts = texts()->getincisionStr(text))
        for (engine::Object* o : *parts)
            if (auto* s = dynamic_cast<engine::String*>(o)) m_chars.emplace_back(s->getCString());
    m_charIndex = 0;
    m_shownText.clear();
}

void GuideDialogue::callback1() {
    m_bTyping = true;
    schedule(schedule_selector(GuideDialogue::showTextLabel));
}

void GuideDialogue::stopTyping() {
    m_bTyping = false;
    unschedule(schedule_selector(GuideDialogue::showTextLabel));
}

// Does not call onLineTyped, so a caller that cuts the typing short has to do for itself what that
// hook would have done.
void GuideDialogue::showWholeLine() {
    stopTyping();
    m_shownText = m_line;
    if (m_pTextLabel) m_pTextLabel->setString(m_line.c_str());
}

void GuideDialogue::showTextLabel(float) {
    const std::size_t at = static_cast<std::size_t>(m_charIndex);
    if (at < m_chars.size()) {
        m_shownText += m_chars[at];
        if (m_pTextLabel) m_pTextLabel->setString(m_shownText.c_str());
    }
    // Tested after the append, so the last character and the stop share a frame: with 3 characters
    // the step at index 2 appends and ends. An empty line gives 0 + 1 >= 0 and ends on its first
    // step.
    if (at + 1 >= m_chars.size()) {
        stopTyping();
        onLineTyped();
    }
    ++m_charIndex;
}

bool GuideDialogue::insideRoot(engine::Touch* touch) const {
    if (!m_pRoot || !m_pRoot->getParent()) return false;
    // boundingBox is in the parent's coordinates, so the touch is converted to the parent's space
    // and not to the root's own.
    return m_pRoot->boundingBox().containsPoint(m_pRoot->getParent()->convertTouchToNodeSpace(touch));
}

void GuideDialogue::slideIn(const std::vector<engine::Node*>& fromRight,
                            const std::vector<engine::Node*>& fromLeft) {
    bool first = true;
    for (engine::Node* node : fromRight) {
        if (!node) continue;
        // The present position is taken as home, so the nodes must be at rest in their layout
        // places when this is called. A node at x 100 starts at 200 and moves back to 100.
        const engine::Point home = node->getPosition();
        node->setPosition(engine::Point(home.x * 2, home.y));
        node->setVisible(true);
        engine::MoveTo* back = engine::MoveTo::create(kSlideSeconds, home);
        if (first)
            node->runAction(engine::Sequence::create(
                back, engine::CallFuncAction::create(this, callfunc_selector(GuideDialogue::callback1)),
                nullptr));
        else
            node->runAction(back);
        first = false;
    }
    for (engine::Node* node : fromLeft) {
        if (!node) continue;
        const engine::Point home = node->getPosition();
        node->setPosition(engine::Point(kFromLeftX, home.y));
        node->setVisible(true);
        node->runAction(engine::MoveTo::create(kSlideSeconds, home));
    }
    // Without a side node the line starts at once.
    if (first) callback1();
}

bool GuideDialogue::buildAdviserLayout(const char* panel) {
    m_pRoot = buildLayout(
        this, {panel,
               "taskdialog.ccbi",
               {node(m_pBackground, "5"), node(m_pSide, "0"), label(m_pTitle, "1", nullptr, {20, 32}),
                label(m_pTextLabel, "2", nullptr, {20, 26}), node(m_pPortrait, "3"), node(m_pExtra, "4")}});
    if (!m_pRoot) return false;
    spanWindow();
    if (m_pPortrait) {
        m_pPortrait->setAnchorPoint(engine::Point(0.5f, 0));
        m_pPortrait->ignoreAnchorPointForPosition(false);
    }
    return true;
}

void GuideDialogue::spanWindow() {
    if (!m_pRoot) return;
    const engine::Size win = engine::Director::sharedDirector()->getWinSize();
    m_pRoot->setAnchorPoint(engine::Point(0.5f, 0.5f));
    m_pRoot->ignoreAnchorPointForPosition(false);
    m_pRoot->setPosition(engine::Point(win.width / 2, win.height / 2));
    if (m_pBackground && m_pBackground->getContentSize().width > 0)
        m_pBackground->setScaleX(win.width / m_pBackground->getContentSize().width);
    setContentSize(m_pRoot->getContentSize());
}

void GuideDialogue::clearBottomMenus(bool withBuildMenu) {
    cityPort().removeRoleButtomMenuItem();
    cityPort().removeButtomMenuItem();
    if (withBuildMenu) cityPort().removeBuildButtomMenuItem();
}

void GuideDialogue::detach() {
    stopTyping();
    removeFromParentAndCleanup(true);
}

void GuideDialogue::endWith(int value) {
    // Leaving the layer may drop the last other reference, so hold keeps the object valid until
    // the end of this call. m_end is emptied before the callback runs, so an end triggered from
    // inside it does not report twice, and detach comes first so that the callback finds the tag
    // free for a new dialogue.
    engine::RefPtr<GuideDialogue> hold(this);
    engine::CallFuncO callback = m_end;
    m_end = engine::CallFuncO();
    detach();
    callback.invoke(engine::Integer::create(value));
}

void GuideDialogue::replaceOn(engine::Node* layer, int tag) {
    if (!layer) return;
    engine::RefPtr<engine::Node> old(layer->getChildByTag(tag));
    if (!old) return;
    if (auto* dialogue = dynamic_cast<GuideDialogue*>(old.get()))
        dialogue->endWith(dialogue->replacedValue());
    // What the end callback put there instead goes without a report of its own.
    while (layer->getChildByTag(tag))
        layer->removeChildByTag(tag, true);
}

void GuideDialogue::hideAdviserNodes() {
    for (engine::Node* n :
         {static_cast<engine::Node*>(m_pPortrait), m_pSide, static_cast<engine::Node*>(m_pTitle),
          static_cast<engine::Node*>(m_pTextLabel), m_pExtra})
        if (n) n->setVisible(false);
    if (m_pTextLabel) m_pTextLabel->setString("");
    m_shownText.clear();
}

void GuideDialogue::runContinuePrompt(engine::Node* node) {
    if (!node) return;
    node->stopAllActions();
    // Stopping earlier actions first keeps a second call from stacking two jumps on one node. The
    // zero offset lets each round land where it began, with one jump every 2 s.
    node->runAction(engine::RepeatForever::create(engine::JumpBy::create(8, engine::Point(0, 0), 5, 4)));
}

void GuideDialogue::setMarkerFrame(engine::Sprite* marker) {
    if (!marker) return;
    if (engine::SpriteFrame* frame = GuideSheet::frame("newIndex.plist", "continueSelect.png"))
        marker->setDisplayFrame(frame);
    marker->setVisible(false);
}
