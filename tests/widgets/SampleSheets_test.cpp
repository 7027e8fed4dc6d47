// The sample package holds what the bars, icons, strips and tip card ask for: their frames in the
// component, icon, battle and smoke sheets, the slider pictures, and the goods-fly cell layout with its
// quality frame (tag 1), icon box (tag 2) and icon (tag 3).
#include "engine/FileUtils.h"
#include "engine/LayoutReader.h"
#include "engine/Scale9Sprite.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/CoreTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Checks that the asset package under VELMO_ASSETS holds the pictures and the layout that widgets
// ask for by name. SetUp points the file search there, load brings one sheet's frames into the
// shared frame cache, and the tests then look frames up in that cache or build nodes from files.
// Paths are relative to the package, so the search path has to be set before the first load. A
// sheet that fails to load stops its test, while missing frames are reported one by one.
class SampleSheetsTest : public CoreTest {
protected:
    void SetUp() override {
        // gtest calls the most derived SetUp, so the base fixture's has to be called by hand.
        CoreTest::SetUp();
        // The slash closes the directory so that a relative path can follow it: load("icon.plist")
        // asks for 1024_768/skin1024_768/icon.plist below the package.
        FileUtils::sharedFileUtils()->setSearchPaths({std::string(VELMO_ASSETS) + "/"});
    }
    static bool load(const std::string& sheet) {
        return SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFramesWithFile("1024_768/skin1024_768/" +
                                                                                   sheet);
    }
};

TEST_F(SampleSheetsTest, EverySheetHoldsTheFramesItsWidgetsName) {
    // Frame names are looked up as exact text, uneven spellings included: e_GreeenSelected.png,
    // e_RedUnSelected.png, commomline.png and hpPregress.png are the names in the sheets. Tidying
    // one here would ask for a different frame.
    const struct {
        const char* sheet;
        std::vector<const char*> frames;
    } sheets[] = {
        {"component.plist",
         {"progressBgBig.png",
          "progressBarBig.png",
          "progressBgSmall.png",
          "progressBarSmall.png",
          "progressBarSmallGreen.png",
          "progressBarTimeBg.png",
          "progressBarTime.png",
          "bloodProgress.png",
          "mainUI_Top_bg.png",
          "mainUI_Top_bg_P.png",
          "mainUI_Top_bg_J.png",
          "copper_bg.png",
          "jcoin_bg.png",
          "battleUI_Top_bg.png",
          "pvcCopper_bg.png",
          "pvcJcoin_bg.png",
          "pvcProgressBarSmallGreen.png",
          "HpBarBg.png",
          "HpBar1.png",
          "baseBloodL.png",
          "baseBloodR.png",
          "bossBloodR.png",
          "baseBlood.png",
          "progressBarCurrent.png",
          "sProgressBarCurrent.png",
          "progressBarEffect.png",
          "sProgressBarEffect.png",
          "goodsTip.png",
          "commomline.png",
          "iconCopper.png"}},
        {"icon.plist", {"e_LightSelected.png",   "e_LightUnselected.png",
                        "e_GreeenSelected.png",  "e_GreenUnselected.png",
                        "e_BlueSelected.png",    "e_BlueUnselected.png",
                        "e_PurpleSelected.png",  "e_PurpleUnselected.png",
                        "e_OrangeSelected.png",  "e_OrangeUnselected.png",
                        "e_RedSelected.png",     "e_RedUnSelected.png",
                        "equip_Placeholder.png", "Locking.png",
                        "listButtonPanel.png",   "listButtonPanelSelect.png",
                        "bgProgress.png",        "hpPregress.png",
                        "hpPregress2.png",       "forceProgress.png",
                        "forceProgress2.png",    "leaderProgress.png",
                        "leaderProgress2.png",   "witProgress.png",
                        "witProgress2.png",      "speedProgress.png",
                        "speedProgress2.png"}},
        {"battle_ui.plist", {"bg_hp_frame.png", "bar_green_hp.png", "bar_red_hp.png"}},
        {"tiejiangpuSmoke.plist",
         {"progressBarEffect1_1.png", "progressBarEffect1_6.png", "progressBarEffect1_11.png"}},
    };
    for (const auto& s : sheets) {
        // The sheet has to be in the cache before its frames are looked up, since
        // spriteFrameByName is given the frame name alone and no sheet.
        ASSERT_TRUE(load(s.sheet)) << s.sheet;
        for (const char* frame : s.frames)
            EXPECT_NE(SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame), nullptr)
                << s.sheet << " " << frame;
    }
    // The slider pictures are separate files, so they are opened by path instead of through the
    // frame cache.
    for (const char* picture : {"sliderTrack.png", "sliderProgress.png", "sliderThumb.png"})
        EXPECT_NE(Sprite::create(std::string("1024_768/build/slider/") + picture), nullptr) << picture;
}

TEST_F(SampleSheetsTest, TheGoodsFlyCellLayoutHasItsFrameBoxAndIcon) {
    // Loaded before the layout is read, so the icon frames are already in the cache while its
    // nodes are built.
    ASSERT_TRUE(load("icon.plist"));
    Node* root = LayoutReader::readNodeGraphFromFile("1024_768/CCB960_640/EffectGoodsCell.ccbi");
    ASSERT_NE(root, nullptr);
    EXPECT_EQ(root->getContentSize(), Size(80, 80));
    // dynamic_cast gives null both for a missing child and for one of another class, so this one
    // check covers both. Tag 2 is checked for null first because its size is read through the
    // pointer.
    EXPECT_NE(dynamic_cast<Scale9Sprite*>(root->getChildByTag(1)), nullptr);
    ASSERT_NE(root->getChildByTag(2), nullptr);
    EXPECT_EQ(root->getChildByTag(2)->getContentSize(), Size(64, 64));
    EXPECT_NE(dynamic_cast<Sprite*>(root->getChildByTag(3)), nullptr);
}

} // namespace
