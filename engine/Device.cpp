/*
 * Asks the host over JNI on each call, keeps nothing, and returns a positive number.
 */
#include "engine/Device.h"

#include "engine/JniHelper.h"

namespace engine {

// any thread
int deviceDpi() {
    bool found = false;
    const int dpi = JniHelper::callStaticIntMethod(JniHelper::kHelperClassName, "getDPI", &found);
    return found && dpi > 0 ? dpi : 160;
}

} // namespace engine
