#include "battle/hud/DialogText.h"

#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Create.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "resources/LanguageManager.h"

DialogText* DialogText::create(engine::LabelTTF* label) {
    ENGINE_ASSERT(label != nullptr, "不能为空");
    if (!label) return nullptr;
    return engine::create<DialogText>(&DialogText::initWithLabel, label);
}

bool DialogText::initWithLabel(engine::LabelTTF* label) {
    if (!engine::Layer::init()) return false;
    // Held as a plain pointer, so the label has to outlive this layer.
    m_pLabel = label;
    setTouchMode(engine::kTouchesOneByOne);
    setTouchPriorityFrom([] { return global()->getCCMenuHandlerPriority(kMenuHandlerPriorityPanel) - 150; });
    return true;
}

void DialogText::setPlayAccelerate(float seconds) {
    // Compares with the play speed of the moment, so call setPlaySpeed first. With the default
    // 0.3, a value of 0.05 is kept and 0.5 leaves the former setting; 0 turns acceleration off.
    if (seconds < m_playSpeed) m_accelerate = seconds;
}

// Rewinds the counters but keeps the lines, the speeds and the text already in the label.
void DialogText::resetData() {
    m_currentLine = 0;
    m_timer = 0;
    m_accelerateLeft = 0;
    m_finishTimer = 0;
    m_finished = false;
}

void DialogText::startDialog() {
    m_interval = m_playSpeed;
    // Comes before the first line is opened, because an empty text with delay 0 calls dialogFinish
    // in there, and that must have the last word in switching touches off.
    setTouchEnabled(true);
    playDialogByIndex(0);
    if (!m_finished || m_finishDelay != 0) {
        m_running = true;
        scheduleUpdate();
    }
}

void DialogText::playDialogByIndex(int index) {
    if (index >= 0 && static_cast<std::size_t>(index) < m_lines.size()) {
        m_chars.clear();
        if (engine::Array* parts = texts()->getincisionStr(m_lines[static_cast<std::size_t>(index)]))
            for (engine::Object* o : *parts)
                if (auto* s = dynamic_cast<engine::String*>(o)) m_chars.emplace_back(s->getCString());
        m_currentLine = index;
        m_timer = 0;
        m_charIndex = -1;
        m_shown.clear();
        if (m_pLabel) m_pLabel->setString("");
        m_finished = false;
        return;
    }
    // No such line: the text is done. A positive delay leaves update running to count it down.
    m_finished = true;
    m_finishTimer = 0;
    if (m_finishDelay > 0) return;
    if (m_finishDelay < 0) {
        unscheduleUpdate();
        m_running = false;
        return;
    }
    dialogFinish();
}

void DialogText::update(float dt) {
    if (m_finished) {
        m_finishTimer += dt;
        if (m_finishTimer > m_finishDelay) dialogFinish();
        return;
    }
    m_timer += dt;
    // Exceeding means past the interval by more than a frame time's rounding.
    if (m_timer > m_interval + kTimerSlack) {
        // The surplus is dropped, not carried over, so a long frame still types at most one
        // character.
        m_timer = 0;
        showNextText();
    }
    if (m_accelerateLeft > 0) {
        m_accelerateLeft -= dt;
        if (m_accelerateLeft < 0) {
            m_accelerateLeft = 0;
            m_interval = m_playSpeed;
        }
    }
}

void DialogText::showNextText() {
    // The index starts at -1, so the first step types character 0. A line without characters moves
    // on to the next at its first step.
    const std::size_t next = static_cast<std::size_t>(m_charIndex + 1);
    if (next >= m_chars.size()) {
        playDialogByIndex(m_currentLine + 1);
        return;
    }
    m_charIndex = static_cast<int>(next);
    m_shown += m_chars[next];
    if (m_pLabel) m_pLabel->setString(m_shown.c_str());
}

void DialogText::showTotalDialog() {
    // Must be worked out before the index changes. Of 5 characters, index 4 is complete and the
    // touch opens the next line; at index 2 the touch shows all 5 and sets the index to 4.
    const bool complete = m_charIndex >= 0 && static_cast<std::size_t>(m_charIndex + 1) >= m_chars.size();
    m_shown.clear();
    for (const std::string& c : m_chars)
        m_shown += c;
    if (m_pLabel) m_pLabel->setString(m_shown.c_str());
    if (complete) {
        playDialogByIndex(m_currentLine + 1);
        return;
    }
    // Counts as complete: the next character step starts the next line.
    m_charIndex = static_cast<int>(m_chars.size()) - 1;
}

// Can run inside startDialog, update or a touch. The first two still read members after it
// returns, so overDialog must not destroy this object directly.
void DialogText::dialogFinish() {
    unscheduleUpdate();
    m_running = false;
    setTouchEnabled(false);
    if (DialogTextDelegate* delegate = m_pDelegate) delegate->overDialog();
}

bool DialogText::ccTouchBegan(engine::Touch*, engine::Event*) {
    onTouch();
    // Claiming the touch keeps it from handlers behind the dialogue.
    return true;
}

void DialogText::onTouch() {
    if (m_accelerate > 0) {
        m_interval = m_accelerate;
        m_accelerateLeft = kAccelerateTime;
        return;
    }
    if (m_finished) {
        dialogFinish();
        return;
    }
    showTotalDialog();
}
