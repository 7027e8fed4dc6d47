/*
 * Counts down whole seconds on a label and swaps the buttons when the count ends. startTimer sets
 * the state and schedules onRealTimeStep for each frame; that step collects real time and calls
 * onTimerCountdown once per full second, which hands the lowered value to setTimer. setTimer is
 * the one place where a count ends, whether it gets there by ticking or is given 0 at the start.
 * m_counting tells a running count from a finished one and keeps the end from being announced
 * twice.
 */
#include "boss/CorpsChallengeCounter.h"

#include "battle/rules/BattleControllerEx.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "engine/Application.h"
#include "engine/Create.h"
#include "engine/Director.h"
#include "engine/LabelBMFont.h"
#include "engine/LabelTTF.h"
#include "engine/RepeatForever.h"
#include "engine/RotateBy.h"
#include "engine/Scheduler.h"
#include "engine/Sprite.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XCustomButton.h"

#include <cstdio>

namespace {
constexpr int kButtonPriority = 2;
constexpr int kGoldColour = 28;
constexpr int kShortColour = 1006;
constexpr float kHaloTurnSeconds = 10.0f;
constexpr const char* kFont = "FZZhunYuan-M02S";

// The target is the battle controller, not this layer, and the tag tells it which button was
// pressed. Buttons start hidden and disabled, and only offer brings them out. The normal frame is
// passed twice, so there is no separate pressed picture.
XCustomButton* makeButton(const char* normal, const char* disabled, const char* sheet, int tag,
                          engine::Node* holder) {
    XCustomButton* button =
        XCustomButton::create(battleController(), callfuncO_selector(BattleControllerEx::handleBtn), normal,
                              normal, disabled, sheet, kButtonPriority);
    if (!button) return nullptr;
    button->setTag(tag);
    button->setEnabled(false);
    button->setVisible(false);
    if (holder) holder->addChild(button);
    return button;
}

void show(engine::Node* node, bool shown) {
    if (node) node->setVisible(shown);
}

// Visibility and enabling change together, so a hidden button can't be left enabled.
void offer(XCustomButton* button, bool on) {
    if (!button) return;
    button->setVisible(on);
    button->setEnabled(on);
}
} // namespace

CorpsChallengeCounter* CorpsChallengeCounter::create() {
    return engine::create<CorpsChallengeCounter>(&CorpsChallengeCounter::init);
}

bool CorpsChallengeCounter::init() {
    if (!engine::Layer::init()) return false;
    if (!buildLayout(
            this,
            {"CorpsChallengeCounter",
             "corps_challenge_counter.ccbi",
             {named(node(m_pChallengeHolder, "nodeReferBtn")), named(node(m_pReviveHolder, "nodeBtnRevive")),
              named(node(m_pLabelTimer, "labelTimer")), named(node(m_pLabelTimer1, "labelTimer1")),
              named(node(m_pLabelReviveTips, "labelReviveTips")), named(node(m_pHalo, "m_pGuangQuan"))},
             PanelLayout::Load::Owned}))
        return false;
    m_pChallenge = makeButton("btn_challenge_normal.png", "btn_challenge_disable.png", "boss.plist",
                              kChallengeTag, m_pChallengeHolder);
    m_pRevive =
        makeButton("btn_revive.png", "btn_revive.png", "battle_ui.plist", kReviveTag, m_pReviveHolder);
    m_announce = false;
    styleTips(false);
    if (m_pHalo) {
        m_pHalo->setVisible(true);
        m_pHalo->runAction(engine::RepeatForever::create(engine::RotateBy::create(kHaloTurnSeconds, 360)));
    }
    return true;
}

// m_tipsColour records the style just applied, for getReviveTipsColour. Without the label it keeps
// its old value.
void CorpsChallengeCounter::styleTips(bool shortOfGold) {
    if (!m_pLabelReviveTips) return;
    SystemStyle* style = ::style();
    if (shortOfGold) {
        style->setDefaultFont(m_pLabelReviveTips, -1, kShortColour, kFont);
        m_tipsColour = kShortColour;
        return;
    }
    style->setDefaultFont(m_pLabelReviveTips, -1, kGoldColour, kFont);
    m_pLabelReviveTips->setFontFillColor(engine::Color3B(255, 216, 80), false);
    m_pLabelReviveTips->enableStroke(engine::Color3B(56, 22, 0), 3, false);
    m_pLabelReviveTips->enableShadow(engine::Size(0, -2), 255, 3, false);
    m_tipsColour = kGoldColour;
}

// Negative input is raised to 0, because both the division and the remainder would otherwise carry
// a minus sign into the text. 3725 gives "62:05". Even the largest int needs only 11 characters,
// well within the buffer.
std::string CorpsChallengeCounter::clockText(int seconds) {
    if (seconds < 0) seconds = 0;
    char text[32];
    std::snprintf(text, sizeof text, "%02d:%02d", seconds / 60, seconds % 60);
    return text;
}

// Sets up the running state first and calls setTimer after it, because setTimer may end the count
// at once: for 0 seconds it hides the time and the revive button set up here and offers the
// challenge button instead. m_counting has to be true by then, or such an immediate end would not
// be announced.
void CorpsChallengeCounter::startTimer(int seconds, bool hasRevive, int reviveCost, bool announce) {
    m_announce = announce;
    show(m_pLabelTimer, hasRevive);
    show(m_pLabelTimer1, !hasRevive);
    if (engine::Application::getTargetPlatform() == engine::kTargetIpad)
        for (engine::Node* label :
             {static_cast<engine::Node*>(m_pLabelTimer), static_cast<engine::Node*>(m_pLabelTimer1)})
            if (label) label->setScale(0.8f);
    offer(m_pChallenge, false);
    offer(m_pRevive, hasRevive);
    show(m_pLabelReviveTips, hasRevive);
    // Removes the step of a count still running, so that a restart leaves just one scheduled.
    unschedule(schedule_selector(CorpsChallengeCounter::onRealTimeStep));
    schedule(schedule_selector(CorpsChallengeCounter::onRealTimeStep));
    m_counting = true;
    m_elapsed = 0;
    // A fresh start shows its value even when the last count ended on the same number.
    m_current = -1;
    setTimer(seconds);
    if (!hasRevive || !m_pLabelReviveTips) return;
    // Gold equal to the cost is enough: with a cost of 50, 50 gold gets the gold colour and 49 the
    // other one.
    styleTips(static_cast<long long>(player()->getGold()) < reviveCost);
    m_pLabelReviveTips->setString(panelText("reviveCostTips", {std::to_string(reviveCost)}).c_str());
}

// A value below 1 ends the count; any other value only rewrites the labels and does not start the
// clock by itself.
void CorpsChallengeCounter::setTimer(int seconds) {
    if (seconds < 1) {
        offer(m_pChallenge, true);
        show(m_pLabelTimer, false);
        show(m_pLabelTimer1, false);
        offer(m_pRevive, false);
        show(m_pLabelReviveTips, false);
        unschedule(schedule_selector(CorpsChallengeCounter::onRealTimeStep));
        // The old state is kept for the test below, and m_counting is cleared before the event
        // goes out. A second call with 0 therefore stays silent, and a listener that calls
        // startTimer from the event does not have its new count switched off here.
        const bool wasCounting = m_counting;
        m_counting = false;
        if (m_current != 0) {
            m_current = 0;
            const std::string text = clockText(0);
            if (m_pLabelTimer) m_pLabelTimer->setString(text.c_str());
            if (m_pLabelTimer1) m_pLabelTimer1->setString(text.c_str());
        }
        if (m_announce && wasCounting) {
            // Keeps this layer alive if a listener releases it during the dispatch.
            engine::RefPtr<CorpsChallengeCounter> keep(this);
            GameEventListener::shareGameEventListener()->dispatcherEvent("CHALLENGE_TIME_UP", nullptr);
        }
        return;
    }
    if (seconds == m_current) return;
    m_current = seconds;
    const std::string text = clockText(seconds);
    if (m_pLabelTimer) m_pLabelTimer->setString(text.c_str());
    if (m_pLabelTimer1) m_pLabelTimer1->setString(text.c_str());
}

void CorpsChallengeCounter::onTimerCountdown(float) {
    setTimer(m_current - 1);
}

void CorpsChallengeCounter::onRealTimeStep(float dt) {
    // The room's clock is real time: the battle's speed-up does not shorten the wait.
    const float scale = engine::Director::sharedDirector()->getScheduler()->getTimeScale();
    // The scheduler's dt is already scaled, so dividing undoes it: at scale 2 a real 0.5 s arrives
    // as 1.0 and counts as 0.5. A scale of 0 skips the division.
    m_elapsed += scale > 0 ? dt / scale : dt;
    // One long frame can hold several seconds, and the rest is carried over: 0.4 s collected plus
    // a frame of 2.2 s gives two ticks and leaves 0.6 s. The m_counting test stops the loop as
    // soon as a tick ends the count.
    while (m_counting && m_elapsed >= 1.0f) {
        m_elapsed -= 1.0f;
        onTimerCountdown(1.0f);
    }
}

// Hides the buttons but leaves the clock running, so a count that reaches 0 later offers the
// challenge button again.
void CorpsChallengeCounter::closeAllButtons() {
    offer(m_pChallenge, false);
    offer(m_pRevive, false);
}
