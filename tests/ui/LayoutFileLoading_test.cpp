// Layout files through the panel manager: the folder they are read from, the 960 x 640 rescale of each
// loader, loaders registered by class name, missing files, and where a centred panel starts.
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/Layer.h"
#include "engine/LayerLoader.h"
#include "engine/LayoutMemberAssigner.h"
#include "engine/LayoutReader.h"
#include "engine/Node.h"
#include "support/CoreTest.h"
#include "ui/PopUpViewManager.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
// Writes small layout files into a temporary package and opens them through the panel manager,
// checking the root node that comes back. The helper builds a one-node layout whose tag identifies
// the file that was read; the fixture's window() sets the window size and search path, and put()
// stores a file where the manager looks by default. window() has to run before a layout is opened,
// since both the lookup and the rescaling depend on it. Tests that loop over window sizes also
// release the singletons before each round.
std::string layout(const char* size, int tag, const char* cls = "Node") {
    return std::string("<plist><dict><key>class</key><string>") + cls + "</string><key>size</key><string>" +
           size + "</string><key>tag</key><string>" + std::to_string(tag) + "</string></dict></plist>";
}

// Counts the nodes requested of it and leaves the making to the base loader, so the root is a real
// Layer and the count shows that this loader was used.
class CountingLoader : public LayerLoader {
public:
    Node* createNode(Node* parent, LayoutReader* reader) override {
        ++made;
        return LayerLoader::createNode(parent, reader);
    }
    int made = 0;
};

// Records the members a layout hands to its owner. Returning true reports the member as taken.
class Owner : public Object, public LayoutMemberAssigner {
public:
    bool onAssignCCBMemberVariable(Object* target, const char* name, Node* node) override {
        names.push_back(name);
        part = node;
        return true;
    }
    std::vector<std::string> names;
    // Not retained: the node belongs to the loaded tree and is valid only as long as that is.
    Node* part = nullptr;
};

class LayoutFileLoadingTest : public CoreTest {
protected:
    void window(float width, float height) {
        Director::sharedDirector()->setFrameSize(width, height);
        FileUtils::sharedFileUtils()->setSearchPaths({tempPath("pkg/")});
    }
    // A layout in the layout folder of the path catalogue.
    void put(const std::string& name, const std::string& content) {
        // The folder part must match the path the manager composes when it is given no directory;
        // otherwise the file would count as missing.
        writeTempFile("pkg/1024_768/CCB960_640/" + name, content);
    }
    PopUpViewManager* manager() { return panels(); }
};
} // namespace

TEST_F(LayoutFileLoadingTest, EachLoaderRescalesADesignSizedRootByItsOwnRule) {
    struct Case {
        float width, height;
        const char* size;
        float byWindowX, byWindowY; // openCCBIFile
        bool scaledByStyle;         // openCcbiFile: the global scale
    };
    // A full-window root of 960 x 640 is stretched per axis: 1280 / 960 = 1.333 across and 720 /
    // 640 = 1.125 up. The size has to match exactly, so {960,641} stays at scale 1 just as the
    // small {480,320} does.
    const Case cases[] = {
        {1280, 720, "{960,640}", 1280.0f / 960, 720.0f / 640, true},
        {960, 640, "{960,640}", 1, 1, true},
        {1280, 720, "{480,320}", 1, 1, false},
        {1280, 720, "{960,641}", 1, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " " << c.size);
        // Released before the new size is set, so that the style and the manager are made for this
        // window and carry nothing over from the previous case.
        SingletonRegistry::releaseAllForTests();
        window(c.width, c.height);
        put("root.ccbi", layout(c.size, 3));
        Node* byWindow = manager()->openCCBIFile("root.ccbi", nullptr);
        ASSERT_NE(byWindow, nullptr);
        EXPECT_FLOAT_EQ(byWindow->getScaleX(), c.byWindowX);
        EXPECT_FLOAT_EQ(byWindow->getScaleY(), c.byWindowY);
        // The same file through the other loader, which takes the style sheet's global scale where
        // openCCBIFile() takes the window's ratio to the design size.
        Node* byStyle = manager()->openCcbiFile("root.ccbi", "", nullptr, nullptr);
        ASSERT_NE(byStyle, nullptr);
        const Point g = style()->getGlobalScaleSize();
        EXPECT_FLOAT_EQ(byStyle->getScaleX(), c.scaledByStyle ? g.x : 1);
        EXPECT_FLOAT_EQ(byStyle->getScaleY(), c.scaledByStyle ? g.y : 1);
        // The root comes back detached; adding it to a parent is left to the caller.
        EXPECT_EQ(byStyle->getParent(), nullptr);
    }
}

// Both folders hold a file of the same name, so the tag alone tells which was read: 1 from the
// layout folder, 2 from the directory passed in.
TEST_F(LayoutFileLoadingTest, ADirectoryIsReadInsteadOfTheLayoutFolder) {
    window(960, 640);
    put("same.ccbi", layout("{10,10}", 1));
    writeTempFile("elsewhere/same.ccbi", layout("{10,10}", 2));
    Node* fromFolder = manager()->openCcbiFile("same.ccbi", "", nullptr, nullptr);
    ASSERT_NE(fromFolder, nullptr);
    EXPECT_EQ(fromFolder->getTag(), 1);
    Node* fromDirectory = manager()->openCcbiFile("same.ccbi", "", nullptr, tempPath("elsewhere/").c_str());
    ASSERT_NE(fromDirectory, nullptr);
    EXPECT_EQ(fromDirectory->getTag(), 2);
    EXPECT_EQ(manager()->openCcbiFile("only-in-folder.ccbi", "", nullptr, tempPath("elsewhere/").c_str()),
              nullptr);
}

TEST_F(LayoutFileLoadingTest, ALoaderIsRegisteredUnderItsClassName) {
    window(960, 640);
    put("custom.ccbi", layout("{10,10}", 4, "PanelThing"));
    EXPECT_EQ(manager()->openCcbiFile("custom.ccbi", "", nullptr, nullptr), nullptr); // no loader yet
    // adopt() takes over the reference that new created, so the loader is not counted once too
    // often.
    RefPtr<CountingLoader> loader = RefPtr<CountingLoader>::adopt(new CountingLoader());
    Node* root = manager()->openCcbiFile("custom.ccbi", "PanelThing", loader.get(), nullptr);
    ASSERT_NE(root, nullptr);
    EXPECT_NE(dynamic_cast<Layer*>(root), nullptr);
    EXPECT_EQ(root->getTag(), 4);
    EXPECT_EQ(loader->made, 1);
    // No loader is passed this time, yet the class is known, and the count of 2 below shows the
    // same object made the node.
    EXPECT_NE(manager()->openCcbiFile("custom.ccbi", "", nullptr, nullptr), nullptr); // stays registered
    EXPECT_EQ(loader->made, 2);
}

TEST_F(LayoutFileLoadingTest, TheOwnerTakesItsMembersAndSizesAreSharesOfTheGivenParentSize) {
    window(960, 640);
    // The root's size is given in percent and has to be resolved against a parent size; the child
    // names a member for the owner to receive.
    put("owned.ccbi", "<plist><dict><key>size</key><string>{50%,25%}</string><key>children</key><array>"
                      "<dict><key>member</key><string>m_part</string><key>tag</key><string>9</string></dict>"
                      "</array></dict></plist>");
    RefPtr<Owner> owner = RefPtr<Owner>::adopt(new Owner());
    Node* root = manager()->openCCBIFile("owned.ccbi", Size(400, 200), owner.get());
    ASSERT_NE(root, nullptr);
    // 50% of 400 is 200 and 25% of 200 is 50.
    EXPECT_EQ(root->getContentSize(), Size(200, 50));
    // Compared before the second opening, which reports the member to the same owner again and
    // would lengthen the list.
    ASSERT_EQ(owner->names, std::vector<std::string>{"m_part"});
    EXPECT_EQ(owner->part->getTag(), 9);
    // Without a size the window serves as the parent: half of 960 is 480, a quarter of 640 is 160.
    Node* byWindow = manager()->openCCBIFile("owned.ccbi", owner.get());
    ASSERT_NE(byWindow, nullptr);
    EXPECT_EQ(byWindow->getContentSize(), Size(480, 160));
}

TEST_F(LayoutFileLoadingTest, AMissingOrBrokenLayoutGivesNoRoot) {
    window(960, 640);
    // Cut off after the key, so the file is found but cannot be parsed, a different failure from
    // the missing file and the empty name.
    put("broken.ccbi", "<plist><dict><key>size</key>");
    for (const char* name : {"missing.ccbi", "broken.ccbi", ""}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(manager()->openCcbiFile(name, "", nullptr, nullptr), nullptr);
        EXPECT_EQ(manager()->openCCBIFile(name, nullptr), nullptr);
        EXPECT_EQ(manager()->openCCBIFile(name, Size(100, 100), nullptr), nullptr);
    }
}

// The panel is centred in the space between the margins, not in the whole window. Were the margins
// 0, a 400 x 300 panel in 960 x 640 would start at (280, 170); unequal margins shift that towards
// the smaller one.
TEST_F(LayoutFileLoadingTest, ACentredPanelStartsAtTheMarginsWhenItFillsTheRest) {
    struct Case {
        float width, height;
        Size size;
    };
    const Case cases[] = {{960, 640, Size(400, 300)}, {1136, 640, Size(900, 560)}, {1280, 720, Size(0, 0)}};
    for (const Case& c : cases) {
        SingletonRegistry::releaseAllForTests();
        window(c.width, c.height);
        // The local variable hides the function of the same name, hence the leading colons.
        SystemStyle* style = ::style();
        const Point o = style->getViewOffset();
        const Point r = style->getViewRightOffset();
        const Size win = Director::sharedDirector()->getWinSize();
        const Point expected((win.width - (c.size.width + o.x + r.x)) / 2 + o.x,
                             (win.height - (c.size.height + o.y + r.y)) / 2 + o.y);
        EXPECT_EQ(manager()->getTargetRelativeViewOffset(c.size), expected) << c.width;
        // A panel the size of the window less both margins starts at the left and bottom margin.
        const Size rest(win.width - o.x - r.x, win.height - o.y - r.y);
        // Here the panel and both margins add up to the window, so the halved remainder is 0 and
        // just the left and bottom margin is left.
        EXPECT_EQ(manager()->getTargetRelativeViewOffset(rest), o) << c.width;
    }
}
