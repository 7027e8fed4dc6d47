// The view: what game code asks of the window beyond drawing, here the soft keyboard.
//
// - setIMEKeyboardState(true) shows the keyboard, false hides it; both set the host's keyboard-open flag
//   to the new state, and a hide posts "HIDE_IME_KEYBOARD" on the notification centre afterwards.
// - The keyboard style is a code, recorded for the host: 0 default, 1 number, 2 ASCII-capable,
//   3 number and punctuation; any other code is refused (logged) and leaves the style as it was.
// - The host's keyboard-open flag: the host clears it when the player closes the keyboard on the device
//   (the back key); text inputs poll it after they draw. hostKeyboardClosed() stands in for that call.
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
    bool isKeyboardShown() const { return m_bKeyboardShown; }
    // Requests since start or the last reset, for the host and tests.
    int getKeyboardShowCount() const { return m_shows; }
    int getKeyboardHideCount() const { return m_hides; }

    void setKeyboardStyle(int style);
    int getKeyboardStyle() const { return m_style; }

    bool isHostKeyboardOpen() const { return m_bHostKeyboardOpen; }
    void hostKeyboardClosed();

private:
    bool m_bKeyboardShown = false;
    bool m_bHostKeyboardOpen = false;
    int m_style = kKeyboardStyleDefault;
    int m_shows = 0;
    int m_hides = 0;
};

} // namespace engine
