// Switching the target platform in a test: the style sheet is built for the platform it first sees, so
// it is made again for the new one. A test that switches goes back to the default platform when it ends.
#pragma once

#include "engine/Application.h"
#include "ui/base/SystemStyle.h"

namespace testsupport {

inline void styleForPlatform(int platform) {
    engine::Application::setTargetPlatform(platform);
    Singleton<SystemStyle>::releaseInstance();
}

inline void styleForDefaultPlatform() {
    styleForPlatform(engine::Application::kTargetPlatformDefault);
}

} // namespace testsupport
