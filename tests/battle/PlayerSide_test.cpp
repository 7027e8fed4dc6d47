// The players' power and lord skills: the power ceiling and the 0.3 s tick, costs raised by attached
// passives, the round button a skill drives (sound 76, the springing pop and the ready event as it
// becomes usable, the cooldown sweep), automatic use with the 2 s cooldown of the others, the target of a
// lord skill by side, and the NPC opponent's record.
#include "battle/BattleTest.h"
#include "battle/hud/CircleButton.h"
#include "battle/rules/ArmyController.h"
#include "battle/rules/ArmyModel.h"
#include "battle/rules/BattleControllerEx.h"
#include "battle/rules/BuffManage.h"
#include "battle/rules/PlayerController.h"
#include "battle/rules/PlayerSkill.h"
#include "battle/rules/TargetUserInfo.h"
#include "battle/view/AttackEffectManage.h"
#include "core/base/GameEventListener.h"
#include "engine/Array.h"
#include "engine/AudioEngine.h"
#include "engine/Director.h"
#include "net/base/CJsonReader.h"

#include <string>

namespace {

BattleControllerEx* controller() {
    return battleController();
}

// Builds one member of "armyInfo", key included, with no outer braces or comma, so calls can be
// joined in the order the message should have. Side 1 is left and 3 is right.
std::string army(int id, int side, int x, int y) {
    return "\"" + std::to_string(id) + "\":{\"armyId\":" + std::to_string(id) +
           ",\"armyType\":" + std::to_string(side) +
           ",\"generalPosId\":1,\"generalLine\":1,\"cur_armyLife\":5000,\"ful_armyLife\":5000,"
           "\"soldierType\":12,\"styleLevel\":1,\"armyInitAttack\":100,\"armyAttackFre\":1,\"face\":2,"
           "\"initX\":" +
           std::to_string(x) + ",\"initY\":" + std::to_string(y) + ",\"SpecialEffect\":{}}";
}

// The detail goes between the brackets as it is: the caller supplies the quotes, as in "\"3011\"",
// and an empty text makes an empty list.
std::string skill(int type, int anger, int cd, const char* detail) {
    return "{\"SkillType\":" + std::to_string(type) + ",\"AngerExpend\":" + std::to_string(anger) +
           ",\"NormalCD\":" + std::to_string(cd) + ",\"ProDetail\":[" + detail + "]}";
}

// Counts the events it hears and keeps the last object.
class EventProbe : public engine::Object {
public:
    void on(engine::Object* object) {
        ++count;
        last = object;
    }
    int count = 0;
    // Kept only to compare addresses; it holds no reference, so it must not be used to reach the
    // object.
    engine::Object* last = nullptr;
};

// Counts since the last clearRequests. Matching the end of the path keeps the count independent of
// the asset folder.
int readySounds() {
    int n = 0;
    for (const auto& r : engine::AudioEngine::sharedEngine()->getRequests())
        if (r.op == engine::AudioEngine::Op::PlayEffect && r.path.ends_with("S_076.Ogg")) ++n;
    return n;
}

} // namespace

class PlayerSideTest : public BattleTest {
protected:
    void SetUp() override {
        BattleTest::SetUp();
        GameEventListener::shareGameEventListener()->addEventListener(
            probe.get(), callfuncO_selector(EventProbe::on), "PLAYER_SKILL_ENOUGH_POWER", nullptr);
    }
    void TearDown() override {
        // The probe is unregistered before the base class takes the battle down, the reverse of
        // SetUp, so events sent during the teardown do not reach it.
        GameEventListener::shareGameEventListener()->removeEventListener(probe.get(),
                                                                         "PLAYER_SKILL_ENOUGH_POWER");
        BattleTest::TearDown();
    }
    // Left armies 1, 6, 5 and right armies 3, 4, 2 in that message order; the fight itself stays still.
    void begin(const std::string& mySkills, const std::string& opSkills = "{}") {
        // On each side the expected target comes last: 2 has the lowest y on the right (300) and 5
        // the highest on the left (420). Picking simply the first army of a side would therefore
        // fail the aiming test.
        const std::string armies = army(1, 1, 300, 300) + "," + army(6, 1, 250, 350) + "," +
                                   army(5, 1, 200, 420) + "," + army(3, 3, 600, 420) + "," +
                                   army(4, 3, 540, 360) + "," + army(2, 3, 500, 300);
        ASSERT_TRUE(driver.start("{\"flag\":1,\"body\":{\"armyInfo\":{" + armies + "},\"MyPlayerSkill\":" +
                                     mySkills + ",\"OpPlayerSkill\":" + opSkills + "}}",
                                 1400000000000LL, 1.0f / 60));
        // The fight is ended so that time passes only where a test updates a player by hand. The
        // finish mark is cleared after that call, so the players are not left in a finished
        // battle.
        controller()->endFight(0);
        controller()->setHasFinish(false);
    }
    PlayerController* left() { return controller()->getLeftPlayer(); }
    // The power goes through 0 and then up, by the same calls the game uses. Skills with a button
    // can thus turn unready and ready again on the way, with sound and event, and a value above
    // the ceiling is cut.
    void setPower(PlayerController* player, int power) {
        player->subPw(player->getCurPw());
        player->addPw(power);
    }
    // Gives null for an unknown id, and the callers use the result directly, so ids must be among
    // those begin sends.
    ArmyController* armyOf(int id) {
        for (ArmyController* a : controller()->armyList())
            if (a->getArmyModel()->getArmyId() == id) return a;
        return nullptr;
    }
    // Whether a burning of the effect layer sits on the army.
    bool burnsAt(ArmyController* army) {
        engine::Array* children = AttackEffectManage::getShare()->getEffectLayer()->getChildren();
        // The list may be null when the layer has no children. Positions are compared exactly, so
        // only a burning placed right on the army counts, not one in a neighbouring row.
        for (unsigned int i = 0; children && i < children->count(); ++i)
            if (static_cast<engine::Node*>(children->objectAtIndex(i))->getPosition() == army->getWorldPos())
                return true;
        return false;
    }

    // Created with the fixture, so it exists when SetUp registers it.
    engine::RefPtr<EventProbe> probe{engine::RefPtr<EventProbe>::adopt(new EventProbe())};
};

TEST_F(PlayerSideTest, PowerStopsAtTheCeilingAndASkillTurnsReadyWithSoundSpringAndItsButton) {
    // Skill 3011 (passive, applied at once) raises attribute 608 by 10: the cost is 30 + 10.
    begin("{\"1\":" + skill(2, 30, 10, "\"3011\"") + "}");
    PlayerController* player = left();
    ASSERT_EQ(player->getPlayerSkills().size(), 1u);
    PlayerSkill* lord = player->getPlayerSkills()[0].get();
    EXPECT_EQ(lord->getCost(), 40);
    EXPECT_EQ(player->getBuffManage()->getAttributeValue(608), 0) << "the cost's buff is gone";
    EXPECT_EQ(player->getMaxPw(), 100);
    // 95 + 10 would be 105; the ceiling of 100 cuts it.
    setPower(player, 95);
    player->addPw(10);
    EXPECT_EQ(player->getCurPw(), 100);

    engine::RefPtr<CircleButton> button(CircleButton::create());
    // One point short of the cost of 40, so the single point added later is the one that makes the
    // skill usable. State 1 means not yet usable and 0 usable.
    setPower(player, 39);
    lord->setCircleButton(button.get());
    EXPECT_EQ(button->getType(), 2);
    EXPECT_EQ(lord->getState(), 1);
    EXPECT_FALSE(button->isNormal());
    engine::AudioEngine::sharedEngine()->clearRequests();
    probe->count = 0;
    player->addPw(1);
    EXPECT_EQ(lord->getState(), 0);
    EXPECT_TRUE(button->isNormal());
    EXPECT_TRUE(button->isRingShown()) << "the springing pop shows the ring";
    EXPECT_EQ(readySounds(), 1);
    EXPECT_EQ(probe->count, 1);
    EXPECT_EQ(probe->last, button.get());
    // At 45 the skill was already usable, so neither the sound nor the event may come again.
    player->addPw(5);
    EXPECT_EQ(readySounds(), 1) << "only the turn to ready sounds";
    EXPECT_EQ(probe->count, 1);
    player->subPw(500);
    EXPECT_EQ(player->getCurPw(), 0) << "paying more than there is clamps at 0";
    EXPECT_FALSE(button->isNormal());
    EXPECT_FALSE(button->isRingShown());
}

TEST_F(PlayerSideTest, AutoUseFiresTheFirstUsableSkillAndTheOthersWaitTheirTwoSeconds) {
    begin("{\"1\":" + skill(2, 30, 10, "\"3011\"") + ",\"2\":" + skill(3, 20, 10, "") + "}");
    PlayerController* player = left();
    ASSERT_EQ(player->getPlayerSkills().size(), 2u);
    PlayerSkill* first = player->getPlayerSkills()[0].get();
    PlayerSkill* second = player->getPlayerSkills()[1].get();
    engine::RefPtr<CircleButton> button(CircleButton::create());
    second->setCircleButton(button.get());
    // 100 pays for either skill (40 and 20), so the order of the slots decides which is used, not
    // the price.
    setPower(player, 100);
    player->setAutoUsePS(true);
    const float dt = 1.0f / 60;
    player->update(dt);
    EXPECT_TRUE(first->isInCD());
    EXPECT_FLOAT_EQ(first->getCDRemaining(), 10.0f - dt) << "its own cooldown";
    EXPECT_TRUE(second->isInCD());
    EXPECT_TRUE(button->isCoolingDown());
    EXPECT_EQ(player->getCurPw(), 100) << "the cost is paid two frames later";
    player->update(dt);
    // 100 less the raised cost of 40, not the 30 in the message.
    EXPECT_EQ(player->getCurPw(), 60);
    // Drops the sound requests made so far, such as those from setting the power, so only the end
    // of the second skill's cooldown is counted.
    engine::AudioEngine::sharedEngine()->clearRequests();
    int fired = -1;
    // Two updates are already done, so the count goes on at 3. A remainder above 5 s can only be
    // the skill's own 10 s cooldown, never the shared 2 s one, and so marks its use.
    for (int frame = 3; frame < 200 && fired < 0; ++frame) {
        player->update(dt);
        if (second->isInCD() && second->getCDRemaining() > 5) fired = frame;
    }
    // 2 s of cooldown counted down in float steps of 1/60 leave 1.2e-6 after frame 120, so it ends on
    // frame 121 and the skill fires on the frame after.
    EXPECT_EQ(fired, 122);
    EXPECT_EQ(readySounds(), 1) << "the end of the cooldown sounds once";
    // After 122 frames, about 2.03 s, the first skill has nearly 8 s left. Using the second gives
    // the others 2 s, which must not replace that.
    EXPECT_GT(first->getCDRemaining(), 7.5f) << "a 2 s cooldown never shortens a longer one";
}

TEST_F(PlayerSideTest, PowerTicksEveryThreeTenthsAndTheRestOfATickIsLost) {
    begin("{}");
    PlayerController* player = left();
    setPower(player, 10);
    // Two frames of 0.25 s make 0.5 s, which gives one point, and the 0.2 s left over is dropped.
    // If it were kept, the third frame would stand at 0.75 s, past a second tick, and show 12
    // instead of 11.
    const int expected[] = {10, 11, 11, 12, 12, 13};
    for (int i = 0; i < 6; ++i) {
        player->update(0.25f);
        EXPECT_EQ(player->getCurPw(), expected[i]) << "frame " << i + 1;
    }
}

TEST_F(PlayerSideTest, TheLocalPlayerAimsAtTheLowestEnemyAndTheComputerAtTheHighest) {
    // Skill type 1 burns four rows starting on the target.
    begin("{\"1\":" + skill(1, 0, 10, "") + "}", "{\"1\":" + skill(1, 0, 10, "") + "}");
    struct Case {
        bool local;
        int killed; // 0: none
        int target;
    } cases[] = {{true, 0, 2}, {true, 2, 4}, {false, 0, 5}, {false, 5, 6}};
    for (const Case& c : cases) {
        // Each case starts a new battle, so the army killed and the skill used in the one before
        // do not carry over. The skill costs nothing, so no power has to be set.
        begin("{\"1\":" + skill(1, 0, 10, "") + "}", "{\"1\":" + skill(1, 0, 10, "") + "}");
        if (c.killed) armyOf(c.killed)->setIsDead(true);
        PlayerController* player = c.local ? left() : controller()->getRightPlayer();
        player->usePlayerSkill(0);
        for (int id : {1, 2, 3, 4, 5, 6})
            EXPECT_EQ(burnsAt(armyOf(id)), id == c.target) << "army " << id << " local " << c.local;
    }
}

TEST_F(PlayerSideTest, AnOutOfRangeSkillIsIgnoredAndTheNpcOpponentComesFromItsTable) {
    begin("{}");
    // The message gave no skills, so 3 lies past the end and -1 before the start; neither may cost
    // power.
    left()->usePlayerSkill(3);
    left()->usePlayerSkill(-1);
    EXPECT_EQ(left()->getCurPw(), 20) << "the starting power is untouched";
    PlayerController* right = controller()->getRightPlayer();
    right->initWithPveNPC(103);
    EXPECT_EQ(right->getUserInfo()->getNickName(), "武将103");
    EXPECT_EQ(right->getUserInfo()->getLevel(), 3);
    EXPECT_EQ(right->getUserInfo()->getIconPath(), "1024_768/generalhead/rhead_103.png");
    EXPECT_EQ(right->getUserInfo()->getUserId(), 0);
    // An id without a record must empty the name and level, not leave those of 103 standing.
    right->initWithPveNPC(999);
    EXPECT_EQ(right->getUserInfo()->getNickName(), "");
    EXPECT_EQ(right->getUserInfo()->getLevel(), 0);
    // An opposing player's record: read as sent, and without "UserIcon" the logo of number 0.
    engine::RefPtr<engine::Object> user(
        CJsonReader::CJsonToObject(R"({"NickName":"Lu","UserLevel":"12","VipLevel":3})"));
    right->initWithUserInfo(dynamic_cast<engine::Dictionary*>(user.get()));
    EXPECT_EQ(right->getUserInfo()->getNickName(), "Lu");
    // The level was sent as the string "12" and the VIP level as the number 3; both are read as
    // numbers.
    EXPECT_EQ(right->getUserInfo()->getLevel(), 12);
    EXPECT_EQ(right->getUserInfo()->getVipLevel(), 3);
    EXPECT_EQ(right->getUserInfo()->getIconPath(), "1024_768/logo/player/playerLogo_0.png");
    EXPECT_EQ(right->getArmyType(), 2) << "an opposing player";
}
