// Award names by class and type, inventory item names, and the texts read by a number from one section.
#include "core/PlayerInfo.h"
#include "core/model/BackPackModelList.h"
#include "core/model/EquipListModel.h"
#include "core/model/TreasureModel.h"
#include "core/model/WarbookModel.h"
#include "engine/Log.h"
#include "resources/TextsTest.h"
#include "ui/PanelText.h"

#include "net/base/CJsonReader.h"

#include <gtest/gtest.h>

#include <string>

// Checks the texts the language manager returns for a number, against one small table that SetUp
// writes before each test. An award class and type select a section and a key directly, while most
// inventory names first go through the bag, which turns the id of an owned item into its type. The
// remaining getters build a key from a number, a camp or a name. What comes back for an absent key
// differs from getter to getter: empty text, the key itself or the bare number, and the tests pin
// down which.
class LanguageAwardsTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        // The sections are joined into one text, and the gaps in it matter as much as the entries.
        // GeneralCareer_1 is empty in language but filled in language1, so a lookup in the wrong
        // section shows up as an empty name. Adding a key such as equipName8 or coin7 would break
        // the rows that expect nothing for it.
        writeLanguage(
            section("language", {{"coin2", "JCoin"},
                                 {"awardType7", "Fame"},
                                 {"awardType8", "Vigour"},
                                 {"sealedBookName4", "Book {S0}"},
                                 {"generalsFragment_2", " shard"},
                                 {"soldierTypeDes3", "Cavalry"},
                                 {"GeneralCareer_1", ""}}) +
            section("language1", {{"GeneralCareer_1", "Warrior"}, {"GeneralCareer_2", ""}}) +
            section("generalName", {{"g_5", "Zhao Yun"}}) + section("equipName", {{"equipName9", "Spear"}}) +
            section("GoodsNameDes", {{"goodsName7", "Jade"}}) +
            section("gem_cn",
                    {{"WarBookName_3", "Art of War"}, {"GemName_4", "Ruby"}, {"GemEffect_4", "+5 wit"}}) +
            section("buff_cn", {{"BuffName_5", "Haste"},
                                {"BuffDesc_5", "Faster"},
                                {"BuffTitle_5", "Title"},
                                {"BuffIcon_5", "buff5.png"}}) +
            section("BattleName", {{"2", "Twin battle"}}) +
            section("equip_pro_effect_cn", {{"11", "Sharp"}}) +
            section("task", {{"MIssionName_3", "Mission"}, {"MissionDesc_3", "Do it"}}) +
            section("PveName_cn", {{"PveName_8", "Stage 8"}}) +
            section("RoleDescription", {{"talent", "Adds {S0}"}}) +
            section("clubTech_cn", {{"tech", "{a} to {b}, {a}"}}) +
            section("guide_cn", {{"Guide18_Dialog2", "eighteen two"},
                                 {"Guide17_Title", "seventeen"},
                                 {"Guide18_Title", "eighteen"},
                                 {"Guide0_Title", "zero"},
                                 {"Guide-1_Title", "minus one"}}) +
            dict("pub_desc_cn", dict("2", dict("4", text("UnlockDesc", "Camp two, four")) + dict("5", "")) +
                                    "<key>3</key><string>flat</string>"));
    }
};

namespace {
// One lookup and its expected name: awardClass selects the section and key prefix, type the number
// after it. Class 1 with type 9 reads equipName9 and gives "Spear".
struct AwardCase {
    int awardClass;
    int type;
    const char* want;
};
} // namespace

TEST_F(LanguageAwardsTest, AwardNamesByClass) {
    // Classes 7 and 8 ignore the type, so 1 and 99 both give "Fame" for class 7. Classes 5 and 10
    // share the gem names. For class 6 the number 512 carries two keys: its first digit gives g_5
    // and its last generalsFragment_2, joined as "Zhao Yun" and " shard". Class 9 returns the book
    // text with {S0} still unfilled.
    const AwardCase cases[] = {
        {0, 1, ""},           {1, 9, "Spear"},
        {1, 8, ""},           {2, 7, "Jade"},
        {3, 2, "JCoin"},      {3, 7, ""},
        {4, 3, "Art of War"}, {5, 4, "Ruby"},
        {10, 4, "Ruby"},      {6, 512, "Zhao Yun shard"},
        {7, 1, "Fame"},       {7, 99, "Fame"},
        {8, 1, "Vigour"},     {9, 4, "Book {S0}"},
        {11, 5, "Haste"},     {11, 6, ""},
        {12, 1, ""},          {-1, 1, ""},
    };
    // EXPECT_EQ lets the loop go on after a mismatch, so the class and type are streamed to tell
    // which row failed.
    for (const AwardCase& c : cases)
        EXPECT_EQ(lang()->getBlessingNameByClassAndType(c.awardClass, c.type), c.want)
            << c.awardClass << "/" << c.type;
    // The direct getter has to agree with the class 6 route for the same number.
    EXPECT_EQ(lang()->getFragmentNameById(512), "Zhao Yun shard");
}

// A kind read from a reply (a coin, an award class, a fragment, a book) outside the table's keys shows
// nothing, never the key it would be looked up by.
TEST_F(LanguageAwardsTest, AKindOutOfItsTableShowsNothingNeverTheKey) {
    // The kinds are 64 bits wide, and the rows reach both ends of that range. The smallest value
    // is written as a subtraction because 9223372036854775808 does not fit a long long literal,
    // even with a minus sign in front.
    const struct {
        const char* prefix;
        long long kind;
        const char* want;
    } cases[] = {
        {"coin", 2, "JCoin"},
        {"coin", 7, ""},
        {"coin", -2, ""},
        {"coin", 2147483647LL, ""},
        {"coin", -9223372036854775807LL - 1, ""},
        {"coin", 9223372036854775807LL, ""},
        {"awardType", 7, "Fame"},
        {"awardType", 0, ""},
        {"sealedBookName", 4, "Book {S0}"},
        {"sealedBookName", 5, ""},
        {"soldierTypeDes", 3, "Cavalry"},
        {"GeneralCareer_", 1, "Warrior"},
        {"GeneralCareer_", 2, ""},
    };
    // The GeneralCareer_ rows show that this lookup answers from language1: kind 1 gives "Warrior"
    // although the same key is empty in language, and kind 2 stays empty.
    for (const auto& c : cases)
        EXPECT_EQ(lang()->getKindText(c.prefix, c.kind), c.want) << c.prefix << c.kind;
    // With a value list the placeholder is filled as well, so "Book {S0}" becomes "Book IV". Kind
    // 40 has no entry, and the value must not appear on its own.
    EXPECT_EQ(kindText("sealedBookName", 4, {"IV"}), "Book IV");
    EXPECT_EQ(kindText("sealedBookName", 40, {"IV"}), "");
    // A fragment whose last digit has no generalsFragment_ entry keeps the general's name alone:
    // 519 looks for 9 and 500 for 0, and both give "Zhao Yun". Coins and books without an entry
    // give nothing.
    const struct {
        int awardClass, type;
        const char* want;
    } awards[] = {{3, 9, ""}, {6, 519, "Zhao Yun"}, {6, 500, "Zhao Yun"}, {9, 77, ""}, {9, -4, ""}};
    for (const auto& a : awards)
        EXPECT_EQ(lang()->getBlessingNameByClassAndType(a.awardClass, a.type), a.want)
            << a.awardClass << "/" << a.type;
}

TEST_F(LanguageAwardsTest, UnknownAwardClassIsNotLogged) {
    // The capture has to exist before the lookups, or their log lines would be missed and the
    // check for no lines would pass for the wrong reason.
    engine::LogCapture capture;
    EXPECT_EQ(lang()->getBlessingNameByClassAndType(12, 1), "");
    EXPECT_EQ(lang()->getBlessingNameByClassAndType(-5, 1), "");
    EXPECT_TRUE(capture.lines().empty());
}

// For kinds 1, 4 and 5 the second argument is the id of an owned item, not a type. Id 1001 is
// found in the bag with type 9, which leads to equipName9. Kind 2 takes the goods number itself,
// so 7 reads goodsName7 without the bag.
TEST_F(LanguageAwardsTest, InventoryItemNamesByKind) {
    bag()->insertEquipModelByIdAndType(1001, 9);
    // WBS supplies the item that kind 4 finds and TRS the one that kind 5 finds. The cast is
    // needed because the reader's result is not typed as a dictionary.
    bag()->setBackPackListInfo(dynamic_cast<engine::Dictionary*>(CJsonReader::CJsonToObjectHaveInt(
        R"({"WBS":[{"EquipId":2001,"EquipType":3}],"TRS":[{"EquipId":3001,"EquipType":4}]})")));
    EXPECT_EQ(lang()->getGoodsName(1, 1001), "Spear");
    EXPECT_EQ(lang()->getGoodsName(1, 1002), "");
    EXPECT_EQ(lang()->getGoodsName(2, 7), "Jade");
    EXPECT_EQ(lang()->getGoodsName(4, 2001), "Art of War");
    // Each kind searches its own list only: 3001 is a known id, but it sits under TRS, so kind 4
    // finds nothing and kind 5 gives "Ruby".
    EXPECT_EQ(lang()->getGoodsName(4, 3001), "");
    EXPECT_EQ(lang()->getGoodsName(5, 3001), "Ruby");
    EXPECT_EQ(lang()->getGoodsName(5, 2001), "");
    EXPECT_EQ(lang()->getGoodsName(3, 1), "");
    // Id 1001 is in the bag, yet kind 3 has no name for it: an unsupported kind gives empty text
    // whatever the id.
    EXPECT_EQ(lang()->getGoodsName(3, 1001), "");
    EXPECT_EQ(lang()->getGoodsName(0, 7), "");
}

// The same ids as in the test above, with no list ever set. The lookup has to cope with the absent
// lists and return empty text.
TEST_F(LanguageAwardsTest, InventoryWithoutListsHasNoNames) {
    EXPECT_EQ(lang()->getGoodsName(4, 2001), "");
    EXPECT_EQ(lang()->getGoodsName(5, 3001), "");
}

namespace {
// The got texts are computed while the array is built, so every getter has run before the first
// comparison. The name tells failures apart, since each row may call a different getter.
struct TextCase {
    const char* name;
    std::string got;
    std::string want;
};
} // namespace

TEST_F(LanguageAwardsTest, TextsByNumber) {
    LanguageManager* l = lang();
    // Fallbacks differ and callers see them: a missing gem or career gives its key, a missing
    // equipment effect gives the number "12", and the other missing rows give empty text. The
    // legion getters read the buff entries, so number 5 gives "Haste". In the club tech row the
    // two arrays pair up by index: {a} becomes x in both places, while {b} has no partner and
    // stays.
    const TextCase cases[] = {
        {"buff name", l->getBuffNameByType(5), "Haste"},
        {"buff description", l->getBuffDescByType(5), "Faster"},
        {"buff title", l->getBuffTitleByType(5), "Title"},
        {"buff icon", l->getBuffIconPathByType(5), "buff5.png"},
        {"buff missing", l->getBuffNameByType(6), ""},
        {"legion name", l->getLegionNameByLegionId(5), "Haste"},
        {"legion description", l->getLegionDescByLegionId(5, 0), "Faster"},
        {"legion description, second number unread", l->getLegionDescByLegionId(5, 9), "Faster"},
        {"gem effect", l->getTreasureGemEffectByType(4), "+5 wit"},
        {"gem missing", l->getTreasureNameByType(8), "GemName_8"},
        {"soldier type", l->getSoldierTypeDisByType(3), "Cavalry"},
        {"soldier type missing", l->getSoldierTypeDisByType(4), ""},
        {"battle name", l->getMulBattleName(2), "Twin battle"},
        {"battle name missing", l->getMulBattleName(3), ""},
        {"equipment effect", l->getEquipPropertDes(11), "Sharp"},
        {"equipment effect missing", l->getEquipPropertDes(12), "12"},
        {"mission name", l->getMissonNameById(3), "Mission"},
        {"mission description", l->getMissonDescById(3), "Do it"},
        {"mission missing", l->getMissonNameById(4), ""},
        {"stage", l->getPveNamebyWardId(8), "Stage 8"},
        {"stage missing", l->getPveNamebyWardId(9), ""},
        {"talent", l->getRoleTalentDesc("talent", texts({"3"})), "Adds 3"},
        {"talent unfilled", l->getRoleTalentDesc("talent", nullptr), "Adds {S0}"},
        {"talent missing", l->getRoleTalentDesc("other", texts({"3"})), ""},
        {"club tech", l->getclubTechByReplaceArray("tech", texts({"{a}", "{b}"}), texts({"x"})),
         "x to {b}, x"},
        {"club tech missing", l->getclubTechByReplaceArray("none", nullptr, nullptr), ""},
        {"career from language1", l->getGeneralCareer(1), "Warrior"},
        {"career empty in language1", l->getGeneralCareer(2), ""},
        {"career missing", l->getGeneralCareer(3), "GeneralCareer_3"},
    };
    for (const TextCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// Numbers from 18 upwards are lowered to 18 before the key is built, so 25 with dialog 2 reads
// Guide18_Dialog2. There is no lower limit: -1 reads Guide-1_Title. A key absent from the table
// comes back as the text.
TEST_F(LanguageAwardsTest, GuideNumbersFrom18ShareGuide18) {
    LanguageManager* l = lang();
    EXPECT_EQ(l->getGuideDlgById(25, 2), "eighteen two");
    EXPECT_EQ(l->getGuideDlgById(18, 2), "eighteen two");
    EXPECT_EQ(l->getGuideDlgById(17, 2), "Guide17_Dialog2");
    EXPECT_EQ(l->getGuideDlgTitleById(17), "seventeen");
    EXPECT_EQ(l->getGuideDlgTitleById(18), "eighteen");
    EXPECT_EQ(l->getGuideDlgTitleById(40), "eighteen");
    EXPECT_EQ(l->getGuideDlgTitleById(0), "zero");
    EXPECT_EQ(l->getGuideDlgTitleById(-1), "minus one");
    EXPECT_EQ(l->getGuideDlgTitleById(3), "Guide3_Title");
}

// The camp selects the outer dictionary, the argument the inner one, and UnlockDesc is read from
// there. Each broken step gives empty text: under camp 2, entry 5 has no UnlockDesc and 6 does not
// exist; camp 3 holds a plain string instead of a dictionary, and camp 1 is absent.
TEST_F(LanguageAwardsTest, PubUnlockDescriptionByCamp) {
    // The leading :: is required: the new variable already hides the function of the same name
    // inside its own initialiser.
    PlayerInfo* player = ::player();
    player->setUserCamp(2);
    EXPECT_EQ(lang()->getJobsMuseumDesc(4), "Camp two, four");
    EXPECT_EQ(lang()->getJobsMuseumDesc(5), "");
    EXPECT_EQ(lang()->getJobsMuseumDesc(6), "");
    player->setUserCamp(3);
    EXPECT_EQ(lang()->getJobsMuseumDesc(4), "");
    player->setUserCamp(1);
    EXPECT_EQ(lang()->getJobsMuseumDesc(4), "");
}

// The returned key is ignored here; only the log counts. Unlike an unknown award class, a career
// found in neither language section leaves a message.
TEST_F(LanguageAwardsTest, MissingCareerIsLogged) {
    engine::LogCapture capture;
    lang()->getGeneralCareer(3);
    EXPECT_TRUE(capture.contains("没有发现语言包"));
}
