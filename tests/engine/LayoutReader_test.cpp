#include "engine/Array.h"
#include "engine/FileUtils.h"
#include "engine/LayerColor.h"
#include "engine/LayoutReader.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Sprite.h"

#include "support/EngineTest.h"

using namespace engine;

namespace {

const char* const kLayout = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
  <key>class</key><string>Layer</string>
  <key>size</key><string>{960,640}</string>
  <key>children</key><array>
    <dict><key>class</key><string>Sprite</string><key>tag</key><integer>2</integer>
          <key>position</key><string>{-100,400}</string><key>anchor</key><string>{0,1}</string>
          <key>opacity</key><integer>300</integer></dict>
    <dict><key>class</key><string>Unknown</string><key>tag</key><integer>3</integer>
          <key>children</key><array><dict><key>tag</key><integer>30</integer></dict></array></dict>
    <dict><key>tag</key><integer>4</integer><key>z</key><integer>-1</integer>
          <key>visible</key><false/><key>scale</key><real>1.5</real><key>rotation</key><real>90</real>
          <key>children</key><array><dict><key>class</key><string>LayerColor</string>
            <key>tag</key><integer>40</integer><key>opacity</key><integer>128</integer></dict></array></dict>
    <dict><key>class</key><string>Sprite</string><key>tag</key><integer>5</integer>
          <key>frame</key><string>missing.png</string></dict>
  </array>
</dict></plist>
)";

class LayoutReaderTest : public EngineTest {};

TEST_F(LayoutReaderTest, BuildsTheTreeWithItsPropertiesAndSkipsUnknownClasses) {
    std::string path = writeTempFile("layouts/test.ccbi", kLayout);
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(root->getParent(), nullptr);
    EXPECT_EQ(root->getChildrenCount(), 3u) << "the unknown class goes with its subtree";

    auto* cloud = dynamic_cast<Sprite*>(root->getChildByTag(2));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->getPosition(), Point(-100, 400));
    EXPECT_EQ(cloud->getAnchorPoint(), Point(0, 1));
    EXPECT_EQ(cloud->getOpacity(), 255) << "opacity is clamped to 255";
    EXPECT_EQ(root->getChildByTag(3), nullptr);

    Node* group = root->getChildByTag(4);
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->getZOrder(), -1);
    EXPECT_FALSE(group->isVisible());
    EXPECT_FLOAT_EQ(group->getScaleY(), 1.5f);
    EXPECT_FLOAT_EQ(group->getRotation(), 90.0f);
    EXPECT_EQ(static_cast<Node*>(root->getChildren()->objectAtIndex(0)), group) << "ordered by z";
    auto* colour = dynamic_cast<LayerColor*>(group->getChildByTag(40));
    ASSERT_NE(colour, nullptr);
    EXPECT_EQ(colour->getOpacity(), 128);

    auto* empty = dynamic_cast<Sprite*>(root->getChildByTag(5));
    ASSERT_NE(empty, nullptr) << "a missing frame leaves the sprite empty";
    EXPECT_EQ(empty->getTexture(), nullptr);
}

TEST_F(LayoutReaderTest, MissingOrBrokenFilesGiveNull) {
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(tempPath("none.ccbi")), nullptr);
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(writeTempFile("broken.ccbi", "<plist><dict><key>")),
              nullptr);
    std::string unknownRoot =
        writeTempFile("root.ccbi", "<plist><dict><key>class</key><string>Nope</string></dict></plist>");
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(unknownRoot), nullptr);
}

struct GameLayer : Layer {
    static GameLayer* create() {
        auto* l = new GameLayer();
        l->init();
        l->autorelease();
        return l;
    }
};

TEST_F(LayoutReaderTest, RegisteredLoadersMakeGameClassesUntilPurged) {
    std::string path =
        writeTempFile("game.ccbi", "<plist><dict><key>class</key><string>GameLayer</string></dict></plist>");
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader("GameLayer",
                                                                     [] { return GameLayer::create(); });
    EXPECT_NE(dynamic_cast<GameLayer*>(LayoutReader::readNodeGraphFromFile(path)), nullptr);
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->purge();
    EXPECT_EQ(LayoutReader::readNodeGraphFromFile(path), nullptr);
    EXPECT_TRUE(NodeLoaderLibrary::sharedNodeLoaderLibrary()->hasNodeLoader("Sprite"));
}

} // namespace
