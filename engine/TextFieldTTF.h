// A text-field label: a text label that is also a keyboard client and keeps its own copy of the text.
//
// - setString(text) sets the copy; an empty copy shows the placeholder (isShowingPlaceHolder, in the
//   placeholder colour, (150, 150, 150) by default), otherwise the text. The base label's setString only
//   changes what is shown.
// - Typing (the keyboard dispatcher's insertText): a chunk is cut at its first "\n". What precedes it is
//   offered to the delegate first; the delegate answering true means it handled it and nothing is
//   inserted, otherwise it is appended. Then, when the chunk held a "\n", "\n" is offered alone and,
//   when the delegate does not take it, the field detaches from the keyboard. The rest is dropped.
// - Deletion: nothing when the copy is empty; otherwise the delegate is asked with the last UTF-8
//   character (its byte length, never more than the copy holds); false removes that character.
// - attachWithIME / detachWithIME: the dispatcher's attach or detach, then the view shows or hides the
//   keyboard when it succeeded. The delegate may refuse either (true = refuse).
// The delegate is held weakly when it is an engine Object, so a destroyed delegate is never called.
// Main thread only.
#pragma once

#include "engine/IMEDelegate.h"
#include "engine/LabelTTF.h"

#include <string>

namespace engine {

class TextFieldTTF;

class TextFieldDelegate {
public:
    virtual ~TextFieldDelegate() = default;
    // true refuses the attach.
    virtual bool onTextFieldAttachWithIME(TextFieldTTF* sender) { return false; }
    // true refuses the detach.
    virtual bool onTextFieldDetachWithIME(TextFieldTTF* sender) { return false; }
    // true: the delegate handled the text; the field inserts nothing.
    virtual bool onTextFieldInsertText(TextFieldTTF* sender, const char* text, int length) { return false; }
    // true: the delegate handled the deletion; the field removes nothing.
    virtual bool onTextFieldDeleteBackward(TextFieldTTF* sender, const char* deleted, int length) {
        return false;
    }
};

class TextFieldTTF : public LabelTTF, public IMEDelegate {
public:
    static TextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const Size& dimensions,
                                                  TextHAlignment alignment, const char* fontName,
                                                  float fontSize);
    static TextFieldTTF* textFieldWithPlaceHolder(const char* placeholder, const char* fontName,
                                                  float fontSize);

    bool initWithPlaceHolder(const char* placeholder, const Size& dimensions, TextHAlignment alignment,
                             const char* fontName, float fontSize);
    bool initWithPlaceHolder(const char* placeholder, const char* fontName, float fontSize);

    // The field's own text (hides the label's setString, which only shows).
    void setString(const char* text);
    const char* getString() const { return m_inputText.c_str(); }
    const char* getContentText() override { return m_inputText.c_str(); }
    // Code points of the text.
    int getCharCount() const;

    virtual void setPlaceHolder(const char* text);
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }
    const Color3B& getColorSpaceHolder() const { return m_colorSpaceHolder; }
    void setColorSpaceHolder(const Color3B& color) { m_colorSpaceHolder = color; }
    bool isShowingPlaceHolder() const { return m_inputText.empty(); }
    // What is shown: the text, or the placeholder while it is empty (the base label's string).
    const char* getDisplayedString() const { return LabelTTF::getString(); }

    void setDelegate(TextFieldDelegate* delegate);
    TextFieldDelegate* getDelegate() const;

    bool attachWithIME() override;
    bool detachWithIME() override;
    bool canAttachWithIME() override;
    bool canDetachWithIME() override;
    void insertText(const char* text, int length) override;
    void deleteBackward() override;

protected:
    std::string m_inputText;
    std::string m_placeHolder;
    Color3B m_colorSpaceHolder{150, 150, 150};

private:
    void show();

    TextFieldDelegate* m_pDelegate = nullptr;
    WeakPtr<Object> m_delegateObject; // set when the delegate is an engine Object
    bool m_bDelegateIsObject = false;
};

} // namespace engine
