/*
 * Loads pictures through the shared texture cache, both directly and asynchronously, and checks
 * caching, removal and failures. The fixture writes two good PNG files and a broken one to a
 * temporary directory on the search path. Asynchronous requests are decoded by a loader, but their
 * completions arrive as the director steps frames, so the tests wait for the loader, step, and
 * then read the completions that the listeners logged. Textures built from raw bytes are covered
 * at the end.
 */
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Log.h"
#include "engine/TextureCache.h"
#include "support/EngineTest.h"
#include "support/PictureFixtures.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;
using namespace testsupport;

namespace {

// Records each completion with the frame it came in.
struct Listener : Object {
    // A null texture records a failed load. The pointer holds no reference, so it is good for as
    // long as the cache keeps the texture.
    struct Completion {
        std::string name;
        Texture2D* texture;
        uint64_t frame;
    };
    // Points at the fixture's vector and must be set before a completion arrives, which listen()
    // sees to.
    std::vector<Completion>* log = nullptr;
    std::string name;
    // The cast turns a null argument into a null texture, so a failure is logged like a success.
    void done(Object* texture) {
        log->push_back(
            {name, dynamic_cast<Texture2D*>(texture), Director::sharedDirector()->getTotalFrames()});
    }
};

class TextureCacheTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        runEmptyScene();
        writeBytes(tempPath("a.png"), encodePng(patternRgba(64, 48), 64, 48));
        writeBytes(tempPath("b.png"), encodePng(patternRgba(3, 2, 5), 3, 2));
        // Begins like a PNG signature but breaks off, so the file is found and then fails to
        // decode, unlike a missing one.
        writeBytes(tempPath("broken.png"), Bytes{0x89, 'P', 'N', 'G', 1, 2, 3});
        // Lets the tests ask for "a.png" by its bare name while the file lies in the temporary
        // directory.
        FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    }

    // Adopting takes over the reference from new without adding one. All listeners share one log,
    // which is what makes the order between them visible.
    RefPtr<Listener> listen(const std::string& name) {
        auto l = RefPtr<Listener>::adopt(new Listener());
        l->log = &m_completions;
        l->name = name;
        return l;
    }

    TextureCache* cache() { return TextureCache::sharedTextureCache(); }
    std::vector<Listener::Completion> m_completions;
};

} // namespace

TEST_F(TextureCacheTest, SyncLoadsCacheByFullPathAndFailuresGiveNull) {
    LogCapture capture;
    Texture2D* a = cache()->addImage("a.png");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->getPixelsWide(), 64);
    EXPECT_EQ(a->getPixelsHigh(), 48);
    EXPECT_EQ(a->getContentSize(), Size(64, 48));
    EXPECT_FALSE(a->hasPremultipliedAlpha());
    EXPECT_EQ(a->getPixelData(), patternRgba(64, 48));
    // The bare name and the full path resolve to one key, so no second texture is made.
    EXPECT_EQ(cache()->addImage(tempPath("a.png")), a);
    EXPECT_EQ(cache()->textureForKey("a.png"), a);
    EXPECT_EQ(cache()->textureForKey(tempPath("a.png")), a);
    EXPECT_EQ(cache()->addImage("missing.png"), nullptr);
    EXPECT_EQ(cache()->addImage("broken.png"), nullptr);
    EXPECT_EQ(cache()->addImage(""), nullptr);
    // The three failed loads left no entry behind.
    EXPECT_EQ(cache()->cachedTextureCount(), 1u);
}

TEST_F(TextureCacheTest, RemovalByTextureKeyUnusedAndAll) {
    Texture2D* a = cache()->addImage("a.png");
    Texture2D* b = cache()->addImage("b.png");
    ASSERT_TRUE(a && b);
    cache()->removeTextureForKey("a.png");
    EXPECT_EQ(cache()->textureForKey("a.png"), nullptr);
    // The removal may have destroyed the old texture, so the pointer has to be fetched again.
    a = cache()->addImage("a.png");
    // This second reference marks the texture as in use. The one for "b.png" is held by the cache
    // alone and goes in the next call.
    RefPtr<Texture2D> held(a);
    cache()->removeUnusedTextures();
    EXPECT_EQ(cache()->textureForKey("a.png"), a);
    EXPECT_EQ(cache()->textureForKey("b.png"), nullptr);
    cache()->removeTexture(a);
    EXPECT_EQ(cache()->cachedTextureCount(), 0u);
    // The cache gave up its reference and left the one held here.
    EXPECT_EQ(held->retainCount(), 1u);
    cache()->addImage("b.png");
    LogCapture capture;
    cache()->dumpCachedTextureInfo();
    EXPECT_TRUE(capture.contains("b.png\" rc=1 3 x 2"));
    EXPECT_TRUE(capture.contains("1 textures"));
    cache()->removeAllTextures();
    EXPECT_EQ(cache()->cachedTextureCount(), 0u);
}

TEST_F(TextureCacheTest, AsyncCompletesOnePerFrameInRequestOrderAlsoOnFailure) {
    auto la = listen("a"), lmissing = listen("missing"), lbroken = listen("broken"), lb = listen("b");
    cache()->addImageAsync("a.png", la, callfuncO_selector(Listener::done));
    cache()->addImageAsync("missing.png", lmissing, callfuncO_selector(Listener::done));
    cache()->addImageAsync("broken.png", lbroken, callfuncO_selector(Listener::done));
    cache()->addImageAsync("b.png", lb, callfuncO_selector(Listener::done));
    cache()->waitForLoader();
    // Decoding is finished, yet nothing has been delivered: completions wait for a frame.
    EXPECT_TRUE(m_completions.empty());
    // Read before stepping. The first completion must carry this same number, the second one more,
    // and so on.
    const uint64_t first = Director::sharedDirector()->getTotalFrames();
    // Two frames more than there are requests, so a completion delivered twice would show up in
    // the count.
    stepFrames(6, 1.0f / 60);
    ASSERT_EQ(m_completions.size(), 4u);
    const char* order[] = {"a", "missing", "broken", "b"};
    for (std::size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(m_completions[i].name, order[i]);
        EXPECT_EQ(m_completions[i].frame, first + i) << "one completion per frame";
    }
    ASSERT_NE(m_completions[0].texture, nullptr);
    EXPECT_EQ(m_completions[0].texture->getPixelsWide(), 64);
    // A failed load keeps its place in the order and uses up a frame of its own.
    EXPECT_EQ(m_completions[1].texture, nullptr);
    EXPECT_EQ(m_completions[2].texture, nullptr);
    EXPECT_EQ(m_completions[3].texture, cache()->textureForKey("b.png"));
    EXPECT_EQ(cache()->textureForKey("a.png"), m_completions[0].texture);
    EXPECT_EQ(cache()->pendingAsyncCount(), 0u);
}

TEST_F(TextureCacheTest, ACachedPictureCompletesOnALaterFrameAndWaitsForEarlierRequests) {
    // Loaded directly first, so the request below finds the picture already cached.
    Texture2D* b = cache()->addImage("b.png");
    auto lb = listen("b");
    cache()->addImageAsync("b.png", lb, callfuncO_selector(Listener::done));
    EXPECT_TRUE(m_completions.empty()) << "never inside the call";
    stepFrames(1, 1.0f / 60);
    ASSERT_EQ(m_completions.size(), 1u);
    EXPECT_EQ(m_completions[0].texture, b);

    // Behind a request still being decoded, the cached one waits its turn.
    m_completions.clear();
    auto la = listen("a"), lb2 = listen("b2");
    cache()->addImageAsync("a.png", la, callfuncO_selector(Listener::done));
    cache()->addImageAsync("b.png", lb2, callfuncO_selector(Listener::done));
    cache()->waitForLoader();
    stepFrames(3, 1.0f / 60);
    ASSERT_EQ(m_completions.size(), 2u);
    EXPECT_EQ(m_completions[0].name, "a");
    EXPECT_EQ(m_completions[1].name, "b2");
    EXPECT_EQ(m_completions[1].frame, m_completions[0].frame + 1);
}

TEST_F(TextureCacheTest, ACompletionMayChainTheNextLoadAndHoldsItsTarget) {
    // The first completion starts another load with the same object as target, while its own
    // request is just ending.
    struct Chain : Object {
        std::vector<std::string>* seen = nullptr;
        void first(Object* t) {
            seen->push_back(t ? "first" : "first-null");
            TextureCache::sharedTextureCache()->addImageAsync("b.png", this,
                                                              callfuncO_selector(Chain::second));
        }
        void second(Object* t) { seen->push_back(t ? "second" : "second-null"); }
    };
    std::vector<std::string> seen;
    auto* chain = new Chain();
    chain->seen = &seen;
    // Watches the object without holding it, so it turns null once the last request lets go.
    WeakPtr<Chain> weak(chain);
    cache()->addImageAsync("a.png", chain, callfuncO_selector(Chain::first));
    chain->release(); // the request keeps it alive until its completion
    ASSERT_TRUE(weak);
    // The second request exists only after the first completion, so each round waits for the
    // loader again. The limit of 200 turns a leaked target into a failure instead of an endless
    // loop.
    for (int i = 0; i < 200 && weak; ++i) {
        cache()->waitForLoader();
        stepFrames(1, 1.0f / 60);
    }
    EXPECT_FALSE(weak) << "released after its last completion";
    EXPECT_EQ(seen, (std::vector<std::string>{"first", "second"}));
    EXPECT_EQ(cache()->pendingAsyncCount(), 0u);
    EXPECT_NE(cache()->textureForKey("b.png"), nullptr);
}

TEST_F(TextureCacheTest, TexturesFromRawBytes) {
    const unsigned char underline[4] = {255, 255, 255, 200};
    auto t = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(t->initWithData(underline, 4, Texture2D::PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
    unsigned char px[4];
    ASSERT_TRUE(t->getPixel(0, 0, px));
    EXPECT_EQ(px[3], 200);
    EXPECT_FALSE(t->getPixel(1, 0, px));
    // One RGBA8888 pixel needs four bytes; three are refused.
    EXPECT_FALSE(t->initWithData(underline, 3, Texture2D::PixelFormat::RGBA8888, 1, 1, Size(1, 1)));
    const unsigned char a8[2] = {10, 20};
    // The same texture object is filled again. A8 has one byte per pixel, and reading it back
    // gives white with that byte as alpha, so pixel 1 reads as 255 and 20.
    ASSERT_TRUE(t->initWithData(a8, 2, Texture2D::PixelFormat::A8, 2, 1, Size(2, 1)));
    ASSERT_TRUE(t->getPixel(1, 0, px));
    EXPECT_EQ(px[0], 255);
    EXPECT_EQ(px[3], 20);

    // The default is shared by all textures made later. It is put back before the assertion below,
    // which could otherwise leave the test early with the changed format still in force.
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA4444);
    Texture2D* made = cache()->addImage("b.png");
    Texture2D::setDefaultAlphaPixelFormat(Texture2D::PixelFormat::RGBA8888);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->getPixelFormat(), Texture2D::PixelFormat::RGBA4444);
}
