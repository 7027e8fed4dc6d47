#include "engine/GLView.h"

#include "engine/IMEKeyboard.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"

namespace engine {

namespace {
GLView g_view;
} // namespace

GLView* GLView::sharedOpenGLView() {
    return &g_view;
}

void GLView::resetShared() {
    g_view = GLView();
    g_nIsOpenedKeyboard.store(0);
}

void GLView::setIMEKeyboardState(bool open) {
    engine::setIMEKeyboardState(open);
    if (open) {
        ++m_shows;
        return;
    }
    ++m_hides;
    NotificationCenter::sharedNotificationCenter()->postNotification("HIDE_IME_KEYBOARD");
}

void GLView::setKeyboardStyle(int style) {
    if (style < kKeyboardStyleDefault || style > kKeyboardStyleNumberAndPunctuation) {
        log("GLView: unknown keyboard style %d", style);
        return;
    }
    m_style = style;
}

bool GLView::isKeyboardShown() const {
    return g_nIsOpenedKeyboard.load() != 0;
}

bool GLView::isIMEKeyboardActive() const {
    return isIMEKeyboardActiveJNI();
}

} // namespace engine
