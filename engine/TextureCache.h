// The texture cache: textures by key (the picture's full path), loaded at once or on the loader thread.
//
// Rules game code relies on:
// - addImage loads and caches at once; null (logged) when the picture cannot be read or decoded.
// - addImageAsync reads and decodes on the loader thread (the file utilities' hooks run there) and
//   completes on the main thread: at most one completion per frame, in request order, also on failure
//   (the selector gets null), so chains may load the next picture from a completion. A picture already
//   cached completes on a later frame too, never inside the call. The target is retained until its
//   completion.
// - removeUnusedTextures drops textures nobody else holds (count 1).
// Main thread only, except the loader thread inside.
#pragma once

#include "engine/Callback.h"
#include "engine/Object.h"
#include "engine/Texture2D.h"

#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

namespace engine {

class Image;

class TextureCache : public Object {
public:
    static TextureCache* sharedTextureCache();
    // Destroys the shared cache: the loader thread stops, pending requests never complete.
    static void purgeSharedTextureCache();

    Texture2D* addImage(const std::string& path);
    void addImageAsync(const std::string& path, Object* target, SEL_CallFuncO selector);

    // key: the name given to addImage or its full path.
    Texture2D* textureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeUnusedTextures();
    void removeAllTextures();
    void dumpCachedTextureInfo() const;

    std::size_t cachedTextureCount() const { return m_textures.size(); }
    // Async requests not yet completed.
    std::size_t pendingAsyncCount() const { return m_pending.size(); }
    // Blocks until the loader has decoded every request made so far (tests); completions still wait for
    // their frames.
    void waitForLoader();

private:
    struct Request;

    TextureCache();
    ~TextureCache() override;

    std::string keyFor(const std::string& path) const;
    Texture2D* cache(const std::string& key, RefPtr<Texture2D> texture);
    void scheduleCompletion();
    void onFrame();
    void completeHead();
    void loaderLoop();

    std::map<std::string, RefPtr<Texture2D>> m_textures;
    std::deque<std::shared_ptr<Request>> m_pending; // request order, main thread
    uint64_t m_scheduledDirector = 0;               // id of the director a completion task waits in

    // Shared with the loader thread.
    std::mutex m_mutex;
    std::condition_variable m_wake;
    std::condition_variable m_decoded;
    std::deque<std::shared_ptr<Request>> m_toLoad;
    int m_inFlight = 0;
    bool m_bQuit = false;
    std::thread m_loader;
};

} // namespace engine
