/*
 * Shares one texture per resolved path, loaded at once by addImage or in the background by
 * addImageAsync. An asynchronous request sits in m_pending and, if its picture must be loaded,
 * also in m_toLoad, from which a single loader thread takes it. The loader only makes the Image;
 * textures, the map and the callbacks stay on the main thread, where onFrame answers the oldest
 * request. m_mutex guards what both threads touch: the load queue, the in-flight count, the quit
 * flag and a queued request's result.
 */
#include "engine/TextureCache.h"

#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Image.h"
#include "engine/Log.h"

namespace engine {

// Shared by both queues and the loader, so it lives until the last of them lets go. Done with
// neither image nor cached texture means failure, and the callback receives null.
struct TextureCache::Request {
    std::string key;
    RefPtr<Object> target; // main thread only
    SEL_CallFuncO selector = nullptr;
    // Set by the loader under m_mutex; read on the main thread under m_mutex.
    bool done = false;
    RefPtr<Image> image;
    // Set on the main thread for a picture cached at request time.
    RefPtr<Texture2D> cached;
};

namespace {
TextureCache* s_shared = nullptr;
}

TextureCache* TextureCache::sharedTextureCache() {
    if (!s_shared) s_shared = new TextureCache();
    return s_shared;
}

void TextureCache::purgeSharedTextureCache() {
    TextureCache* cache = s_shared;
    // Cleared before the release, so a call to sharedTextureCache during the teardown makes a new
    // cache instead of returning the dying one.
    s_shared = nullptr;
    if (cache) cache->release();
}

TextureCache::TextureCache() = default;

TextureCache::~TextureCache() {
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // Set under the mutex so the loader cannot miss it between testing its condition and going
        // to sleep. The loader looks at it only between pictures, so the join waits for a load in
        // progress and leaves queued ones unloaded.
        m_bQuit = true;
    }
    m_wake.notify_all();
    if (m_loader.joinable()) m_loader.join();
}

// Different spellings that resolve to the same full path share one entry.
std::string TextureCache::keyFor(const std::string& path) const {
    return FileUtils::sharedFileUtils()->fullPathForFilename(path);
}

Texture2D* TextureCache::cache(const std::string& key, RefPtr<Texture2D> texture) {
    auto it = m_textures.find(key);
    // The first texture under a key wins; a later one is dropped and the caller gets the existing
    // one. The map keeps ownership, so callers must retain the result to outlast its removal.
    if (it != m_textures.end()) return it->second.get();
    Texture2D* raw = texture.get();
    m_textures.emplace(key, std::move(texture));
    return raw;
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (path.empty()) return nullptr;
    const std::string key = keyFor(path);
    auto it = m_textures.find(key);
    if (it != m_textures.end()) return it->second.get();
    auto image = RefPtr<Image>::adopt(new Image());
    if (!image->initWithImageFileDeferred(key)) {
        log("TextureCache: cannot load %s", path.c_str());
        return nullptr;
    }
    auto texture = RefPtr<Texture2D>::adopt(new Texture2D());
    if (!texture->initWithImageMove(*image)) return nullptr;
    return cache(key, std::move(texture));
}

void TextureCache::addImageAsync(const std::string& path, Object* target, SEL_CallFuncO selector) {
    auto request = std::make_shared<Request>();
    request->key = path.empty() ? path : keyFor(path);
    request->target = target;
    request->selector = selector;
    auto it = m_textures.find(request->key);
    if (path.empty()) {
        request->done = true;
    } else if (it != m_textures.end()) {
        request->done = true;
        // Holding the texture here keeps it alive until the callback, even if the cache drops it
        // first.
        request->cached = it->second;
    } else {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_toLoad.push_back(request);
        // The thread starts with the first picture that needs loading and then serves all later
        // ones.
        if (!m_loader.joinable()) m_loader = std::thread(&TextureCache::loaderLoop, this);
    }
    // Cached and empty-path requests queue here too, so callbacks come in request order and not
    // from inside addImageAsync.
    m_pending.push_back(std::move(request));
    m_wake.notify_one();
    scheduleCompletion();
}

// texture loader thread
void TextureCache::loaderLoop() {
    for (;;) {
        std::shared_ptr<Request> request;
        {
            std::unique_lock<std::mutex> lock(m_mutex);
            m_wake.wait(lock, [this] { return m_bQuit || !m_toLoad.empty(); });
            if (m_bQuit) return;
            request = std::move(m_toLoad.front());
            m_toLoad.pop_front();
            ++m_inFlight;
        }
        auto image = RefPtr<Image>::adopt(new Image());
        if (!image->initWithImageFileDeferred(request->key)) {
            log("TextureCache: cannot load %s", request->key.c_str());
            image = nullptr;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        request->image = std::move(image);
        request->done = true;
        // Dropped before the main thread can see it done, so the request always ends on the main thread.
        request.reset();
        --m_inFlight;
        m_decoded.notify_all();
    }
}

void TextureCache::waitForLoader() {
    std::unique_lock<std::mutex> lock(m_mutex);
    // A picture being loaded has already left the queue, so both conditions are needed. Callbacks
    // do not run here; they still wait for their frames.
    m_decoded.wait(lock, [this] { return m_toLoad.empty() && m_inFlight == 0; });
}

void TextureCache::scheduleCompletion() {
    Director* director = Director::sharedDirector();
    // Keeps at most one callback waiting per director; a director with another id gets its own.
    // The weak pointer makes the callback do nothing once the cache is gone.
    if (m_scheduledDirector == director->getObjectId()) return;
    m_scheduledDirector = director->getObjectId();
    WeakPtr<TextureCache> weak(this);
    director->performInMainThread([weak] {
        if (TextureCache* cache = weak.get()) cache->onFrame();
    });
}

// Step 1 of a frame: one completion at most, then wait for the next frame while requests remain.
void TextureCache::onFrame() {
    // A completion callback may purge the cache, so it is held to the end. The mark is cleared
    // first, so that a request made in the callback can schedule the next frame.
    RefPtr<TextureCache> hold(this);
    m_scheduledDirector = 0;
    completeHead();
    if (!m_pending.empty()) scheduleCompletion();
}

void TextureCache::completeHead() {
    if (m_pending.empty()) return;
    std::shared_ptr<Request> head = m_pending.front();
    RefPtr<Image> image;
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        // An unfinished head holds back later requests: if A is still loading and B is done, B
        // waits.
        if (!head->done) return;
        image = std::move(head->image);
    }
    // Removed before the callback, so the request cannot be answered twice if the callback leads
    // back here.
    m_pending.pop_front();
    Texture2D* texture = head->cached.get();
    if (!texture && image) {
        auto it = m_textures.find(head->key);
        if (it != m_textures.end()) {
            texture = it->second.get(); // loaded meanwhile by another request
        } else {
            auto made = RefPtr<Texture2D>::adopt(new Texture2D());
            if (made->initWithImageMove(*image)) texture = cache(head->key, std::move(made));
        }
    }
    // The callback may empty the cache; this keeps its texture valid until it returns.
    RefPtr<Texture2D> keep(texture);
    RefPtr<Object> target = std::move(head->target);
    if (target && head->selector) (target.get()->*head->selector)(texture);
}

Texture2D* TextureCache::textureForKey(const std::string& key) const {
    auto it = m_textures.find(key);
    // The key is tried as given first, which spares the path lookup when it is already a full
    // path.
    if (it != m_textures.end()) return it->second.get();
    if (key.empty()) return nullptr;
    it = m_textures.find(keyFor(key));
    return it == m_textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    if (!texture) return;
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        if (it->second.get() == texture) {
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeTextureForKey(const std::string& key) {
    if (m_textures.erase(key) == 0 && !key.empty()) m_textures.erase(keyFor(key));
}

void TextureCache::removeUnusedTextures() {
    for (auto it = m_textures.begin(); it != m_textures.end();) {
        // A count of 1 means the map is the sole owner. A texture held by a pending request counts
        // higher and stays.
        if (it->second->retainCount() == 1) {
            logDebug("TextureCache: removing unused texture %s", it->first.c_str());
            it = m_textures.erase(it);
        } else {
            ++it;
        }
    }
}

void TextureCache::removeAllTextures() {
    m_textures.clear();
}

void TextureCache::dumpCachedTextureInfo() const {
    std::size_t totalBytes = 0;
    for (const auto& [key, texture] : m_textures) {
        // Computed from the dimensions at 4 bytes per pixel, even when the pixels are not decoded
        // yet: 256 x 256 gives 262144 bytes, shown as 256 KB.
        const std::size_t bytes =
            static_cast<std::size_t>(texture->getPixelsWide()) * texture->getPixelsHigh() * 4;
        totalBytes += bytes;
        log("\"%s\" rc=%u %d x %d @ 32 bpp => %zu KB", key.c_str(), texture->retainCount(),
            texture->getPixelsWide(), texture->getPixelsHigh(), bytes / 1024);
    }
    log("TextureCache dumpDebugInfo: %zu textures, for %zu KB (%.2f MB)", m_textures.size(),
        totalBytes / 1024, static_cast<double>(totalBytes) / (1024.0 * 1024.0));
}

} // namespace engine
