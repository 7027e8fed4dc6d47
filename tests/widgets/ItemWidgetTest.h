// Fixture for the item widgets (icons, award strips, the item tip): the widget fixture plus small goods,
// gem and skill tables and logo pictures in the test's folder, which comes first in the search paths.
//   equipment 101: quality 4, level 5, force 10, wit 3, leadership 4, speed 2
//   goods 201: quality 3        war books 7 (quality 5, no soldier type) and 8 (quality 2, soldier 2)
//   gem 3: quality 6, icon 3    skill 5: quality 4, icon "5"
#pragma once

#include "engine/FileUtils.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrameCache.h"
#include "support/PictureFixtures.h"
#include "widgets/WidgetTest.h"

#include <string>

class ItemWidgetTest : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        writeTempFile("1024_768/config/city/goods.plist", plist(R"(
<key>Equip</key><dict><key>101</key><dict><key>EquipType</key><integer>101</integer>
<key>Quality</key><integer>4</integer><key>RequireLevel</key><integer>5</integer>
<key>AddForce</key><integer>10</integer><key>AddWit</key><integer>3</integer>
<key>AddLeader</key><integer>4</integer><key>AddSpeed</key><integer>2</integer></dict></dict>
<key>Goods</key><dict><key>201</key><dict><key>ItemQuality</key><integer>3</integer></dict></dict>
<key>WarBook</key><dict>
<key>7</key><dict><key>WarBookType</key><integer>7</integer><key>Quality</key><integer>5</integer>
<key>SoldierSort</key><integer>0</integer><key>RequireLevel</key><integer>9</integer>
<key>BaseLife</key><real>0.15</real><key>BaseAttack</key><real>0.05</real>
<key>BaseDefense</key><real>0.2</real><key>Price</key><integer>80</integer></dict>
<key>8</key><dict><key>WarBookType</key><integer>8</integer><key>Quality</key><integer>2</integer>
<key>SoldierSort</key><integer>2</integer><key>RequireLevel</key><integer>3</integer>
<key>BaseLife</key><real>0.1</real><key>BaseAttack</key><real>0.3</real>
<key>BaseDefense</key><real>0</real><key>Price</key><integer>12</integer></dict></dict>)"));
        writeTempFile("1024_768/config/city/tb_cfg_equip_gem.plist", plist(R"(
<key>3</key><dict><key>GemId</key><integer>3</integer><key>EquipType</key><integer>3</integer>
<key>GemQuality</key><integer>6</integer><key>Icon</key><integer>3</integer></dict>)"));
        writeTempFile("1024_768/config/battle/tb_cfg_skill.plist", plist(R"(
<key>5</key><dict><key>SkillId</key><integer>5</integer><key>SkillQuality</key><integer>4</integer>
<key>SkillIcon</key><string>5</string></dict>)"));
        for (const char* logo :
             {"logo/equip/equip_101.jpg", "logo/goods/props_201.jpg", "logo/goods/props_0.jpg",
              "logo/goods/warbook_7.jpg", "logo/goods/warbook_8.jpg", "logo/goods/treasure_3.jpg",
              "skill/skill_5.jpg"})
            writeLogo(std::string("1024_768/") + logo, 100);
        engine::FileUtils::sharedFileUtils()->addSearchPath(tempDir(), true);
    }

    void writeLogo(const std::string& relative, int size) {
        const testsupport::Bytes jpeg =
            testsupport::encodeJpeg(testsupport::patternRgb(size, size), size, size, 3);
        writeTempFile(relative, std::string(jpeg.begin(), jpeg.end()));
    }
    static std::string plist(const std::string& body) {
        return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + body +
               "</dict></plist>\n";
    }
    // Whether sprite shows the frame of that name.
    static bool shows(engine::Sprite* sprite, const char* frame) {
        engine::SpriteFrame* f = engine::SpriteFrameCache::sharedSpriteFrameCache()->spriteFrameByName(frame);
        return sprite && f && sprite->isFrameDisplayed(f);
    }
};
