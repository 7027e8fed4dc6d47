// The native edit box, state only: the platform's own text control laid over the scene. Nothing is
// drawn; text, placeholder, maximum length, input mode and flag, return type, fonts and colours are
// recorded, and the native editor's events come from the host stand-in or a test:
// - openKeyboard() (also on a touch lifted inside the box while it is visible and enabled): editing
//   begins (the delegate's editBoxEditingDidBegin) and the view shows the keyboard.
// - hostTextChanged(text): the host's text, cut to the maximum length in characters when that is
//   positive, becomes the box's text, then editBoxTextChanged(box, text).
// - hostReturn(): editBoxReturn, then editing ends. closeKeyboard(): editing ends
//   (editBoxEditingDidEnd) and the view hides the keyboard.
// The native control has its own size and position (the box's world position unless a subclass
// places it). The delegate is held weakly when it is an engine Object. Touches: targeted at priority 1,
// swallowing, while the box is on the scene. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"
#include "engine/Object.h"
#include "engine/TouchDispatcher.h"

#include <string>

namespace engine {

class EditBox;
class Scale9Sprite;

class EditBoxDelegate {
public:
    virtual ~EditBoxDelegate() = default;
    virtual void editBoxEditingDidBegin(EditBox* editBox) {}
    virtual void editBoxEditingDidEnd(EditBox* editBox) {}
    virtual void editBoxTextChanged(EditBox* editBox, const std::string& text) {}
    virtual void editBoxReturn(EditBox* editBox) {}
};

enum EditBoxInputMode {
    kEditBoxInputModeAny = 0,
    kEditBoxInputModeEmailAddr,
    kEditBoxInputModeNumeric,
    kEditBoxInputModePhoneNumber,
    kEditBoxInputModeUrl,
    kEditBoxInputModeDecimal,
    kEditBoxInputModeSingleLine
};

enum EditBoxInputFlag {
    kEditBoxInputFlagPassword = 0,
    kEditBoxInputFlagSensitive,
    kEditBoxInputFlagInitialCapsWord,
    kEditBoxInputFlagInitialCapsSentence,
    kEditBoxInputFlagInitialCapsAllCharacters
};

enum KeyboardReturnType {
    kKeyboardReturnTypeDefault = 0,
    kKeyboardReturnTypeDone,
    kKeyboardReturnTypeSend,
    kKeyboardReturnTypeSearch,
    kKeyboardReturnTypeGo
};

enum EditBoxBackgroundState { kEditBoxStateNormal = 0, kEditBoxStateHighlighted, kEditBoxStateDisabled };

class EditBox : public Node, public TouchDelegate {
public:
    static EditBox* create(const Size& size, Scale9Sprite* normalSprite,
                           Scale9Sprite* pressedSprite = nullptr, Scale9Sprite* disabledSprite = nullptr);

    ~EditBox() override;

    // The background (may be null) is added as a child; content and native sizes become size.
    virtual bool initWithSizeAndBackgroundSprite(const Size& size, Scale9Sprite* normalSprite);
    void setBackgroundSpriteForState(Scale9Sprite* sprite, EditBoxBackgroundState state);
    Scale9Sprite* getBackgroundSpriteForState(EditBoxBackgroundState state) const;
    void setPreferredSize(const Size& size);
    const Size& getPreferredSize() const { return m_preferredSize; }

    void setPosition(const Point& position) override;
    void onEnter() override;
    void onExit() override;
    bool ccTouchBegan(Touch* touch, Event* event) override;
    void ccTouchEnded(Touch* touch, Event* event) override;

    void setDelegate(EditBoxDelegate* delegate);
    EditBoxDelegate* getDelegate() const;

    void setText(const char* text);
    const char* getText() const { return m_text.c_str(); }
    void setPlaceHolder(const char* text) { m_placeHolder = text ? text : ""; }
    const char* getPlaceHolder() const { return m_placeHolder.c_str(); }
    // Characters; 0 or less: no limit.
    void setMaxLength(int length) { m_maxLength = length; }
    int getMaxLength() const { return m_maxLength; }
    void setInputMode(EditBoxInputMode mode) { m_inputMode = mode; }
    EditBoxInputMode getInputMode() const { return m_inputMode; }
    void setInputFlag(EditBoxInputFlag flag) { m_inputFlag = flag; }
    EditBoxInputFlag getInputFlag() const { return m_inputFlag; }
    void setReturnType(KeyboardReturnType type) { m_returnType = type; }
    KeyboardReturnType getReturnType() const { return m_returnType; }
    void setFont(const char* name, int size);
    const std::string& getFontName() const { return m_fontName; }
    int getFontSize() const { return m_fontSize; }
    void setFontColor(const Color3B& color) { m_fontColor = color; }
    const Color3B& getFontColor() const { return m_fontColor; }
    void setPlaceholderFontColor(const Color3B& color) { m_placeholderColor = color; }
    const Color3B& getPlaceholderFontColor() const { return m_placeholderColor; }
    void setEnabled(bool enabled) { m_bEnabled = enabled; }
    bool isEnabled() const { return m_bEnabled; }

    // The native control.
    void setNativeSize(const Size& size) { m_nativeSize = size; }
    const Size& getNativeSize() const { return m_nativeSize; }
    void setNativePosition(const Point& position) { m_nativePosition = position; }
    const Point& getNativePosition() const { return m_nativePosition; }

    // The native editor's events.
    void openKeyboard();
    void closeKeyboard();
    bool isEditing() const { return m_bEditing; }
    void hostTextChanged(const std::string& text);
    void hostReturn();

private:
    bool isTouchInside(Touch* touch) const;

    RefPtr<Scale9Sprite> m_backgrounds[3];
    Size m_preferredSize;
    EditBoxDelegate* m_pDelegate = nullptr;
    WeakPtr<Object> m_delegateObject;
    bool m_bDelegateIsObject = false;
    std::string m_text;
    std::string m_placeHolder;
    int m_maxLength = 0;
    EditBoxInputMode m_inputMode = kEditBoxInputModeSingleLine;
    EditBoxInputFlag m_inputFlag = kEditBoxInputFlagInitialCapsAllCharacters;
    KeyboardReturnType m_returnType = kKeyboardReturnTypeDefault;
    std::string m_fontName;
    int m_fontSize = -1;
    Color3B m_fontColor{255, 255, 255};
    Color3B m_placeholderColor{128, 128, 128};
    bool m_bEnabled = true;
    bool m_bEditing = false;
    Size m_nativeSize;
    Point m_nativePosition;
};

} // namespace engine
