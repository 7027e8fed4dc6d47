#include "battle/view/BattleResManage.h"
#include "engine/Dictionary.h"
#include "engine/String.h"

#include "support/CoreTest.h"

#include <string>
#include <vector>

namespace {

class BattleResManageTest : public CoreTest {
protected:
    engine::Dictionary* army(const char* soldierType, const char* modelId) {
        engine::Dictionary* a = engine::Dictionary::create();
        a->setObject(engine::String::create(soldierType), "soldierType");
        a->setObject(engine::String::create(modelId), "ModelId");
        a->setObject(engine::String::create("0"), "SkillId");
        return a;
    }
    engine::Dictionary* setup(const std::vector<engine::Dictionary*>& armies) {
        engine::Dictionary* info = engine::Dictionary::create();
        for (std::size_t i = 0; i < armies.size(); ++i)
            info->setObject(armies[i], std::to_string(i));
        engine::Dictionary* body = engine::Dictionary::create();
        body->setObject(info, "armyInfo");
        engine::Dictionary* reply = engine::Dictionary::create();
        reply->setObject(body, "body");
        return reply;
    }
    BattleResManage resources;
};

TEST_F(BattleResManageTest, QueuesTheFixedSheetsThenEachArmysSheetsInOrder) {
    resources.preloadBattleResource(setup({army("7", "G_Guanyu"), army("12", "zhangfei")}));
    const auto& queue = resources.getResQueue();
    ASSERT_EQ(queue.size(), 23u + 4u);
    EXPECT_EQ(queue.front(), "1024_768/battle/attackEffect/addBloodEff.plist");
    EXPECT_EQ(queue[22], "1024_768/battle/jueji/caoChuan.plist");
    EXPECT_EQ(queue[23], "1024_768/battle/army/soldier/B_007_ALL.plist");
    EXPECT_EQ(queue[24], "1024_768/battle/army/general/G_Guanyu_ALL.plist");
    EXPECT_EQ(queue[25], "1024_768/battle/army/soldier/B_012_ALL.plist");
    EXPECT_EQ(queue[26], "1024_768/battle/army/general/zhangfei_ALL.plist");
}

TEST_F(BattleResManageTest, AModelIdThatIsNoPlainNameMakesNoPath) {
    resources.preloadBattleResource(setup({army("1", "../../etc/passwd"), army("2", ""), army("3", "a b"),
                                           army("4", std::string(33, 'x').c_str())}));
    const auto& queue = resources.getResQueue();
    ASSERT_EQ(queue.size(), 23u + 4u) << "the soldier sheets only";
    for (std::size_t i = 23; i < queue.size(); ++i)
        EXPECT_EQ(queue[i].find("/general/"), std::string::npos) << queue[i];
}

TEST_F(BattleResManageTest, TheQueueIsBoundedAndEachCallLoadsOneSheet) {
    std::vector<engine::Dictionary*> many;
    for (int i = 0; i < 100; ++i)
        many.push_back(army("1", "g"));
    resources.preloadBattleResource(setup(many));
    ASSERT_EQ(resources.getResQueue().size(), 23u + 2 * BattleResManage::kMaxArmies);
    std::size_t calls = 0;
    while (!resources.loadBattleResource() && calls < 1000)
        ++calls;
    EXPECT_EQ(calls, 23u + 2 * BattleResManage::kMaxArmies) << "false once per sheet, then true";
    EXPECT_TRUE(resources.loadBattleResource()) << "and true on every later call";
}

TEST_F(BattleResManageTest, ASetUpWithoutArmiesQueuesTheFixedSheetsOnly) {
    resources.preloadBattleResource(nullptr);
    EXPECT_EQ(resources.getResQueue().size(), 23u);
    engine::Dictionary* odd = engine::Dictionary::create();
    odd->setObject(engine::String::create("not a dictionary"), "body");
    resources.preloadBattleResource(odd);
    EXPECT_EQ(resources.getResQueue().size(), 23u);
}

} // namespace
