// The goods tip dispatcher on the popup layer (tag 79800) and the item attribute tip it opens: anchors
// by kind and placement, one tip at a time, the equipment lines, forge properties, strengthen suffix and
// the worn suit count.
#include "core/Global.h"
#include "engine/Array.h"
#include "engine/LabelTTF.h"
#include "gems/GoodsTipInfo.h"
#include "gems/views/showTipWithAttributes.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"
#include "ui/PanelText.h"
#include "ui/ZoomTip.h"

#include "resources/LanguageManager.h"

#include "inventory/EquipNetTest.h"

#include <gtest/gtest.h>

namespace {

// These tests drive the tip code in two ways. Some go through GoodsTipInfo::show and then look on
// the popup layer for what it put there. Others create a showTipWithAttributes directly, call
// showEquipment and read its labels, suit count and line colours. Pieces given to own() supply the
// record behind an equipment id, so a test can change that record before a tip reads it. Expected
// texts come from the same language lookup the tips use, which is why separate tests check that
// the lookup yields real text.
std::string textOf(const engine::LabelTTF* l) {
    return l ? l->getString() : "<none>";
}

class GoodsTipInfoTest : public EquipNetTest {
protected:
    // Returns null when no tip is open. Look it up again after every show(), since a new tip
    // replaces the node found before.
    engine::Node* shown() const { return popup->getChildByTag(GoodsTipInfo::kTipTag); }
};

// Kind 2 picks a corner by the sign of the placement. Kind 1 moves off centre for placement 2 on a
// phone, and on a tablet sits at (0, 0) for placements 1 and 2. Kinds 4 and 10 stay centred
// whatever the placement.
TEST_F(GoodsTipInfoTest, TheAnchorFollowsTheKindAndThePlacement) {
    const struct {
        int kind, placement;
        bool tablet;
        float x, y;
    } cases[] = {{2, 0, false, 0.5f, 0.5f},  {2, -1, false, 1, 0},   {2, 1, false, 0, 0},
                 {1, -1, false, 0.5f, 0.5f}, {1, 2, false, 0, 0.5f}, {1, 1, false, 0.5f, 0.5f},
                 {1, 2, true, 0, 0},         {1, 1, true, 0, 0},     {4, 2, false, 0.5f, 0.5f},
                 {10, 1, true, 0.5f, 0.5f}};
    for (const auto& c : cases) {
        const engine::Point a = GoodsTipInfo::anchorOf(c.kind, c.placement, c.tablet);
        EXPECT_FLOAT_EQ(a.x, c.x) << c.kind << "/" << c.placement << "/" << c.tablet;
        EXPECT_FLOAT_EQ(a.y, c.y) << c.kind << "/" << c.placement << "/" << c.tablet;
    }
}

TEST_F(GoodsTipInfoTest, EachKindOpensItsTipAndANewOneReplacesTheLast) {
    // Kind 3 has no tip here, so the layer must stay empty.
    GoodsTipInfo::show(3, 1710, engine::Point(100, 100), 0);
    EXPECT_EQ(shown(), nullptr);
    GoodsTipInfo::show(2, 1710, engine::Point(100, 100), -1);
    ASSERT_NE(dynamic_cast<ZoomTip*>(shown()), nullptr);
    EXPECT_FLOAT_EQ(shown()->getAnchorPoint().x, 1);
    EXPECT_FLOAT_EQ(shown()->getPositionX(), 100);
    GoodsTipInfo::show(1, 1009, engine::Point(200, 120), 2);
    auto* tip = dynamic_cast<showTipWithAttributes*>(shown());
    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(shown()->getZOrder(), INT_MAX);
    // Kind 1 with placement 2 anchors at (0, 0.5) off a tablet; the tablet branch would give 0
    // here.
    EXPECT_FLOAT_EQ(tip->getAnchorPoint().y, 0.5f);
    // A lookup by tag returns a single node and would not reveal a leftover tip, so all children
    // are counted.
    int underTag = 0;
    for (engine::Object* o : *popup->getChildren())
        underTag += static_cast<engine::Node*>(o)->getTag() == GoodsTipInfo::kTipTag;
    EXPECT_EQ(underTag, 1);
    // The equipment type's own values, at level 0, with no forge properties.
    EXPECT_EQ(textOf(tip->slotLabel(3)), "+0");
    EXPECT_EQ(textOf(tip->slotLabel(15)), panelText("EquipForgeTipDesc1"));
    EXPECT_EQ(textOf(tip->slotLabel(7)), panelText("addProperty1"));
    // The next touch anywhere takes it away.
    EXPECT_TRUE(tip->ccTouchBegan(nullptr, nullptr));
    // The check asks the layer and not the tip, because the pointer may dangle once the layer has
    // let go of it.
    EXPECT_EQ(shown(), nullptr);
}

TEST_F(GoodsTipInfoTest, TheEquipmentTipListsThePositiveBonusesAndTheStrengthenSuffix) {
    // Piece 81 is of type 1009, worn by nobody, with forge property 5 in the first of three places
    // and strengthen level 150.
    Piece p = piece(81, 1009, 0, {5, 0, 0}, 150);
    own({p});
    EquipModel* record = equips()->getEquipModelById(81);
    record->setForce(0);
    record->setWit(5);
    // This setter adds to the stored value, so it is passed the gap to the wanted total: from 4 it
    // would get 5 and end at 9. Life and defence are brought to 0 the same way, leaving wit and
    // attack as the only positive bonuses.
    record->setAddAttack(9 - record->getAddAttack());
    record->setAddLife(-record->getAddLife());
    record->setAddDefense(-record->getAddDefense());
    record->setLeader(0);
    record->setSpeed(0);
    showTipWithAttributes* tip = showTipWithAttributes::create(0);
    ASSERT_NE(tip, nullptr);
    tip->showEquipment(1009, 0, 81, true);
    // Names fill labels from 7 on and their values sit four labels further. A zero bonus takes no
    // row, so wit comes first (7 and 11), attack moves up to second (8 and 12) and the third row
    // stays blank.
    EXPECT_EQ(textOf(tip->slotLabel(7)), panelText("addProperty2"));
    EXPECT_EQ(textOf(tip->slotLabel(11)), "+ 5");
    EXPECT_EQ(textOf(tip->slotLabel(8)), panelText("addProperty5"));
    EXPECT_EQ(textOf(tip->slotLabel(12)), "+ 9");
    EXPECT_EQ(textOf(tip->slotLabel(9)), "");
    EXPECT_EQ(textOf(tip->slotLabel(13)), "");
    // Quality 6 at level 150: the band's 50 and the weapon's first tier.
    EXPECT_EQ(textOf(tip->slotLabel(3)), "+50");
    EXPECT_NE(textOf(tip->slotLabel(4)).find("·" + panelText("EquipStrengLevel1")), std::string::npos);
    // With a forge property present, label 15 carries its description instead of the
    // EquipForgeTipDesc1 text shown for a piece without any.
    EXPECT_EQ(textOf(tip->slotLabel(15)), texts()->getEquipPropertDes(5));
    EXPECT_EQ(textOf(tip->slotLabel(24)), panelText("EquipForgeTipDesc2"));
    // Levels are whole 32-bit numbers: 65686 is past 200, not level 150 again.
    record->setStrengthenLv(65536 + 150);
    showTipWithAttributes* high = showTipWithAttributes::create(0);
    ASSERT_NE(high, nullptr);
    high->showEquipment(1009, 0, 81, true);
    EXPECT_NE(textOf(high->slotLabel(4)).find("·" + panelText("EquipStrengLevel4")), std::string::npos);
}

TEST_F(GoodsTipInfoTest, TheSuitLinesLightWithTheWornPiecesOfTheSuit) {
    // General 11 wears pieces 91, 92 and 93 as helmet, armour and weapon. Piece 94 is owned but
    // named in no slot.
    Singleton<GeneralListModel>::instance()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        CJsonReader::CJsonToObjectHaveInt(R"([{"GeneralId":"11","GeneralType":"101","HelmetId":"91",)"
                                          R"("ArmourId":"92","WeaponId":"93"}])")));
    own({piece(91, 1007, 11), piece(92, 1008, 11), piece(93, 1009, 11), piece(94, 1010, 0)});
    showTipWithAttributes* worn = showTipWithAttributes::create(0);
    worn->showEquipment(1009, 0, 93, true);
    ASSERT_TRUE(worn->getSuitPanel()->isVisible());
    EXPECT_EQ(worn->getSuitPieces(), 3);
    EXPECT_EQ(textOf(worn->getSuitCountLabel()), "( 3/6 )");
    // Colour 1005 marks a lit line and 42 an unlit one. Three worn pieces reach the two-piece line
    // but not the four-piece one.
    EXPECT_EQ(worn->getLineColour(2), 1005);
    EXPECT_EQ(worn->getLineColour(4), 42);
    showTipWithAttributes* unworn = showTipWithAttributes::create(0);
    unworn->showEquipment(1010, 0, 94, true);
    // The count belongs to the wearer of the piece shown: 94 has none, so the three pieces on
    // general 11 do not count for it.
    EXPECT_EQ(unworn->getSuitPieces(), 0);
    EXPECT_EQ(unworn->getLineColour(2), 42);
    const struct {
        int count, two, four, six;
    } cases[] = {{1, 42, 42, 42},     {2, 1005, 42, 42},   {3, 1005, 42, 42},
                 {4, 1005, 1005, 42}, {5, 1005, 1005, 42}, {6, 1005, 1005, 1005}};
    // Each line lights at its own threshold of 2, 4 or 6, so an odd count lights no more than the
    // even one below it.
    for (const auto& c : cases) {
        unworn->SetEquipDescribeColor(c.count);
        EXPECT_EQ(unworn->getLineColour(2), c.two) << c.count;
        EXPECT_EQ(unworn->getLineColour(4), c.four) << c.count;
        EXPECT_EQ(unworn->getLineColour(6), c.six) << c.count;
    }
    // A piece of no suit hides the suit panel.
    showTipWithAttributes* plain = showTipWithAttributes::create(0);
    plain->showEquipment(1001, 0, 0, true);
    EXPECT_FALSE(plain->getSuitPanel()->isVisible());
}

TEST_F(GoodsTipInfoTest, EveryTextTheTipShowsIsInTheSampleLanguageTable) {
    // The list is kept by hand: a key newly used by the tip is covered only once it is added here.
    const char* keys[] = {"levelsOf",
                          "equipPart1",
                          "equipPart2",
                          "equipPart3",
                          "equipPart4",
                          "equipPart5",
                          "equipPart6",
                          "warbook",
                          "warBookSort2",
                          "treature",
                          "equipExplanation",
                          "gradeCanUse",
                          "friendForceLabel",
                          "friendWitLabel",
                          "friendLeaderLabel",
                          "friendSpeedLabel",
                          "warBookLife",
                          "warBookAttack",
                          "warBookDefense",
                          "getNumerousExp",
                          "soldierTypeDes0",
                          "soldierTypeDes1",
                          "soldierTypeDes2",
                          "soldierTypeDes3",
                          "addProperty1",
                          "addProperty2",
                          "addProperty3",
                          "addProperty4",
                          "addProperty5",
                          "addProperty6",
                          "addProperty7",
                          "EquipForgeTipDesc1",
                          "EquipForgeTipDesc2",
                          "EquipForgeTipDesc3",
                          "EquipStrengLevel1",
                          "EquipStrengLevel2",
                          "EquipStrengLevel3",
                          "EquipStrengLevel4",
                          "EquipStrengLevel5",
                          "EquipStrengLevel6",
                          "EquipTipSuitDescTile"};
    for (const char* key : keys) {
        const std::string text = panelText(key);
        EXPECT_FALSE(text.empty()) << key;
        // A lookup that falls back to the key itself would pass the empty check, so the text must
        // also differ from its key.
        EXPECT_NE(text, key) << "no text for " << key;
    }
}

TEST_F(GoodsTipInfoTest, ASuitPiecesTipTitlesItsSuitBlockWithAText) {
    // The piece is worn by nobody; the suit block shows all the same.
    own({piece(91, 1007, 0)});
    showTipWithAttributes* tip = showTipWithAttributes::create(0);
    tip->showEquipment(1007, 0, 91, true);
    ASSERT_TRUE(tip->getSuitPanel()->isVisible());
    ASSERT_NE(tip->getSuitTitle(), nullptr);
    EXPECT_EQ(textOf(tip->getSuitTitle()), panelText("EquipTipSuitDescTile"));
    // If the text were missing, both sides of the comparison above could be the bare key and still
    // match.
    EXPECT_NE(textOf(tip->getSuitTitle()), "EquipTipSuitDescTile");
}

} // namespace
