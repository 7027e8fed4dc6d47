#include "engine/EngineReset.h"

#include "engine/AudioEngine.h"
#include "engine/Clock.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"

namespace engine {

void resetForTests() {
    // Pooled objects may still refer to scenes; release them first, then what the teardown pooled.
    AutoreleasePool::current().drain();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    Image::setRawPixelsHook(nullptr);
    Image::resetExtensionTable();
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    Texture2D::PVRImagesHavePremultipliedAlpha(false);
    Director::resetShared();
    // After the scenes left: layers unregister on exit.
    TouchDispatcher::resetShared();
    NotificationCenter::resetShared();
    AutoreleasePool::current().drain();
    AudioEngine::end();
    // Settings are dropped unflushed; the file utilities go last, since settings read through them.
    UserDefault::resetShared();
    FileUtils::resetShared();
    setClock(nullptr);
    resetAssertionCount();
}

} // namespace engine
