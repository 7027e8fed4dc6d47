// xTextField: the text-entry widget panels place. A layer of a fixed size holding a clip (xMaskSprite)
// that holds one text input (xTextInput); the clip keeps typed text inside the field, and in
// single-line mode the field slides the input sideways as the text grows so that its end stays in view.
// Every text operation forwards to the input.
//
// Sideways scrolling (input mode 1), after every change of the input's text, W the field width and w
// the measured text width: centred: x = (W - w) / 2 when w < W, else W - w; otherwise x = 2 when
// w <= W, else W - w - 5. Mode 2 wraps the text in a box of the field size x the global scale instead.
// Moving the field moves the clip's window with it, so nothing outside the field is ever drawn.
// Main thread only.
#pragma once

#include "engine/Layer.h"
#include "ui/xTextInput.h"

class xMaskSprite;

enum enumINPUTMODE { kInputModeSingleLine = 1, kInputModeMultiLine = 2 };

class xTextField : public engine::Layer {
public:
    // An auto-released field; null when the layer or its input cannot be made.
    static xTextField* create(const char* placeholder, const engine::Size& size,
                              engine::TextHAlignment alignment, const char* fontName, float fontSize,
                              bool password);

    ~xTextField() override;

    void setPosition(const engine::Point& position) override;
    void setPosition(float x, float y);

    void setMaxChar(int n);
    int getCharLenght();
    void setContentText(const char* text);
    void setPassWardText(const char* text);
    void appendContentText(const char* text);
    void cleanContent();
    const char* getContentText();
    void setEnterCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void setFocusOutCallBack(engine::Object* target, engine::SEL_CallFuncO selector);
    void closeIME();
    // The input's fill colour, drawn at once.
    void setTextColor(const engine::Color3B& color);
    // The input's outline, drawn at its next rebuild.
    void enableStroke(const engine::Color3B& color, float width);
    void setInputType(int type);
    int getInputType() const { return m_inputType; }
    void setInputMode(int mode);
    int getInputMode() const { return m_inputMode; }
    // Subscribes the input to "HIDE_IME_KEYBOARD" (it closes its keyboard on it); the flag changes nothing
    // else.
    void setMoveText(bool flag);
    // The input's size callback: slides the input (see above).
    void updatePos(engine::Object* size);

    xTextInput* getInput() const { return m_pInput; }
    xTextInput* getTextInput() const { return m_pInput; }
    xMaskSprite* getClip() const { return m_pClip; }
    const engine::Rect& getFieldRect() const { return m_fieldRect; }

private:
    bool initField(const char* placeholder, const engine::Size& size, engine::TextHAlignment alignment,
                   const char* fontName, float fontSize, bool password);

    xMaskSprite* m_pClip = nullptr;
    int m_alignment = engine::kTextAlignmentLeft;
    engine::Rect m_fieldRect;
    int m_inputMode = kInputModeSingleLine;
    int m_inputType = kInputTypeText;
    xTextInput* m_pInput = nullptr;
};
