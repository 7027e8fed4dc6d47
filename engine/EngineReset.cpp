/*
 * Returns process-wide state to its defaults by shutting the engine down, then resetting what
 * shutdown leaves alone.
 */
#include "engine/EngineReset.h"

#include "engine/Application.h"
#include "engine/Clock.h"
#include "engine/EngineShutdown.h"
#include "engine/GLView.h"
#include "engine/IMEDispatcher.h"
#include "engine/Image.h"
#include "engine/LabelBMFont.h"
#include "engine/Log.h"
#include "engine/Texture2D.h"
#include "engine/UserDefault.h"

namespace engine {

void resetForTests() {
    // Has to precede shutdown, whose UserDefault::closeShared would flush the settings to their
    // file.
    UserDefault::resetShared();
    shutdown();
    // After the texture cache's loader stopped, which runs the picture hooks.
    Image::setRawPixelsHook(nullptr);
    Image::resetExtensionTable();
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
    Application::resetDeviceForTests();
    LabelBMFont::purgeCachedData();
    // After shutdown, because an EditBox destroyed there while editing still calls the shared
    // view.
    GLView::resetShared();
    IMEDispatcher::resetShared();
    setClock(nullptr);
    resetAssertionCount();
}

} // namespace engine
