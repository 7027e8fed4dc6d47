// The defence view: its picture by building type and level band, its name label and hidden effect, on
// the sample layout and sheet.
#include "battle/BattleTest.h"
#include "battle/rules/DefenseModel.h"
#include "battle/view/DefenseView.h"
#include "engine/Dictionary.h"
#include "engine/LabelTTF.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "engine/String.h"

namespace {

// Builds defence models from a two-entry dictionary and checks what a DefenseView makes of them.
// tower() writes type and level as strings under the keys the model is initialised from and
// returns the model by value, so each test holds its own. The picture rule is tested alone through
// the static pictureOf(); the other tests create a view, which stays empty until
// initWithDefenseModel() dresses it, and may then dress it again.
DefenseModel tower(int type, int level) {
    engine::Dictionary* info = engine::Dictionary::create();
    info->setObject(engine::String::createWithFormat("%d", type), "SoldierType");
    info->setObject(engine::String::createWithFormat("%d", level), "SoldierLevel");
    DefenseModel model;
    model.initWithDefenseInfo(info, 1);
    return model;
}

} // namespace

class DefenseViewTest : public BattleTest {};

TEST_F(DefenseViewTest, ThePictureGoesByTypeAndLevelBand) {
    // The third part of the name is the level band, two levels wide: (level + 1) / 2 in whole
    // numbers turns 2 into 1, 3 into 2, 6 into 3 and 10 into 5. Levels 0 and 11 lie outside 1 to
    // 10 and fall back to band 1. Types 206 and 0 have no picture, and the name is empty.
    struct Case {
        int type, level;
        const char* picture;
    } cases[] = {
        {201, 1, "B_019_1_2.png"},
        {203, 2, "B_021_1_2.png"},
        {203, 3, "B_021_2_2.png"},
        {203, 6, "B_021_3_2.png"},
        {204, 7, "B_022_4_2.png"},
        {205, 10, "B_023_5_2.png"},
        {301, 9, "B_024_5_2.png"},
        {305, 11, "B_028_1_2.png"},
        {203, 0, "B_021_1_2.png"},
        {206, 5, ""},
        {0, 5, ""},
    };
    for (const Case& k : cases)
        EXPECT_EQ(DefenseView::pictureOf(k.type, k.level), k.picture) << k.type << " level " << k.level;
}

TEST_F(DefenseViewTest, ATowerShowsItsPictureNameAndLevel) {
    DefenseView* view = DefenseView::create();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->getSpriteTrap(), nullptr) << "empty until the model comes";
    DefenseModel model = tower(203, 6);
    view->initWithDefenseModel(&model);
    ASSERT_NE(view->getSpriteTrap(), nullptr);
    ASSERT_NE(view->getLabelName(), nullptr);
    ASSERT_NE(view->getSpriteEffect(), nullptr);
    EXPECT_NE(view->getSpriteAttackEffect(), nullptr);
    EXPECT_NE(view->getNodeFirePos(), nullptr);
    EXPECT_NE(view->getNodeBlood(), nullptr);
    engine::SpriteFrame* frame =
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("B_021_3_2.png");
    ASSERT_NE(frame, nullptr);
    // Type 203 gives B_021 and level 6 falls in band 3, hence B_021_3_2.
    EXPECT_TRUE(view->getSpriteTrap()->isFrameDisplayed(frame));
    EXPECT_EQ(std::string(view->getLabelName()->getString()), "防御203 LV.6");
    EXPECT_FALSE(view->getSpriteEffect()->isVisible());
    // A second model re-dresses the same layout.
    const unsigned int children = view->getChildrenCount();
    DefenseModel trap = tower(305, 1);
    view->initWithDefenseModel(&trap);
    // An unchanged child count shows that the second model reused the sprites and label instead of
    // adding a new set.
    EXPECT_EQ(view->getChildrenCount(), children);
    EXPECT_TRUE(view->getSpriteTrap()->isFrameDisplayed(
        engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName("B_028_1_2.png")));
}

TEST_F(DefenseViewTest, AnUnknownTypeKeepsThePlaceholderAndNamesItsLevel) {
    DefenseView* view = DefenseView::create();
    DefenseModel model = tower(999, 4);
    view->initWithDefenseModel(&model);
    ASSERT_NE(view->getLabelName(), nullptr);
    EXPECT_EQ(view->getPictureName(), "");
    const std::string name = view->getLabelName()->getString();
    // Only the last five characters are compared, because the name in front of the level is left
    // open for a type that is not known.
    EXPECT_EQ(name.substr(name.size() - 5), " LV.4");
    // A null model has to be accepted even after a real one; nothing is checked afterwards, so
    // returning normally is the whole test.
    view->initWithDefenseModel(nullptr);
}
