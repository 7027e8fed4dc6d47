// The layout-file dialog kit on the sample assets: the framed dialog with its backdrop, title and close
// button, the popup layers' shared priorities, the popup dialog from a layout, the scale-dependent
// sheets and the relative scale.
#include "core/Global.h"
#include "engine/Director.h"
#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "engine/LayerLoader.h"
#include "engine/Log.h"
#include "engine/Menu.h"
#include "engine/MenuItem.h"
#include "engine/Scene.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"
#include "support/CoreTest.h"
#include "support/TouchCounter.h"
#include "support/TouchTap.h"
#include "ui/DialogLayer.h"
#include "ui/DlgImple.h"
#include "ui/XPopLayer.h"
#include "ui/XUILoader.h"
#include "ui/XUIPopDialog.h"
#include "ui/base/ScaleFactor.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {

// Each test runs in an empty scene with the sample assets on the search path. TearDown fails a
// test whose engine assertion count has moved from the number stored in SetUp, so a test that
// provokes failures on purpose ends with resetAssertionCount() and assertions = 0.
class DialogKitTest : public CoreTest {
protected:
    void SetUp() override {
        CoreTest::SetUp();
        FileUtils::sharedFileUtils()->setSearchPaths(
            {std::string(VELMO_ASSETS) + "/", std::string(VELMO_ASSETS) + "/1024_768/"});
        scene = runEmptyScene();
        // The priority list and the reserve levels are shared by the whole process and outlast a
        // test. They are reset here and again in TearDown, because values such as -2 for the first
        // popup layer hold only from an empty list.
        XPopLayer::s_touchPriorityes.clear();
        XUILoader::resetReserveLevels();
        assertions = assertionCount();
    }
    void TearDown() override {
        EXPECT_EQ(assertionCount(), assertions);
        XPopLayer::s_touchPriorityes.clear();
        XUILoader::resetReserveLevels();
        CoreTest::TearDown();
    }
    static Layer* content(float w, float h) {
        Layer* layer = Layer::create();
        layer->setContentSize(Size(w, h));
        return layer;
    }
    Scene* scene = nullptr;
    int assertions = 0;
};

} // namespace

TEST_F(DialogKitTest, AFramedDialogStandsInItsBackdropWithTitleAndCloseButton) {
    Layer* inner = content(330, 220);
    // The factory itself puts the backdrop into the running scene and the dialog into the
    // backdrop, so a scene has to be running before this call.
    DlgImple* dialog = DlgImple::DlgImpleWithinit(inner, "Upgrade");
    ASSERT_NE(dialog, nullptr);
    DialogLayer* layer = DlgImple::getSharedDialogLayer();
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getParent(), scene);
    EXPECT_EQ(layer->getZOrder(), 700);
    EXPECT_EQ(dialog->getParent(), layer);
    EXPECT_EQ(dialog->getZOrder(), 1000);
    EXPECT_EQ(dialog->getPosition(), Point(480, 320));
    // The frame keeps the content's width and adds 20 to its height: 220 + 20 = 240. The title
    // sits at half the width and 15 below the top, (330 / 2, 240 - 15) = (165, 225), and the close
    // button 20 in from the right and top edges, (310, 220).
    EXPECT_EQ(dialog->getContentSize(), Size(330, 240));
    EXPECT_EQ(layer->getContentSize(), Size(60, 60)) << "the picture's size, taken before the resize";
    EXPECT_EQ(inner->getParent(), dialog);
    EXPECT_EQ(inner->getAnchorPoint(), Point(0, 0));
    EXPECT_STREQ(dialog->getTitleLabel()->getString(), "Upgrade");
    EXPECT_EQ(dialog->getTitleLabel()->getPosition(), Point(165, 225));
    Menu* menu = dialog->getCloseMenu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->getPosition(), Point(0, 0));
    ASSERT_EQ(menu->getChildrenCount(), 1u);
    auto* close = static_cast<MenuItemImage*>(menu->getChildren()->objectAtIndex(0));
    EXPECT_EQ(close->getPosition(), Point(310, 220));
    EXPECT_EQ(layer->getTouchPriority(), -150);

    // The tap on the close button destroys both objects, so after it they may be examined only
    // through these weak handles, not through dialog or layer.
    WeakPtr<DlgImple> dialogHandle(dialog);
    WeakPtr<DialogLayer> layerHandle(layer);
    stepFrames(1, 1.0f / 60);
    testsupport::tap(1, testsupport::centreOf(close));
    EXPECT_EQ(DlgImple::getSharedDialogLayer(), nullptr) << "the backdrop goes with its dialog";
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    AutoreleasePool::current().drain();
    EXPECT_EQ(dialogHandle.get(), nullptr);
    EXPECT_EQ(layerHandle.get(), nullptr);
}

TEST_F(DialogKitTest, ADialogWithoutBackdropLeavesAnotherDialogsBackdropAlone) {
    DlgImple* framed = DlgImple::DlgImpleWithinit(content(200, 110), "first");
    ASSERT_NE(framed, nullptr);
    DlgImple* bare = DlgImple::DlgImpleWithinit1(content(200, 110), "second");
    ASSERT_NE(bare, nullptr);
    EXPECT_EQ(bare->getParent(), scene);
    EXPECT_EQ(bare->getZOrder(), 1000);
    WeakPtr<DlgImple> bareHandle(bare);
    // A null sender is accepted. The scene held the last reference, so the handle is empty at
    // once, without draining the pool, and bare must not be used after this call.
    bare->closeCallBack(nullptr);
    EXPECT_EQ(bareHandle.get(), nullptr) << "the scene held it";
    ASSERT_NE(DlgImple::getSharedDialogLayer(), nullptr);
    EXPECT_EQ(framed->getParent(), DlgImple::getSharedDialogLayer());
    framed->closeCallBack(nullptr);
    EXPECT_EQ(DlgImple::getSharedDialogLayer(), nullptr);
}

TEST_F(DialogKitTest, ADialogTakesTheTouchesOnItOnly) {
    DlgImple* dialog = DlgImple::DlgImpleWithinit1(content(200, 110), "touch");
    ASSERT_NE(dialog, nullptr);
    // The counter comes after the dialog in the touch order. The first tap, 50 left of and 20
    // below the dialog's centre, must be swallowed before it gets here; the second, outside the
    // dialog, must arrive, which also proves that the counter hears touches at all.
    testsupport::TouchCounter* behind = testsupport::TouchCounter::make(-127);
    scene->addChild(behind);
    testsupport::tap(1, Point(430, 300)); // on the dialog, away from its close button
    EXPECT_EQ(behind->began, 0);
    testsupport::tap(2, Point(20, 20));
    EXPECT_EQ(behind->began, 1);
    EXPECT_EQ(dialog->getParent(), scene);
}

TEST_F(DialogKitTest, WithoutItsPictureThereIsNoDialog) {
    // With only the temporary directory to search, the picture cannot be found. Both factories
    // must then return null and leave neither a backdrop nor a child in the scene.
    FileUtils::sharedFileUtils()->setSearchPaths({tempDir() + "/"});
    LogCapture capture;
    EXPECT_EQ(DlgImple::DlgImpleWithinit(content(10, 10), "no picture"), nullptr);
    EXPECT_EQ(DlgImple::DlgImpleWithinit1(content(10, 10), "no picture"), nullptr);
    EXPECT_EQ(DlgImple::getSharedDialogLayer(), nullptr);
    EXPECT_EQ(scene->getChildrenCount(), 0u);
    resetAssertionCount();
    assertions = 0;
}

TEST_F(DialogKitTest, PopupLayersTakePrioritiesFromTheSharedList) {
    // These references keep the layers alive after they leave the scene, which shows that a list
    // entry goes on removal, not on destruction, and lets layers[0] be used at the end.
    std::vector<RefPtr<XPopLayer>> layers;
    for (int i = 0; i < 3; ++i)
        layers.emplace_back(XPopLayer::create());
    scene->addChild(layers[0].get());
    EXPECT_EQ(layers[0]->getParentPriority(), -2);
    scene->addChild(layers[1].get());
    EXPECT_EQ(layers[1]->getParentPriority(), -12);
    // A layer gets -2 when the list is empty, otherwise the first entry minus 10. That entry stays
    // -2 while layers[0] is in the scene, so the second and third layers both get -2 - 10 = -12,
    // and duplicates are normal.
    scene->addChild(layers[2].get());
    EXPECT_EQ(layers[2]->getParentPriority(), -12) << "the list's first entry is still -2";
    EXPECT_EQ(XPopLayer::s_touchPriorityes, (std::vector<int>{-2, -12, -12}));
    EXPECT_EQ(layers[0]->getTouchPriority(), -128);

    // Two entries equal -12 here and just one may go: a layer gives back a single entry, not every
    // entry with its value.
    layers[1]->removeFromParentAndCleanup(true);
    EXPECT_EQ(XPopLayer::s_touchPriorityes, (std::vector<int>{-2, -12}));
    layers[0]->removeFromParentAndCleanup(true);
    layers[2]->removeFromParentAndCleanup(true);
    EXPECT_TRUE(XPopLayer::s_touchPriorityes.empty());
    layers[0]->setClassName("Pop");
    EXPECT_EQ(layers[0]->getClassName(), "Pop");
}

TEST_F(DialogKitTest, APopupDialogHoldsItsLayoutInTheMiddleOfTheScene) {
    XUIPopDialog* popup = XUIPopDialog::PopDialog("root", "1024_768/CCB960_640/popDialog.ccbi", "PopPanel",
                                                  LayerLoader::create());
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->getParent(), scene);
    EXPECT_EQ(popup->getZOrder(), 10000);
    EXPECT_EQ(popup->getContentSize(), Size(926, 580));
    EXPECT_EQ(popup->getPosition(), Point(480, 320));
    EXPECT_EQ(popup->getAnchorPoint(), Point(0.5f, 0.5f));
    Node* layout = popup->getChildLayer();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->getParent(), popup);
    EXPECT_EQ(layout->getPosition(), Point(463, 290));
    auto* inner = dynamic_cast<XPopLayer*>(layout->getChildByTag(7));
    ASSERT_NE(inner, nullptr) << "made by the popup layer's loader";
    // The single entry belongs to the nested popup layer; the popup dialog around it takes no
    // priority from this list.
    EXPECT_EQ(XPopLayer::s_touchPriorityes, (std::vector<int>{-2}));

    WeakPtr<Node> held(layout);
    // Old and new child are one object here, so a setter that released the old one first could
    // destroy the node it is about to keep.
    popup->setChildLayer(layout); // the same node: nothing changes
    popup->removeFromParentAndCleanup(true);
    AutoreleasePool::current().drain();
    EXPECT_EQ(held.get(), nullptr);
    EXPECT_TRUE(XPopLayer::s_touchPriorityes.empty());

    LogCapture capture;
    EXPECT_EQ(XUIPopDialog::PopDialog("root", "CCB960_640/missing.ccbi", "", nullptr), nullptr);
    resetAssertionCount();
    assertions = 0;
}

TEST_F(DialogKitTest, ReadingALayoutTakesTheGivenSizeTheOwnersOrNone) {
    Node* plain = XUILoader::ReadCCBFile("1024_768/CCB960_640/tipdlg.ccbi", nullptr, nullptr);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->getContentSize(), Size(600, 400));
    Layer* owner = content(300, 200);
    EXPECT_NE(XUILoader::ReadCCBFile("1024_768/CCB960_640/tipdlg.ccbi", owner, nullptr), nullptr);
    const Size size(100, 100);
    EXPECT_NE(XUILoader::ReadCCBFile("1024_768/CCB960_640/tipdlg.ccbi", nullptr, &size), nullptr);
    Node* loaded = DlgImple::OpenCCBi(0, 0, "PopPanel", "CCB960_640/popDialog.ccbi", nullptr);
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->getContentSize(), Size(800, 500));
}

TEST_F(DialogKitTest, SheetsAreTriedAtTheArtScaleThenTheReserveDirectories) {
    Director::sharedDirector()->setFrameSize(900, 600); // scale factor 1.5
    Director::sharedDirector()->setContentScaleFactor(1);
    Array* paths = XUILoader::getReservePaths("skin/");
    std::vector<std::string> listed;
    for (unsigned int i = 0; i < paths->count(); ++i)
        listed.push_back(static_cast<String*>(paths->objectAtIndex(i))->getCString());
    // The reserve levels run from small to large and the plain directory comes last, as the final
    // fallback. The five levels listed are those in force after resetReserveLevels() in SetUp.
    EXPECT_EQ(listed, (std::vector<std::string>{"skin/75x/", "skin/100x/", "skin/150x/", "skin/200x/",
                                                "skin/400x/", "skin/"}));

    EXPECT_FALSE(XUILoader::TryAddSpriteFramesWithFile(nullptr, "component.plist"));
    EXPECT_FALSE(XUILoader::TryAddSpriteFramesWithFile("1024_768/skin1024_768/", nullptr));
    FileUtils* files = FileUtils::sharedFileUtils();
    // The setting starts as true so that a search which turned the notice off and did not restore
    // it would be noticed. Both the successful and the failing search are covered by the check
    // that follows them.
    files->setPopupNotify(true);
    EXPECT_TRUE(XUILoader::TryAddSpriteFramesWithFile("1024_768/skin1024_768/", "component.plist"))
        << "found in the directory itself";
    EXPECT_NE(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("menubg2.png"), nullptr);
    EXPECT_FALSE(XUILoader::TryAddSpriteFramesWithFile("1024_768/skin1024_768/", "none.plist"));
    EXPECT_TRUE(files->isPopupNotify()) << "the notice setting is put back";
    {
        // The guard works by scope: the notice is off while it lives and comes back when the
        // closing brace destroys it.
        XUILoader::GuardDisablePopupNotify quiet;
        EXPECT_FALSE(files->isPopupNotify());
    }
    EXPECT_TRUE(files->isPopupNotify());
    resetAssertionCount();
    assertions = 0;
}

TEST_F(DialogKitTest, TheRelativeScaleIsTheSmallerOfBothRatios) {
    struct Case {
        float width, height, contentScale, expected;
    };
    // In the last case the width gives 1024 / 960 = 1.067 and the height 768 / 640 = 1.2, so the
    // width decides. In the middle one the height gives 1080 / 1280 = 0.844 and decides instead.
    const std::vector<Case> cases = {
        {960, 640, 1, 1},
        {1920, 1080, 1, 1080.0f / 1280}, // scale 4: the height term is the smaller
        {1024, 768, 1, 1024.0f / 960},
    };
    for (const Case& c : cases) {
        Director::sharedDirector()->setFrameSize(c.width, c.height);
        Director::sharedDirector()->setContentScaleFactor(c.contentScale);
        EXPECT_FLOAT_EQ(getRelativeScaleFactor(), c.expected) << c.width << " x " << c.height;
    }
}
