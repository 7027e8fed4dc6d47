// The button rows of a layout table (captions, where the button goes and which of its points stands on
// the place, picture and text buttons alike), a label row that takes a colour at the layout's size, and
// the placing of any node by its centre or its corner, layers included.
#include "engine/Create.h"
#include "engine/LabelTTF.h"
#include "engine/Layer.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "support/PanelNetTest.h"
#include "support/TouchTap.h"
#include "ui/BaseView.h"
#include "ui/NodePlace.h"
#include "ui/PanelLayout.h"
#include "ui/PanelText.h"
#include "ui/base/SystemStyle.h"
#include "widgets/XButton.h"
#include "widgets/XCustomButton.h"

#include <gtest/gtest.h>

#include <string>

using namespace engine;

namespace {

// Returns a string that lives until the program ends, because buildWith passes its c_str() into
// the layout and a temporary would leave that pointer dangling.
const std::string& dataFolder() {
    static const std::string folder = std::string(VELMO_TEST_DATA) + "/ui/";
    return folder;
}

// tests/data/ui/ButtonPlaces.ccbi: a 400 x 300 root; node 1 at (50, 60), 120 x 80, holding node 2 at
// (30, 20), 40 x 30; node 4 at (300, 200), 60 x 40; label 3, Arial 18.
class RowsPanel : public BaseView {
public:
    static RowsPanel* create() { return engine::create<RowsPanel>(&RowsPanel::init); }
    bool init() override { return BaseView::init(); }
    // Builds a table of just the one row over the test layout and keeps the resulting root, from
    // which the tests look up the places. A null result means that the build failed.
    Node* buildWith(PanelRow row) {
        return root = build({"RowsPanel",
                             "ButtonPlaces.ccbi",
                             {std::move(row)},
                             PanelLayout::Load::Plain,
                             PanelLayout::Attach::Fit,
                             dataFolder().c_str()});
    }
    // The handler named by the button rows. It counts instead of setting a flag, so a press
    // delivered twice shows up as 2.
    void pressed() { ++presses; }

    Node* root = nullptr;
    // A row is given one of these three fields and the build stores the widget it made there. A
    // field stays null when no row was bound to it, which the tests rely on to see that the widget
    // was made.
    XCustomButton* picture = nullptr;
    XButton* text = nullptr;
    LabelTTF* label = nullptr;
    int presses = 0;
};

class PanelButtonRowsTest : public PanelNetTest {
protected:
    // Takes a function that makes the row, not the row itself, because a row is bound to the
    // fields of a panel that does not exist until this runs. It is a plain function pointer, so
    // the lambdas passed in cannot capture anything.
    RowsPanel* shown(PanelRow (*row)(RowsPanel*)) {
        RowsPanel* panel = RowsPanel::create();
        // The panel joins the popup before it is built, so the popup keeps it alive and its
        // buttons can be tapped and measured in world space. If the build fails, the panel stays
        // there and null is returned.
        popup->addChild(panel);
        if (!panel->buildWith(row(panel))) return nullptr;
        return panel;
    }
};

// A bounding box is given in the parent's space, with scale and anchor already counted, so it is
// the parent that converts it. The node must have a parent. A box at (150, 75) of 100 x 50 gives
// the parent's point (200, 100).
Point worldCentre(const Node* node) {
    const Rect box = node->boundingBox();
    return node->getParent()->convertToWorldSpace(
        Point(box.origin.x + box.size.width / 2, box.origin.y + box.size.height / 2));
}

// The lower left corner of the box as drawn, which is not the node's position unless its anchor is
// there too. It needs a parent, as worldCentre does.
Point worldCorner(const Node* node) {
    return node->getParent()->convertToWorldSpace(node->boundingBox().origin);
}

// The points come through chains of transforms, so they are compared with a small tolerance rather
// than exactly.
void expectNear(const Point& got, const Point& want) {
    EXPECT_NEAR(got.x, want.x, 0.01f);
    EXPECT_NEAR(got.y, want.y, 0.01f);
}

TEST_F(PanelButtonRowsTest, APictureButtonRowCaptionsItsButtonAtTheGivenOrDefaultLook) {
    struct Case {
        const char* name;
        PanelRow (*row)(RowsPanel*);
        const char* key; // null: no caption
        // Not looked at when key is null, and neither is the colour; the captionless row fills
        // both with 0.
        float size;
        // An index for the style's getColorValue, not a colour.
        int colour;
    };
    SystemStyle* s = style();
    const Case cases[] = {
        {"the style's button size and colour",
         [](RowsPanel* p) {
             // Only the text key is given, so size and colour fall back to the style's button size
             // and colour 35.
             return button(p->picture, "4", callfunc_selector(RowsPanel::pressed), ButtonSkins::kConfirm, {},
                           {"maishibingGMSL"});
         },
         "maishibingGMSL", s->getDefaultButtonFontSize(), 35},
        {"a size name and a colour",
         [](RowsPanel* p) {
             // The 16 is the name of a size: the row expects whatever getFontSize16 returns, which
             // need not be 16.
             return button(p->picture, "1/2", callfunc_selector(RowsPanel::pressed), ButtonSkins::kConfirm,
                           {}, {"mubingSD", 16, 41});
         },
         "mubingSD", static_cast<float>(s->getFontSize16()), 41},
        {"no caption",
         [](RowsPanel* p) {
             return button(p->picture, "4", callfunc_selector(RowsPanel::pressed), ButtonSkins::kConfirm);
         },
         nullptr, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsPanel* panel = shown(c.row);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->picture, nullptr);
        LabelTTF* caption = buttonCaption(panel->picture);
        if (!c.key) {
            EXPECT_EQ(caption, nullptr);
            // The one child is the button's picture; a caption, even an empty one, would make it
            // two.
            EXPECT_EQ(panel->picture->getChildrenCount(), 1u) << "a bare picture";
            // This path leaves the loop body early, so it has to remove the panel itself.
            panel->removeFromParentAndCleanup(true);
            continue;
        }
        ASSERT_NE(caption, nullptr);
        EXPECT_EQ(caption->getParent(), panel->picture);
        EXPECT_EQ(caption->getString(), panelText(c.key));
        // If the key had no text and the lookup handed the key back, the check above would pass on
        // the raw key. This one would not.
        EXPECT_NE(caption->getString(), c.key);
        EXPECT_EQ(caption->getFontSize(), c.size);
        EXPECT_EQ(caption->getFontFillColor(), s->getColorValue(c.colour));
        EXPECT_EQ(caption->getFontName(), s->getDefFontName());
        expectNear(worldCentre(caption), worldCentre(panel->picture));
        // The caption does not take the press: the button still does.
        testsupport::tap(1, worldCentre(panel->picture));
        // Exactly one, since the panel is new in this row and its count started at 0.
        EXPECT_EQ(panel->presses, 1);
        // Panels of different rows have buttons at the same places, so one left in the popup could
        // take the tap meant for the next.
        panel->removeFromParentAndCleanup(true);
    }
}

TEST_F(PanelButtonRowsTest, AButtonRowPutsItsButtonInTheParentAndByThePointItsPlaceSays) {
    using P = ButtonPlace::Parent;
    using A = ButtonPlace::Align;
    // Names the expected parent in the table, where the nodes themselves do not exist yet; the
    // loop turns it into a node after the build.
    enum class Holder { Panel, Root, Node1, Node2 };
    struct Case {
        const char* name;
        PanelRow (*row)(RowsPanel*);
        bool text;
        Holder holder;
        // The place's point that the button's centre (or corner) stands on, in world space.
        Point (*target)(RowsPanel*);
        // Decides whether the button's centre or its corner is compared with the target.
        A align;
        int z = 0;
        // With this default the loop skips the tag check.
        int tag = ButtonPlace::kNoTag;
    };
    // Finds a place from a path of one or two single-digit tags. For "1/2" it takes child 1 of the
    // root and then that node's child 2; for "4" the second character is the terminating zero, so
    // it stops after the first step.
    const auto at = [](RowsPanel* p, const char* path) {
        Node* place = p->root->getChildByTag(path[0] - '0');
        if (path[1] == '/') place = place->getChildByTag(path[2] - '0');
        return place;
    };
    // The lambdas in the table must convert to plain function pointers and so may not capture. A
    // static variable can be used without a capture, which is why the helper is reached through
    // this one.
    static Node* (*placeOf)(RowsPanel*, const char*) = at;
    // Where the place itself stands, in world space. Its position is measured in its parent, so
    // the parent does the conversion.
    const auto positionOf = [](RowsPanel* p, const char* path) {
        Node* place = placeOf(p, path);
        return place->getParent()->convertToWorldSpace(place->getPosition());
    };
    static Point (*pos)(RowsPanel*, const char*) = positionOf;
    const auto pressed = callfunc_selector(RowsPanel::pressed);
    // Static for the same reason as the two helpers above.
    static const SEL_CallFunc handler = pressed;
    const Case cases[] = {
        {"a top-level place: on the panel, centred on it",
         [](RowsPanel* p) { return button(p->picture, "4", handler, ButtonSkins::kConfirm); }, false,
         Holder::Panel, [](RowsPanel* p) { return pos(p, "4"); }, A::Centre},
        {"a nested place: in its parent, centred on it",
         [](RowsPanel* p) { return button(p->picture, "1/2", handler, ButtonSkins::kConfirm); }, false,
         Holder::Node1, [](RowsPanel* p) { return pos(p, "1/2"); }, A::Centre},
        {"a nested place on the panel: at its local position",
         [](RowsPanel* p) { return button(p->picture, "1/2", handler, ButtonSkins::kConfirm, {P::Panel}); },
         false, Holder::Panel,
         [](RowsPanel* p) { return p->convertToWorldSpace(placeOf(p, "1/2")->getPosition()); }, A::Centre},
        {"the place's parent for a top-level place: the root",
         [](RowsPanel* p) {
             // The same place as in the first row, where the default parent is the panel; asking
             // for the place's parent gives the layout's root instead.
             return button(p->picture, "4", handler, ButtonSkins::kConfirm, {P::PlaceParent, A::Corner});
         },
         false, Holder::Root, [](RowsPanel* p) { return pos(p, "4"); }, A::Corner},
        {"inside the place, centred",
         [](RowsPanel* p) {
             // The parent is now the place itself, which is 40 x 30, so its centre is (20, 15) in
             // its own space. The last two values are the z order and the tag.
             return button(p->picture, "1/2", handler, ButtonSkins::kConfirm, {P::Place, A::Centre, 3, 101});
         },
         false, Holder::Node2,
         [](RowsPanel* p) { return placeOf(p, "1/2")->convertToWorldSpace(Point(20, 15)); }, A::Centre, 3,
         101},
        {"inside the place, by its corner",
         [](RowsPanel* p) {
             return button(p->picture, "1/2", handler, ButtonSkins::kConfirm, {P::Place, A::Corner});
         },
         false, Holder::Node2,
         [](RowsPanel* p) { return placeOf(p, "1/2")->convertToWorldSpace(Point(0, 0)); }, A::Corner},
        {"a text button, a layer, centred on a top-level place",
         [](RowsPanel* p) { return textButton(p->text, "4", handler, "mubingSD"); }, true, Holder::Panel,
         [](RowsPanel* p) { return pos(p, "4"); }, A::Centre},
        {"a text button by its corner in a nested place's parent, z 1 and tag 102",
         [](RowsPanel* p) {
             // The parent is left at its default, which for a nested place is the node that holds
             // it, here node 1.
             return textButton(p->text, "1/2", handler, "mubingSD", {0, 50, 37, 3, 0},
                               {P::Default, A::Corner, 1, 102});
         },
         true, Holder::Node1, [](RowsPanel* p) { return pos(p, "1/2"); }, A::Corner, 1, 102},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsPanel* panel = shown(c.row);
        ASSERT_NE(panel, nullptr);
        // A row fills only one of the two fields. The casts give both branches the common type
        // that the conditional needs.
        Node* made = c.text ? static_cast<Node*>(panel->text) : static_cast<Node*>(panel->picture);
        ASSERT_NE(made, nullptr);
        Node* holder = c.holder == Holder::Panel   ? static_cast<Node*>(panel)
                       : c.holder == Holder::Root  ? panel->root
                       : c.holder == Holder::Node1 ? placeOf(panel, "1")
                                                   : placeOf(panel, "1/2");
        EXPECT_EQ(made->getParent(), holder);
        EXPECT_EQ(made->getZOrder(), c.z);
        if (c.tag != ButtonPlace::kNoTag) {
            // Looking the tag up in the holder shows both that the button carries it and that no
            // other child is found first.
            EXPECT_EQ(holder->getChildByTag(c.tag), made);
        }
        const Point target = c.target(panel);
        expectNear(c.align == A::Centre ? worldCentre(made) : worldCorner(made), target);
        // Where it is drawn is where it takes its touches.
        testsupport::tap(1, worldCentre(made));
        // A text button is a layer, so this also shows that its touch area moved along with its
        // picture.
        EXPECT_EQ(panel->presses, 1);
        panel->removeFromParentAndCleanup(true);
    }
    // A text button row makes the XButton the look names, with its text.
    RowsPanel* panel = shown([](RowsPanel* p) {
        return textButton(p->text, "4", handler, "mubingSD", {0, 50, 37, 3, 0});
    });
    ASSERT_NE(panel, nullptr);
    ASSERT_NE(panel->text, nullptr);
    // The 3 is the fourth value of the look given above.
    EXPECT_EQ(panel->text->getStyle(), 3);
    EXPECT_EQ(panel->text->getFontSize(), static_cast<int>(style()->getDefaultButtonFontSize()));
    EXPECT_EQ(panel->text->getButtonText()->getString(), panelText("mubingSD"));
}

TEST_F(PanelButtonRowsTest, ALabelRowOfSizeNothingTakesItsColourAtTheLayoutsSizeAndFace) {
    SystemStyle* s = style();
    // Colour 41's outline and shadow as a sized row gives them.
    RowsPanel* sized = shown([](RowsPanel* p) { return label(p->label, "3", nullptr, {16, 41}); });
    ASSERT_NE(sized, nullptr);
    ASSERT_NE(sized->label, nullptr);
    // Without an outline the colour and width read next would mean nothing, and the comparisons
    // built on them would prove nothing.
    ASSERT_TRUE(sized->label->isStrokeEnabled());
    const Color3B outline41 = sized->label->getStrokeColor();
    const float width41 = sized->label->getStrokeSize();
    // A row with no look at all, to learn the fill that the layout itself gives the label.
    RowsPanel* bare = shown([](RowsPanel* p) { return label(p->label, "3"); });
    ASSERT_NE(bare, nullptr);
    ASSERT_NE(bare->label, nullptr);
    const Color3B layoutFill = bare->label->getFontFillColor();
    // If the layout's own fill were already colour 41, the cases below could not tell a colour
    // that was applied from one that was ignored.
    ASSERT_NE(layoutFill, s->getColorValue(41));

    struct Case {
        const char* name;
        PanelRow (*row)(RowsPanel*);
        const char* face;
        Color3B fill;
        bool stroke;
    };
    const Case cases[] = {
        {"a colour at the layout's size and face",
         [](RowsPanel* p) {
             // Size 0 leaves both the size and the face of the layout, so the label stays Arial 18
             // and only takes the colour and its outline.
             return label(p->label, "3", nullptr, {0, 41});
         },
         "Arial", s->getColorValue(41), true},
        {"no colour: the layout's look",
         [](RowsPanel* p) {
             return label(p->label, "3", nullptr, {0, 0});
         },
         "Arial", layoutFill, false},
        {"the layout's size in the styled face",
         [](RowsPanel* p) {
             // Unlike 0, kLayoutSize keeps the 18 but changes the face to the styled one.
             return label(p->label, "3", nullptr, {LabelLook::kLayoutSize, 41});
         },
         "FZZhunYuan-M02S", s->getColorValue(41), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RowsPanel* panel = shown(c.row);
        ASSERT_NE(panel, nullptr);
        ASSERT_NE(panel->label, nullptr);
        // The same in all the cases: none of them names a size of its own.
        EXPECT_EQ(panel->label->getFontSize(), 18.0f);
        EXPECT_EQ(panel->label->getFontName(), c.face);
        EXPECT_EQ(panel->label->getFontFillColor(), c.fill);
        EXPECT_EQ(panel->label->isStrokeEnabled(), c.stroke);
        // Where no outline is expected, its colour and width are left unchecked.
        if (c.stroke) {
            EXPECT_EQ(panel->label->getStrokeColor(), outline41);
            EXPECT_EQ(panel->label->getStrokeSize(), width41);
        }
    }
    // The row's own outline still replaces the colour's.
    RowsPanel* own = shown([](RowsPanel* p) {
        // The third and fourth values are the row's own outline colour and width. They replace
        // those of colour 41, while the fill still comes from it.
        return label(p->label, "3", nullptr, {0, 41, Color3B(1, 2, 3), 2});
    });
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(own->label->getFontFillColor(), s->getColorValue(41));
    EXPECT_EQ(own->label->getStrokeColor(), Color3B(1, 2, 3));
    EXPECT_EQ(own->label->getStrokeSize(), 2.0f);
}

// A node 100 x 50 in a parent: where it must stand for its centre to be at (200, 100) and for its corner
// to be at (10, 10), worked out by hand for each form.
TEST(NodePlace, ALayerAndOtherNodesStandByTheirCentreOrCornerWhateverTheirAnchor) {
    struct Case {
        const char* name;
        Node* (*make)();
        // The position expected after placeByCentre, not the centre itself; the two agree only for
        // the node whose anchor is its centre.
        Point forCentre;
        Point forCorner;
    };
    const Case cases[] = {
        // A layer: its anchor (0.5, 0.5) does not count for its position, so it stands by its corner.
        {"a layer", [] { return static_cast<Node*>(Layer::create()); }, Point(150, 75), Point(10, 10)},
        {"a layer at scale 2, scaled about its centre",
         [] {
             Node* n = Layer::create();
             // The layer grows to 200 x 100 about its centre, which stays at position + (50, 25),
             // so the centre needs (150, 75). The drawn corner moves out to position - (50, 25),
             // so a corner at (10, 10) needs (60, 35).
             n->setScale(2);
             return n;
         },
         Point(150, 75), Point(60, 35)},
        {"a node anchored at its lower left", [] { return Node::create(); }, Point(150, 75), Point(10, 10)},
        {"a node anchored at its centre",
         [] {
             Node* n = Node::create();
             // The position is now the centre, so it is (200, 100) as asked; for the corner it is
             // half the size further on, (10 + 50, 10 + 25).
             n->setAnchorPoint(Point(0.5f, 0.5f));
             return n;
         },
         Point(200, 100), Point(60, 35)},
        {"a node anchored at its upper right at scale 0.5",
         [] {
             Node* n = Node::create();
             n->setAnchorPoint(Point(1, 1));
             // Drawn at 50 x 25 with its position at the upper right: half of that beyond the
             // centre is (225, 112.5), and the whole of it beyond the corner is (60, 35).
             n->setScale(0.5f);
             return n;
         },
         Point(225, 112.5f), Point(60, 35)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The parent is in no scene, so this reference is what keeps it, and through it the node,
        // alive for the row.
        RefPtr<Node> parent(Node::create());
        Node* node = c.make();
        // Set before placing, because the centre and the corner are worked out from the size.
        node->setContentSize(Size(100, 50));
        parent->addChild(node);
        // Kept so that the end of the row can show that placing did not change the anchor, or
        // whether it counts, to reach the point.
        const Point anchor = node->getAnchorPoint();
        const bool ignores = node->isIgnoreAnchorPointForPosition();

        placeByCentre(node, Point(200, 100));
        expectNear(node->getPosition(), c.forCentre);
        // Checks the result a second way, from the box as drawn, in case a position worked out by
        // hand is wrong.
        const Rect centred = node->boundingBox();
        expectNear(Point(centred.getMidX(), centred.getMidY()), Point(200, 100));

        // Starts from where the first placement left the node, so the result must not depend on
        // the old position.
        placeByCorner(node, Point(10, 10));
        expectNear(node->getPosition(), c.forCorner);
        expectNear(node->boundingBox().origin, Point(10, 10));

        EXPECT_EQ(node->getAnchorPoint(), anchor) << "only the position changes";
        EXPECT_EQ(node->isIgnoreAnchorPointForPosition(), ignores);
    }
    placeByCentre(nullptr, Point(1, 1)); // nothing to place
    placeByCorner(nullptr, Point(1, 1));
}

} // namespace
