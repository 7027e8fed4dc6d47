// xTextInput: the single-line text-entry node a text field holds. It keeps the real text (the content)
// apart from what it shows, blinks a cursor every 0.3 s while it has the keyboard, shows passwords as one
// "●" per byte, counts characters (ASCII 1, any other character 2) against a maximum, checks each
// typed chunk by input type, and reports Enter, focus loss and size changes to its owner.
//
// Rules worth knowing:
// - Enter ("\n") is taken before the length check, so it works at the maximum: the keyboard closes and
//   the enter callback runs with null. A chunk that would pass the maximum is refused whole.
// - Touches: every input claims every touch without swallowing (menu priority - 25); the one in whose
//   rectangle the last touch began reacts when it ends: inside opens the keyboard, outside closes it.
// - Opening while another input edits calls that input's focus-out callback once, then closes it.
// - After each draw with the keyboard open it compares the keyboard flag (g_nIsOpenedKeyboard, which the
//   host clears when the player closes the keyboard on the device) with its own copy, and closes when
//   the flag has turned 0. The copy starts from the host's isIMEKeyboardActive and takes the flag when
//   the input opens the keyboard; being each input's own, an input made meanwhile cannot hide a close
//   from the one that has the keyboard.
// - Callbacks hold their targets weakly. The text is never logged (passwords pass through here).
// Main thread only; the shared state (instance counter, touched input, keyboard owner) is unguarded.
#pragma once

#include "engine/Callback.h"
#include "engine/TextFieldTTF.h"
#include "engine/TouchDispatcher.h"

#include <cstdint>
#include <string>

// The kinds of input, each with its check of typed chunks.
enum enumINPUTTYPE {
    kInputTypePassword = 1,
    kInputTypeAccount = 2,
    kInputTypeText = 3,
    kInputTypeNumber = 4,
    kInputTypeUserName = 5
};

class xTextInput : public engine::TextFieldTTF,
                   public engine::TextFieldDelegate,
                   public engine::TouchDelegate {
public:
    enum eKeyBoardType {
        kKeyBoardDefault = 0,
        kKeyBoardNumber = 1,
        kKeyBoardASCIICapable = 2,
        kKeyBoardNumberAndPunctuation = 3
    };

    // An auto-released input with its touch rectangle of size x the global scale; a font size of 0 or
    // less takes the style sheet's size 15. The password flag is not used: input type 1 shows bullets.
    static xTextInput* textFieldWithPlaceHolder(const char* placeholder, const engine::Size& size,
                                                engine::TextHAlignment alignment, const char* fontName,
                                                float fontSize, bool password);

    xTextInput();
    ~xTextInput() override;

    void onEnter() override;
    void onExit() override;
    void draw() override;
    bool attachWithIME() override;
    bool detachWithIME() override;
    void setPlaceHolder(const char* text) override;
    const char* getContentText() override { return m_content.c_str(); }
    bool onTextFieldAttachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldDetachWithIME(engine::TextFieldTTF* sender) override;
    bool onTextFieldInsertText(engine::TextFieldTTF* sender, const char* text, int length) override;
    bool onTextFieldDeleteBackward(engine::TextFieldTTF* sender, const char* deleted, int length) override;
    void keyboardWillHide(engine::IMEKeyboardNotificationInfo& info) override;
    void keyboardWillShow(engine::IMEKeyboardNotificationInfo& info) override;
    bool ccTouchBegan(engine::Touch* touch, engine::Event* event) override;
    void ccTouchEnded(engine::Touch* touch, engine::Event* event) override;
    void ccTouchMoved(engine::Touch* touch, engine::Event* event) override;

    void setMaxChar(int n) { m_maxChar = n; }
    int getMaxChar() const { return m_maxChar; }
    // ASCII bytes count 1, any other UTF-8 character 2; the walk stops at the text's end. Null counts 0.
    static int getCharLenght(const char* text);
    void setContentText(const char* text);
    void appendContentText(const char* text);
    void setPassWardText(const char* text);
    void cleanContent();
    std::string getStrContentText() const { return m_content; }
    void setTextColor(const engine::Color3B& color);
    void setTextFrontSize(float size);
    void setKeyboardType(int type) { m_keyboardType = type; }
    int getKeyboardType() const { return m_keyboardType; }
    void setInputType(int type) { m_inputType = type; }
    int getInputType() const { return m_inputType; }
    void setCallBackFun(engine::Object* target, engine::SEL_CallFuncO selector);
    void setEnterCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void setFocusOutCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void openIME();
    void closeIME();
    // On "HIDE_IME_KEYBOARD": closes the keyboard when this input has it.
    void onHideIMEKeyBoard(engine::Object* object);

    static bool isCOnformToPassWard(const char* text);
    static bool isConformToAccount(const char* text);
    static bool isConformToNum(const char* text);
    static bool isConformToUserName(const char* text);
    // Measures the content ("Arial" at the font size, no box) and calls the size callback with it.
    void callBack();

    // State for the owner and tests.
    bool isEditing() const { return m_bEditing; }
    bool isKeyboardOpen() const { return m_bKeyboardOpen; }
    bool isMasked() const { return m_bMasked; }
    int getInstanceNumber() const { return m_instanceNumber; }
    const engine::Rect& getTouchRect() const { return m_touchRect; }
    const std::string& getBullets() const { return m_bullets; }
    static xTextInput* getKeyboardOwner();
    static int getTouchedInputNumber();

private:
    bool initInput(const char* placeholder, const engine::Size& size, engine::TextHAlignment alignment,
                   const char* fontName, float fontSize);
    bool isInTextField(engine::Touch* touch);
    bool conforms(const std::string& chunk) const;
    void showContent();
    std::string bulletsFor(std::size_t bytes) const;
    void blick(float dt);

    int m_keyboardType = kKeyBoardDefault;
    engine::Rect m_touchRect;
    int m_inputType = kInputTypeText;
    bool m_bEditing = false;
    std::string m_content;
    int m_maxChar = 1000;
    bool m_bFocusOutSuppressed = false;
    std::string m_placeHolderCopy;
    engine::CallFuncO m_sizeCallback;
    engine::CallFuncO m_enterCallback;
    engine::CallFuncO m_focusOutCallback;
    int m_instanceNumber = 0;
    bool m_bCursorShown = false;
    std::string m_bullets;
    bool m_bKeyboardOpen = false;
    std::int32_t m_keyboardFlag = 0; // this input's copy of g_nIsOpenedKeyboard
    int m_tickCount = 0;
    bool m_bMasked = false;
    int m_alignment = engine::kTextAlignmentCenter;
    std::string m_backup;
    bool m_bDying = false;
};
