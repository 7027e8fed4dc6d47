#include "app/HeadlessApplication.h"

#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Scene.h"

#include "core/base/Singleton.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "support/CoreTest.h"
#include "support/EngineTest.h"
#include "support/FrameTestPanels.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {
bool parse(std::vector<std::string> args, HostOptions& out, std::string& error) {
    args.insert(args.begin(), "velmo-headless");
    std::vector<const char*> argv;
    for (const auto& a : args)
        argv.push_back(a.c_str());
    return HeadlessApplication::parseOptions(static_cast<int>(argv.size()), argv.data(), out, error);
}
} // namespace

TEST(HeadlessApplicationTest, DefaultsWithoutOptions) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({}, o, error));
    EXPECT_EQ(o.assets, "assets");
    EXPECT_EQ(o.data, "");   // the default folder, chosen at run
    EXPECT_LT(o.seconds, 0); // until the director ends
    EXPECT_EQ(o.width, 960);
    EXPECT_EQ(o.height, 640);
    EXPECT_LT(o.backgroundAt, 0);
    EXPECT_LT(o.foregroundAt, 0);
    EXPECT_EQ(o.hostConfig, ""); // the stand-in's defaults
    EXPECT_FALSE(o.help);
}

TEST(HeadlessApplicationTest, ReadsEveryOption) {
    HostOptions o;
    std::string error;
    ASSERT_TRUE(parse({"--assets", "/data/pkg", "--data", "/var/velmo", "--seconds", "2.5", "--width", "1280",
                       "--height", "720", "--background-at", "0.5", "--foreground-at", "1"},
                      o, error))
        << error;
    EXPECT_EQ(o.assets, "/data/pkg");
    EXPECT_EQ(o.data, "/var/velmo");
    EXPECT_DOUBLE_EQ(o.seconds, 2.5);
    EXPECT_EQ(o.width, 1280);
    EXPECT_EQ(o.height, 720);
    EXPECT_DOUBLE_EQ(o.backgroundAt, 0.5);
    EXPECT_DOUBLE_EQ(o.foregroundAt, 1);
    HostOptions h;
    ASSERT_TRUE(parse({"--help"}, h, error));
    EXPECT_TRUE(h.help);
}

TEST(HeadlessApplicationTest, RefusesBadOptions) {
    struct Case {
        std::vector<std::string> args;
        const char* errorPart;
    };
    const Case cases[] = {
        {{"--bogus"}, "unknown option --bogus"},
        {{"--seconds"}, "needs a value"},
        {{"--seconds", "abc"}, "not a number"},
        {{"--seconds", "2s"}, "not a number"},
        {{"--seconds", "-1"}, "must not be negative"},
        {{"--seconds", "inf"}, "not a number"},
        {{"--width", "0"}, "whole number"},
        {{"--height", "12.5"}, "whole number"},
        {{"--width", "100000"}, "whole number"},
        {{"--assets", ""}, "needs a folder"},
        {{"--data", ""}, "--data needs a folder"},
        {{"--data"}, "needs a value"},
        {{"--background-at", "-3"}, "must not be negative"},
    };
    for (const Case& c : cases) {
        HostOptions o;
        std::string error;
        EXPECT_FALSE(parse(c.args, o, error)) << c.args[0];
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

TEST(HeadlessApplicationTest, ReadsTheHostConfigurationAndPackageOptions) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* config;
        const char* package;
    };
    for (const Case& c : {Case{{"--host-config", "/etc/host.json"}, true, "/etc/host.json", ""},
                          Case{{"--host-config", ""}, false, "", ""}, Case{{"--host-config"}, false, "", ""},
                          Case{{"--package", "app.zip"}, true, "", "app.zip"},
                          Case{{"--package", ""}, false, "", ""}, Case{{"--package"}, false, "", ""}}) {
        HostOptions o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), c.ok) << error;
        EXPECT_EQ(o.hostConfig, c.config);
        EXPECT_EQ(o.package, c.package);
    }
}

TEST(HeadlessApplicationTest, ReadsThePlatformHostAndTheLoopbackSwitch) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* host;
        bool loopback;
    };
    for (const Case& c :
         {Case{{}, true, "", false},
          Case{{"--platform-host", "127.0.0.1:8080", "--loopback-http"}, true, "127.0.0.1:8080", true},
          Case{{"--platform-host", "platform.example.com"}, true, "platform.example.com", false},
          Case{{"--platform-host", "evil.com/path"}, false, "", false},
          Case{{"--platform-host", "user@host"}, false, "", false},
          Case{{"--platform-host", "a b"}, false, "", false}, Case{{"--platform-host", ""}, false, "", false},
          Case{{"--platform-host"}, false, "", false}}) {
        HostOptions o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), c.ok) << error;
        EXPECT_EQ(o.platformHost, c.host);
        EXPECT_EQ(o.loopbackHttp, c.loopback);
        if (!c.ok) {
            EXPECT_NE(error.find("--platform-host"), std::string::npos) << error;
        }
    }
}

TEST(HeadlessApplicationTest, ReadsTheRoadOptions) {
    struct Case {
        std::vector<std::string> args;
        bool ok;
        const char* play;
        bool autoLogin;
        bool verbose;
        const char* errorPart;
    };
    for (const Case& c :
         {Case{{"--play", "scripts/roads/tour.road"}, true, "scripts/roads/tour.road", false, false, ""},
          Case{{"--auto-login", "--verbose"}, true, "", true, true, ""},
          Case{{"--auto-login", "--fail-on-miss"}, true, "", true, false, ""},
          Case{{"--play", ""}, false, "", false, false, "--play needs a file"},
          Case{{"--play"}, false, "", false, false, "needs a value"},
          Case{{"--auto-login", "--play", "a.road"}, false, "a.road", true, false, "not both"}}) {
        HostOptions o;
        std::string error;
        EXPECT_EQ(parse(c.args, o, error), c.ok) << error;
        EXPECT_EQ(o.play, c.play);
        EXPECT_EQ(o.autoLogin, c.autoLogin);
        EXPECT_EQ(o.verbose, c.verbose);
        EXPECT_EQ(o.failOnMiss, c.args.size() == 2 && c.args[1] == "--fail-on-miss");
        EXPECT_NE(error.find(c.errorPart), std::string::npos) << error;
    }
}

class RoadPathTest : public EngineTest {};

TEST_F(RoadPathTest, ClassStepsTakeTheirNthMatchAndTagsTheirChild) {
    using engine::Layer;
    using engine::Node;
    engine::Scene* scene = runEmptyScene();
    // scene: layer a (5) with nodes a1 (1), a2 (3); layer b (6) with node b1 (1) holding b11 (2).
    auto add = [](Node* parent, Node* child, int tag) {
        parent->addChild(child, 0, tag);
        return child;
    };
    Node* a = add(scene, Layer::create(), 5);
    Node* a1 = add(a, Node::create(), 1);
    Node* a2 = add(a, Node::create(), 3);
    Node* b = add(scene, Layer::create(), 6);
    Node* b1 = add(b, Node::create(), 1);
    Node* b11 = add(b1, Node::create(), 2);
    const struct {
        const char* path;
        Node* expected;
    } cases[] = {
        {"engine::Layer/1", a1},
        {"engine::Layer[0]/1", a1},
        {"engine::Layer[1]/1", b1},
        {"engine::Layer[1]/1/2", b11},
        {"engine::Layer[2]/1", nullptr},
        {"scene/5/engine::Node", a1},
        {"scene/5/engine::Node[1]", a2},
        {"scene/5/engine::Node[2]", nullptr},
        {"scene/engine::Layer[1]/engine::Node/2", b11},
        // Depth first over the whole tree: a1, a2, b1, b11.
        {"engine::Node[2]/2", b11},
        {"engine::Node[3]/2", nullptr},
        {"scene/6", b},
        {"scene/7", nullptr},
        {"scene", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(HeadlessApplication::nodeAtPath(scene, c.path), c.expected);
    }
    EXPECT_EQ(HeadlessApplication::nodeAtPath(nullptr, "scene/5"), nullptr);
}

TEST_F(RoadPathTest, TheViewStepSeesTheScenesChildrenAndTheChildrenOfItsLayers) {
    using engine::Layer;
    using engine::Node;
    engine::Scene* scene = runEmptyScene();
    // scene: city (a layer) holding popup (a layer) holding window (a layer) holding deep; plain (a node)
    // holding underPlain.
    Layer* city = Layer::create();
    scene->addChild(city);
    Layer* popup = Layer::create();
    city->addChild(popup);
    Layer* window = Layer::create();
    popup->addChild(window);
    Node* deep = Node::create();
    window->addChild(deep); // four levels below: not a view
    Node* plain = Node::create();
    scene->addChild(plain);
    Node* underPlain = Node::create();
    plain->addChild(underPlain); // under a node that is no layer: not a view
    const std::vector<Node*> views = HeadlessApplication::viewsOf(scene);
    EXPECT_EQ(views, (std::vector<Node*>{city, popup, window, plain}));
    EXPECT_TRUE(HeadlessApplication::viewsOf(nullptr).empty());
}

TEST_F(RoadPathTest, ATextStepSeesOnlyLabelsThatAreShown) {
    engine::Scene* scene = runEmptyScene();
    auto* layer = engine::Layer::create();
    scene->addChild(layer);
    layer->addChild(engine::LabelTTF::create("shown", "Arial", 22));
    auto* hidden = engine::Layer::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    hidden->addChild(engine::LabelTTF::create("hidden", "Arial", 22));
    auto* off = engine::LabelTTF::create("off", "Arial", 22);
    off->setVisible(false);
    layer->addChild(off);
    for (const auto& [text, shown] : {std::pair<const char*, bool>{"shown", true},
                                      {"hidden", false},
                                      {"off", false},
                                      {"show", false},
                                      {"", false}}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(HeadlessApplication::showsText(scene, text), shown);
    }
    EXPECT_FALSE(HeadlessApplication::showsText(nullptr, "shown"));
}

namespace {
// A scene class of the game's own, as LoginLayer is.
class OwnScene : public engine::Scene {
public:
    static OwnScene* create() { return engine::create<OwnScene>(&OwnScene::init); }
};

class HostViewTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        useTestPackage();
    }
};
} // namespace

// What the host's "scene:" and "view:" lines name for a person: a class of the game's own, never an
// engine kind or the request spinner; a plain engine scene goes by its first such view.
TEST_F(HostViewTest, APlainSceneGoesByItsFirstViewAndNeitherEngineKindsNorTheSpinnerAreViews) {
    engine::Scene* scene = runEmptyScene();
    EXPECT_EQ(HeadlessApplication::sceneName(scene), "");
    EXPECT_EQ(HeadlessApplication::sceneName(nullptr), "");
    Singleton<LoadingView>::instance()->hold();
    engine::Sprite* spinner = Singleton<LoadingView>::instance()->getSpinner();
    ASSERT_NE(spinner, nullptr);
    ASSERT_EQ(spinner->getParent(), scene);
    engine::Layer* plainLayer = engine::Layer::create();
    scene->addChild(plainLayer);
    engine::Node* plainNode = engine::Node::create();
    plainLayer->addChild(plainNode);
    // Only engine kinds and the spinner: no name yet.
    EXPECT_EQ(HeadlessApplication::sceneName(scene), "");
    testsupport::FrameTestPanel* panel = testsupport::FrameTestPanel::create(engine::Size(100, 80));
    ASSERT_NE(panel, nullptr);
    plainLayer->addChild(panel);
    const struct {
        engine::Node* node;
        bool view;
    } cases[] = {{scene, false},     {spinner, false}, {plainLayer, false},
                 {plainNode, false}, {panel, true},    {nullptr, false}};
    for (const auto& c : cases)
        EXPECT_EQ(HeadlessApplication::isView(c.node), c.view) << (c.node ? typeid(*c.node).name() : "null");
    EXPECT_EQ(HeadlessApplication::sceneName(scene), "testsupport::FrameTestPanel");
    Singleton<LoadingView>::instance()->release();
    // A scene of a class of its own goes by that class, whatever it holds.
    engine::RefPtr<OwnScene> own(OwnScene::create());
    ASSERT_NE(own.get(), nullptr);
    own->addChild(testsupport::FrameTestPanel::create(engine::Size(100, 80)));
    EXPECT_EQ(HeadlessApplication::sceneName(own.get()), "(anonymous namespace)::OwnScene");
}
