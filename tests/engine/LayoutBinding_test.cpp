// Binding a layout to its owner: members, selectors and the node-loaded notice, once the tree is built;
// loaders of game classes.
#include "engine/Array.h"
#include "engine/ControlEvent.h"
#include "engine/Layer.h"
#include "engine/LayerLoader.h"
#include "engine/LayoutCallbackReceiver.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutNodeLoaderListener.h"
#include "engine/LayoutProperties.h"
#include "engine/LayoutReader.h"
#include "engine/LayoutSelectorResolver.h"
#include "engine/Log.h"
#include "engine/NodeLoaderLibrary.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"

#include "support/EngineTest.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>
#include <vector>

using namespace engine;

namespace {

// Values go in as they stand, without escaping, and as strings even when they are numbers:
// key("tag", "3") yields a string element, so the reader has to turn the text into a number.
std::string key(const std::string& k, const std::string& v) {
    return "<key>" + k + "</key><string>" + v + "</string>";
}

// A node that takes layout callbacks, like a menu item or a control.
struct TestButton : Layer, LayoutCallbackReceiver {
    // The reference from new is handed to autorelease, so the node lasts only if a parent or a
    // RefPtr takes it up.
    static TestButton* create() {
        auto* b = new TestButton();
        b->init();
        b->autorelease();
        return b;
    }
    // Keeps the callback unrun so that a test can ask for its target and invoke it by hand.
    void setLayoutMenuCallback(const CallFuncO& callback) override { menu = callback; }
    void addLayoutControlCallback(const ControlCallback& callback, unsigned int events) override {
        control = callback;
        controlEvents = events;
    }
    CallFuncO menu;
    ControlCallback control;
    // Zero means that no control callback was added, which tells an untouched button from one
    // bound with the default event.
    unsigned int controlEvents = 0;
};

// An owner that binds two names, resolves two selectors and hears the notice; it writes down each call.
struct Panel : Layer, LayoutMemberAssigner, LayoutSelectorResolver, LayoutNodeLoaderListener {
    static Panel* create() {
        auto* p = new Panel();
        p->init();
        p->autorelease();
        return p;
    }
    // Writes the offer down before it looks at the target or the name, so refused offers appear in
    // calls as well. False tells the reader that the member stayed unbound, which it logs.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        const std::string n = name;
        // The whole tree is there before the first member is offered.
        calls.push_back("member " + n + " children " + std::to_string(rootOf(node)->getChildrenCount()));
        // Only members meant for this panel are taken; a name aimed at another object must not
        // land in its fields.
        if (target != this) return false;
        if (n == "m_pTitle") {
            // A node of another class leaves title null and answers false, so a wrong type is
            // reported as not bound instead of being kept under a wrong type.
            title = dynamic_cast<Sprite*>(node);
            return title != nullptr;
        }
        if (n == "m_pClose") {
            close = node;
            return true;
        }
        return false;
    }
    // Null for a name other than onClose is the answer for "no such handler"; the reader then
    // leaves the node's callback unset.
    SEL_MenuHandler onResolveMenuItemSelector(Object*, const char* name) override {
        calls.push_back(std::string("selector ") + name);
        return std::string(name) == "onClose" ? menu_selector(Panel::onClose) : nullptr;
    }
    SEL_ControlHandler onResolveControlSelector(Object*, const char* name) override {
        calls.push_back(std::string("control ") + name);
        return std::string(name) == "onSlide" ? control_selector(Panel::onSlide) : nullptr;
    }
    // Both pointers are kept without a reference and serve only for comparison after the read.
    void onNodeLoaded(Node* node, NodeLoader* loader) override {
        calls.push_back("loaded");
        loadedRoot = node;
        loadedLoader = loader;
    }
    void onClose(Object* sender) {
        calls.push_back(std::string("closed by ") + (sender ? "sender" : "none"));
    }
    void onSlide(Object*, unsigned int event) { calls.push_back("slid " + std::to_string(event)); }
    // Climbs from the offered node to the one without a parent, which is the layout's root while
    // the read runs. A nested node therefore reports the root's child count, not that of its own
    // parent.
    static Node* rootOf(Node* n) {
        while (n->getParent())
            n = n->getParent();
        return n;
    }

    std::vector<std::string> calls;
    // These two hold references, so the bound nodes stay alive with the panel even if the tree
    // around them goes.
    RefPtr<Sprite> title;
    RefPtr<Node> close;
    Node* loadedRoot = nullptr;
    NodeLoader* loadedLoader = nullptr;
};

class LayoutBindingTest : public EngineTest {
protected:
    // The library is shared and a purge drops the classes a game registered, so the button is
    // registered anew before each test. The base set-up runs first.
    void SetUp() override {
        EngineTest::SetUp();
        NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader(
            "TestButton", [] { return static_cast<Node*>(TestButton::create()); });
    }
    // Writes a whole plist file and returns its path. The rootKeys stand beside the children array
    // in the root's dictionary; with an empty rootKeys the root names no class and is still read
    // as a node.
    std::string layout(const std::string& name, const std::string& rootKeys, const std::string& children) {
        return writeTempFile(name, "<plist version=\"1.0\"><dict>" + rootKeys + "<key>children</key><array>" +
                                       children + "</array></dict></plist>");
    }
};

TEST_F(LayoutBindingTest, MembersThenSelectorsThenTheNoticeOnceTheTreeIsBuilt) {
    // Four entries lie directly under the root, and the entry for m_pUnknown lies inside the close
    // button. The third names its ccControl before its selector, and the fourth leaves
    // controlEvents out, so resolving order and the default event can both be told from the
    // result.
    const std::string path = layout(
        "panel.ccbi", key("class", "Layer"),
        "<dict>" + key("class", "Sprite") + key("member", "m_pTitle") + "</dict>" + "<dict>" +
            key("class", "TestButton") + key("member", "m_pClose") + key("selector", "onClose") +
            "<key>children</key><array><dict>" + key("member", "m_pUnknown") + "</dict></array></dict>" +
            "<dict>" + key("class", "TestButton") + key("tag", "3") + key("ccControl", "onSlide") +
            key("controlEvents", "288") + key("selector", "onNothing") + "</dict>" + "<dict>" +
            key("class", "TestButton") + key("tag", "4") + key("ccControl", "onSlide") + "</dict>");
    Panel* owner = Panel::create();
    LogCapture capture;
    Node* root = LayoutReader::create()->readNodeGraphFromFile(path, owner);
    ASSERT_NE(root, nullptr);

    // Each member is offered with 4 children on the root, the first one too, so no offer came
    // while siblings were still being made. For the third entry the menu selector is resolved
    // before the control, whatever their order in the file, and the notice comes last.
    EXPECT_EQ(owner->calls,
              (std::vector<std::string>{
                  "member m_pTitle children 4", "member m_pClose children 4", "member m_pUnknown children 4",
                  "selector onClose", "selector onNothing", "control onSlide", "control onSlide", "loaded"}));
    ASSERT_NE(owner->title, nullptr);
    EXPECT_EQ(owner->title->getParent(), root);
    auto* close = dynamic_cast<TestButton*>(owner->close.get());
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(capture.contains("panel.ccbi: member m_pUnknown (Node) was not bound"));
    // A single report shows that m_pTitle and m_pClose, which answered true, were not logged.
    EXPECT_EQ(capture.count("was not bound"), 1);
    EXPECT_EQ(owner->loadedRoot, root);
    // The loader handed to the notice is the one for the root's own class, here Layer.
    EXPECT_EQ(owner->loadedLoader, NodeLoaderLibrary::sharedNodeLoaderLibrary()->getNodeLoader("Layer"));

    // The resolved selectors are callbacks on the owner, held weakly as every callback.
    owner->calls.clear();
    ASSERT_TRUE(close->menu.isSet());
    EXPECT_TRUE(close->menu.hasTarget(owner));
    close->menu.invoke(close);
    auto* slider = static_cast<TestButton*>(root->getChildByTag(3));
    // The layout's 288 is the sum of the two event bits: 256 for value changed, as the "slid 256"
    // below shows, and 32 for touch up inside.
    EXPECT_EQ(slider->controlEvents, kControlEventTouchUpInside | kControlEventValueChanged);
    slider->control.invoke(slider, static_cast<unsigned int>(kControlEventValueChanged));
    EXPECT_EQ(owner->calls, (std::vector<std::string>{"closed by sender", "slid 256"}));
    // onNothing was asked for and answered with null. The button's setter was not given an empty
    // callback in its place, so menu is as it was made.
    EXPECT_FALSE(slider->menu.isSet()) << "a selector resolved to none is left alone";
    EXPECT_EQ(static_cast<TestButton*>(root->getChildByTag(4))->controlEvents, kControlEventTouchUpInside)
        << "touch up inside unless the layout says otherwise";
    // Each entry with a selector or a control is a TestButton, which receives callbacks, so no
    // selector may be dropped for want of a receiver.
    EXPECT_EQ(capture.count("takes no"), 0);
}

// An owner that implements none of the binding interfaces.
struct PlainOwner : Node {
    // Gives menu_selector something to name; the body stays empty because the plain node in the
    // layout never takes the callback.
    void onTap(Object*) {}
};

TEST_F(LayoutBindingTest, TheReadersOwnHandlersServeOwnersThatAreNone) {
    // One object plays all three roles and is no Object itself, so it is not reference counted. It
    // lives on the stack and the reader holds its address, so reads with it must end before the
    // test does.
    struct Binder : LayoutMemberAssigner, LayoutSelectorResolver, LayoutNodeLoaderListener {
        // Accepts every name, which keeps "was not bound" out of the log, and notes whether a
        // target came along.
        bool onAssignCCBMemberVariable(Object* target, const char* name, Node*) override {
            calls.push_back(std::string("member ") + name + (target ? " with target" : " without target"));
            return true;
        }
        SEL_MenuHandler onResolveMenuItemSelector(Object*, const char* name) override {
            calls.push_back(std::string("selector ") + name);
            // Answers for any name, so a selector that gets lost below was refused by the node and
            // not by the resolver.
            return menu_selector(PlainOwner::onTap);
        }
        SEL_ControlHandler onResolveControlSelector(Object*, const char*) override { return nullptr; }
        void onNodeLoaded(Node*, NodeLoader*) override { calls.push_back("loaded"); }
        std::vector<std::string> calls;
    } binder;
    const std::string path =
        layout("plain.ccbi", "", "<dict>" + key("member", "m_pBg") + key("selector", "onTap") + "</dict>");
    // A null library stands for the shared one, as the next check confirms; the other three
    // arguments are the fallback handlers.
    LayoutReader* reader = LayoutReader::create(nullptr, &binder, &binder, &binder);
    EXPECT_EQ(reader->getNodeLoaderLibrary(), NodeLoaderLibrary::sharedNodeLoaderLibrary());

    // An owner that implements nothing: the reader's handlers answer; the plain node takes no selector.
    RefPtr<PlainOwner> owner = RefPtr<PlainOwner>::adopt(new PlainOwner());
    LogCapture capture;
    ASSERT_NE(reader->readNodeGraphFromFile(path, owner.get()), nullptr);
    EXPECT_EQ(binder.calls,
              (std::vector<std::string>{"member m_pBg with target", "selector onTap", "loaded"}));
    // The selector is resolved first and dropped afterwards: it is in the binder's calls, yet the
    // Node has no way to take it.
    EXPECT_TRUE(capture.contains("plain.ccbi: a Node takes no selector; onTap dropped"));

    // No owner: nothing to bind to, but the reader's listener still hears of the tree.
    binder.calls.clear();
    ASSERT_NE(reader->readNodeGraphFromFile(path, nullptr), nullptr);
    // Without an owner neither the member nor the selector is even asked for, although the file is
    // the same and the binder would have accepted both.
    EXPECT_EQ(binder.calls, (std::vector<std::string>{"loaded"}));
}

// The root of a layout may be a game class that binds itself ("target" "root").
struct SelfBindingRoot : Layer, LayoutMemberAssigner {
    static SelfBindingRoot* create() {
        auto* r = new SelfBindingRoot();
        r->init();
        r->autorelease();
        return r;
    }
    // Notes whether the node is offered to itself or on behalf of another object, and accepts
    // either way, so a wrongly routed member shows up in names.
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        names.push_back(std::string(name) + (target == this ? " to me" : " to another"));
        label = node;
        return true;
    }
    std::vector<std::string> names;
    // Held without a reference; the node is a child of this root and is compared only while the
    // tree stands.
    Node* label = nullptr;
};

TEST_F(LayoutBindingTest, EntriesMayNameTheRootAsTheirTarget) {
    NodeLoaderLibrary::sharedNodeLoaderLibrary()->registerNodeLoader(
        "SelfBindingRoot", [] { return static_cast<Node*>(SelfBindingRoot::create()); });
    // The first entry is aimed at the root. The second names a target that is neither owner nor
    // root, to see where such a member ends up.
    const std::string path = layout("self.ccbi", key("class", "SelfBindingRoot"),
                                    "<dict>" + key("tag", "1") + key("member", "m_pLabel") +
                                        key("target", "root") + "</dict>" + "<dict>" + key("tag", "2") +
                                        key("member", "m_pOther") + key("target", "elsewhere") + "</dict>");
    Panel* owner = Panel::create();
    LogCapture capture;
    auto* root = dynamic_cast<SelfBindingRoot*>(LayoutReader::create()->readNodeGraphFromFile(path, owner));
    ASSERT_NE(root, nullptr);
    // m_pOther is absent here: the unknown target did not fall to the root, although the root
    // would have accepted it.
    EXPECT_EQ(root->names, (std::vector<std::string>{"m_pLabel to me"}));
    EXPECT_EQ(root->label, root->getChildByTag(1));
    EXPECT_TRUE(capture.contains("\"target\" is not owner or root (\"elsewhere\")"));
    ASSERT_GE(owner->calls.size(), 1u);
    // Being the first call, it also shows that m_pLabel was not offered to the owner beforehand.
    // Panel does not know the name but writes it down before refusing it.
    EXPECT_EQ(owner->calls[0], "member m_pOther children 2") << "an unknown target reads as the owner";
}

// A game layer made by a loader object deriving from the layer loader.
struct PopLayer : Layer {
    static PopLayer* create() {
        auto* l = new PopLayer();
        l->init();
        l->autorelease();
        return l;
    }
};

// Records what a loader can learn at the moment it makes a node: the parent, and the owner and
// size the reader reports. Keys such as size are not handled here; they are left to the base
// loader.
struct PopLayerLoader : LayerLoader {
    Node* createNode(Node* parent, LayoutReader* reader) override {
        parents.push_back(parent);
        // The owner must be read here, during createNode, because the reader forgets it once the
        // read is over.
        owners.push_back(reader ? reader->getOwner() : nullptr);
        sizes.push_back(reader ? reader->getParentSize() : Size());
        return PopLayer::create();
    }
    std::vector<Node*> parents;
    std::vector<Object*> owners;
    std::vector<Size> sizes;
};

TEST_F(LayoutBindingTest, LoaderObjectsMakeGameClassesThatTakeTheirBaseKeys) {
    auto* loader = new PopLayerLoader();
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    library->registerNodeLoader("PopLayer", loader);
    // The library took a reference of its own on registering, so the one from new can be given up;
    // loader stays usable below because the library still holds it.
    loader->release();
    EXPECT_EQ(library->getNodeLoader("PopLayer"), loader);

    // The child's size is a percentage, to be taken from the root's 300 by 200 and not from the
    // 640 by 480 given to the read.
    const std::string path =
        layout("pop.ccbi", key("class", "Node") + key("size", "{300,200}"),
               "<dict>" + key("class", "PopLayer") + key("tag", "5") + key("size", "{50%,50%}") + "</dict>");
    Panel* owner = Panel::create();
    LayoutReader* reader = LayoutReader::create();
    Node* root = reader->readNodeGraphFromFile(path, owner, Size(640, 480));
    ASSERT_NE(root, nullptr);
    auto* pop = dynamic_cast<PopLayer*>(root->getChildByTag(5));
    ASSERT_NE(pop, nullptr);
    // 50% of 300 is 150 and 50% of 200 is 100; measured against the size of the read it would have
    // been 320 by 240.
    EXPECT_EQ(pop->getContentSize(), Size(150, 100));
    EXPECT_EQ(loader->parents, (std::vector<Node*>{root}));
    EXPECT_EQ(loader->owners, (std::vector<Object*>{owner}));
    EXPECT_EQ(loader->sizes, (std::vector<Size>{Size(640, 480)})) << "the size given to the read";
    // The reader is still alive here, so an owner left in it would be a stale pointer for whoever
    // asks next.
    EXPECT_EQ(reader->getOwner(), nullptr) << "only while the read runs";
    EXPECT_EQ(reader->getFileName(), "");

    // A factory's sprite takes the sprite keys.
    struct GameSprite : Sprite {};
    library->registerNodeLoader("GameSprite", [] {
        auto* s = new GameSprite();
        s->init();
        s->autorelease();
        return static_cast<Node*>(s);
    });
    // Eight by eight pixels at four bytes each, 256 bytes in all, each byte 0xff.
    std::vector<unsigned char> pixels(8 * 8 * 4, 0xff);
    RefPtr<Texture2D> texture = RefPtr<Texture2D>::adopt(new Texture2D());
    ASSERT_TRUE(texture->initWithData(pixels.data(), pixels.size(), Texture2D::PixelFormat::RGBA8888, 8, 8,
                                      Size(8, 8)));
    // The frame covers 6 by 5 of the 8 by 8 texture, so a sprite that took its size from the
    // texture instead of the frame would be found out.
    SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(
        SpriteFrame::createWithTexture(texture.get(), Rect(0, 0, 6, 5)), "gem.png");
    const std::string sprites = layout(
        "sprites.ccbi", "", "<dict>" + key("class", "GameSprite") + key("frame", "gem.png") + "</dict>");
    Node* spriteRoot = LayoutReader::readNodeGraphFromFile(sprites);
    ASSERT_NE(spriteRoot, nullptr);
    // The entry carries no tag, so the child is fetched by its place in the array.
    auto* gem = dynamic_cast<GameSprite*>(static_cast<Node*>(spriteRoot->getChildren()->objectAtIndex(0)));
    ASSERT_NE(gem, nullptr);
    EXPECT_EQ(gem->getContentSize(), Size(6, 5));
    // The factory only makes the node. Its keys are applied by the built-in loader that matches
    // the node's class, and for a class derived from Sprite that is the Sprite loader.
    EXPECT_EQ(library->builtInLoaderFor(gem), library->getNodeLoader("Sprite"));

    LogCapture capture;
    // The casts pick the overload: once a loader object that is null, once a factory with an empty
    // name. Each is refused with a log line, hence the count of 2.
    library->registerNodeLoader("Nothing", static_cast<NodeLoader*>(nullptr));
    library->registerNodeLoader("", NodeLoaderLibrary::Factory([] { return static_cast<Node*>(nullptr); }));
    EXPECT_EQ(capture.count("refused a loader"), 2);
    EXPECT_FALSE(library->hasNodeLoader("Nothing"));
}

TEST_F(LayoutBindingTest, ALookUpAnswersWithWhatTheLibraryHoldsNow) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // The test keeps its own references to both loaders. They outlive their replacement in the
    // library, so no later loader can turn up at the same address and make a comparison pass by
    // chance.
    auto first = RefPtr<NodeLoader>::adopt(new PopLayerLoader());
    auto second = RefPtr<NodeLoader>::adopt(new PopLayerLoader());
    // Remembers the built-in loader, to be compared after the purge at the end.
    NodeLoader* sprite = library->getNodeLoader("Sprite");
    ASSERT_NE(sprite, nullptr);
    library->registerNodeLoader("PopLayer", first.get());
    // More names than the library remembers from its last look-ups, each asked twice.
    for (int round = 0; round < 2; ++round)
        for (const char* name : {"Node", "Sprite", "LabelTTF", "Scale9Sprite", "Layer", "PopLayer"})
            EXPECT_NE(library->getNodeLoader(name), nullptr) << name;
    EXPECT_EQ(library->getNodeLoader("PopLayer"), first.get());
    // PopLayer has just been looked up, so a remembered answer would still give the first loader;
    // registering has to displace it.
    library->registerNodeLoader("PopLayer", second.get());
    EXPECT_EQ(library->getNodeLoader("PopLayer"), second.get());
    library->registerNodeLoader("Sprite", first.get());
    EXPECT_EQ(library->getNodeLoader("Sprite"), first.get());
    library->registerNodeLoader("PopLayer", [] { return static_cast<Node*>(PopLayer::create()); });
    // A factory is wrapped in a loader that the library makes, so the look-up can only be checked
    // for being neither null nor the loader it replaced.
    NodeLoader* factory = library->getNodeLoader("PopLayer");
    EXPECT_NE(factory, nullptr);
    EXPECT_NE(factory, second.get());
    library->unregisterNodeLoader("PopLayer");
    EXPECT_EQ(library->getNodeLoader("PopLayer"), nullptr);
    EXPECT_EQ(library->getNodeLoader("Sprite"), first.get());
    // Purging brings back the built-in Sprite loader, the very same object, and drops classes that
    // were registered on top, such as the TestButton from SetUp.
    library->purge();
    EXPECT_EQ(library->getNodeLoader("Sprite"), sprite);
    EXPECT_EQ(library->getNodeLoader("TestButton"), nullptr);
}

// A loader may change the library while a read runs: the entries after it are made by what the library
// holds then, class by class.
TEST_F(LayoutBindingTest, EntriesAfterALoaderThatChangesTheLibraryTakeItsNewLoaders) {
    NodeLoaderLibrary* library = NodeLoaderLibrary::sharedNodeLoaderLibrary();
    // Changes the library from inside a running read in three ways: it replaces one class, removes
    // one and adds one.
    struct Changer : NodeLoader {
        Node* createNode(Node* parent, LayoutReader* reader) override {
            NodeLoaderLibrary* lib = NodeLoaderLibrary::sharedNodeLoaderLibrary();
            lib->registerNodeLoader("Swapped", [] { return static_cast<Node*>(Layer::create()); });
            lib->unregisterNodeLoader("Gone");
            lib->registerNodeLoader("Late", [] { return static_cast<Node*>(Sprite::create()); });
            // Its own node is still made by the base loader, a plain Node, so entry 4 appears in
            // the tree like any other.
            return NodeLoader::createNode(parent, reader);
        }
    };
    // The temporary RefPtr gives up its reference at the end of the statement, which leaves the
    // library as the holder.
    library->registerNodeLoader("Changer", RefPtr<NodeLoader>::adopt(new Changer()).get());
    library->registerNodeLoader("Swapped", NodeLoader::create());
    library->registerNodeLoader("Gone", NodeLoader::create());
    const auto entry = [](const char* cls, int tag) {
        return "<dict>" + key("class", cls) + key("tag", std::to_string(tag)) + "</dict>";
    };
    // Changer stands fourth. Each of the three classes occurs before it and after it, and Swapped
    // comes twice after it, so a loader remembered from an earlier entry would show.
    const std::string path =
        layout("change.ccbi", "",
               entry("Swapped", 1) + entry("Gone", 2) + entry("Late", 3) + entry("Changer", 4) +
                   entry("Swapped", 5) + entry("Gone", 6) + entry("Late", 7) + entry("Swapped", 8));
    LogCapture capture;
    Node* root = LayoutReader::readNodeGraphFromFile(path);
    ASSERT_NE(root, nullptr);
    // Swapped goes from Node at 1 to Layer at 5 and 8; Gone is made at 2 and skipped at 6; Late is
    // skipped at 3 and a Sprite at 7.
    const struct {
        int tag;
        const std::type_info* kind; // null: skipped
    } cases[] = {{1, &typeid(Node)},  {2, &typeid(Node)}, {3, nullptr},         {4, &typeid(Node)},
                 {5, &typeid(Layer)}, {6, nullptr},       {7, &typeid(Sprite)}, {8, &typeid(Layer)}};
    for (const auto& c : cases) {
        Node* node = root->getChildByTag(c.tag);
        if (!c.kind) {
            EXPECT_EQ(node, nullptr) << c.tag;
            continue;
        }
        ASSERT_NE(node, nullptr) << c.tag;
        // typeid compares the exact class. A dynamic_cast to Node would also accept a Layer and
        // miss a swap that came too early.
        EXPECT_EQ(typeid(*node), *c.kind) << c.tag;
    }
    // Only entry 3 asks for Late while it has no loader, and only entry 6 asks for Gone after its
    // removal, so each is logged once.
    EXPECT_EQ(capture.count("no loader for class Late"), 1);
    EXPECT_EQ(capture.count("no loader for class Gone"), 1);
    library->purge();
}

} // namespace
