// Panels laid as they are on the pop-up layer by view id (tips, menus, number pads, modal boxes): the
// row's tag and z or the opener's tag, what becomes of what lay under the tag, no frame and no tracking,
// no layer no panel (or the running scene when the row says so); and the pages of tab windows, made by
// id and never opened alone.
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Layer.h"
#include "engine/Scene.h"
#include "support/CoreTest.h"
#include "ui/PanelCatalog.h"
#include "ui/PopUpViewManager.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine;

namespace {
// The id must be free in the shared catalog, and so must the one after it: one test lays it before
// adding a row, and another asks for the reload of kRowId + 1, both expecting null.
constexpr int kRowId = 990001;
constexpr int kRowTag = 4242;
// Differs from kRowTag, so that under() shows whether the row's tag or the opener's was used.
constexpr int kOtherTag = 4343;

// Remembers the arguments it was laid with and runs the opener's call when asked.
class LaidNode : public Layer {
public:
    int first = 0;
    // A plain pointer that holds no reference, so the opener has to live until runCall() is done.
    Object* target = nullptr;
    SEL_CallFunc call = nullptr;
    // Does nothing unless both target and call were given, so a panel laid without an opener can
    // still be asked.
    void runCall() {
        if (target && call) (target->*call)();
    }
};

class Opener : public Object {
public:
    void hit() { ++hits; }
    int hits = 0;
};

// Counts the runs of layerRow's maker. It is global because the maker captures nothing, and it
// tells "nothing was made" apart from "made but not laid".
int g_made = 0;

// Builds a row whose maker copies its arguments into a LaidNode. A tag of nullopt leaves layerTag
// empty, so the row then names no tag to lay under or to clear.
PanelEntry layerRow(LayerUnder under, std::optional<int> tag = kRowTag, int z = 0) {
    return {.viewId = kRowId,
            .name = "laid",
            .layer = [](const PanelArgs& args) -> Node* {
                ++g_made;
                auto* node = engine::create<LaidNode>();
                node->first = args.first;
                node->target = args.target;
                node->call = args.call;
                // The maker places the node itself: first = 31 gives (31, 7). A lay that centred
                // or moved the node would show up as another position.
                node->setPosition(Point(static_cast<float>(args.first), 7));
                return node;
            },
            .layerTag = tag,
            .layerZ = z,
            .under = under};
}

class PanelLayerTest : public CoreTest {
protected:
    // The base set-up comes first. The pop-up layer is then hung in the running scene before it is
    // made the global one, so that what is laid on it is running at once.
    void SetUp() override {
        CoreTest::SetUp();
        scene = runEmptyScene();
        popup = Layer::create();
        scene->addChild(popup);
        global()->setPopupLayer(popup);
        g_made = 0;
    }
    // Gathers the direct children of the pop-up layer with this tag, in child order; deeper nodes
    // are not searched.
    std::vector<Node*> under(int tag) const {
        std::vector<Node*> found;
        for (Object* o : *popup->getChildren())
            if (auto* n = dynamic_cast<Node*>(o); n && n->getTag() == tag) found.push_back(n);
        return found;
    }
    Scene* scene = nullptr;
    Layer* popup = nullptr;
};
} // namespace

TEST_F(PanelLayerTest, IsLaidUnframedAndUntrackedAtTheRowsTagAndZWhereItsRowPlacedIt) {
    PanelCatalog::Scoped row(layerRow(LayerUnder::Stays, kRowTag, 9));
    // The count is compared with its value before the lay, so the check does not depend on the
    // manager starting empty.
    const unsigned tracked = panels()->getViewCount();
    auto* node = panels()->lay<LaidNode>(kRowId, {.first = 31});
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), popup);
    EXPECT_EQ(node->getTag(), kRowTag);
    EXPECT_EQ(node->getZOrder(), 9);
    EXPECT_EQ(node->getPosition(), Point(31, 7));
    EXPECT_EQ(node->first, 31);
    EXPECT_TRUE(node->isRunning());
    EXPECT_EQ(panels()->getViewCount(), tracked);
    EXPECT_EQ(panels()->getViewById(kRowId), nullptr);
    EXPECT_EQ(panels()->getIsShowView(), 0);
}

TEST_F(PanelLayerTest, OpenByIdLaysItTooAndTheOpenersTagWinsOverTheRows) {
    PanelCatalog::Scoped row(layerRow(LayerUnder::Stays));
    // open() answers with a bool, so the laid node is looked for by tag: the first call must leave
    // one node at 4343 and none at 4242, the second one at 4242.
    ASSERT_TRUE(panels()->open(kRowId, {.tag = kOtherTag}));
    ASSERT_EQ(under(kOtherTag).size(), 1u);
    EXPECT_TRUE(under(kRowTag).empty());
    ASSERT_TRUE(panels()->open(kRowId));
    EXPECT_EQ(under(kRowTag).size(), 1u);
}

TEST_F(PanelLayerTest, WhatLiesUnderTheTagStaysGoesOrKeepsItsPlaceAsTheRowOrTheOpenerSays) {
    struct Case {
        const char* name;
        LayerUnder rowUnder;
        std::optional<LayerUnder> openerUnder;
        bool laid;
        // Counts the old node too: with Stays the old and the new one share the tag, which makes
        // 2, while Replaced and Kept both leave 1.
        std::size_t underTag;
        bool oldStays;
    };
    const Case cases[] = {
        {"stays", LayerUnder::Stays, std::nullopt, true, 2, true},
        {"replaced", LayerUnder::Replaced, std::nullopt, true, 1, false},
        {"kept", LayerUnder::Kept, std::nullopt, false, 1, true},
        {"the opener replaces", LayerUnder::Stays, LayerUnder::Replaced, true, 1, false},
        {"the opener keeps", LayerUnder::Replaced, LayerUnder::Kept, false, 1, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case lays under the same tag, so what the case before left there would spoil the
        // count.
        popup->removeAllChildrenWithCleanup(true);
        PanelCatalog::Scoped row(layerRow(c.rowUnder));
        Node* old = Node::create();
        popup->addChild(old, 0, kRowTag);
        g_made = 0;
        // An empty openerUnder leaves the choice to the row; a set one wins, so a Stays row opened
        // with Replaced drops the old node.
        Node* laid = panels()->lay(kRowId, {.under = c.openerUnder});
        EXPECT_EQ(laid != nullptr, c.laid);
        EXPECT_EQ(g_made, c.laid ? 1 : 0) << "a kept place makes nothing";
        EXPECT_EQ(under(kRowTag).size(), c.underTag);
        // Reads the old node after it may have been removed, so the autorelease pool must not be
        // drained between the lay and this check.
        EXPECT_EQ(old->getParent() == popup, c.oldStays);
    }
}

TEST_F(PanelLayerTest, WithoutATagItKeepsItsOwnAndNothingElseIsRemoved) {
    // Replaced needs a tag to know what to replace. With none, the node at kRowTag stays, and so
    // does the first laid panel when the second comes.
    PanelCatalog::Scoped row(layerRow(LayerUnder::Replaced, std::nullopt));
    Node* other = Node::create();
    popup->addChild(other, 0, kRowTag);
    Node* first = panels()->lay(kRowId);
    Node* second = panels()->lay(kRowId);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->getParent(), popup);
    EXPECT_EQ(second->getParent(), popup);
    EXPECT_EQ(other->getParent(), popup);
    EXPECT_EQ(first->getTag(), kNodeTagInvalid);
}

TEST_F(PanelLayerTest, TheOpenersCallRunsFromTheLaidPanel) {
    PanelCatalog::Scoped row(layerRow(LayerUnder::Stays));
    // adopt() takes over the reference that new gave, and the RefPtr keeps the opener alive while
    // the node points at it.
    RefPtr<Opener> opener = RefPtr<Opener>::adopt(new Opener());
    auto* node =
        panels()->lay<LaidNode>(kRowId, {.target = opener.get(), .call = callfunc_selector(Opener::hit)});
    ASSERT_NE(node, nullptr);
    node->runCall();
    EXPECT_EQ(opener->hits, 1);
}

TEST_F(PanelLayerTest, WithoutAPopupLayerNothingIsMadeUnlessTheRowFallsBackOnTheRunningScene) {
    global()->setPopupLayer(nullptr);
    {
        // The block ends this row's scope before the fallback row is registered under the same id.
        PanelCatalog::Scoped row(layerRow(LayerUnder::Stays));
        EXPECT_EQ(panels()->lay(kRowId), nullptr);
        EXPECT_FALSE(panels()->open(kRowId));
        // A null result alone could also mean a node made and dropped; the counter shows the maker
        // never ran.
        EXPECT_EQ(g_made, 0);
    }
    PanelEntry fallback = layerRow(LayerUnder::Stays);
    fallback.orRunningScene = true;
    PanelCatalog::Scoped row(fallback);
    Node* node = panels()->lay(kRowId);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->getParent(), Director::sharedDirector()->getRunningScene());
}

TEST_F(PanelLayerTest, ALayOfARowThatIsNotLaidOrOfNoRowGivesNothing) {
    EXPECT_EQ(panels()->lay(kRowId), nullptr);
    // A row with make and no layer is a framed panel: lay() must refuse it and leave the pop-up
    // layer as it was.
    PanelCatalog::Scoped framed(
        {.viewId = kRowId, .name = "framed", .make = [](const PanelArgs&) -> BaseView* {
             return engine::create<BaseView>();
         }});
    const std::size_t children = popup->getChildrenCount();
    EXPECT_EQ(panels()->lay(kRowId), nullptr);
    EXPECT_EQ(popup->getChildrenCount(), children);
}

TEST(PanelLayerCatalogTest, ALaidRowOnlyLaysAndAPageOnlyMakes) {
    // A catalog of its own, so the small ids here cannot meet the shared rows. The makers return
    // null because add() is tested on which fields are set together, not on what they make.
    PanelCatalog catalog;
    auto make = [](const PanelArgs&) -> BaseView* { return nullptr; };
    auto lay = [](const PanelArgs&) -> Node* { return nullptr; };
    EXPECT_TRUE(catalog.add({.viewId = 1, .name = "laid", .layer = lay}));
    EXPECT_FALSE(catalog.add({.viewId = 2, .name = "laid and made", .make = make, .layer = lay}));
    EXPECT_FALSE(catalog.add(
        {.viewId = 3, .name = "laid with a road", .open = [](const PanelArgs&) {}, .layer = lay}));
    EXPECT_FALSE(catalog.add({.viewId = 4, .name = "laid page", .layer = lay, .page = true}));
    EXPECT_TRUE(catalog.add({.viewId = 5, .name = "page", .make = make, .page = true}));
    EXPECT_FALSE(catalog.add({.viewId = 6,
                              .name = "page with a road",
                              .make = make,
                              .open = [](const PanelArgs&) {},
                              .page = true}));
    EXPECT_FALSE(catalog.add({.viewId = 7, .name = "page of nothing", .page = true}));
    EXPECT_NE(catalog.find(1), nullptr);
    EXPECT_NE(catalog.find(5), nullptr);
    for (int refused : {2, 3, 4, 6, 7})
        EXPECT_EQ(catalog.find(refused), nullptr) << refused;
}

TEST_F(PanelLayerTest, APageIsMadeByIdWithItsReloadButNeverOpenedOrFramedAlone) {
    // The counters are static because a member function of a local struct and a lambda without
    // captures can reach no ordinary local.
    static int reloads = 0;
    static int shownWith = 0;
    struct Page : BaseView {
        void reload(Object*) { ++reloads; }
    };
    PanelCatalog::Scoped row({.viewId = kRowId,
                              .name = "page",
                              .make = [](const PanelArgs&) -> BaseView* { return engine::create<Page>(); },
                              .shown = [](BaseView*, const PanelArgs& args) { shownWith = args.first; },
                              .page = true,
                              .reload = callfuncO_selector(Page::reload)});
    EXPECT_FALSE(panels()->open(kRowId));
    EXPECT_FALSE(panels()->frame(kRowId, {}));
    EXPECT_EQ(panels()->getViewById(kRowId), nullptr);
    EXPECT_EQ(popup->getChildrenCount(), 0u);
    // Making goes through the catalog, not the manager, so the page has no frame and does not run
    // until some parent takes it.
    BaseView* page = PanelCatalog::shared().make(kRowId);
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->isRunning());
    SEL_CallFuncO reload = PanelCatalog::shared().reloadOf(kRowId);
    ASSERT_NE(reload, nullptr);
    (page->*reload)(nullptr);
    EXPECT_EQ(reloads, 1);
    // Hands the arguments to the row's shown function, which stores first, so 12 must come back in
    // shownWith.
    PanelCatalog::shared().pageShown(kRowId, page, {.first = 12});
    EXPECT_EQ(shownWith, 12);
    EXPECT_EQ(PanelCatalog::shared().reloadOf(kRowId + 1), nullptr);
}
