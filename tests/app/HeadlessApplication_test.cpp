#include "app/HeadlessApplication.h"
#include "app/RoadTouch.h"

#include "engine/Control.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Node.h"
#include "engine/Scene.h"
#include "engine/TouchDispatcher.h"

#include "core/base/Singleton.h"
#include "engine/Create.h"
#include "engine/Sprite.h"
#include "support/CoreTest.h"
#include "support/EngineTest.h"
#include "support/FrameTestPanels.h"
#include "ui/LoadingView.h"

#include <gtest/gtest.h>

#include <functional>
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
    // The window a touch is named in: the path's root.
    const struct {
        const char* path;
        Node* root;
    } roots[] = {
        {"engine::Layer[1]/1/2", b}, {"scene/5/engine::Node", scene}, {"engine::Layer[2]/1", nullptr}};
    for (const auto& c : roots) {
        SCOPED_TRACE(c.path);
        Node* root = a1;
        HeadlessApplication::nodeAtPath(scene, c.path, &root);
        EXPECT_EQ(root, c.root);
    }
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
// A window-sized handler of touches one by one that journals what it is offered; it claims each touch
// when claims is set, and swallows when swallows is.
class TapPad : public engine::Layer {
public:
    static TapPad* create(int priority, bool swallows, std::vector<std::string>* journal, std::string name) {
        TapPad* pad = engine::create<TapPad>(&TapPad::init);
        if (!pad) return nullptr;
        pad->m_journal = journal;
        pad->m_name = std::move(name);
        pad->setTouchMode(engine::kTouchesOneByOne);
        pad->setTouchPriority(priority);
        pad->setSwallowsTouches(swallows);
        pad->setTouchEnabled(true);
        return pad;
    }
    bool ccTouchBegan(engine::Touch*, engine::Event*) override {
        note("began");
        if (onBegan) onBegan();
        return claims;
    }
    void ccTouchEnded(engine::Touch*, engine::Event*) override { note("ended"); }
    void ccTouchCancelled(engine::Touch*, engine::Event*) override { note("cancelled"); }
    bool claims = true;
    std::function<void()> onBegan;

private:
    void note(const char* what) { m_journal->push_back(m_name + ":" + what); }
    std::vector<std::string>* m_journal = nullptr;
    std::string m_name;
};
} // namespace

// A touch step's node must be shown and switched on: it and every node above it visible and on the
// running scene, and none of them a control, menu or menu item that is switched off.
TEST_F(RoadPathTest, ANodeTakesATapWhenItAndEveryNodeAboveItAreShownAndSwitchedOn) {
    using engine::Node;
    engine::Scene* scene = runEmptyScene();
    Node* plain = Node::create();
    scene->addChild(plain);
    engine::Control* on = engine::Control::create();
    scene->addChild(on);
    engine::Control* off = engine::Control::create();
    off->setEnabled(false);
    scene->addChild(off);
    Node* underOff = Node::create();
    off->addChild(underOff);
    engine::MenuItem* item = engine::MenuItem::create(nullptr, nullptr);
    engine::MenuItem* offItem = engine::MenuItem::create(nullptr, nullptr);
    offItem->setEnabled(false);
    engine::Menu* menu = engine::Menu::create();
    menu->addChild(item);
    menu->addChild(offItem);
    scene->addChild(menu);
    engine::MenuItem* inOffMenu = engine::MenuItem::create(nullptr, nullptr);
    engine::Menu* offMenu = engine::Menu::create();
    offMenu->addChild(inOffMenu);
    offMenu->setEnabled(false);
    scene->addChild(offMenu);
    Node* hidden = Node::create();
    hidden->setVisible(false);
    scene->addChild(hidden);
    Node* underHidden = Node::create();
    hidden->addChild(underHidden);
    engine::RefPtr<Node> offStage(Node::create());
    const struct {
        const char* name;
        Node* node;
        bool shown, enabled;
    } cases[] = {
        {"a plain node", plain, true, true},
        {"a control switched on", on, true, true},
        {"a control switched off", off, true, false},
        {"a node in a control switched off", underOff, true, false},
        {"a menu item", item, true, true},
        {"a menu item switched off", offItem, true, false},
        {"a menu item of a menu switched off", inOffMenu, true, false},
        {"a hidden node", hidden, false, true},
        {"a node in a hidden one", underHidden, false, true},
        {"a node off the stage", offStage.get(), false, true},
        {"no node", nullptr, false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoadTouch::shown(c.node), c.shown);
        EXPECT_EQ(RoadTouch::enabled(c.node), c.enabled);
    }
}

// A tap lands when nothing over the node swallows it: the swallower, if any, is the node, one below or
// above it, or one in the window the step names. Else the touch is cancelled and nothing is tapped.
TEST_F(RoadPathTest, ATapLandsOnlyWhenNothingOverItsNodeSwallowsIt) {
    using engine::Node;
    engine::Scene* scene = runEmptyScene();
    std::vector<std::string> journal;
    // The window: a picture and, drawn over it, the button that takes its touches (its sibling); a list
    // that lets touches pass (claiming without swallowing) and the frame behind it that swallows them.
    engine::Layer* window = engine::Layer::create();
    scene->addChild(window);
    Node* picture = Node::create();
    picture->setContentSize(engine::Size(40, 40));
    window->addChild(picture);
    TapPad* button = TapPad::create(-10, true, &journal, "button");
    window->addChild(button);
    TapPad* frame = TapPad::create(0, true, &journal, "frame");
    window->addChild(frame);
    Node* cell = Node::create();
    frame->addChild(cell);
    // Over the window, on the scene: a shade that swallows every touch.
    TapPad* shade = TapPad::create(-100, true, &journal, "shade");
    scene->addChild(shade);
    int landed = 0;
    auto land = [&] {
        ++landed;
        journal.push_back("landed");
    };
    auto take = [&] { return std::exchange(journal, {}); };

    EXPECT_FALSE(RoadTouch::tap(picture, window, land));
    EXPECT_EQ(take(), (std::vector<std::string>{"shade:began", "shade:cancelled"}));
    EXPECT_EQ(landed, 0);

    shade->setTouchEnabled(false);
    EXPECT_TRUE(RoadTouch::tap(picture, window, land));
    // The host's line comes between the touch's beginning and its end.
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "landed", "button:ended"}));
    // The same button named without its window is something over the picture.
    EXPECT_FALSE(RoadTouch::tap(picture, nullptr, land));
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "button:cancelled"}));

    // Refused by the button, the touch passes to the frame, which swallows it: above the cell, below
    // the window, beside the button.
    button->claims = false;
    const struct {
        const char* name;
        Node* node;
        Node* window;
        bool lands;
    } byFrame[] = {{"a node in the swallower", cell, nullptr, true},
                   {"the window holding the swallower", window, nullptr, true},
                   {"a node beside the swallower", button, nullptr, false},
                   {"a node beside it in the step's window", button, window, true}};
    for (const auto& c : byFrame) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RoadTouch::tap(c.node, c.window, land), c.lands);
        EXPECT_EQ(take().back(), c.lands ? "frame:ended" : "frame:cancelled");
    }
    // Nothing swallows: the tap lands.
    frame->setSwallowsTouches(false);
    EXPECT_TRUE(RoadTouch::tap(picture, nullptr, land));
    EXPECT_EQ(take(), (std::vector<std::string>{"button:began", "frame:began", "landed", "frame:ended"}));
}

// A tap that takes its window off the stage (a dialog that goes on a touch) leaves its node readable
// until the tap is over: the host's line reads it.
TEST_F(RoadPathTest, ATapThatTakesItsWindowAwayHoldsItsNodeThroughTheTap) {
    engine::Scene* scene = runEmptyScene();
    std::vector<std::string> journal;
    engine::Layer* window = engine::Layer::create();
    scene->addChild(window);
    engine::Node* picture = engine::Node::create();
    picture->setTag(7);
    window->addChild(picture);
    TapPad* dialog = TapPad::create(0, true, &journal, "dialog");
    window->addChild(dialog);
    dialog->onBegan = [window] { window->removeFromParentAndCleanup(true); };
    // Only the stage holds them now.
    engine::AutoreleasePool::current().drain();
    int tag = 0;
    EXPECT_TRUE(RoadTouch::tap(picture, window, [&] { tag = picture->getTag(); }));
    EXPECT_EQ(tag, 7);
    EXPECT_EQ(journal, (std::vector<std::string>{"dialog:began"}));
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
