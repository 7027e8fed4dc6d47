// The drill ground's opponent cell on a layout whose labels come in another face: the name, level,
// power caption and power labels take the styled face at their own sizes, in their colours.
#include "arena/PlayPorceCell.h"

#include "engine/FileUtils.h"
#include "engine/LabelTTF.h"
#include "support/PanelNetTest.h"
#include "ui/base/SystemStyle.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

namespace {

class PlayPorceCellTest : public PanelNetTest {
protected:
    // The sample layout with every label's face replaced and the sizes 13, 15, 17 and 19 in the file's
    // order (name, level, power caption, power), in front of the sample assets.
    void useLayoutInFace(const std::string& face) {
        std::ifstream in(std::string(VELMO_ASSETS) + "/1024_768/CCB960_640/playPorceCell.ccbi");
        ASSERT_TRUE(in.good());
        std::stringstream whole;
        whole << in.rdbuf();
        std::string layout = whole.str();
        const std::string styled = "<string>" + std::string(SystemStyle::kDefFontName) + "</string>";
        int replaced = 0;
        for (std::size_t at = layout.find(styled); at != std::string::npos; at = layout.find(styled, at)) {
            layout.replace(at, styled.size(), "<string>" + face + "</string>");
            ++replaced;
        }
        ASSERT_EQ(replaced, 4) << "the four labels' faces";
        const std::string sizeKey = "<key>fontSize</key>";
        int size = 13;
        for (std::size_t at = layout.find(sizeKey); at != std::string::npos;
             at = layout.find(sizeKey, at + 1)) {
            const std::size_t open = layout.find("<integer>", at);
            const std::size_t close = layout.find("</integer>", open);
            ASSERT_NE(close, std::string::npos);
            layout.replace(open, close - open, "<integer>" + std::to_string(size));
            size += 2;
        }
        ASSERT_EQ(size, 21) << "four sizes";
        writeTempFile("front/1024_768/CCB960_640/playPorceCell.ccbi", layout);
        engine::FileUtils::sharedFileUtils()->addSearchPath(tempPath("front/"), true);
    }
};

} // namespace

TEST_F(PlayPorceCellTest, TheFourLabelsTakeTheStyledFaceAtTheirOwnSizes) {
    useLayoutInFace("Arial");
    engine::RefPtr<PlayPorceCell> cell(PlayPorceCell::create(0, false));
    ASSERT_NE(cell, nullptr);
    const struct {
        const char* name;
        engine::LabelTTF* label;
        float size;
        int colour;
    } cases[] = {{"name", cell->getNameLabel(), 13, 0},
                 {"level", cell->getLevelLabel(), 15, 0},
                 {"power caption", cell->getPowerCaption(), 17, 28},
                 {"power", cell->getPowerLabel(), 19, 28}};
    SystemStyle* style = ::style();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_NE(c.label, nullptr);
        EXPECT_EQ(c.label->getFontName(), SystemStyle::kDefFontName);
        EXPECT_EQ(c.label->getFontSize(), c.size);
        // The look of the colour id, as the style gives it to a label of that size.
        engine::RefPtr<engine::LabelTTF> styled(engine::LabelTTF::create("x", "Arial", 10));
        style->setDefaultFont(styled.get(), c.size, c.colour, SystemStyle::kDefFontName);
        EXPECT_EQ(c.label->getFontFillColor(), styled->getFontFillColor());
        EXPECT_EQ(c.label->getStrokeColor(), styled->getStrokeColor());
    }
}
