// The view: what game code asks of the window beyond drawing, here the soft keyboard.
//
// - setIMEKeyboardState(true) shows the keyboard, false hides it, through the keyboard glue
//   (engine/IMEKeyboard.h): the keyboard flag takes the new state and the host is asked to open or close
//   its keyboard; a hide posts "HIDE_IME_KEYBOARD" on the notification centre afterwards.
// - The keyboard style is a code, recorded for the host: 0 default, 1 number, 2 ASCII-capable,
//   3 number and punctuation; any other code is refused (logged) and leaves the style as it was.
// - isKeyboardShown() reads the keyboard flag, which the host also clears when the player closes the
//   keyboard on the device (the back key); text inputs poll that flag after they draw.
// - isIMEKeyboardActive() asks the host whether its keyboard is up (false without a host).
// Headless: there is always one view and no keyboard is drawn. Main thread only.
#pragma once

namespace engine {

class GLView {
public:
    static GLView* sharedOpenGLView();
    // Back to a fresh view (tests, shut-down).
    static void resetShared();

    enum KeyboardStyle {
        kKeyboardStyleDefault = 0,
        kKeyboardStyleNumber = 1,
        kKeyboardStyleASCIICapable = 2,
        kKeyboardStyleNumberAndPunctuation = 3
    };

    void setIMEKeyboardState(bool open);
    bool isKeyboardShown() const;
    bool isIMEKeyboardActive() const;
    // Requests since start or the last reset, for the host and tests.
    int getKeyboardShowCount() const { return m_shows; }
    int getKeyboardHideCount() const { return m_hides; }

    void setKeyboardStyle(int style);
    int getKeyboardStyle() const { return m_style; }

private:
    int m_style = kKeyboardStyleDefault;
    int m_shows = 0;
    int m_hides = 0;
};

} // namespace engine
