#include "engine/IMEKeyboard.h"

#include "engine/JniHelper.h"

std::atomic<std::int32_t> g_nIsOpenedKeyboard{0};

namespace engine {

// main thread
void setIMEKeyboardState(bool open) {
    g_nIsOpenedKeyboard.store(open ? 1 : 0);
    if (!JniHelper::getJavaVM()) return;
    JniHelper::callStaticVoidMethod(JniHelper::kGLSurfaceViewClassName,
                                    open ? "openIMEKeyboard" : "closeIMEKeyboard");
}

// main thread
bool isIMEKeyboardActiveJNI() {
    if (!JniHelper::getJavaVM()) return false;
    bool found = false;
    const int active =
        JniHelper::callStaticIntMethod(JniHelper::kGLSurfaceViewClassName, "isIMEKeyboardActive", &found);
    return found && active == 1;
}

} // namespace engine
