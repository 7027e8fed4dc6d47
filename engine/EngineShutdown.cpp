/*
 * Tears the engine down through a fixed series of static calls on the calling thread. The sequence
 * is the contract: a facility's call has to stand above those of the facilities its own teardown
 * uses.
 */
#include "engine/EngineShutdown.h"

#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/HttpClient.h"
#include "engine/KeptPngChecks.h"
#include "engine/LayoutCache.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/NotificationCenter.h"
#include "engine/Object.h"
#include "engine/Scissor.h"
#include "engine/ShaderCache.h"
#include "engine/SpriteFrameCache.h"
#include "engine/TextureCache.h"
#include "engine/TouchDispatcher.h"
#include "engine/UserDefault.h"

namespace engine {

void shutdown() {
    // First: no reply may reach game code after this, and the worker must not outlive the director.
    HttpClient::destroyInstance();
    AutoreleasePool::current().drain();
    // Scene exits run inside this call: an EditBox on the running scene, for one, removes itself
    // from the touch dispatcher here, so the dispatcher has to go later.
    Director::resetShared();
    TouchDispatcher::resetShared();
    SpriteFrameCache::purgeSharedSpriteFrameCache();
    TextureCache::purgeSharedTextureCache();
    KeptPngChecks::closeShared();
    ShaderCache::purgeSharedShaderCache();
    Scissor::reset();
    NotificationCenter::resetShared();
    NodeLoaderLibrary::resetShared();
    LayoutCache::resetShared();
    AutoreleasePool::current().drain();
    AudioEngine::end();
    UserDefault::closeShared();
    FileUtils::resetShared();
}

} // namespace engine
