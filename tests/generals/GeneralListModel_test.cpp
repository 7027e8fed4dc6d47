/*
 * Exercises the shared GeneralListModel by filling it with records, built by hand or parsed from
 * JSON text, and comparing the lists and look-ups it gives back by general id. Ids are compared in
 * order, so the sorting is checked along with the membership. The fixture first writes a small
 * table of types, because the records leave quality unset and the sorts take it from the type's
 * row. The reply tests seed the roster with a known general and see whether he survives. The last
 * part swaps in a second table and adds sprite frames to the shared cache, to check which work
 * icon a type or a given position leads to.
 */
#include "config/ConfigTest.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "engine/Sprite.h"
#include "engine/SpriteFrame.h"
#include "engine/SpriteFrameCache.h"
#include "engine/Texture2D.h"
#include "generals/model/GeneralListModel.h"
#include "net/base/CJsonReader.h"

#include <string>
#include <vector>

namespace {
// Gives back the parsed root under its base type; callers cast it to Array or Dictionary to suit
// the root of their text.
engine::Object* json(const std::string& text) {
    return CJsonReader::CJsonToObject(text.c_str());
}

// Types 101 to 104 of qualities 3, 2, 4 and 2.
const char* kGeneralTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>a</key><dict><key>GeneralType</key><integer>101</integer><key>Quality</key><integer>3</integer></dict>
<key>b</key><dict><key>GeneralType</key><integer>102</integer><key>Quality</key><integer>2</integer></dict>
<key>c</key><dict><key>GeneralType</key><integer>103</integer><key>Quality</key><integer>4</integer></dict>
<key>d</key><dict><key>GeneralType</key><integer>104</integer><key>Quality</key><integer>2</integer></dict>
</dict></plist>)";

// Keeps the order of the array, so a comparison with its result checks the sorting too. The cast
// is unchecked: the array may hold nothing but GeneralModel records.
std::vector<int> idsOf(engine::Array* records) {
    std::vector<int> ids;
    for (engine::Object* item : *records)
        ids.push_back(static_cast<GeneralModel*>(item)->getGeneralId());
    return ids;
}

// Sets four fields and leaves the rest as create() made them. Quality is not among the four, so a
// test that depends on it must pick a type that has a row in the table.
GeneralModel* general(int id, int type, int state, int level) {
    GeneralModel* g = GeneralModel::create();
    g->setGeneralId(id);
    g->setGeneralType(type);
    g->setGeneralState(state);
    g->setGeneralLevel(level);
    return g;
}
} // namespace

class GeneralListModelTest : public ConfigTest {
protected:
    void SetUp() override {
        ConfigTest::SetUp();
        writeFile("1024_768/config/city/tb_cfg_general.plist", kGeneralTable);
    }
    // One instance serves the whole process, so a call here sees what earlier calls in the same
    // test stored.
    GeneralListModel* roster() { return Singleton<GeneralListModel>::instance(); }
    // A(2, q3, 10), B(1, q2, 5), C(3, q4, 1), D(1, q2, 9) as ids 1 to 4.
    void fillABCD() {
        // The ids follow the order of insertion, which is the walk order that decides ties later,
        // so a tie kept in walk order shows as rising ids.
        roster()->insertGeneralInfo(general(1, 101, 2, 10));
        roster()->insertGeneralInfo(general(2, 102, 1, 5));
        roster()->insertGeneralInfo(general(3, 103, 3, 1));
        roster()->insertGeneralInfo(general(4, 104, 1, 9));
    }
};

TEST_F(GeneralListModelTest, TheGroupsAndSortsOfTheRoster) {
    fillABCD();
    // The state groups come in the order 1, 3, 2. State 1 holds B and D, both of quality 2, so the
    // level decides: D with 9 goes before B with 5, which gives 4, 2, then C (3), then A (1).
    EXPECT_EQ(idsOf(roster()->getAllGeneralInfoByState(false)), (std::vector<int>{4, 2, 3, 1}));
    roster()->setFistGeneralStareArr(roster()->getAllGeneralInfoByState(false));
    // State 1 leads here as well, but A in state 2 now comes before C in state 3, the reverse of
    // the list above.
    EXPECT_EQ(idsOf(roster()->getAllGeneralInfoByIndex()), (std::vector<int>{4, 2, 1, 3}));
    // Leaves out B and D, the two in state 1.
    EXPECT_EQ(idsOf(roster()->getGeneralInfoByUntState()), (std::vector<int>{1, 3}));
    // Quality only: B and D tie and keep their walk order.
    EXPECT_EQ(idsOf(roster()->getAllGeneralInfoByState(true)), (std::vector<int>{2, 4, 3, 1}));
    // B and D are the two in state 1.
    EXPECT_EQ(roster()->getEmbattleGeneralNum(), 2);
    EXPECT_EQ(roster()->pointToHightQultGeneral(), 2); // C, quality 4, third in the list
}

TEST_F(GeneralListModelTest, StoringARecordAgainMovesItToTheEndOfTheWalk) {
    // The two records agree in type, state and level, so no sort key parts them and the result
    // shows the bare walk order.
    roster()->insertGeneralInfo(general(1, 102, 2, 5));
    roster()->insertGeneralInfo(general(2, 102, 2, 5));
    EXPECT_EQ(idsOf(roster()->getAllGeneralInfoByState(false)), (std::vector<int>{1, 2}));
    // Id 1 is already held: the new record takes the place of the old one instead of standing
    // beside it, so the sum stays 2 while the id goes behind 2.
    roster()->insertGeneralInfo(general(1, 102, 2, 5));
    EXPECT_EQ(idsOf(roster()->getAllGeneralInfoByState(false)), (std::vector<int>{2, 1}));
    EXPECT_EQ(roster()->getGeneralSum(), 2);
}

TEST_F(GeneralListModelTest, AListStopsAtItsFirstElementThatIsNoRecord) {
    // General 9 is not in the list that follows; he shows that an update replaces the roster and
    // does not add to it.
    roster()->insertGeneralInfo(general(9, 101, 2, 1));
    roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        json(R"([{"GeneralId":"1"},{"GeneralId":"2"},null,{"GeneralId":"3"}])")));
    // The null in third place ends the reading: 1 and 2 are stored, and 3 is dropped although its
    // own entry is well formed.
    EXPECT_EQ(roster()->getGeneralSum(), 2);
    EXPECT_EQ(roster()->getGeneralFromID(9), nullptr);
    EXPECT_EQ(roster()->getGeneralFromID(3), nullptr);
}

// A reply text and whether it must be accepted, in which case general 5 comes in and general 9
// goes.
struct ReplyCase {
    const char* reply;
    bool replaced;
};

class GeneralListReply : public GeneralListModelTest, public ::testing::WithParamInterface<ReplyCase> {};

// The return value, the loss of 9 and the arrival of 5 must agree, so a half-done replacement
// fails as surely as a wrong answer.
TEST_P(GeneralListReply, OnlyAnAcceptedListReplacesTheRoster) {
    roster()->insertGeneralInfo(general(9, 101, 2, 1));
    EXPECT_EQ(roster()->onGeneralListFromServeBack(json(GetParam().reply)), GetParam().replaced);
    EXPECT_EQ(roster()->getGeneralFromID(9) == nullptr, GetParam().replaced);
    EXPECT_EQ(roster()->getGeneralFromID(5) != nullptr, GetParam().replaced);
}

// The flag 1 is accepted as text and as a number. With 2, 0 or no flag the same well-formed list
// must be ignored, so the flag alone decides.
INSTANTIATE_TEST_SUITE_P(
    Flags, GeneralListReply,
    ::testing::Values(ReplyCase{R"({"flag":"1","body":{"Generals":[{"GeneralId":"5"}]}})", true},
                      ReplyCase{R"({"flag":1,"body":{"Generals":[{"GeneralId":"5"}]}})", true},
                      ReplyCase{R"({"flag":"2","body":{"Generals":[{"GeneralId":"5"}]}})", false},
                      ReplyCase{R"({"flag":"0","body":{"Generals":[{"GeneralId":"5"}]}})", false},
                      ReplyCase{R"({"body":{"Generals":[{"GeneralId":"5"}]}})", false}));

TEST_F(GeneralListModelTest, TheFormationReplyKeepsWhatItDoesNotSend) {
    // Generals 1 and 3 are held beforehand with values the formation reply does not carry; only 1
    // appears in that reply.
    roster()->updateGeneralListInfo(dynamic_cast<engine::Array*>(
        json(R"([{"GeneralId":"1","ForceValue":"80","WeaponId":"901","SkillC1":"301","ExpValue":"40"},
                  {"GeneralId":"3","ForceValue":"20"}])")));
    // Both parts are keyed by general id. They disagree on purpose for general 1: position 2
    // against 5 and soldier type 4 against 9, so the checks can tell which part won.
    auto* body = dynamic_cast<engine::Dictionary*>(json(R"({
        "GeneralBases":{"1":{"GeneralType":"101","GeneralLevel":"12","PosId":"2","TakeType":"4","GeneralState":"1"},
                        "2":{"GeneralType":"102","GeneralLevel":"3","PosId":"8","GeneralState":"1"}},
        "GeneralArmys":{"1":{"generalPosId":"5","soldierNum":"120","soldierType":"9","armyLife":"700"}}})"));
    roster()->saveEmbattleGeneralInfo(body);
    // The entries under GeneralBases decide who is in the roster: 2 is new, and 3 goes because he
    // has no entry there.
    EXPECT_EQ(roster()->getGeneralSum(), 2);
    EXPECT_EQ(roster()->getGeneralFromID(3), nullptr);
    GeneralModel* one = roster()->getGeneralFromID(1);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getGeneralState(), 1);
    EXPECT_EQ(one->getpoIndex(), 2);   // the base entry's position
    EXPECT_EQ(one->getTakeType(), 4);  // and soldier type
    EXPECT_EQ(one->getTakeNum(), 120); // the army entry's soldiers
    EXPECT_EQ(one->getarmyLife(), 700);
    EXPECT_EQ(one->getGeneralLevel(), 12);
    // Neither part of the reply names force, weapon, skill or experience, so these four must come
    // over from the record held before.
    EXPECT_EQ(one->getForceValue(), 80); // kept
    EXPECT_EQ(one->getWeaponId(), 901);
    EXPECT_EQ(one->getSkillC(0), 301);
    EXPECT_EQ(one->getExpValue(), 40);
    GeneralModel* two = roster()->getGeneralFromID(2);
    ASSERT_NE(two, nullptr);
    // Position 8 lies past the six formation slots, so the state 1 that was sent turns into 2 and
    // the position into 0.
    EXPECT_EQ(two->getGeneralState(), 2);
    EXPECT_EQ(two->getpoIndex(), 0);
}

TEST_F(GeneralListModelTest, AdvancementCandidatesAreGroupedReadyFirst) {
    // Generals 1 and 2 both hold 5 of the 5 goods they need, 3 holds 1 of 5 and 4 none. General 2
    // still does not count as ready; he differs from 1 in type, quality and an AdvanceNum of 9
    // against 8.
    auto* infos = dynamic_cast<engine::Array*>(json(R"([
        {"GeneralId":"1","GeneralType":"101","GeneralState":"2","HGoodsNum":"5","NextGoodsNum":"5","AdvanceNum":"8","Quality":"3"},
        {"GeneralId":"2","GeneralType":"103","GeneralState":"2","HGoodsNum":"5","NextGoodsNum":"5","AdvanceNum":"9","Quality":"4"},
        {"GeneralId":"3","GeneralType":"102","GeneralState":"3","HGoodsNum":"1","NextGoodsNum":"5","Quality":"2"},
        {"GeneralId":"4","GeneralType":"102","GeneralState":"1","HGoodsNum":"0","NextGoodsNum":"5","Quality":"2"}])"));
    roster()->setAdvanceGeneralInfo(infos, 0);
    // Ready: 1. Not ready: state 1 (4), state 3 (3), the rest (2).
    EXPECT_EQ(idsOf(roster()->getAdvanceGeneralByStare()), (std::vector<int>{1, 4, 3, 2}));
    roster()->setAdvanceGeneralInfo(infos, 1);
    // With 1 as the second argument, generals 3 and 4, who lack goods, are gone, while 2 stays in
    // although he is not ready.
    EXPECT_EQ(idsOf(roster()->getAdvanceGeneralByStare()), (std::vector<int>{1, 2}));
}

TEST_F(GeneralListModelTest, LookUpsByTypeBuildingAndSoldiers) {
    // a and b share type, building and soldier type, so the look-ups for one general have to
    // choose between them; a was inserted first and is the one expected.
    GeneralModel* a = general(1, 101, 1, 1);
    a->setLocation(30);
    a->setTakeType(2);
    a->setTakeNum(100);
    GeneralModel* b = general(2, 101, 2, 1);
    b->setLocation(30);
    b->setTakeType(2);
    b->setTakeNum(50);
    // A record with id 0, in state 1 and with many soldiers: if the sums counted it, 150 would
    // become 1150 and the number of generals in formation 2.
    GeneralModel* zero = general(0, 104, 1, 1);
    zero->setTakeType(2);
    zero->setTakeNum(1000);
    roster()->insertGeneralInfo(a);
    roster()->insertGeneralInfo(b);
    roster()->insertGeneralInfo(zero);
    // Compares pointers: the roster hands out the very record inserted, so a change made through
    // it changes the roster.
    EXPECT_EQ(roster()->getGeneralInfoByGeneralType(101), a);
    // The search by type does find the record with id 0, unlike the two counts below.
    EXPECT_TRUE(roster()->IsHaveGeneralType(104));
    EXPECT_FALSE(roster()->IsHaveGeneralType(103));
    EXPECT_EQ(roster()->getGeneralIdByBuildindId(30), 1);
    // 0 is the answer for a building where no general stands.
    EXPECT_EQ(roster()->getGeneralIdByBuildindId(31), 0);
    EXPECT_EQ(roster()->getEmbattleSoldierNumSum(2), 150); // id 0 is skipped
    EXPECT_EQ(roster()->getEmbattleGeneralNum(), 1);
}

TEST_F(GeneralListModelTest, ANewGeneralTakesItsTypesBaseStats) {
    // The arguments are type, general id and building. Level 1 and state 2 below are also what an
    // empty record starts with.
    roster()->addGeneralMess(101, 7, 12);
    GeneralModel* g = roster()->getGeneralFromID(7);
    ASSERT_NE(g, nullptr);
    EXPECT_EQ(g->getGeneralLevel(), 1);
    EXPECT_EQ(g->getGeneralState(), 2);
    EXPECT_EQ(g->getLocation(), 12);
    EXPECT_EQ(g->getTakeType(), 1);
}

TEST_F(GeneralListModelTest, UpdatingByInfoReplacesOnlyAHeldGeneral) {
    // General 1 is held and takes level 4 from the dictionary; general 2 is not held, so his
    // dictionary adds nothing.
    roster()->insertGeneralInfo(general(1, 101, 2, 1));
    roster()->updateGeneralModelByInfo(
        dynamic_cast<engine::Dictionary*>(json(R"({"GeneralId":"1","GeneralLevel":"4"})")));
    roster()->updateGeneralModelByInfo(dynamic_cast<engine::Dictionary*>(json(R"({"GeneralId":"2"})")));
    EXPECT_EQ(roster()->getGeneralFromID(1)->getGeneralLevel(), 4);
    EXPECT_EQ(roster()->getGeneralFromID(2), nullptr);
}

namespace {
// Types 101 to 103 working in positions 3, 4 and none.
const char* kWorkTable = R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>a</key><dict><key>GeneralType</key><integer>101</integer><key>Position</key><integer>3</integer></dict>
<key>b</key><dict><key>GeneralType</key><integer>102</integer><key>Position</key><integer>4</integer></dict>
<key>c</key><dict><key>GeneralType</key><integer>103</integer><key>Quality</key><integer>2</integer></dict>
</dict></plist>)";

// Gives each frame a texture of its own. The rectangles are all alike, so the texture is what
// tells one frame from another.
engine::SpriteFrame* addFrame(const std::string& name) {
    static const unsigned char pixels[16] = {};
    auto* texture = new engine::Texture2D();
    // Two by two pixels of four bytes each make up the 16 bytes of the buffer.
    texture->initWithData(pixels, sizeof pixels, engine::Texture2D::PixelFormat::RGBA8888, 2, 2,
                          engine::Size(2, 2));
    // Hands the reference that came with new over to the pool, so nothing here has to release it.
    texture->autorelease();
    engine::SpriteFrame* frame = engine::SpriteFrame::createWithTexture(texture, engine::Rect(0, 0, 2, 2));
    engine::SpriteFrameCache::sharedSpriteFrameCache()->addSpriteFrame(frame, name);
    return frame;
}

// A position of 0 or below means that none is given and the table is to be read for the type. The
// name becomes the suffix of the test's name.
struct WorkIconCase {
    const char* name;
    int type, position;
    const char* frame; // the frame shown afterwards; "start" when left as it was
};

// There are frames for positions 1 to 4 only, which leaves position 7 without a picture for the
// last case.
const char* const kWorkFrames[] = {"start", "Armskill1.png", "Armskill2.png", "Armskill3.png",
                                   "Armskill4.png"};
} // namespace

class GeneralWorkIcon : public GeneralListModelTest, public ::testing::WithParamInterface<WorkIconCase> {
protected:
    // The base writes its own table to the same path, so this one has to be written after it or it
    // would be overwritten.
    void SetUp() override {
        GeneralListModelTest::SetUp();
        writeFile("1024_768/config/city/tb_cfg_general.plist", kWorkTable);
        for (const char* name : kWorkFrames)
            addFrame(name);
    }
    // The frame cache is shared by the whole process; frames left behind could be found by later
    // tests.
    void TearDown() override {
        for (const char* name : kWorkFrames)
            engine::SpriteFrameCache::sharedSpriteFrameCache()->removeSpriteFrameByName(name);
        GeneralListModelTest::TearDown();
    }
};

TEST_P(GeneralWorkIcon, ShowsTheGivenOrTheConfiguredWorkPosition) {
    const WorkIconCase& c = GetParam();
    engine::SpriteFrameCache* frames = engine::SpriteFrameCache::sharedSpriteFrameCache();
    // The icon begins with a frame that no position leads to, so an icon left alone can be told
    // from one that was set.
    engine::RefPtr<engine::Sprite> icon(engine::Sprite::createWithSpriteFrameName("start"));
    ASSERT_NE(icon, nullptr);
    roster()->refreshGeneralPosition(icon.get(), c.type, c.position);
    EXPECT_TRUE(icon->isFrameDisplayed(frames->spriteFrameByName(c.frame))) << c.frame;
}

// Type 101 with position 0 reads 3 from its row, while a given 2 wins over that 3. Type 999 has no
// row, which matters only when no position is given. Position -1 for type 102 reads its row like 0
// does and gives 4. The last three cases end without a usable position or frame and must leave the
// icon as it was.
INSTANTIATE_TEST_SUITE_P(
    Cases, GeneralWorkIcon,
    ::testing::Values(WorkIconCase{"configured", 101, 0, "Armskill3.png"},
                      WorkIconCase{"given_wins_over_configured", 101, 2, "Armskill2.png"},
                      WorkIconCase{"given_without_row", 999, 1, "Armskill1.png"},
                      WorkIconCase{"negative_reads_configured", 102, -1, "Armskill4.png"},
                      WorkIconCase{"type_without_row", 999, 0, "start"},
                      WorkIconCase{"row_without_position", 103, 0, "start"},
                      WorkIconCase{"position_without_frame", 101, 7, "start"}),
    [](const ::testing::TestParamInfo<WorkIconCase>& info) { return std::string(info.param.name); });
