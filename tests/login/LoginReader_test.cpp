// The login-reply reader on the replies of tests/data/login, read with the client's JSON reader.
#include "academy/AcademyController.h"
#include "activities/UpdatePacksTime.h"
#include "barracks/BarracksController.h"
#include "battle/scenes/BattleGlobal.h"
#include "buildings/InteriorBonusController.h"
#include "core/Global.h"
#include "core/PlayerInfo.h"
#include "core/base/SingletonRegistry.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/EquipListModel.h"
#include "engine/Array.h"
#include "engine/Director.h"
#include "engine/Log.h"
#include "engine/Scene.h"
#include "engine/String.h"
#include "generals/model/GeneralListModel.h"
#include "legion/LegionController.h"
#include "login/CountrySelectPanel.h"
#include "login/CreateRoleModel.h"
#include "login/GameController.h"
#include "login/LoginLayer.h"
#include "login/QuickSdkController.h"
#include "net/CitySocket.h"
#include "resources/LanguageManager.h"
#include "support/EngineTest.h"
#include "support/LoginReplies.h"
#include "ui/SystemTip.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <functional>

using engine::Dictionary;
using logintest::body;
using logintest::child;
using logintest::setText;

// The login reader writes into process-wide singletons, so the fixture drops them around each
// test. A value that a test finds in them then comes from the reply it read or from its own setup,
// never from the test that ran before.
class LoginReaderTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The release has to come before the lines below: the server token is kept in the
        // CitySocket singleton, and releasing afterwards would throw it away. The camp-choice test
        // relies on finding "py-key" there.
        SingletonRegistry::releaseAllForTests();
        useTestPackage();
        runEmptyScene();
        Singleton<CitySocket>::instance()->setServerToken("py-key");
    }
    void TearDown() override {
        // The singletons go while the base fixture's environment is still up, the reverse of the
        // order in SetUp.
        SingletonRegistry::releaseAllForTests();
        EngineTest::TearDown();
    }
    // The success reply, edited by edit, read.
    bool readSuccess(const std::function<void(Dictionary* body)>& edit = nullptr) {
        // Each read asks for the reply anew, and the tests count on getting it unedited: one read
        // may remove "Config" and the next one look inside it.
        Dictionary* reply = logintest::reply("success");
        // EXPECT and not ASSERT, because gtest's ASSERT macros return without a value and do not
        // compile in a function that returns bool.
        EXPECT_NE(reply, nullptr);
        // The default nullptr makes an empty std::function, which tests as false, so a call
        // without an argument reads the reply as it stands.
        if (edit) edit(body(reply));
        return LoginLayer::saveLoginInfo(reply);
    }
    // Every singleton released and a fresh running scene.
    void restart() {
        // SetUp runs once per test, not once per table row, so the table tests call this at the
        // top of their loops. Without it, a field that the reader failed to write could still hold
        // the value of the row before and pass.
        SingletonRegistry::releaseAllForTests();
        engine::Director::sharedDirector()->replaceScene(engine::Scene::create());
        stepFrames(1, 0);
        // The release above also dropped the CitySocket that SetUp had given its token, so the new
        // instance needs it again.
        Singleton<CitySocket>::instance()->setServerToken("py-key");
    }
    engine::Scene* afterFrame() {
        // A scene or panel asked for while the reply is read is looked for only after one more
        // frame. The step is given a time of 0, so the frame runs without game time passing.
        stepFrames(1, 0);
        return engine::Director::sharedDirector()->getRunningScene();
    }
};

TEST_F(LoginReaderTest, TheSuccessReplyFillsThePlayerRecord) {
    ASSERT_TRUE(readSuccess());
    EXPECT_EQ(player()->getID(), 812);
    EXPECT_EQ(player()->getNickName(), "Peer Lord");
    EXPECT_EQ(player()->getHeadID(), 3);
    EXPECT_EQ(player()->getUserCamp(), 2);
    EXPECT_EQ(player()->getUserId(), "s812");
    EXPECT_EQ(player()->getWorkerTotal(), 3);
    EXPECT_EQ(player()->getGuideProcessId(), 9);
    EXPECT_EQ(player()->getFightPower(), 3456);
    EXPECT_EQ(player()->getActionPoint(), 80);
    EXPECT_EQ(player()->getActionPointLimit(), 120);
    EXPECT_EQ(player()->getBuyActionCount(), 2); // "BuyTimes" replaces "ActPointBuyTimes"
    EXPECT_FLOAT_EQ(player()->getActionSpeed(), 2.0f);
    EXPECT_EQ(player()->getHonor(), 321);
    EXPECT_EQ(player()->getSerVerId(), 1);
    EXPECT_EQ(player()->getVipLevel(), 2);
    EXPECT_EQ(player()->getLevel(), 12);
    EXPECT_EQ(player()->getAccountId(), 9001);
    EXPECT_EQ(player()->getShugunLevel(), 5);
    EXPECT_EQ(player()->getSoldierNum(), 250);
    EXPECT_EQ(player()->getMissionTFlag(), 3);
    EXPECT_EQ(player()->getGold(), 500);
    EXPECT_EQ(player()->getCopper(), 12000);
    EXPECT_EQ(player()->getJCoin(), 8000);
    EXPECT_EQ(player()->getScoin(), 60);
    EXPECT_EQ(player()->getCurCoin2(), 200);
    EXPECT_EQ(player()->getMissionFinish(), 7u);
    EXPECT_TRUE(player()->getHasNotice());
    EXPECT_EQ(player()->getNoticeTitle(), "Welcome");
    EXPECT_EQ(player()->getNoticeButton(), "OK");
    EXPECT_EQ(global()->getPantRate(), 30);
    // Two switches on and one off, so a reader that set them all alike would fail here.
    EXPECT_TRUE(global()->getHideRevenge());
    EXPECT_TRUE(global()->getHideRecharge());
    EXPECT_FALSE(global()->getHideGrap());
    EXPECT_EQ(Singleton<TimerManager>::instance()->getServerTime(), 1700000000);
    EXPECT_EQ(Singleton<TimerManager>::instance()->getTimezoneDif(), 8);
    EXPECT_FLOAT_EQ(Singleton<BarracksController>::instance()->getUnitNum(), 2.5f);
    // One successful read makes one role report. The count can be compared with 1 because SetUp
    // released the controller that holds it.
    EXPECT_EQ(Singleton<QuickSdkController>::instance()->getRoleReportCount(), 1);
}

TEST_F(LoginReaderTest, TheSuccessReplyFillsTheFeatureModels) {
    ASSERT_TRUE(readSuccess());
    // The total comes from "Soldier0"; no reply fills the counts by type.
    EXPECT_EQ(Singleton<BarracksController>::instance()->getAllSoldierNum(), 250);
    EXPECT_EQ(Singleton<BarracksController>::instance()->getSoldiersNumByID(2), 0);
    // The cooldown is stored as an absolute end time, not as time left: the reply's server time
    // 1700000000 plus 60.
    EXPECT_EQ(global()->getCastleCdValue(), 1700000000 + 60);
    EXPECT_EQ(global()->getArmsCdValue(), 1700000000); // "CdRank" 0: the current server time
    EXPECT_EQ(global()->getIsOpenShop(), 1);
    EXPECT_TRUE(Singleton<EquipListModel>::instance()->hasEquip(501));
    EXPECT_TRUE(global()->getOpenTime());
    ASSERT_NE(Singleton<AcademyController>::instance()->getInitInfo(), nullptr);
    BuildListModel* buildings = Singleton<BuildListModel>::instance();
    EXPECT_EQ(buildings->getBuildCount(), 2u);
    EXPECT_EQ(player()->getFreeWorker(), 2); // 3 workers, one building upgrading
    // The vectors are compared element by element, so the order of the building ids matters as
    // well as their presence.
    EXPECT_EQ(buildings->getInteractGids(), (std::vector<int>{11, 12}));
    // An absolute time again, 900 past the server time of the same reply.
    EXPECT_EQ(buildings->getJubaoTime(), 1700000900);
    EXPECT_EQ(Singleton<LegionController>::instance()->getLegionID(), 77);
    EXPECT_TRUE(
        Singleton<LegionController>::instance()->getClubBossOpen()); // "ClubBossOpen" 2 counts as open
    EXPECT_EQ(Singleton<InteriorBonusController>::instance()->getTotalBonusByType(3), 3000); // Vip 1 + Tech 2
    EXPECT_EQ(Singleton<GeneralListModel>::instance()->getGeneralCount(), 2u);
    EXPECT_EQ(global()->getActLink(), "https://example.org/act");
    EXPECT_EQ(global()->getUnReadFriendNum(), 2);
    EXPECT_EQ(global()->getUnReadMailNum(), 3);
    EXPECT_FLOAT_EQ(global()->getJobsMuseumDiscount(), 0.86f); // 0.853 rounded up to hundredths
    EXPECT_EQ(global()->getUnReadFriChatCount(900), 2);
    EXPECT_TRUE(global()->getWorldBossIsOpen());
    EXPECT_EQ(global()->getYWCAward(), 6);
    EXPECT_EQ(global()->getTodyTargetType(), 3);
    EXPECT_EQ(Singleton<UpdatePacksTime>::instance()->getPackCount(), 1u);
    // ASSERT stops the test on null, since the next line calls through the pointer.
    ASSERT_NE(global()->getOpenBuilds(), nullptr);
    EXPECT_EQ(global()->getOpenBuilds()->count(), 3u);
    EXPECT_NE(Singleton<BattleGlobal>::instance()->getBattleServiceController()->getAllChaptersInfo(),
              nullptr);
}

// One row changes one field of the success reply, and the rest stays valid, so a wrong result
// points at that field's own rule. A new rule needs only a new row.
TEST_F(LoginReaderTest, ScalarRulesByCase) {
    struct Case {
        const char* where; // "body", "BaseInfo", "ActPointInfo" or "Config"
        const char* key;
        const char* value;
        // A function and not a value: it has to run after the reply is read, and it must look the
        // singleton up again because restart() releases the instance of the row before. The double
        // return type carries whole numbers and fractions alike.
        std::function<double()> read;
        double expected;
    };
    // "MissionTFlag" keeps 7, but 8 and 12 become 0, while -3 passes through, so only the upper
    // side is limited. "SoldierNum" 12.5 loses its fraction and gives 12. "HallDiscounts" 0.85 has
    // to stay 0.85: the reader rounds up to hundredths, and a value already on a hundredth must
    // not be lifted to 0.86 by floating-point error.
    const Case cases[] = {
        {"body", "MissionTFlag", "7", [] { return player()->getMissionTFlag(); }, 7},
        {"body", "MissionTFlag", "8", [] { return player()->getMissionTFlag(); }, 0},
        {"body", "MissionTFlag", "12", [] { return player()->getMissionTFlag(); }, 0},
        {"body", "MissionTFlag", "-3", [] { return player()->getMissionTFlag(); }, -3},
        {"ActPointInfo", "PerIncrTime", "600", [] { return player()->getActionSpeed(); }, 1.0},
        {"ActPointInfo", "PerIncrTime", "0", [] { return player()->getActionSpeed(); }, 0.0},
        {"body", "HallDiscounts", "0.85", [] { return global()->getJobsMuseumDiscount(); }, 0.85f},
        {"body", "SoldierNum", "12.5", [] { return player()->getSoldierNum(); }, 12},
        {"BaseInfo", "UserLevel", "", [] { return player()->getLevel(); }, 0},
        // An unsigned field does not wrap a negative text round to a signed value; a signed one keeps it.
        {"BaseInfo", "UserHonour", "-1", [] { return player()->getHonor(); }, 0},
        {"Config", "TimezoneDif", "-5", [] { return Singleton<TimerManager>::instance()->getTimezoneDif(); },
         -5},
        // A gift count below 0 is no count, as push 109 stores it.
        {"body", "GiftNum", "4", [] { return global()->getUngetGiftNum(); }, 4},
        {"body", "GiftNum", "-2", [] { return global()->getUngetGiftNum(); }, 0},
        // A heartbeat interval is a time: never below zero.
        {"Config", "HeartBeatInterval", "-5", [] { return global()->getPantRate(); }, 0},
    };
    for (const Case& c : cases) {
        restart();
        ASSERT_TRUE(readSuccess([&](Dictionary* b) {
            Dictionary* base = child(b, "BaseInfo");
            // The names are compared as std::string because == on two char pointers compares
            // addresses. "ActPointInfo" is the fallback of the chain and lies inside "BaseInfo",
            // not directly under the body.
            Dictionary* target = std::string(c.where) == "body"       ? b
                                 : std::string(c.where) == "BaseInfo" ? base
                                 : std::string(c.where) == "Config"   ? child(b, "Config")
                                                                      : child(base, "ActPointInfo");
            // An empty value in a row means that the key is taken out, not that it is set to empty
            // text. The "UserLevel" row therefore checks what an absent field reads as, which is
            // 0.
            if (*c.value)
                setText(target, c.key, c.value);
            else
                target->removeObjectForKey(c.key);
        }));
        // Both sides are narrowed to float first, so 0.85f in the table and the getter's float are
        // compared at the same precision.
        EXPECT_FLOAT_EQ(static_cast<float>(c.read()), static_cast<float>(c.expected))
            << c.key << "=" << c.value;
    }
}

// A field the reply holds as unsigned 32-bit, kept in an int, reads up to INT_MAX: 3000000000 gold is
// not negative gold. A 16-bit field past 65535 reads as 65535, not as its low bits.
TEST_F(LoginReaderTest, UnsignedFieldsPastTheirTypeReadAsItsTop) {
    struct Case {
        const char* where; // "BaseInfo", "body", "Coin" or "Club"
        const char* key;
        const char* value;
        // A 64-bit result holds the int, 16-bit and unsigned getters without changing their
        // values, so a wrapped number would show up as it is.
        std::function<long long()> read;
        long long expected;
    };
    // The numbers are picked so that keeping only the low bits gives a visibly wrong result. In a
    // signed 32-bit int, 3000000000 would become -1294967296 and 4294967295 would become -1; in 16
    // bits, 65537 would become 1 and 70000 would become 4464. For the signed 16-bit worker count,
    // 65536 would become 0 and 40000 would become -25536. 2147483647 and 2147483648 stand on
    // either side of the int limit.
    const Case cases[] = {
        {"Coin", "GoldCoin", "3000000000", [] { return player()->getGold(); }, INT_MAX},
        {"Coin", "GoldCoin", "4294967295", [] { return player()->getGold(); }, INT_MAX},
        {"Coin", "GoldCoin", "2147483647", [] { return player()->getGold(); }, INT_MAX},
        {"Coin", "Mcoin", "2147483648", [] { return player()->getMcoin(); }, INT_MAX},
        {"Coin", "Pcoin", "3000000000", [] { return player()->getPcoin(); }, INT_MAX},
        {"Coin", "Scoin", "3000000000", [] { return player()->getScoin(); }, INT_MAX},
        {"BaseInfo", "Power", "3000000000", [] { return player()->getFightPower(); }, INT_MAX},
        {"BaseInfo", "UserHonour", "3000000000", [] { return player()->getHonor(); }, INT_MAX},
        {"BaseInfo", "ServerId", "4000000000", [] { return player()->getSerVerId(); }, INT_MAX},
        {"body", "RwTargetNum", "3000000000", [] { return player()->getIsHasRewardToOpenTargetSysFlag(); },
         INT_MAX},
        {"Club", "ClubId", "3000000000",
         [] { return Singleton<LegionController>::instance()->getLegionID(); }, INT_MAX},
        {"Club", "DevoteCurrent", "3000000000",
         [] { return Singleton<LegionController>::instance()->getCurContribution(); }, INT_MAX},
        {"BaseInfo", "GuideState", "70000", [] { return player()->getGuideState(); }, 65535},
        {"BaseInfo", "ArmyAdviserId", "65537", [] { return player()->getArmyAdviserId(); }, 65535},
        {"BaseInfo", "HoldEndTime", "-5", [] { return player()->getHoldEndTime(); }, 0},
        // Kept in a signed 16-bit field: the top that field holds, never a negative count.
        {"BaseInfo", "WorkerNumber", "65536", [] { return player()->getWorkerTotal(); }, SHRT_MAX},
        {"BaseInfo", "WorkerNumber", "40000", [] { return player()->getWorkerTotal(); }, SHRT_MAX},
    };
    for (const Case& c : cases) {
        restart();
        ASSERT_TRUE(readSuccess([&](Dictionary* b) {
            const std::string where = c.where;
            // "Coin" and "Club" lie directly under the body, so the last branch can use the row's
            // own name as the key.
            Dictionary* target = where == "body"       ? b
                                 : where == "BaseInfo" ? child(b, "BaseInfo")
                                                       : child(b, c.where);
            setText(target, c.key, c.value);
        }));
        EXPECT_EQ(c.read(), c.expected) << c.key << "=" << c.value;
    }
}

// "ServerTime" sets the server clock and the connection's clock offset (device minus server). One that
// does not fit the signed 32-bit clock is refused: the device clock stands in, with no offset.
TEST_F(LoginReaderTest, TheServerTimeSetsTheClockAndOffsetWithinRange) {
    struct Case {
        // Wider than the 32-bit clock, like the literal -2147483648LL that one row needs.
        long long device;
        const char* serverTime;
        int clock;
        int offset;
        bool refused;
    };
    // The offset is device minus server: 1400000000 - 1700000000 = -300000000. With the device at
    // -2147483648 and the server at 2147483647 the difference is -4294967295, which no 32-bit int
    // holds, so it stops at INT32_MIN. "0" is a valid time and is accepted, which is why
    // 4294967296, whose low 32 bits are 0, must be refused by its full value and not after
    // narrowing.
    const Case cases[] = {
        {1400000000, "0", 0, 1400000000, false},
        {1400000000, "1700000000", 1700000000, -300000000, false},
        {1400000000, "2147483647", 2147483647, -747483647, false},
        {-2147483648LL, "2147483647", 2147483647, INT32_MIN, false}, // the offset is held in range
        {1400000000, "2147483648", 1400000000, 0, true},
        {1400000000, "3000000000", 1400000000, 0, true},
        {1400000000, "4294967295", 1400000000, 0, true},
        {1400000000, "4294967296", 1400000000, 0, true}, // would read 0 as unsigned
        {1400000000, "99999999999999", 1400000000, 0, true},
        {1400000000, "-1", 1400000000, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.serverTime);
        restart();
        virtualClock().setWall(c.device);
        // Created inside the loop, after the restart, so the log checks below see this row's lines
        // only.
        engine::LogCapture capture;
        // The read returns true for the refused rows too: a bad server time does not stop the
        // login.
        ASSERT_TRUE(readSuccess([&](Dictionary* b) { setText(b, "ServerTime", c.serverTime); }));
        EXPECT_EQ(Singleton<TimerManager>::instance()->getServerTime(), c.clock);
        EXPECT_EQ(Singleton<CitySocket>::instance()->getTimeOffect(), c.offset);
        // Exactly one of the two log lines is expected per row: the refusal, or the accepted time.
        EXPECT_EQ(capture.contains("is outside the clock's range"), c.refused);
        EXPECT_EQ(capture.contains("ServerTime===" + std::to_string(c.clock)), !c.refused);
    }
}

// The reads here follow each other without a restart on purpose. Most checks ask whether a missing
// part keeps or resets what an earlier read stored, so moving a step changes what the later ones
// prove.
TEST_F(LoginReaderTest, OptionalPartsByCase) {
    // ActPointInfo absent: the purchase count is "ActPointBuyTimes", the points keep their values.
    player()->setActionPoint(55);
    ASSERT_TRUE(readSuccess([](Dictionary* b) { child(b, "BaseInfo")->removeObjectForKey("ActPointInfo"); }));
    // The full reply gives 2 here, from "BuyTimes"; 4 shows that the other key was used.
    EXPECT_EQ(player()->getBuyActionCount(), 4);
    EXPECT_EQ(player()->getActionPoint(), 55);

    // Config absent: no switch changes; HideSetting absent: all ten become 0.
    global()->setHideGrap(1);
    ASSERT_TRUE(readSuccess([](Dictionary* b) { b->removeObjectForKey("Config"); }));
    EXPECT_TRUE(global()->getHideGrap());
    ASSERT_TRUE(readSuccess([](Dictionary* b) { child(b, "Config")->removeObjectForKey("HideSetting"); }));
    EXPECT_FALSE(global()->getHideGrap());
    // The first read of this test switched this on, since its "Config" was complete, so false here
    // is a real reset and not a value never set.
    EXPECT_FALSE(global()->getHideRevenge());

    // Without "ColTreaInfo" the treasure-gathering time is 0; "SendInfo" of the scene is taken.
    ASSERT_TRUE(readSuccess([](Dictionary* b) {
        b->removeObjectForKey("ColTreaInfo");
        engine::Array* gifts = engine::Array::create();
        Dictionary* gift = Dictionary::create();
        setText(gift, "FriendId", "900");
        gifts->addObject(gift);
        child(b, "Scene")->setObject(gifts, "SendInfo");
    }));
    // The reads above stored 1700000900, so the absent part has to overwrite it with 0 rather than
    // leave it.
    EXPECT_EQ(Singleton<BuildListModel>::instance()->getJubaoTime(), 0);
    ASSERT_NE(Singleton<BuildListModel>::instance()->getGiveInfo(), nullptr);
    EXPECT_EQ(Singleton<BuildListModel>::instance()->getGiveInfo()->count(), 1u);

    // An empty "SendInfo" leaves the stored gifts as they were; no "Equipments" still reads the PVP times.
    ASSERT_TRUE(readSuccess([](Dictionary* b) {
        b->setObject(engine::Array::create(), "SendInfo");
        b->removeObjectForKey("Equipments");
    }));
    // The one gift is left from the read before; an empty list that replaced it would give 0.
    EXPECT_EQ(Singleton<BuildListModel>::instance()->getGiveInfo()->count(), 1u);
    EXPECT_TRUE(global()->getOpenTime());
}

// The shown flag is kept in the player record, so there is no restart between the two reads. The
// second reply still carries its notice, and only the flag makes the reader report none.
TEST_F(LoginReaderTest, TheNoticeIsTheFirstAndOnlyUntilShown) {
    ASSERT_TRUE(readSuccess([](Dictionary* b) {
        engine::Array* notices =
            dynamic_cast<engine::Array*>(child(b, "Config")->objectForKey("NoticeLogin"));
        Dictionary* second = Dictionary::create();
        setText(second, "Title", "Second");
        notices->addObject(second);
    }));
    EXPECT_EQ(player()->getNoticeTitle(), "Welcome");
    player()->setNoticeShown(true);
    ASSERT_TRUE(readSuccess());
    EXPECT_FALSE(player()->getHasNotice());
}

TEST_F(LoginReaderTest, AReplyWithoutItsPartsAppliesNothingAndIsConnectionErrorTwo) {
    const char* parts[] = {"body", "BaseInfo", "WarInfo", "Scene"};
    // "body" is removed, "BaseInfo" gets the wrong type, and the other two are removed from the
    // body. In the "WarInfo" and "Scene" rows "BaseInfo" is complete, so they pass only if the
    // reader checks all the parts before it applies the first field.
    for (const char* part : parts) {
        restart();
        Dictionary* reply = logintest::reply("success");
        if (std::string(part) == "body")
            reply->removeObjectForKey("body");
        else if (std::string(part) == "BaseInfo")
            body(reply)->setObject(engine::String::create("not a dictionary"), "BaseInfo");
        else
            body(reply)->removeObjectForKey(part);
        // Level 4 differs from the reply's 12 and from the 0 of an absent field, so finding 4
        // afterwards shows that the level was not written at all.
        player()->setLevel(4);
        EXPECT_FALSE(LoginLayer::saveLoginInfo(reply)) << part;
        EXPECT_EQ(player()->getLevel(), 4) << part;
        EXPECT_EQ(player()->getNickName(), "") << part;
        EXPECT_EQ(Singleton<GameController>::instance()->getLastConnentError(), 2) << part;
        SystemTip* tip = SystemTip::findOn(nullptr);
        ASSERT_NE(tip, nullptr) << part;
        EXPECT_EQ(tip->getText(), texts()->getLanguageByKey("serverDisconnect", nullptr, nullptr));
    }
}

TEST_F(LoginReaderTest, CampZeroFillsTheRoleModelAndOpensTheCampChoiceOnly) {
    // The role model takes the old-account mark from the game controller and the token from the
    // CitySocket, not from the reply, so both have to be in place before the read.
    Singleton<GameController>::instance()->setOldAccount(1);
    Singleton<TimerManager>::instance()->setServerTime(1600000000);
    // False here is not a failure: it tells the caller not to go on as with a complete role, while
    // the camp choice takes over.
    EXPECT_FALSE(LoginLayer::saveLoginInfo(logintest::reply("camp0")));
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    EXPECT_EQ(model->getToken(), "py-key");
    EXPECT_EQ(model->getNickName(), "Campless");
    EXPECT_EQ(model->getUserIcon(), 4);
    EXPECT_EQ(model->getOldAccount(), 1);
    EXPECT_EQ(model->getRCKey(), "rc-from-login");
    // The getter returns an index and not the stored number. In the table of the next test, 3 is
    // the RC that gives 2.
    EXPECT_EQ(model->getRC(), 2);
    EXPECT_EQ(Singleton<TimerManager>::instance()->getServerTime(), 1600000000); // no clock
    // hasInstance() is asked because instance() would create the very object whose absence is
    // being checked. No building or equipment model means that the reader stopped before the
    // feature models.
    EXPECT_FALSE(Singleton<BuildListModel>::hasInstance());
    EXPECT_FALSE(Singleton<EquipListModel>::hasInstance());
    engine::Scene* scene = afterFrame();
    ASSERT_NE(scene, nullptr);
    bool camp = false;
    for (engine::Object* child : *scene->getChildren())
        camp = camp || dynamic_cast<CountrySelectPanel*>(child);
    EXPECT_TRUE(camp);
}

TEST_F(LoginReaderTest, TheRoleModelsRecommendedIndexAndParameters) {
    CreateRoleModel* model = Singleton<CreateRoleModel>::instance();
    // 1, 2 and 3 map to the indexes 0, 1 and 2. Anything outside that range, here 0, 4 and -1,
    // falls back to 0, so the result can be used as an index without a further range check.
    const std::pair<int, int> rcs[] = {{0, 0}, {1, 0}, {2, 1}, {3, 2}, {4, 0}, {-1, 0}};
    for (auto [rc, index] : rcs) {
        model->setRC(rc);
        EXPECT_EQ(model->getRC(), index) << rc;
    }
    model->setToken("t");
    model->setNickName("n");
    model->setUserIcon(2);
    model->setUserCamp(3);
    model->setRCKey("k");
    model->setOldAccount(1);
    engine::Dictionary* params = model->GetParams();
    std::vector<std::string> keys;
    for (engine::DictElement* e : *params)
        keys.push_back(e->getStrKey());
    // Compared as an ordered list: the parameters must come out of the dictionary in this
    // sequence, so a reordering in GetParams fails here even if no key is lost.
    EXPECT_EQ(keys,
              (std::vector<std::string>{"pyKey", "NickName", "UserIcon", "UserCamp", "RCKey", "OldAccount"}));
    EXPECT_EQ(params->valueForKey("UserCamp")->intValue(), 3);
}
