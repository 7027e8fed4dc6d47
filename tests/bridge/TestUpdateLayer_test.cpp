// The trial update scene against the loopback HTTP peer: its four fixed packages unpacked in version
// order up to version 10, which its bar records; an unreachable update host ends on the update lock.
#include "bridge/TestUpdateLayer.h"
#include "bridge/VerifyMgr.h"
#include "bridge/xloadingBar.h"
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/Scene.h"
#include "engine/UserDefault.h"
#include "peers/HttpPeer.h"
#include "support/CoreTest.h"
#include "support/PictureFixtures.h"
#include "support/Pump.h"
#include "support/RecordingLoginPort.h"
#include "support/ZipMaker.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {
namespace fs = std::filesystem;

class TestUpdateLayerTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
        auto* files = engine::FileUtils::sharedFileUtils();
        files->setStorePath(tempPath("store"));
        files->setResPkgName("com.dornavi.velmo");
        // The bar's picture, in a search path of its own.
        const testsupport::Bytes png = testsupport::encodePng(testsupport::patternRgba(8, 8), 8, 8);
        fs::create_directories(tempPath("pics/1024_768/loading"));
        ASSERT_TRUE(testsupport::writeBytes(tempPath("pics/1024_768/loading/ui_loading.png"), png));
        // Without this path the bar would not find its picture, which is written under the test's
        // own directory and not among the resources being updated.
        files->addSearchPath(tempPath("pics/"), true);
        // A global setting, needed for requests to the loopback peer; TearDown turns it off again
        // so that it doesn't carry over into other tests.
        global()->setLoopbackHttp(true);
        VerifyMgr::sharedVerifyMgr();
        ASSERT_TRUE(peer.start());
    }
    void TearDown() override {
        // The update host is static and outlives the layer, so the default is put back here.
        // Otherwise a later test would ask a peer that has stopped.
        TestUpdateLayer::setUpdateHost(TestUpdateLayer::kDefaultUpdateHost);
        global()->setLoopbackHttp(false);
        CoreTest::TearDown();
    }
    // Searches the scene's direct children by type and gives null when no such layer is among
    // them.
    TestUpdateLayer* layerOf(engine::Scene* scene) {
        for (engine::Object* child : *scene->getChildren())
            if (auto* layer = dynamic_cast<TestUpdateLayer*>(child)) return layer;
        return nullptr;
    }
    std::string installed() {
        return engine::UserDefault::sharedUserDefault()->getStringForKey("current-version-code");
    }
    HttpPeer peer;
    testsupport::RecordingLoginPort login;
    // Another name for the login port's list. It is declared after login because members are built
    // in the order of their declaration.
    std::vector<int>& locks = login.locks;
};
} // namespace

TEST_F(TestUpdateLayerTest, FourPackagesInVersionOrderUpToVersion10) {
    for (const char* v : {"1.2", "1.3", "1.4", "1.5"}) {
        const std::string zip = tempPath(std::string(v) + ".zip");
        // Each package writes its own file and overwrites the shared one.
        ASSERT_TRUE(testsupport::makeZip(zip, {{std::string("v") + v + ".txt", v}, {"last.txt", v}}));
        // The path is the one the layer asks for below the update host, so a package is found only
        // under its exact version name.
        ASSERT_TRUE(peer.serveFile(std::string("/qd/tev/") + v + ".zip", zip));
    }
    // Set before the scene is made, so that the first request already goes to the peer.
    TestUpdateLayer::setUpdateHost(peer.url("/"));
    engine::Scene* scene = TestUpdateLayer::CreateScene();
    engine::Director::sharedDirector()->runWithScene(scene);
    TestUpdateLayer* layer = layerOf(scene);
    ASSERT_NE(layer, nullptr);
    ASSERT_NE(layer->getLoadingBar(), nullptr);
    EXPECT_FLOAT_EQ(layer->getLoadingBar()->getContentSize().width, 20);
    // The stored version ends as 10 and not as the last package's 1.5, so waiting for it waits for
    // the whole run and not for a single package.
    ASSERT_TRUE(testsupport::pumpUntil([&] { return installed() == "10"; }));
    const std::string root = tempPath("store/com.dornavi.velmo/Resources/");
    for (const char* v : {"1.2", "1.3", "1.4", "1.5"})
        EXPECT_TRUE(fs::exists(root + "v" + v + ".txt")) << v;
    std::vector<unsigned char> last;
    // last.txt is in all four packages, so its content tells which was unpacked last. The files
    // named after their versions show only that each package was unpacked, not in what order.
    ASSERT_TRUE(engine::FileUtils::sharedFileUtils()->getFileData(root + "last.txt", last));
    EXPECT_EQ(std::string(last.begin(), last.end()), "1.5");
    EXPECT_TRUE(locks.empty());
}

TEST_F(TestUpdateLayerTest, AMissingPackageEndsOnTheUpdateLock) {
    // The peer runs but serves no package, so the first download already fails.
    TestUpdateLayer::setUpdateHost(peer.url("/"));
    engine::Scene* scene = TestUpdateLayer::CreateScene();
    engine::Director::sharedDirector()->runWithScene(scene);
    ASSERT_TRUE(testsupport::pumpUntil([&] { return !locks.empty(); }));
    // Exactly one lock is reported, however many packages were still to come.
    EXPECT_EQ(locks, std::vector<int>{7});
    // No version is stored after the failure, so the update does not count as installed.
    EXPECT_EQ(installed(), "");
}
