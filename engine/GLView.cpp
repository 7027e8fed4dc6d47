#include "engine/GLView.h"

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
}

void GLView::setIMEKeyboardState(bool open) {
    m_bKeyboardShown = open;
    m_bHostKeyboardOpen = open;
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

void GLView::hostKeyboardClosed() {
    m_bHostKeyboardOpen = false;
    m_bKeyboardShown = false;
}

} // namespace engine
