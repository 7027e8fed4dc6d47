// Names and texts by type and id: the key pattern of each getter, where it is looked up, and what a
// missing key gives.
#include "engine/Log.h"
#include "engine/Random.h"
#include "resources/TextsTest.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

// Checks that each getter taking a numeric type or id builds the right key, looks in the right
// section and answers a missing key in its own way. SetUp writes a small language table and a
// general table before each test, and the tests read them back through lang(). Dialogue and quote
// lookups take two steps: the general's row is found by type, then numbers from that row form the
// key. The reward tests differ, since that method returns a key and not a text.
class LanguageNamesTest : public TextsTest {
protected:
    void SetUp() override {
        TextsTest::SetUp();
        // The "g_101" in "language" is a decoy: a name getter that read the general section
        // instead of "generalName" would return "not this one". In the same way "quote1_11"
        // belongs to set 1 and must not turn up in draws for set 3.
        writeLanguage(
            section("language", {{"soldiersName3", "Archer"},
                                 {"assist_3", "Aide"},
                                 {"sealedBookName2", "Book II"},
                                 {"coin1", "Gold"},
                                 {"buildName4", "Barracks"},
                                 {"g_101", "not this one"}}) +
            section("generalName", {{"g_101", "Liu Bei"}}) + section("equipName", {{"equipName5", "Sword"}}) +
            section("GoodsNameDes", {{"goodsName7", "Jade"},
                                     {"goodsDes7", "A stone"},
                                     {"goodsLackTip7", "Buy jade"},
                                     {"goodsTip7", "Use {n}"}}) +
            section("newIndex", {{"newindex12", "Step 12"}}) + section("NewNpc", {{"Newcity3", "City 3"}}) +
            section("general_dialog_cn", {{"generalDialog55", "I am 55"}}) +
            section("MidName", {{"des_5", "Desc 5"},
                                {"gift_5", "Gift 5"},
                                {"impact_5", "Impact 5"},
                                {"honour_5", "Honour 5"},
                                {"general_5", "General 5"}}) +
            section("quote", {{"quote3_1", "q1"},
                              {"quote3_2", "q2"},
                              {"quote3_3", "q3"},
                              {"quote3_4", "q4"},
                              {"quote3_5", "q5"},
                              {"quote3_6", "q6"},
                              {"quote3_7", "q7"},
                              {"quote3_8", "q8"},
                              {"quote3_9", "q9"},
                              {"quote3_10", "q10"},
                              {"quote1_11", "never"}}));
        // Sex 2 and profession 1 give quote set 3; sex 1 and profession 2 give set 2, which has no lines.
        writeGenerals({{101, 55, "J_001", 2, 1, 2, 1}, {102, 56, "J_002", 3, 2, 1, 2}});
    }
};

namespace {
// The got field is a std::string, so each result is copied while the array is built. All getters
// have therefore run before the first comparison.
struct NameCase {
    const char* name;
    std::string got;
    std::string want;
};
} // namespace

// Missing keys fall into two groups. Names such as "g_7", "goodsName8" and "newindex13" come back
// as the key itself, while coins and equipment give an empty text. For general 101 the dialogue
// key uses the row's 55, not the type, giving "generalDialog55".
TEST_F(LanguageNamesTest, KeysByPatternAndSection) {
    LanguageManager* l = lang();
    const NameCase cases[] = {
        {"soldier", l->getSoldiersNameByType(3), "Archer"},
        {"assist with underscore", l->getAssistNameByType(3), "Aide"},
        {"general from its section", l->getGeneralNameByType(101), "Liu Bei"},
        {"general missing", l->getGeneralNameByType(7), "g_7"},
        {"sealed book", l->getSealedBookNameByType(2), "Book II"},
        {"coin", l->getCoinNameByType(1), "Gold"},
        {"coin missing is nothing, never the key", l->getCoinNameByType(7), ""},
        {"building", l->getBuildingNameByType(4), "Barracks"},
        {"equipment", l->getEquipNameByType(5), "Sword"},
        {"equipment missing is empty", l->getEquipNameByType(6), ""},
        {"goods", l->getPropNameByType(7), "Jade"},
        {"goods missing", l->getPropNameByType(8), "goodsName8"},
        {"goods description", l->getGoodsDesByGoodsType(7), "A stone"},
        {"goods lack tip", l->getGoodsLackTipByGoodsType(7), "Buy jade"},
        {"goods tip", l->getGoodsTipByGoodsType(7), "Use {n}"},
        {"goods tip named", l->getGoodsTipByGoodsType(7, texts({"{n}"}), texts({"3"})), "Use 3"},
        {"guide step", l->getNewIndexLanguageByKey(12), "Step 12"},
        {"guide step missing", l->getNewIndexLanguageByKey(13), "newindex13"},
        {"city", l->getNewcityLanguageByKey(3), "City 3"},
        {"dialogue by portrait", l->getGeneralDialogByKey(101), "I am 55"},
        {"dialogue missing", l->getGeneralDialogByKey(102), "generalDialog56"},
        {"mid description, tag unused", l->getMiddesBytagOrType(9, 5), "Desc 5"},
        {"mid name gift", l->getMidNameBytagOrType(0, 5), "Gift 5"},
        {"mid name impact", l->getMidNameBytagOrType(1, 5), "Impact 5"},
        {"mid name honour", l->getMidNameBytagOrType(2, 5), "Honour 5"},
        {"mid name general", l->getMidNameBytagOrType(3, 5), "General 5"},
        {"mid name other tag", l->getMidNameBytagOrType(4, 5), ""},
        {"mid name negative tag", l->getMidNameBytagOrType(-1, 5), ""},
    };
    for (const NameCase& c : cases)
        EXPECT_EQ(c.got, c.want) << c.name;
}

// A type without a row ends both lookups early with an empty text, so no key is built or returned.
// Each call logs once, which makes two lines.
TEST_F(LanguageNamesTest, GeneralMissingFromTheGeneralTable) {
    engine::LogCapture capture;
    EXPECT_EQ(lang()->getGeneralDialogByKey(999), "");
    EXPECT_EQ(lang()->createQuoteByTypeAndId(999), "");
    EXPECT_EQ(capture.count("no general of type 999"), 2);
}

// Compares whole sets, so a line that is never drawn fails the test just as an empty text or a
// line from another set would. With ten equally likely lines, the chance that a given one is
// absent after 400 draws is 0.9^400, about 5 in 10^19.
TEST_F(LanguageNamesTest, QuotesDrawEveryLineOfTheSetAndNothingElse) {
    // The fixed seed makes the sequence of draws the same on each run.
    engine::Random::shared().seed(7);
    std::set<std::string> drawn;
    for (int i = 0; i < 400; ++i)
        drawn.insert(lang()->createQuoteByTypeAndId(101));
    EXPECT_EQ(drawn, (std::set<std::string>{"q1", "q2", "q3", "q4", "q5", "q6", "q7", "q8", "q9", "q10"}));
}

// General 102 leads to set 2, which has no entries. The result is empty, not a built key such as
// "quote2_1".
TEST_F(LanguageNamesTest, QuoteOfASetWithoutLinesIsEmpty) {
    EXPECT_EQ(lang()->createQuoteByTypeAndId(102), "");
}

namespace {
struct RewardKeyCase {
    int type;
    int id;
    const char* want;
};
} // namespace

// Type 6 divides the id by 100 and drops the rest: 10123 gives 101 and 99 gives 0. Division
// truncates toward zero, so -250 gives -2 and not -3. Type 3 knows ids 1 to 3 only.
TEST_F(LanguageNamesTest, RewardNameKeys) {
    const RewardKeyCase cases[] = {
        {1, 12, "equipName12"},
        {2, 7, "goodsName7"},
        {3, 1, "giftTypeGold"},
        {3, 2, "giftTypeJCoin"},
        {3, 3, "giftTypeCopper"},
        {3, 4, ""},
        {4, 5, ""},
        {5, 5, ""},
        {6, 10123, "generalsFragment_101"},
        {6, 99, "generalsFragment_0"},
        {6, -250, "generalsFragment_-2"},
        {7, 1, ""},
        {0, 1, ""},
    };
    for (const RewardKeyCase& c : cases)
        EXPECT_EQ(lang()->getRewardLanguageKeyByTypeAndId(c.type, c.id), c.want) << c.type << "/" << c.id;
}

// Types 4 and 5 give an empty key silently, while an unknown id of type 3 and an unknown type each
// log a line of their own. The zero count has to be checked before the later calls, because
// captured lines add up.
TEST_F(LanguageNamesTest, RewardKeyLogsOnlyOutsideTheNamedTypes) {
    engine::LogCapture capture;
    lang()->getRewardLanguageKeyByTypeAndId(4, 1);
    lang()->getRewardLanguageKeyByTypeAndId(5, 1);
    EXPECT_EQ(capture.count("error"), 0);
    lang()->getRewardLanguageKeyByTypeAndId(3, 9);
    EXPECT_EQ(capture.count("---------get---------error"), 1);
    lang()->getRewardLanguageKeyByTypeAndId(8, 1);
    EXPECT_EQ(capture.count("------------error---------------"), 1);
}
