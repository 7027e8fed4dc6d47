// Fixture for tests of the layout reader's loaders: frames "box.png" (30 x 12) and "dot.png" (4 x 4) in
// the frame cache, and layout files written into the test's folder.
#pragma once

#include "engine/Geometry.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"

#include "support/EngineTest.h"

#include <string>
#include <vector>

class LayoutLoaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        std::vector<unsigned char> pixels(64 * 64 * 4, 0xff);
        texture = engine::RefPtr<engine::Texture2D>::adopt(new engine::Texture2D());
        ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(),
                                          engine::Texture2D::PixelFormat::RGBA8888, 64, 64,
                                          engine::Size(64, 64)));
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(0, 0, 30, 12)), "box.png");
        engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
            engine::SpriteFrame::createWithTexture(texture.get(), engine::Rect(32, 0, 4, 4)), "dot.png");
    }
    // A layout of one root entry whose children are the given entries.
    std::string layout(const std::string& name, const std::string& rootKeys, const std::string& children) {
        return writeTempFile(name, "<plist version=\"1.0\"><dict>" + rootKeys + "<key>children</key><array>" +
                                       children + "</array></dict></plist>");
    }
    // One key with a text value.
    static std::string key(const std::string& k, const std::string& v) {
        return "<key>" + k + "</key><string>" + v + "</string>";
    }
    engine::RefPtr<engine::Texture2D> texture;
};
