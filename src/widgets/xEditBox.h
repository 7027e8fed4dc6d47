// xEditBox: a self-drawn one-line edit box with its own cursor bar, a keyboard client of its own.
//
// - Typing walks the text character by character (the length from the first byte), appending while the
//   text's byte length stays within the maximum (64 by default); a character past the maximum drops the
//   rest, where a "\n" still counts as Enter; a "\n" ends the walk as Enter; a character cut short by the
//   end of the typed text is dropped. With digits only, only "0" to "9" are appended. Enter detaches
//   from the keyboard. The listener hears text changes and Enter.
// - Display: an empty text shows the placeholder label, centred in height at x 0; otherwise the label
//   shows the text, or one "*" per character for a password box, at x 0 or right-aligned 4 points from
//   the end once it is as wide as the box minus 4.
// - A touch inside attaches the box to the keyboard (and is claimed, priority -128, swallowing); one
//   outside detaches it. While attached the cursor phase flips every 0.5 s; the bar shows in phase 1.
// - A visit draws the box and its children clipped to the box's rectangle in world space (the scissor
//   pushed for the visit) and, while the bar shows, the cursor bar: four vertical lines 1 point apart in
//   (0, 0, 255, 128), the first 2 points right of the cursor x, from the box's bottom to its top, both
//   lowered by the keyboard shift (which stays 0). Headless, the bar's lines are state.
// - Text is never logged. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/IMEDelegate.h"
#include "engine/Node.h"
#include "engine/TouchDispatcher.h"

#include <string>
#include <vector>

namespace engine {
class LabelTTF;
}

class xEditBox;

// Hears a box's text changes and its Enter, in that slot order.
class xEditBoxListener {
public:
    virtual ~xEditBoxListener() = default;
    virtual void textChanged(xEditBox* box) {}
    virtual void returned(xEditBox* box) {}
};

class xEditBox : public engine::Node, public engine::IMEDelegate, public engine::TouchDelegate {
public:
    enum TYPE { kTypePlain = 1, kTypePassword = 2 };
    struct Line {
        engine::Point from, to;
        engine::Color4B colour;
    };

    static xEditBox* create(const engine::Size& size, engine::LabelTTF* label,
                            engine::LabelTTF* placeholderLabel, engine::Node* background, int type);

    ~xEditBox() override;

    void setContentSize(const engine::Size& size) override;
    void onEnter() override;
    void onExit() override;
    void visit() override;
    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override { return true; }
    void didAttachWithIME() override;
    bool canDetachWithIME() override { return true; }
    void didDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;
    const char* getContentText() override { return m_text.c_str(); }
    // Will-show and will-hide move the topmost ancestor up and back by the keyboard shift (which stays
    // 0, so nothing moves); the did notices do nothing.
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidShow(engine::IMEKeyboardNotificationInfo&) override {}
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardDidHide(engine::IMEKeyboardNotificationInfo&) override {}
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override {}
    void ccTouchCancelled(engine::Touch* touch, engine::Event* event) override {}

    void setBackground(engine::Node* node);
    void setLabel(engine::LabelTTF* label);
    void setPlaceholderLabel(engine::LabelTTF* label);
    // Clears the text, then types it, so the same limits apply.
    void setString(const char* text);
    const char* getString() const { return m_text.c_str(); }
    void setType(int type);
    int getType() const { return m_type; }
    void setMaxChar(int n) { m_maxChar = n; }
    int getMaxChar() const { return m_maxChar; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }
    // Held weakly when the listener is an engine Object.
    void setListener(xEditBoxListener* listener);
    void setDigitsOnly(bool digitsOnly) { m_bDigitsOnly = digitsOnly; }

    int getCursorPhase() const { return m_cursorPhase; }
    // Whether the cursor bar is drawn now, and where it starts (the x of its first line is this + 2).
    bool isCursorBarShown() const;
    float getCursorX() const;
    const std::vector<unsigned char>& getCharSizes() const { return m_charSizes; }
    // The window of the last visit, in world points.
    const engine::Rect& getScissorRect() const { return m_scissorRect; }
    // The cursor bar's lines of the last visit, in the box's space; none when the bar did not show.
    const std::vector<Line>& getCursorLines() const { return m_cursorLines; }
    static xEditBox* getAttachedBox();

private:
    bool initBox(const engine::Size& size, engine::LabelTTF* label, engine::LabelTTF* placeholderLabel,
                 engine::Node* background, int type);
    void updateString();
    void updateCursor(float dt);
    // The topmost ancestor (this box without a parent) moved by dy.
    void moveRoot(float dy);
    xEditBoxListener* listener() const;

    engine::RefPtr<engine::Node> m_pBackground;
    engine::RefPtr<engine::LabelTTF> m_pLabel;
    engine::RefPtr<engine::LabelTTF> m_pPlaceholderLabel;
    std::string m_text;
    int m_type = kTypePlain;
    int m_cursorPhase = -1;
    int m_maxChar = 64;
    bool m_bEnabled = true;
    bool m_bDigitsOnly = false;
    xEditBoxListener* m_pListener = nullptr;
    engine::WeakPtr<engine::Object> m_listenerObject;
    bool m_bListenerIsObject = false;
    std::vector<unsigned char> m_charSizes;
    engine::Rect m_scissorRect;
    float m_shift = 0;
    std::vector<Line> m_cursorLines;
};
