/*
 * Applies lists of reward rows to the player and the inventory and checks the resulting balances,
 * items, events and toasts. Rows are built as dictionaries of strings, handed to a new applier
 * together with a flag that asks for the success toast, and the toasts are then read back from the
 * running scene. A mailed row is not credited here, and it replaces the success toast with the
 * mail toast for the whole list.
 */
#include "core/views/updateRewardPlayInfo.h"

#include "core/PlayerInfo.h"
#include "core/model/EquipListModel.h"
#include "core/views/CustomTip.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "support/StateTest.h"

using engine::Array;
using engine::Dictionary;
using engine::String;

namespace {

// Numbers are stored as strings. Gain holds item ids in a goods row and the amount in a currency
// row; an empty list gives an empty array, not a missing key.
Dictionary* rewardRow(int rewardType, int goodsId, int mailed, std::initializer_list<const char*> gain) {
    Dictionary* row = Dictionary::create();
    row->setObject(String::createWithFormat("%d", rewardType), "RewardType");
    row->setObject(String::createWithFormat("%d", goodsId), "GoodsId");
    row->setObject(String::createWithFormat("%d", mailed), "Mailed");
    Array* g = Array::create();
    for (const char* id : gain)
        g->addObject(String::create(id));
    row->setObject(g, "Gain");
    return row;
}

Array* rows(std::initializer_list<Dictionary*> list) {
    Array* a = Array::create();
    for (Dictionary* d : list)
        a->addObject(d);
    return a;
}

struct Toast {
    std::string text;
    float fade;
};

// Finds toasts among the direct children of the running scene, in child order, and copies out what
// the tests compare. Without a running scene the result is empty.
std::vector<Toast> toasts() {
    std::vector<Toast> out;
    engine::Scene* scene = engine::Director::sharedDirector()->getRunningScene();
    if (scene && scene->getChildren())
        for (engine::Object* child : *scene->getChildren())
            if (auto* tip = dynamic_cast<CustomTip*>(child))
                out.push_back({tip->getText(), tip->getFadeTime()});
    return out;
}

// Comparing the whole list of texts also fixes the number of toasts, so an extra one fails the
// test.
std::vector<std::string> toastTexts() {
    std::vector<std::string> out;
    for (const Toast& t : toasts())
        out.push_back(t.text);
    return out;
}

} // namespace

class UpdateRewardTest : public StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Toasts are looked for in the running scene, so each test starts with a scene that has
        // none.
        runEmptyScene();
    }
    // Makes a new applier on each call, so a tip key or mailed state never carries over. A test
    // that needs the same one twice keeps the pointer.
    updateRewardPlayInfo* applier() { return updateRewardPlayInfo::create(); }
};

TEST_F(UpdateRewardTest, GoodsRowPutsEveryItemIntoTheInventoryThenToastsSuccess) {
    updateRewardPlayInfo* a = applier();
    // Reward type 1 is goods: the goods number 2 becomes the type of both items, and each id in
    // Gain becomes one item.
    a->setUpdateRewardPlayInfo(rows({rewardRow(1, 2, 0, {"101", "102"})}), true);
    EquipListModel* equips = Singleton<EquipListModel>::instance();
    EXPECT_EQ(equips->getEquipCount(), 2);
    EXPECT_EQ(equips->getEquipTypeById(101), 2);
    EXPECT_EQ(equips->getEquipTypeById(102), 2);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0].text, "received");
    EXPECT_FLOAT_EQ(toasts()[0].fade, 2.0f);
    EXPECT_TRUE(a->getNothingMailed());
}

TEST_F(UpdateRewardTest, MailedGoodsShowOnlyTheMailToast) {
    updateRewardPlayInfo* a = applier();
    a->setUpdateRewardPlayInfo(rows({rewardRow(1, 2, 1, {"101"})}), true);
    EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipCount(), 0);
    ASSERT_EQ(toasts().size(), 1u);
    EXPECT_EQ(toasts()[0].text, "bag full, sent by mail");
    // The mail toast has a fade time of 0.2, against 2.0 for the success toast.
    EXPECT_FLOAT_EQ(toasts()[0].fade, 0.2f);
    EXPECT_FALSE(a->getNothingMailed());
}

TEST_F(UpdateRewardTest, CurrencyRowAddsAndAnnounces) {
    player()->setCopper(1000);
    // Must exist before the rows are applied to catch the event. The event carries the new
    // balance, 1000 + 500 = 1500, not the amount added.
    EventLog events{"BROADCAST_PLAYER_COPPER_CHAGE"};
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(3, 3, 0, {"500"})}), true);
    EXPECT_EQ(player()->getCopper(), 1500);
    EXPECT_EQ(events.lastInt("BROADCAST_PLAYER_COPPER_CHAGE"), 1500);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"received"});
}

TEST_F(UpdateRewardTest, MailedCurrencyIsNotCreditedTwice) {
    player()->setCopper(1000);
    EventLog events{"BROADCAST_PLAYER_COPPER_CHAGE"};
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(3, 3, 1, {"500"})}), true);
    EXPECT_EQ(player()->getCopper(), 1000); // the mail box credits it when the mail is taken
    EXPECT_EQ(events.total(), 0);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"bag full, sent by mail"});
}

TEST_F(UpdateRewardTest, OneMailedRowSuppressesTheSuccessToastForTheWholeList) {
    player()->setGold(10);
    // The gold row is still credited, 10 + 20 = 30. The mailed row after it changes only which
    // toast appears.
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(3, 1, 0, {"20"}), rewardRow(4, 9, 1, {"1"})}), true);
    EXPECT_EQ(player()->getGold(), 30);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"bag full, sent by mail"});
}

// The member pointer names the getter to read, so one test body serves every currency.
struct CurrencyRowCase {
    int goodsId;
    int (PlayerInfo::*get)() const;
    int expected; // from 100 with an amount of 25
};

class UpdateRewardCurrencyTest : public UpdateRewardTest,
                                 public ::testing::WithParamInterface<CurrencyRowCase> {};

TEST_P(UpdateRewardCurrencyTest, EachCurrencyByItsNumber) {
    // All balances start at the same 100, so each expected value is either 125 (credited) or 100
    // (left alone).
    PlayerInfo* p = player();
    p->setGold(100);
    p->setJCoin(100);
    p->setCopper(100);
    p->setMcoin(100);
    p->setHonor(100);
    p->setPcoin(100);
    p->setScoin(100);
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(3, GetParam().goodsId, 0, {"25"})}), false);
    EXPECT_EQ((p->*GetParam().get)(), GetParam().expected);
}

// Numbers 6 and 9 stand for no currency credited here: the gold and copper read for them stay at
// 100.
INSTANTIATE_TEST_SUITE_P(Cases, UpdateRewardCurrencyTest,
                         ::testing::Values(CurrencyRowCase{1, &PlayerInfo::getGold, 125},
                                           CurrencyRowCase{2, &PlayerInfo::getJCoin, 125},
                                           CurrencyRowCase{3, &PlayerInfo::getCopper, 125},
                                           CurrencyRowCase{4, &PlayerInfo::getMcoin, 125},
                                           CurrencyRowCase{5, &PlayerInfo::getHonor, 125},
                                           CurrencyRowCase{6, &PlayerInfo::getGold, 100},
                                           CurrencyRowCase{7, &PlayerInfo::getPcoin, 125},
                                           CurrencyRowCase{8, &PlayerInfo::getScoin, 125},
                                           CurrencyRowCase{9, &PlayerInfo::getCopper, 100}));

TEST_F(UpdateRewardTest, WithoutShowTipOnlyTheMailToastRemains) {
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(3, 1, 0, {"5"})}), false);
    EXPECT_TRUE(toasts().empty());
    // Type 2 is not applied by this class, yet its mailed flag still brings up the mail toast,
    // even with the success toast switched off.
    applier()->setUpdateRewardPlayInfo(rows({rewardRow(2, 7, 1, {"1"})}), false);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"bag full, sent by mail"});
}

TEST_F(UpdateRewardTest, EmptyListShowsTheSuccessToastOnly) {
    player()->setGold(7);
    applier()->setUpdateRewardPlayInfo(Array::create(), true);
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"received"});
}

TEST_F(UpdateRewardTest, OwnTipKey) {
    updateRewardPlayInfo* a = applier();
    // Set before the list is applied, because the toast is made during that call.
    a->setTipDescByKey("CombatPackOk");
    a->setUpdateRewardPlayInfo(Array::create(), true);
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"pack opened"});
}

TEST_F(UpdateRewardTest, OtherRewardTypesAreNotAppliedHere) {
    player()->setGold(7);
    applier()->setUpdateRewardPlayInfo(
        rows({rewardRow(2, 1, 0, {"50"}), rewardRow(5, 1, 0, {"50"}), rewardRow(8, 1, 0, {"50"})}), true);
    EXPECT_EQ(player()->getGold(), 7);
    EXPECT_EQ(Singleton<EquipListModel>::instance()->getEquipCount(), 0);
    // Rows that are skipped do not count as a failure, so the success toast still appears.
    EXPECT_EQ(toastTexts(), std::vector<std::string>{"received"});
}

TEST_F(UpdateRewardTest, CurrencyRowWithoutAnAmountAddsNothing) {
    player()->setGold(7);
    Dictionary* row = rewardRow(3, 1, 0, {});
    // Built with an amount and then stripped of the key, so the two rows cover both an empty Gain
    // and a missing one.
    Dictionary* noGain = rewardRow(3, 1, 0, {"1"});
    noGain->removeObjectForKey("Gain");
    applier()->setUpdateRewardPlayInfo(rows({row, noGain}), false);
    EXPECT_EQ(player()->getGold(), 7);
}

TEST_F(UpdateRewardTest, NullListIsReportedAndChangesNothing) {
    // Announces the one assertion that the null list is meant to raise.
    expectAssertions(1);
    engine::LogCapture log;
    applier()->setUpdateRewardPlayInfo(nullptr, true);
    EXPECT_TRUE(log.contains("Assert failed: null"));
    // Unlike an empty list, a null one shows no toast even though the success toast was asked for.
    EXPECT_TRUE(toasts().empty());
}
