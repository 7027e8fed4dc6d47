// The style sheet: metrics fixed from the device when it is first built, the window-dependent getters,
// the colour table and the label styles by colour id.
#include "ui/base/SystemStyle.h"

#include "core/base/DefaultStyle.h"
#include "engine/Application.h"
#include "engine/Director.h"
#include "engine/LabelTTF.h"
#include "engine/Log.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine;

namespace {
// Checks the sheet by building a new one for each device a test describes and comparing its
// getters, colours and label styling with tables of expected values. Metrics are fixed at the
// build, so the device has to be described before the sheet is asked for; that is what sheetOn()
// takes care of. window() changes the frame alone, for getters that must follow it. A test uses a
// sheet only until its next sheetOn() call, which releases that sheet.
class SystemStyleTest : public CoreTest {
protected:
    // A fresh sheet built on this device.
    SystemStyle* sheetOn(int platform, float width = 960, float height = 640, int dpi = 160) {
        // The release makes style() build anew. Platform, density and frame size must all be in
        // place before that call, or the new sheet would take its metrics from the previous case.
        SystemStyle::releaseInstance();
        Application::setTargetPlatform(platform);
        Application::setDPI(dpi);
        Director::sharedDirector()->setFrameSize(width, height);
        return style();
    }
    // Leaves the existing sheet in place, so a test can tell values fixed at the build from values
    // read on each call.
    static void window(float width, float height) { Director::sharedDirector()->setFrameSize(width, height); }
};

// One expected label look for a platform and colour id. width is the stroke's size and dy the
// vertical shadow offset; the horizontal offset is expected to be 0 in every row.
struct LookCase {
    int platform;
    DEFCOLOR id;
    Color3B fill, outline;
    float width, dy, opacity, blur;
};
} // namespace

TEST_F(SystemStyleTest, GlobalScaleIsTheSmallerWindowRatio) {
    struct Case {
        float w, h, scale;
    };
    // The ratios are taken against 960 by 640. For 1280 by 720 they are 1.333 and 1.125, so the
    // scale is 1.125; for 800 by 480 they are 0.833 and 0.75, so it is 0.75; for 1136 by 640 the
    // height holds it at 1.
    for (const Case& c :
         {Case{960, 640, 1}, Case{1280, 720, 1.125f}, Case{800, 480, 0.75f}, Case{1136, 640, 1}}) {
        SystemStyle* style = sheetOn(3, c.w, c.h);
        EXPECT_EQ(style->getGlobalScaleSize(), Point(c.scale, c.scale)) << c.w << "x" << c.h;
    }
    SystemStyle* wide = sheetOn(3, 1280, 720);
    // The lower form caps the scale at 1 and the upper form raises it to at least 1, so a scale of
    // 1.125 gives 1 and 1.125, and 0.75 gives 0.75 and 1.
    EXPECT_EQ(wide->getGScaleSize_lower_1(), Point(1, 1));
    EXPECT_EQ(wide->getGScaleSize_upper_1(), Point(1.125f, 1.125f));
    SystemStyle* small = sheetOn(3, 800, 480);
    EXPECT_EQ(small->getGScaleSize_lower_1(), Point(0.75f, 0.75f));
    EXPECT_EQ(small->getGScaleSize_upper_1(), Point(1, 1));
    // Fixed once built: a later window does not change it.
    window(1280, 720);
    EXPECT_EQ(small->getGlobalScaleSize(), Point(0.75f, 0.75f));
}

TEST_F(SystemStyleTest, DensityIsDotsPerInchOver160) {
    EXPECT_FLOAT_EQ(sheetOn(3, 960, 640, 320)->getDeviceDensity(), 2.0f);
    EXPECT_FLOAT_EQ(sheetOn(3, 960, 640, 240)->getDeviceDensity(), 1.5f);
}

TEST_F(SystemStyleTest, NominalSizesByPlatform) {
    struct Case {
        int platform, offset;
    };
    // The offset is added to every nominal size: 7 on platforms 3 and 4, 2 on platform 5, and
    // nothing on 1 and 9.
    for (const Case& c : {Case{3, 7}, Case{4, 7}, Case{5, 2}, Case{1, 0}, Case{9, 0}}) {
        SystemStyle* s = sheetOn(c.platform);
        // The getters are listed in rising order, because the vector is compared element by
        // element with the one built below.
        const std::vector<int> got = {s->getFontSize12(), s->getFontSize13(), s->getFontSize14(),
                                      s->getFontSize15(), s->getFontSize16(), s->getFontSize17(),
                                      s->getFontSize18(), s->getFontSize19(), s->getFontSize20(),
                                      s->getFontSize21(), s->getFontSize22(), s->getFontSize23(),
                                      s->getFontSize24(), s->getFontSize25(), s->getFontSize26(),
                                      s->getFontSize27(), s->getFontSize28(), s->getFontSize30()};
        std::vector<int> want;
        // Size 29 is left out here because it is not among the getters above; both vectors then
        // hold 18 entries.
        for (int n = 12; n <= 30; ++n)
            if (n != 29) want.push_back(n + c.offset);
        EXPECT_EQ(got, want) << "platform " << c.platform;
    }
    SystemStyle* android = sheetOn(3);
    // Literal values check the table without using the loop's own arithmetic: 12 + 7 is 19 and 30
    // + 7 is 37.
    EXPECT_EQ(android->getFontSize12(), 19);
    EXPECT_EQ(android->getFontSize30(), 37);
    EXPECT_EQ(android->getFontSize20(), 27);
    EXPECT_EQ(android->getFontSize15(), 22);
}

TEST_F(SystemStyleTest, RoleSizesAndMetricsByPlatform) {
    // The float fields are compared with a tolerance, the int fields exactly, so a new metric
    // belongs in the group that matches its getter's type.
    struct Case {
        int platform;
        float button, tab, label, name, title, cell;
        int level, talk, talkTitle, mapTime, repair, chatRecordH;
        float expree;
        Point viewOffset, viewRight;
    };
    // Most role sizes move with the nominal offsets: the button's is 19 plus 7, 2 or 0. The tab
    // size does not, with 29 and 24 but 20 in the last row. The talk, talk title, map time and
    // repair sizes grow by 2 on platform 5 alone. Keep the values literal, so that such exceptions
    // stay visible.
    const Case cases[] = {
        {3, 26, 29, 23, 25, 29, 21, 21, 19, 20, 16, 32, 35, 50, Point(35, 30), Point(27, 80)},
        {4, 26, 29, 23, 25, 29, 21, 21, 19, 20, 16, 32, 35, 40, Point(36, 25), Point(27, 80)},
        {5, 21, 24, 18, 20, 24, 16, 16, 21, 22, 18, 34, 35, 40, Point(27.5f, 21), Point(26.5f, 80)},
        {2, 19, 20, 16, 18, 22, 14, 14, 19, 20, 16, 32, 30, 36, Point(27, 22), Point(27, 80)},
    };
    for (const Case& c : cases) {
        SystemStyle* s = sheetOn(c.platform);
        // Adds the platform to each failure message of this pass, since the checks themselves do
        // not name it.
        SCOPED_TRACE(c.platform);
        EXPECT_FLOAT_EQ(s->getDefaultButtonFontSize(), c.button);
        EXPECT_FLOAT_EQ(s->getDefaultTabMenuFontSize(), c.tab);
        EXPECT_FLOAT_EQ(s->getLabelDefaultFontSize(), c.label);
        EXPECT_FLOAT_EQ(s->getNameLabelDefaultFontSize(), c.name);
        EXPECT_FLOAT_EQ(s->getTitleDefaultFontSize(), c.title);
        EXPECT_FLOAT_EQ(s->getCellDefaultFontSize(), c.cell);
        EXPECT_EQ(s->getLevelFontSize(), c.level);
        EXPECT_EQ(s->getGeneralTalkContentFontSize(), c.talk);
        EXPECT_EQ(s->getGeneralTalkTitleFontSize(), c.talkTitle);
        EXPECT_EQ(s->getMapTimeFontSize(), c.mapTime);
        EXPECT_EQ(s->getRepairFontSize(), c.repair);
        EXPECT_EQ(s->getChatRecordH(), c.chatRecordH);
        EXPECT_FLOAT_EQ(s->getChatExpreePicW(), c.expree);
        EXPECT_EQ(s->getViewOffset(), c.viewOffset);
        EXPECT_EQ(s->getViewRightOffset(), c.viewRight);
        // From here on the expected values are the same for all four platforms, so they are not in
        // the table.
        EXPECT_EQ(s->getChatFontSize(), 15);
        EXPECT_EQ(s->getNameFontSize(), 18);
        EXPECT_EQ(s->getBattleDefNameSize(), 20);
        EXPECT_FLOAT_EQ(s->getChatVipPicW(), 70);
        EXPECT_FLOAT_EQ(s->getMedalW(), 40);
        EXPECT_EQ(s->getArrowOffset(), Point(46, 36));
    }
}

TEST_F(SystemStyleTest, ButtonDefaultsByStyle) {
    struct Case {
        int style;
        Size phone, pad;
        float phoneOffset, padOffset;
    };
    // Style 1 differs from style 0 only in its pad offset, 35 against 40. Style 7 expects exactly
    // what style 0 gives, which covers a number outside the run from 0 to 4.
    const Case cases[] = {
        {0, Size(141, 63), Size(110, 50), 45, 40}, {1, Size(141, 63), Size(110, 50), 45, 35},
        {2, Size(179, 49), Size(140, 42), 40, 27}, {3, Size(115, 47), Size(90, 42), 40, 27},
        {4, Size(91, 56), Size(79, 43), 20, 20},   {7, Size(141, 63), Size(110, 50), 45, 40},
    };
    for (const Case& c : cases) {
        SystemStyle* android = sheetOn(3);
        EXPECT_EQ(android->getDefaultButtonSize(c.style), c.phone) << c.style;
        EXPECT_FLOAT_EQ(android->getButtonDefaultOffset(c.style), c.phoneOffset) << c.style;
        // The phone checks have to be finished by now, because this call releases the sheet they
        // read.
        SystemStyle* pad = sheetOn(5);
        EXPECT_EQ(pad->getDefaultButtonSize(c.style), c.pad) << c.style;
        EXPECT_FLOAT_EQ(pad->getButtonDefaultOffset(c.style), c.padOffset) << c.style;
    }
}

TEST_F(SystemStyleTest, WindowGettersReadTheWindowOnEveryCall) {
    SystemStyle* s = sheetOn(3);
    struct Width {
        float w, size;
    };
    // 960 counts as an exact width and not as the start of a range: 959 and 1279 both give 16,
    // while 1280 gives 32. The sheet is built once, before the loop, so a value stored at the
    // build would fail here.
    for (const Width& c : {Width{960, 20.48f}, Width{959, 16}, Width{1279, 16}, Width{1280, 32}}) {
        window(c.w, 640);
        EXPECT_FLOAT_EQ(s->getProgressBarDefaultFontSize(), c.size) << c.w;
    }
    struct Height {
        float h;
        int value;
    };
    // Heights 480 and 640 give 12, and a height one below the first or one above the second
    // already gives 34.
    for (const Height& c : {Height{480, 12}, Height{640, 12}, Height{479, 34}, Height{641, 34}}) {
        window(960, c.h);
        EXPECT_EQ(s->getUpgradeOrBuild(), c.value) << c.h;
    }
    // Pixels: a 320-point window at content scale 2 is 640 pixels high.
    window(480, 320);
    Director::sharedDirector()->setContentScaleFactor(2);
    EXPECT_EQ(s->getUpgradeOrBuild(), 12);
    // The director is shared, so the factor goes back to 1 before the next window is set;
    // otherwise its height in pixels would be doubled.
    Director::sharedDirector()->setContentScaleFactor(1);
    // The step lies between 1023, which still gives 10, and 1024, which gives 20.
    window(960, 1023);
    EXPECT_EQ(s->getCreateBuildMenuOffset(), 10);
    window(960, 1024);
    EXPECT_EQ(s->getCreateBuildMenuOffset(), 20);
}

TEST_F(SystemStyleTest, DeviceClassTagIsWorkedOutOnEveryCall) {
    struct Case {
        int platform;
        float width;
        int tag;
    };
    // Platform 3 gives 4 at all three widths and platform 5 gives 1. Platform 4 depends on the
    // width, with 3 at 1136 and 2 at 960, and platform 1 at 1136 gives 3 as well.
    for (const Case& c : {Case{3, 960, 4}, Case{3, 1136, 4}, Case{3, 2048, 4}, Case{5, 1136, 1},
                          Case{4, 1136, 3}, Case{4, 960, 2}, Case{1, 1136, 3}}) {
        SystemStyle* s = sheetOn(c.platform, c.width, 640);
        EXPECT_EQ(s->getTagPlatform(), c.tag) << c.platform << " " << c.width;
    }
    SystemStyle* s = sheetOn(4, 960, 640);
    EXPECT_EQ(s->getTagPlatform(), 2);
    Application::setTargetPlatform(5); // asked again, on a device reporting otherwise
    // Created after the first query, so the message it finds comes from the second one, when the
    // device no longer matches the sheet.
    LogCapture log;
    EXPECT_EQ(s->getTagPlatform(), 1);
    EXPECT_TRUE(log.contains("m_xTarPlatForm"));
}

TEST_F(SystemStyleTest, FontNames) {
    SystemStyle* s = sheetOn(3);
    EXPECT_EQ(s->getDefFontName(), "FZZhunYuan-M02S");
    EXPECT_STREQ(s->getDefaultFont(), "Arial");
}

TEST_F(SystemStyleTest, ColourTableAndQualityColours) {
    SystemStyle* s = sheetOn(3);
    struct Case {
        DEFCOLOR id;
        Color3B rgb;
    };
    // Ids 32 and 1018 share one colour. Ids 1026, 0, 48 and -1 all give black, so a negative id
    // must be handled as well as one that has no colour.
    for (const Case& c : {Case{26, {0, 241, 221}}, Case{32, {255, 243, 140}}, Case{1018, {255, 243, 140}},
                          Case{35, {24, 206, 255}}, Case{1030, {170, 255, 156}}, Case{1026, {0, 0, 0}},
                          Case{0, {0, 0, 0}}, Case{48, {0, 0, 0}}, Case{-1, {0, 0, 0}}}) {
        EXPECT_EQ(s->getColorValue(c.id), c.rgb) << c.id;
    }
    // Indexed by quality. Entry 3 is the colour that id 26 has above, and entry 5 is that of id
    // 32.
    const Color3B quality[] = {{0, 0, 0},       {247, 247, 247}, {112, 255, 112}, {0, 241, 221},
                               {255, 141, 254}, {255, 243, 140}, {255, 113, 113}};
    for (int q = 0; q <= 6; ++q) {
        // Quality q stands for colour id 1000 + q, so quality 4 is id 1004, the id that the
        // setColor() test uses.
        EXPECT_EQ(s->getQualityDefColor(q), 1000 + q);
        EXPECT_EQ(s->getQualityCCColor(q), quality[q]) << q;
    }
    EXPECT_EQ(s->getChannelColor(), Color3B(112, 255, 112));
    EXPECT_EQ(s->getChatPlayerName(), Color3B(0, 237, 195));
    EXPECT_EQ(s->getDefaultStrokColor(), Color4B(1, 30, 50, 255));
    EXPECT_EQ(s->getJCoinStrokColor(), Color4B(101, 36, 0, 255));
}

TEST_F(SystemStyleTest, SetDefaultFontGivesFillOutlineAndShadowWithoutATint) {
    // Columns are platform, id, fill, outline, stroke size, shadow offset, opacity and blur. A
    // style's fill can differ from the colour table: id 0 is black there but is filled with 254,
    // 225, 110 here. Rows 1026 and 1027 differ on platform 3 in the outline's red, 45 against 44,
    // and in opacity, 1 against 255, so neither can stand for the other.
    const LookCase cases[] = {
        {3, 26, {0, 241, 221}, {0, 34, 48}, 3, -2, 1, 2},
        {3, 0, {254, 225, 110}, {56, 22, 0}, 4, -2, 1, 1},
        {5, 0, {254, 225, 110}, {56, 22, 0}, 2, -1, 1, 1},
        // 1022 has its own row only in the iPad table.
        {3, 1022, {254, 221, 108}, {0, 0, 0}, 4, -2, 1, 1},
        {5, 1022, {254, 221, 108}, {0, 0, 0}, 2, -1, 1, 1},
        // Colours without a style row: their colour with a black outline.
        {3, 31, {63, 153, 186}, {0, 0, 0}, 4, -2, 1, 1},
        {5, 40, {0, 255, 0}, {0, 0, 0}, 2, -2, 1, 1},
        {3, 1000, {0, 0, 0}, {0, 0, 0}, 4, -2, 1, 1},
        // A style of its own but no table colour.
        {3, 1026, {255, 246, 102}, {45, 20, 0}, 4, -2, 1, 3},
        {3, 1027, {255, 246, 102}, {44, 20, 0}, 4, -2, 255, 3},
        {5, 1027, {255, 246, 102}, {44, 20, 0}, 2, -2, 1, 2},
        {3, 1025, {255, 217, 134}, {55, 28, 0}, 3, -3, 1, 2},
        {5, 1025, {255, 217, 134}, {39, 28, 0}, 2, -2, 1, 2},
        {3, 27, {150, 255, 254}, {0, 54, 64}, 2, -1, 1, 1},
        {3, 1013, {255, 246, 102}, {56, 22, 0}, 3, -1, 1, 2},
        {3, 1031, {112, 255, 112}, {0, 32, 1}, 2, -2, 255, 2},
    };
    for (const LookCase& c : cases) {
        // Built again for every row, since stroke and shadow values depend on the platform: id 0
        // has stroke 4 on platform 3 and 2 on platform 5.
        SystemStyle* s = sheetOn(c.platform);
        SCOPED_TRACE(testing::Message() << "platform " << c.platform << " id " << c.id);
        // Starts with another face and size than the ones set below, so both changes can be seen.
        LabelTTF* label = LabelTTF::create("x", "Arial", 12);
        s->setDefaultFont(label, 30, c.id, "FZZhunYuan-M02S");
        EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
        EXPECT_FLOAT_EQ(label->getFontSize(), 30);
        EXPECT_EQ(label->getFontFillColor(), c.fill);
        // The colour has to land in the font fill while the label's own colour stays white. The
        // explicit forms, tested further down, do set that colour.
        EXPECT_EQ(label->getColor(), colors::white);
        EXPECT_TRUE(label->isStrokeEnabled());
        EXPECT_EQ(label->getStrokeColor(), c.outline);
        EXPECT_FLOAT_EQ(label->getStrokeSize(), c.width);
        EXPECT_TRUE(label->isShadowEnabled());
        EXPECT_EQ(label->getShadowOffset(), Size(0, c.dy));
        EXPECT_FLOAT_EQ(label->getShadowOpacity(), c.opacity);
        EXPECT_FLOAT_EQ(label->getShadowBlur(), c.blur);
    }
}

TEST_F(SystemStyleTest, NegativeSizeIsTheLabelDefaultAndNullsAreIgnored) {
    SystemStyle* s = sheetOn(3);
    LabelTTF* label = LabelTTF::create("x", "Arial", 12);
    s->setDefaultFont(label, -1, 26, "FZZhunYuan-M02S");
    // 23 is platform 3's label default from the metrics table. The style still comes from id 26,
    // with the same outline and stroke as in its row above.
    EXPECT_FLOAT_EQ(label->getFontSize(), 23);
    EXPECT_EQ(label->getFontFillColor(), Color3B(0, 241, 221));
    EXPECT_EQ(label->getStrokeColor(), Color3B(0, 34, 48));
    EXPECT_FLOAT_EQ(label->getStrokeSize(), 3);
    s->setDefaultFont(label, 20, 26, nullptr); // no face given: the styled one
    EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
    // Nothing is expected of these four calls except that they return when the label is null.
    s->setDefaultFont(nullptr, 20, 26, "Arial");
    s->setColor(nullptr, 26);
    s->setDefaultFontEx(nullptr, 20, colors::red, colors::black, 1, 1, "Arial");
    s->setDefaultFontExChat(nullptr, 20, colors::red, colors::black, 1, 1, "Arial");
}

TEST_F(SystemStyleTest, SetColorRestylesAtTheTruncatedSizeAndRedrawsAtOnce) {
    SystemStyle* s = sheetOn(3);
    // The fraction tells truncation from rounding: 22.7 has to become 22, where rounding would
    // give 23.
    LabelTTF* label = LabelTTF::create("x", "Arial", 22.7f);
    // Counted before styling, because only the difference matters; creating the label may already
    // have drawn it.
    const unsigned int before = label->getTextureRebuildCount();
    s->setColor(label, 1004);
    EXPECT_FLOAT_EQ(label->getFontSize(), 22);
    EXPECT_EQ(label->getFontName(), "FZZhunYuan-M02S");
    EXPECT_EQ(label->getFontFillColor(), Color3B(255, 141, 254));
    EXPECT_EQ(label->getStrokeColor(), Color3B(46, 0, 41));
    EXPECT_EQ(label->getColor(), colors::white);
    EXPECT_GT(label->getTextureRebuildCount(), before);
    // The last thing it does is the redraw: setting the same look again redraws once more.
    const unsigned int after = label->getTextureRebuildCount();
    // Font, size, fill and stroke already have these values, so the single extra rebuild has to
    // come from the forced redraw at the end.
    s->setColor(label, 1004);
    EXPECT_EQ(label->getTextureRebuildCount(), after + 1);
}

TEST_F(SystemStyleTest, ExplicitStylingTintsAndTheChatFormFixesItsOutlineAndShadow) {
    SystemStyle* s = sheetOn(3);
    LabelTTF* label = LabelTTF::create("x", "Arial", 12);
    // The two numbers after the colours are the stroke size and the shadow distance. The distance
    // is applied downwards, so 9 becomes an offset of (0, -9).
    s->setDefaultFontEx(label, 18, Color3B(10, 20, 30), Color3B(1, 2, 3), 5, 9, "Arial");
    EXPECT_EQ(label->getColor(), Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(label->getFontSize(), 18);
    EXPECT_EQ(label->getStrokeColor(), Color3B(1, 2, 3));
    EXPECT_FLOAT_EQ(label->getStrokeSize(), 5);
    EXPECT_EQ(label->getShadowOffset(), Size(0, -9));
    EXPECT_FLOAT_EQ(label->getShadowOpacity(), 1);
    EXPECT_FLOAT_EQ(label->getShadowBlur(), 1);

    LabelTTF* chat = LabelTTF::create("x", "Arial", 12);
    // Takes the same arguments as the call above, but the 5 and the 9 have no effect: stroke size
    // and shadow distance both come out as 1.
    s->setDefaultFontExChat(chat, 18, Color3B(10, 20, 30), Color3B(1, 2, 3), 5, 9, "Arial");
    EXPECT_EQ(chat->getColor(), Color3B(10, 20, 30));
    EXPECT_FLOAT_EQ(chat->getStrokeSize(), 1);
    EXPECT_EQ(chat->getShadowOffset(), Size(0, -1));
}

TEST_F(SystemStyleTest, DefaultTextStyles) {
    SystemStyle* s = sheetOn(3);
    // Both styles draw on values tested above: the button has its role size 26 and the colour of
    // id 35, the bar has the label size 23 and the colour of quality 2.
    DefaultStyle* button = s->getButtonDefaultStyle();
    ASSERT_NE(button, nullptr);
    EXPECT_EQ(button->getDefaultFont(), "Arial");
    EXPECT_FLOAT_EQ(button->getDefaultFontSize(), 26);
    EXPECT_EQ(button->getDefaultColor(), Color3B(24, 206, 255));
    DefaultStyle* bar = s->getProgressBarDefaultStyle();
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->getDefaultFont(), "Arial");
    EXPECT_FLOAT_EQ(bar->getDefaultFontSize(), 23);
    EXPECT_EQ(bar->getDefaultColor(), Color3B(112, 255, 112));
}

TEST_F(SystemStyleTest, HexColours) {
    SystemStyle* s = sheetOn(3);
    struct Case {
        const char* text;
        Color3B rgb;
    };
    // The number is read up to the first character that is not a hex digit and its low 24 bits are
    // used. So #ff00zz is read as ff00, which is red 0, green 255, blue 0, and #1234567 keeps
    // 234567, which is 35, 69, 103. Without any digit the result is black.
    for (const Case& c : {Case{"#FF8000", {255, 128, 0}}, Case{"#00ff00", {0, 255, 0}},
                          Case{"#zz", {0, 0, 0}}, Case{"#", {0, 0, 0}}, Case{"", {0, 0, 0}},
                          Case{"#1234567", {35, 69, 103}}, Case{"#ff00zz", {0, 0xff, 0}},
                          // Far longer than any number: read without overflow, the last digits count.
                          Case{"#fffffffffffffffffffffffffff102030", {16, 32, 48}}}) {
        EXPECT_EQ(s->converHexToCCC3(c.text), c.rgb) << c.text;
    }
}
