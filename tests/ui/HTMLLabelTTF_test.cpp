// The rich-text label: rendered runs and size, when it rebuilds, the fill colour as the node colour,
// line spacing by platform, the definition forms and the refusals.
#include "engine/Application.h"
#include "engine/Director.h"
#include "support/EngineTest.h"
#include "ui/HTMLLabelTTF.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

using namespace engine;

namespace {
// Creates labels, changes them and compares the laid-out runs, the content size and the texture
// with worked-out values. Creation may already have rendered, so the tests read
// getTextureRebuildCount() first and check how far it moves from there; a setter given the value
// it already holds should not move it. Expected sizes rest on the text measuring in force here: a
// character is half its font size wide and a line as high as its largest font, so "a" at 10 is 5 x
// 10. An empty text has neither texture nor size, but style set meanwhile is kept for the next
// text.
class HTMLLabelTTFTest : public EngineTest {};

// The runs differ in both size and colour, so a width that is not their sum, a height that is not
// the larger one's, or a colour carried over from the neighbour would show.
const std::string kTwoRuns =
    "<font size=20 color='#fff38c'>Left</font><font size=24 color='#70ff70'>5</font>";
} // namespace

// The base size 18 given to create() matches neither run, so the 52 x 24 would come out
// differently if a run's own size were ignored.
TEST_F(HTMLLabelTTFTest, RendersTheMarkupIntoATextureOfItsSize) {
    HTMLLabelTTF* label = HTMLLabelTTF::create(kTwoRuns.c_str(), "Arial", 18);
    ASSERT_NE(label, nullptr);
    const MarkupLayout& r = label->getRenderedText();
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].text, "Left");
    EXPECT_EQ(r.runs[0].color, Color3B(0xff, 0xf3, 0x8c));
    EXPECT_FLOAT_EQ(r.runs[1].fontSize, 24);
    // "Left" 4 x 10, "5" 12; the line as high as its larger run.
    EXPECT_EQ(label->getContentSize(), Size(52, 24));
    ASSERT_NE(label->getTexture(), nullptr);
    EXPECT_EQ(label->getTexture()->getContentSize(), Size(52, 24));
    EXPECT_EQ(label->getTextureRect(), Rect(0, 0, 52, 24));
}

// Goes from the form without arguments to the one taking a whole definition, because the defaults
// differ between them: left-aligned for the empty form, centred once text and font are given, and
// top for the boxed form that names no vertical alignment.
TEST_F(HTMLLabelTTFTest, CreationForms) {
    HTMLLabelTTF* plain = HTMLLabelTTF::create();
    ASSERT_NE(plain, nullptr);
    EXPECT_STREQ(plain->getString(), "");
    EXPECT_STREQ(plain->getFontName(), "Helvetica");
    EXPECT_FLOAT_EQ(plain->getFontSize(), 12);
    EXPECT_EQ(plain->getHorizontalAlignment(), kTextAlignmentLeft);
    EXPECT_EQ(plain->getVerticalAlignment(), kVerticalTextAlignmentTop);
    EXPECT_EQ(plain->getDimensions(), Size());
    EXPECT_EQ(plain->getTexture(), nullptr);
    // Given markup later, it renders at its natural size, left-aligned.
    plain->setString("<font size=10>abcd</font>");
    EXPECT_EQ(plain->getContentSize(), Size(20, 10));

    EXPECT_EQ(HTMLLabelTTF::create("a", "Arial", 10)->getHorizontalAlignment(), kTextAlignmentCenter);
    // A height of 0 leaves the height to the text: the box is 100 wide but just one line of 10
    // high.
    HTMLLabelTTF* boxed = HTMLLabelTTF::create("a", "Arial", 10, Size(100, 0), kTextAlignmentRight);
    EXPECT_EQ(boxed->getVerticalAlignment(), kVerticalTextAlignmentTop);
    EXPECT_EQ(boxed->getContentSize(), Size(100, 10));
    // With both sides given the box decides the size; the text alone would be 5 x 10.
    HTMLLabelTTF* full = HTMLLabelTTF::create("a", "Arial", 10, Size(30, 40), kTextAlignmentRight,
                                              kVerticalTextAlignmentBottom);
    EXPECT_EQ(full->getVerticalAlignment(), kVerticalTextAlignmentBottom);
    EXPECT_EQ(full->getContentSize(), Size(30, 40));

    // The text set with this definition has no font tag, so its run can take its colour from
    // nowhere but the fill colour here.
    FontDefinition d;
    d.m_fontName = "FZZhunYuan-M02S";
    d.m_fontSize = 16;
    d.m_fontFillColor = Color3B(1, 2, 3);
    d.m_strokeEnabled = true;
    d.m_strokeColor = Color3B(9, 9, 9);
    d.m_strokeSize = 2;
    HTMLLabelTTF* def = HTMLLabelTTF::createWithFontDefinition("ab", d);
    ASSERT_NE(def, nullptr);
    EXPECT_EQ(def->getTextureRebuildCount(), 1u); // the definition builds nothing by itself
    EXPECT_STREQ(def->getFontName(), "FZZhunYuan-M02S");
    EXPECT_TRUE(def->isStrokeEnabled());
    EXPECT_EQ(def->getRenderedText().runs[0].color, Color3B(1, 2, 3));
}

// Emptying the text counts as a rebuild although it leaves no texture: the count rises by one
// while the old picture and size are dropped.
TEST_F(HTMLLabelTTFTest, SameTextRebuildsNothingAnotherTextAlways) {
    HTMLLabelTTF* label = HTMLLabelTTF::create("a", "Arial", 10);
    unsigned int n = label->getTextureRebuildCount();
    label->setString("a");
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    label->setString("");
    EXPECT_EQ(label->getTextureRebuildCount(), n + 1);
    EXPECT_EQ(label->getContentSize(), Size());
    EXPECT_EQ(label->getTexture(), nullptr);
}

// Runs each style change on an empty label, where there is nothing to render yet, and on a filled
// one, where it must render exactly once.
TEST_F(HTMLLabelTTFTest, StyleChangesOnAnEmptyTextWaitForTheNextText) {
    using Change = std::function<void(HTMLLabelTTF*)>;
    const struct {
        const char* name;
        Change change;
        // The size of "a" after the change: 10 x 20 at font size 20, the full 50 x 30 for the box,
        // and still 5 x 10 where the change does not affect measuring.
        Size withText;
    } cases[] = {
        {"font size", [](HTMLLabelTTF* l) { l->setFontSize(20); }, Size(10, 20)},
        {"font name", [](HTMLLabelTTF* l) { l->setFontName("Other"); }, Size(5, 10)},
        {"horizontal alignment", [](HTMLLabelTTF* l) { l->setHorizontalAlignment(kTextAlignmentRight); },
         Size(5, 10)},
        {"vertical alignment", [](HTMLLabelTTF* l) { l->setVerticalAlignment(kVerticalTextAlignmentCenter); },
         Size(5, 10)},
        {"box", [](HTMLLabelTTF* l) { l->setDimensions(Size(50, 30)); }, Size(50, 30)},
    };
    for (const auto& c : cases) {
        HTMLLabelTTF* empty = HTMLLabelTTF::create("", "Arial", 10);
        unsigned int n = empty->getTextureRebuildCount();
        c.change(empty);
        EXPECT_EQ(empty->getTextureRebuildCount(), n) << c.name;
        // The stored style takes effect here. Had the font size or the box been lost while the
        // text was empty, the label would measure 5 x 10 instead.
        empty->setString("a");
        EXPECT_EQ(empty->getContentSize(), c.withText) << c.name;

        HTMLLabelTTF* full = HTMLLabelTTF::create("a", "Arial", 10);
        // Read anew because the count belongs to the label, and this one already has its own first
        // rendering behind it.
        n = full->getTextureRebuildCount();
        c.change(full);
        EXPECT_EQ(full->getTextureRebuildCount(), n + 1) << c.name;
        c.change(full); // the same value again
        EXPECT_EQ(full->getTextureRebuildCount(), n + 1) << c.name;
    }
}

TEST_F(HTMLLabelTTFTest, UpdateFlagsDecideTheRebuild) {
    using Change = std::function<void(HTMLLabelTTF*, bool)>;
    const struct {
        const char* name;
        Change change;
    } cases[] = {
        {"shadow on", [](HTMLLabelTTF* l, bool u) { l->enableShadow(Size(0, -2), 1, 2, u); }},
        {"stroke on", [](HTMLLabelTTF* l, bool u) { l->enableStroke(Color3B(0, 34, 48), 2, u); }},
        {"fill colour", [](HTMLLabelTTF* l, bool u) { l->setFontFillColor(Color3B(9, 8, 7), u); }},
    };
    for (const auto& c : cases) {
        HTMLLabelTTF* deferred = HTMLLabelTTF::create("a", "Arial", 10);
        unsigned int n = deferred->getTextureRebuildCount();
        // With false the call must not render, so the old picture stays until something else
        // rebuilds it.
        c.change(deferred, false);
        EXPECT_EQ(deferred->getTextureRebuildCount(), n) << c.name;
        HTMLLabelTTF* now = HTMLLabelTTF::create("a", "Arial", 10);
        n = now->getTextureRebuildCount();
        // Two calls, one rebuild: the flag allows a rendering, but a changed value is still needed
        // to cause it.
        c.change(now, true);
        c.change(now, true); // nothing changed the second time
        EXPECT_EQ(now->getTextureRebuildCount(), n + 1) << c.name;
    }
    HTMLLabelTTF* label = HTMLLabelTTF::create("a", "Arial", 10);
    unsigned int n = label->getTextureRebuildCount();
    label->disableShadow(true); // was off
    label->disableStroke(true);
    EXPECT_EQ(label->getTextureRebuildCount(), n);
    // These setters are called without a flag and render at once, though enableStroke() was not
    // called before: one rebuild for the colour, one for the first width and none for the repeated
    // 3, hence n + 2.
    label->setStrokeColor(Color3B(1, 1, 1));
    label->setStrokWidth(3);
    label->setStrokWidth(3);
    EXPECT_EQ(label->getTextureRebuildCount(), n + 2);
    EXPECT_FLOAT_EQ(label->getStrokWidth(), 3);
}

// setColor() goes to the fill colour and renders the text again, rather than tinting the sprite,
// which would also discolour the red run. Since getColor() answers with the fill colour, the tint
// itself has to be read through the qualified Sprite::getColor().
TEST_F(HTMLLabelTTFTest, SetColorRecoloursTheTextNotTheNode) {
    HTMLLabelTTF* label = HTMLLabelTTF::create("plain<font size=10 color='#ff0000'>red</font>", "Arial", 10);
    unsigned int n = label->getTextureRebuildCount();
    label->setColor(Color3B(0, 0, 255));
    EXPECT_EQ(label->getTextureRebuildCount(), n + 1);
    EXPECT_EQ(label->getFontFillColor(), Color3B(0, 0, 255));
    EXPECT_EQ(label->getColor(), Color3B(0, 0, 255));
    const MarkupLayout& r = label->getRenderedText();
    ASSERT_EQ(r.runs.size(), 2u);
    EXPECT_EQ(r.runs[0].color, Color3B(0, 0, 255));
    EXPECT_EQ(r.runs[1].color, Color3B(255, 0, 0)); // a run's own colour stays
    // The node's own tint is untouched.
    EXPECT_EQ(label->Sprite::getColor(), Color3B(255, 255, 255));
    // The fill colour already has this value, so the count stays at n + 1.
    label->setColor(Color3B(0, 0, 255));
    EXPECT_EQ(label->getTextureRebuildCount(), n + 1);
}

TEST_F(HTMLLabelTTFTest, LineSpacingByPlatform) {
    // What setLineSpace(4) stores for each platform number: 4 as given, 8 when doubled, or 0. Two
    // lines of 10 have one gap between them, so the heights are 24, 28 and 20.
    const struct {
        int platform;
        float stored;
    } cases[] = {{3, 4}, {5, 4}, {4, 8}, {7, 0}};
    for (const auto& c : cases) {
        // Set before the label is made, so that creation and setLineSpace() both run under the
        // same platform.
        Application::setTargetPlatform(c.platform);
        HTMLLabelTTF* label = HTMLLabelTTF::create("a<br>b", "Arial", 10);
        unsigned int n = label->getTextureRebuildCount();
        label->setLineSpace(4);
        EXPECT_FLOAT_EQ(label->getLineSpace(), c.stored) << c.platform;
        EXPECT_EQ(label->getTextureRebuildCount(), n + 1) << c.platform;
        EXPECT_EQ(label->getContentSize(), Size(5, 20 + c.stored)) << c.platform;
        // Again with 4: nothing when 4 is what is stored, else stored anew.
        label->setLineSpace(4);
        EXPECT_FLOAT_EQ(label->getLineSpace(), c.stored) << c.platform;
        // The argument is compared with the stored value, not with the previous argument. On
        // platform 4 the second 4 differs from the stored 8, and on platform 7 from the stored 0,
        // so both render again and reach n + 2.
        EXPECT_EQ(label->getTextureRebuildCount(), n + (c.stored == 4 ? 1u : 2u)) << c.platform;
    }
}

TEST_F(HTMLLabelTTFTest, DefinitionKeepsShadowAndStrokeThatItLeavesOff) {
    HTMLLabelTTF* label = HTMLLabelTTF::create("a", "Arial", 10);
    label->enableShadow(Size(1, -1), 0.5f, 1);
    label->enableStroke(Color3B(1, 2, 3), 2);
    FontDefinition d;
    d.m_fontName = "Other";
    d.m_fontSize = 20;
    d.m_dimensions = Size(40, 0);
    // Read after the shadow and stroke calls, so the difference below is the definition's alone:
    // font, size and box arrive in one rebuild, not three.
    unsigned int n = label->getTextureRebuildCount();
    label->setTextDefinition(d);
    EXPECT_EQ(label->getTextureRebuildCount(), n + 1);
    EXPECT_TRUE(label->isShadowEnabled());
    EXPECT_TRUE(label->isStrokeEnabled());
    EXPECT_FLOAT_EQ(label->getFontSize(), 20);
    EXPECT_EQ(label->getContentSize(), Size(40, 20));
}

TEST_F(HTMLLabelTTFTest, TheDefinitionReadBackIsNotScaledButTheRenderingIs) {
    // Has to precede create(), which renders straight away and takes the scale into that
    // rendering.
    Director::sharedDirector()->setContentScaleFactor(2);
    HTMLLabelTTF* label = HTMLLabelTTF::create("ab", "Arial", 10.5f, Size(30, 0), kTextAlignmentLeft);
    label->enableShadow(Size(2, -2), 1, 2);
    label->enableStroke(Color3B(0, 0, 0), 1.5f);
    // The read-back is in the units the caller used. If the factor leaked into it, these would be
    // 21, 60 x 0, 4 x -4 and 3, and handing the definition back to a label would scale it twice.
    FontDefinition d = label->getTextDefinition();
    EXPECT_FLOAT_EQ(d.m_fontSize, 10.5f);
    EXPECT_EQ(d.m_dimensions, Size(30, 0));
    EXPECT_EQ(d.m_shadowOffset, Size(2, -2));
    EXPECT_FLOAT_EQ(d.m_strokeSize, 1.5f);
    // Rendered at 21 points (10.5 x 2 truncated) in a 60-pixel box: 60 x 21 pixels, 30 x 10.5 points.
    EXPECT_FLOAT_EQ(label->getRenderedText().runs[0].fontSize, 21);
    EXPECT_EQ(label->getTexture()->getPixelsWide(), 60);
    EXPECT_EQ(label->getTexture()->getPixelsHigh(), 21);
    EXPECT_EQ(label->getContentSize(), Size(30, 10.5f));
}

TEST_F(HTMLLabelTTFTest, RefusalsLeaveTheLabelWhole) {
    HTMLLabelTTF* label = HTMLLabelTTF::create("keep", "Arial", 10);
    label->setString(nullptr);
    // The null text is refused with exactly one assertion, and the label goes on showing "keep" at
    // 4 x 5 = 20 wide.
    expectAssertions(1);
    EXPECT_STREQ(label->getString(), "keep");
    EXPECT_EQ(label->getContentSize(), Size(20, 10));
    // A rendering too large to hold shows nothing either.
    label->setDimensions(Size(5000, 5000));
    // Unlike the refused null, the oversized box does not keep the former picture: texture and
    // runs are both emptied, so they cannot contradict each other.
    EXPECT_EQ(label->getTexture(), nullptr);
    EXPECT_TRUE(label->getRenderedText().runs.empty());
}
