// DialogText: the typewriter of a battle dialogue over a label: its lines are typed one character
// (UTF-8 aware) per interval; the timer must exceed the interval and then restarts from 0, so at 60
// frames a second and 0.05 s a character comes every fourth frame. A completed line stays up for one
// more interval before the next starts.
//
// Touches (anywhere, swallowed): with an accelerated speed the interval takes it for 0.2 s; else, when
// every line is done, the text finishes; else the whole line shows at once. After the last line a
// positive finish delay finishes after that delay, a negative one waits for a touch, 0 finishes at once.
// Main thread only.
#pragma once

#include "battle/hud/DialogTextDelegate.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"

#include <string>
#include <vector>

class DialogText : public engine::Layer {
public:
    static constexpr float kDefaultSpeed = 0.3f;
    static constexpr float kAccelerateTime = 0.2f;
    static constexpr float kTimerSlack = 1e-5f;

    // Null (logged as an assertion) without a label.
    static DialogText* create(engine::LabelTTF* label);
    bool initWithLabel(engine::LabelTTF* label);

    void startDialog();
    void playDialogByIndex(int index);
    void showNextText();
    void showTotalDialog();
    void dialogFinish();
    void removeAllDialog() { m_lines.clear(); }
    void insertDialog(const std::string& line) { m_lines.push_back(line); }
    void setPlaySpeed(float seconds) { m_playSpeed = seconds; }
    // Kept only when below the play speed.
    void setPlayAccelerate(float seconds);
    void setFinishDelay(float seconds) { m_finishDelay = seconds; }
    void setDelegate(DialogTextDelegate* delegate) { m_pDelegate = delegate; }
    void resetData();
    void update(float dt) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    // The touch's effect.
    void onTouch();

    int getCurrentLine() const { return m_currentLine; }
    bool isFinished() const { return m_finished; }
    const std::string& getShown() const { return m_shown; }

private:
    DialogTextDelegate* m_pDelegate = nullptr;
    engine::LabelTTF* m_pLabel = nullptr;
    std::vector<std::string> m_lines;
    float m_playSpeed = kDefaultSpeed;
    float m_accelerate = 0;
    int m_currentLine = 0;
    int m_charIndex = -1;
    float m_timer = 0;
    float m_accelerateLeft = 0;
    std::vector<std::string> m_chars;
    std::string m_shown;
    float m_interval = kDefaultSpeed;
    float m_finishDelay = 0;
    bool m_finished = false;
    float m_finishTimer = 0;
    bool m_running = false;
};
