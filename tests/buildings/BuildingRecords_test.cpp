// The records by building type and the building list's fill, look-ups by type, smithy and wall links.
#include "GameHooks.h"
#include "academy/AcademyController.h"
#include "barracks/BarracksController.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/BuildListModel.h"
#include "core/model/BuildListPort.h"
#include "core/model/GeneralModel.h"
#include "core/model/JunXuSuoModel.h"
#include "core/model/LiFanYuanModel.h"
#include "core/model/TieJiangPuModel.h"
#include "core/model/WallModel.h"
#include "core/model/ZhaoXinGuangModel.h"
#include "core/model/ZhuBiChangeModel.h"
#include "engine/Log.h"
#include "engine/String.h"
#include "legion/LegionController.h"
#include "net/base/CJsonReader.h"
#include "support/CityTest.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

using namespace engine;

namespace {
// Gives null when the text is not a JSON array. A fill with null changes nothing, so a misspelt
// text shows up as records that are not there and not as an error.
Array* json(const std::string& text) {
    // Auto-released, as the reader gives it.
    return dynamic_cast<Array*>(CJsonReader::CJsonToObject(text.c_str()));
}

// Fixture for the building list with the game's hooks in place. A test usually fills the list from
// JSON text and then asks the list, the player or a controller what became of the records. The
// hooks carry values and records from the list to those others, so they must be installed before a
// fill. The list is a singleton, and each fill takes the place of the one before.
class BuildingRecordsTest : public CityTest {
protected:
    void SetUp() override {
        CityTest::SetUp();
        // Comes after the base set-up and before any fill. Without the hooks the mansion's level
        // would stay in the list and not reach the player.
        installGameHooks();
        // The barracks record reads the soldier cap of the player's lord's-mansion level.
        player()->setShugunLevel(1);
    }
    BuildListModel* list() { return Singleton<BuildListModel>::instance(); }
};

// Counts the bus event of the treasure gathering.
class JubaoCounter : public Object {
public:
    JubaoCounter() {
        GameEventListener::shareGameEventListener()->addEventListener(
            this, callfuncO_selector(JubaoCounter::onEvent), "OPEN_JUBAO_COUNT_DOWN", nullptr);
    }
    // Takes the listener off the bus, which could otherwise still call an object that is gone.
    ~JubaoCounter() override {
        GameEventListener::shareGameEventListener()->removeEventListener(this, "OPEN_JUBAO_COUNT_DOWN");
    }
    void onEvent(Object*) { ++count; }
    int count = 0;
};
} // namespace

TEST_F(BuildingRecordsTest, EachTypeGetsItsRecordClass) {
    // The class is held by reference because a type_info cannot be copied.
    struct Case {
        int type;
        const std::type_info& cls;
    };
    const Case cases[] = {
        {2, typeid(JunXuSuoModel)},    {5, typeid(ZhuBiChangeModel)},   {10, typeid(LiFanYuanModel)},
        {11, typeid(TieJiangPuModel)}, {13, typeid(ZhaoXinGuangModel)}, {19, typeid(WallModel)},
        {7, typeid(BuildingModel)},    {3, typeid(BuildingModel)},      {502, typeid(BuildingModel)},
        {15, typeid(LegionModel)},     {1, typeid(AcademyModel)},       {500, typeid(BuildingModel)},
        {8, typeid(BarracksModel)},    {517, typeid(BuildingModel)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // Each case replaces the one before under the same id, 40, so the look-up by type can find
        // this record alone. The id matters for type 1: with 0 it would give a plain record.
        list()->setBuildListInfo(json(R"([{"BuildingId":"40","BuildingType":")" + std::to_string(c.type) +
                                      R"(","BuildingLevel":"1","Storage":"250","CalTime":"77"}])"));
        BuildingModel* model = list()->getBuildinginfoByType(c.type);
        ASSERT_NE(model, nullptr);
        // Compares the exact class of the object. A cast would let a derived record pass where a
        // plain BuildingModel is expected.
        EXPECT_EQ(typeid(*model), c.cls);
        // Runs only for the kinds that yield resources. They take their sum from Storage and their
        // collection time from CalTime.
        if (auto* yield = dynamic_cast<YieldBuildingModel*>(model)) {
            EXPECT_FLOAT_EQ(yield->getYieldSum(), 250.0f);
            EXPECT_EQ(yield->getCollectionTime(), 77);
        }
    }
    // 500 and 517 are ordinary buildings, in the building list with the id as sent.
    EXPECT_EQ(list()->getBuildInfoFromID(40, false)->getBuildType(), 517);
}

TEST_F(BuildingRecordsTest, ValuesOutsideSixteenBitsSkipTheRecord) {
    struct Case {
        const char* key;
        const char* value;
        bool made;
    };
    // Type, level and state have to fit a signed 16-bit number, the id a signed 32-bit one. The
    // pairs stand on either side of a limit, such as 32767 and 32768. Cut to 16 bits, 65537 would
    // turn into type 1, a mansion, which is why it must be refused.
    const Case cases[] = {
        {"BuildingType", "32767", true},     {"BuildingType", "32768", false},
        {"BuildingType", "65537", false},    {"BuildingLevel", "-32768", true},
        {"BuildingLevel", "-32769", false},  {"BuildingState", "70000", false},
        {"BuildingId", "2147483648", false}, {"BuildingId", "-5", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + "=" + c.value);
        // A new capture for each case, so a message from an earlier one is not counted.
        LogCapture log;
        Dictionary* d = Dictionary::create();
        d->setObject(String::create("3"), "BuildingType");
        d->setObject(String::create("1"), "BuildingId");
        // Written last, so it replaces the valid type or id set above when the case is about that
        // key. The rest of the record stays valid, and only this value can cause a refusal.
        d->setObject(String::create(c.value), c.key);
        EXPECT_EQ(BuildingModel::create(d) != nullptr, c.made);
        EXPECT_EQ(log.contains("outside its range"), !c.made);
    }
}

TEST_F(BuildingRecordsTest, AFillReplacesTheCityAndCountsWorkers) {
    list()->setBuildListInfo(
        json(R"([{"BuildingId":"1","BuildingType":"4"},{"BuildingId":"2","BuildingType":"4"}])"));
    EXPECT_EQ(list()->getBuildSumByType(4), 2);
    // Busy: state 1 or 2, not the recruiting hall (13) nor type 16, whatever the state.
    const int busy = list()->setBuildListInfo(json(R"([
        {"BuildingId":"5","BuildingType":"2","BuildingState":"1"},
        {"BuildingId":"6","BuildingType":"3","BuildingState":"2"},
        {"BuildingId":"7","BuildingType":"13","BuildingState":"2"},
        {"BuildingId":"8","BuildingType":"13","BuildingState":"1"},
        {"BuildingId":"9","BuildingType":"16","BuildingState":"1"},
        {"BuildingId":"10","BuildingType":"4","BuildingState":"3"},
        {"BuildingId":"11","BuildingType":"4","BuildingState":"99999"},
        {"BuildingId":"5","BuildingType":"2","BuildingState":"1"}])"));
    EXPECT_EQ(busy, 2); // 5 (sent twice, one worker) and 6; 11 makes no record
    // Building 1 belongs to the first fill and has gone with it.
    EXPECT_EQ(list()->getBuildInfoFromID(1, false), nullptr);
    EXPECT_EQ(list()->getBuildSumByType(2), 1);
    // Eight entries give six records, 5 to 10: the second 5 replaces the first, and 11 is refused
    // because its state does not fit 16 bits.
    EXPECT_EQ(list()->getBuildCount(), 6u);
    // The record replacing one of the same id counts as inserted last.
    BuildingModel* last = nullptr;
    // The walk follows the order of insertion, so the element left at its end is the newest.
    for (DictElement* e : *list()->getBuildListInfo())
        last = dynamic_cast<BuildingModel*>(e->getObject());
    EXPECT_EQ(last->getBuildId(), 5);

    // A null or empty fill changes nothing.
    EXPECT_EQ(list()->setBuildListInfo(nullptr), 0);
    EXPECT_EQ(list()->setBuildListInfo(Array::create()), 0);
    // Still the six of the former fill. An empty array does not mean an empty city.
    EXPECT_EQ(list()->getBuildCount(), 6u);
}

TEST_F(BuildingRecordsTest, TheLordsMansionGivesThePlayerItsLevel) {
    list()->setBuildListInfo(json(R"([{"BuildingId":"0","BuildingType":"1","BuildingLevel":"7"}])"));
    EXPECT_EQ(player()->getShugunLevel(), 7);
    EXPECT_EQ(list()->getGeneralLevel(), 7);
    // The grade is worked out from the level: level 7 lies in the first grade and level 11 in the
    // second.
    EXPECT_EQ(list()->getGradebyjiangjunfuLevel(), 1);
    list()->setBuildListInfo(json(R"([{"BuildingId":"0","BuildingType":"1","BuildingLevel":"11"}])"));
    EXPECT_EQ(list()->getGradebyjiangjunfuLevel(), 2);
    // Without an answer above, the list keeps to itself.
    installBuildListPort(nullptr);
    list()->setBuildListInfo(json(R"([{"BuildingId":"0","BuildingType":"1","BuildingLevel":"3"}])"));
    // The player keeps 11 from the fill before, as nobody passes the new level on, while the
    // list's own answer below follows its record.
    EXPECT_EQ(player()->getShugunLevel(), 11);
    EXPECT_EQ(list()->getGeneralLevel(), 3);
    // Puts the hooks back, so what runs after this test finds the port in place again.
    installGameHooks();
}

TEST_F(BuildingRecordsTest, LookUpsByTypeAndTheirDefaults) {
    // With no record of the type the answers are defaults: 1 for the building id and the general
    // level, 0 for counts and the wall level. A single record is null, but a group is an empty
    // array, so its count may be asked without a check.
    EXPECT_EQ(list()->getBuildIDBybuildType(6), 1);
    EXPECT_EQ(list()->getGeneralLevel(), 1);
    EXPECT_EQ(list()->getBuildSumByType(6), 0);
    EXPECT_EQ(list()->getBuildsByType(6)->count(), 0u);
    EXPECT_EQ(list()->getBuildinginfoByType(6), nullptr);
    EXPECT_EQ(list()->getWallModel(), nullptr);
    EXPECT_EQ(list()->getWallLevel(), 0);
    list()->setBuildListInfo(json(R"([
        {"BuildingId":"21","BuildingType":"18"},
        {"BuildingId":"22","BuildingType":"18","BuildingState":"1"},
        {"BuildingId":"23","BuildingType":"6"},
        {"BuildingId":"3","BuildingType":"501","EndTime":"50"},
        {"BuildingId":"24","BuildingType":"1","BuildingLevel":"4"},
        {"BuildingId":"25","BuildingType":"2"},
        {"BuildingId":"26","BuildingType":"19","BuildingLevel":"9"},
        {"BuildingId":"27","BuildingType":"10"}])"));
    // Two buildings have type 18, and the first one sent is given.
    EXPECT_EQ(list()->getBuildIDBybuildType(18), 21);
    EXPECT_EQ(list()->getBuildsByType(18)->count(), 2u);
    // Looks for a building in state 1, so it passes over 21 and finds 22. Type 6 has a building
    // but none under construction, hence null below.
    EXPECT_EQ(list()->getBuildinginfoCreatingByType(18)->getBuildId(), 22);
    EXPECT_EQ(list()->getBuildinginfoCreatingByType(6), nullptr);
    // A gift box's type looks in the gift list only.
    ASSERT_EQ(list()->getBuildsByType(501)->count(), 1u);
    // A gift box's id is moved up by its type times 90000, so id 3 of type 501 becomes 45090003.
    // This keeps it apart from an ordinary building that was sent with id 3.
    EXPECT_EQ(list()->getBuildIDBybuildType(501), 3 + 501 * 90000);
    EXPECT_EQ(list()->getBuildInfoFromID(3 + 501 * 90000, true)->getCreateEndTime(), 50u);
    // Each type appears once and in rising order, although 18 was sent twice and first. The
    // mansion's type 1 and the gift box's 501 are left out.
    EXPECT_EQ(list()->getAllBuildType(), (std::vector<int>{2, 6, 10, 18, 19}));
    EXPECT_EQ(list()->getProductionBuildings()->count(), 1u);
    EXPECT_EQ(list()->getWallLevel(), 9);
    EXPECT_EQ(list()->getLiFanYuanModel()->getBuildId(), 27);
    EXPECT_EQ(list()->getGeneralLevel(), 4);
    // A fill without them drops the links.
    list()->setBuildListInfo(json(R"([{"BuildingId":"30","BuildingType":"4"}])"));
    // The wall and the type 10 record were links to records of the former city, so they have to be
    // cleared along with it.
    EXPECT_EQ(list()->getWallModel(), nullptr);
    EXPECT_EQ(list()->getLiFanYuanModel(), nullptr);
}

// Removing by id looks in the list the flag names only: the gift list or the building list.
TEST_F(BuildingRecordsTest, RemovingARecordLooksInTheListTheFlagNames) {
    list()->setBuildListInfo(json(R"([
        {"BuildingId":"23","BuildingType":"6"},
        {"BuildingId":"3","BuildingType":"501"}])"));
    // Asked from the list because the stored id is not the 3 that was sent but the raised one,
    // 45090003.
    const long gift = list()->getBuildIDBybuildType(501);
    ASSERT_NE(list()->getBuildInfoFromID(gift, true), nullptr);
    ASSERT_NE(list()->getBuildInfoFromID(23, false), nullptr);
    // Each of these two calls names the wrong list for its id, so both records have to survive.
    list()->removeBuildModel(gift, false);
    list()->removeBuildModel(23, true);
    EXPECT_NE(list()->getBuildInfoFromID(gift, true), nullptr);
    EXPECT_NE(list()->getBuildInfoFromID(23, false), nullptr);
    // With the right flag the gift box goes, and the building in the other list is untouched.
    list()->removeBuildModel(gift, true);
    EXPECT_EQ(list()->getBuildInfoFromID(gift, true), nullptr);
    EXPECT_EQ(list()->getBuildSumByType(501), 0);
    EXPECT_NE(list()->getBuildInfoFromID(23, false), nullptr);
    list()->removeBuildModel(23, false);
    EXPECT_EQ(list()->getBuildInfoFromID(23, false), nullptr);
    EXPECT_EQ(list()->getBuildSumByType(6), 0);
}

TEST_F(BuildingRecordsTest, SmithyCountersAreClampedToTheMaximum) {
    // The counters live in the smithy's record. Until a building of type 11 is in the list there
    // is nowhere to keep a number, so both setters do nothing and both getters give 0.
    list()->setCanStrengthenSum(5); // no smithy: nothing held
    EXPECT_EQ(list()->getCanStrengthenSum(), 0);
    list()->setMaxCanStrengthenSum(7);
    EXPECT_EQ(list()->getMaxCanStrengthenSum(), 0);
    list()->setBuildListInfo(json(R"([{"BuildingId":"11","BuildingType":"11"}])"));
    ASSERT_NE(list()->getBlacksmithModel(), nullptr);
    // The maximum has to be set first, since the current count is held down to it.
    list()->setMaxCanStrengthenSum(10);
    EXPECT_EQ(list()->getMaxCanStrengthenSum(), 10);
    EXPECT_EQ(list()->getBlacksmithModel()->getMaxCanIntensifyCount(), 10u);
    struct Case {
        int given, stored;
    };
    // The stored count stays between 0 and the maximum of 10: 11 is cut to 10, and -3 as well as
    // the smallest int is raised to 0.
    for (const Case& c : {Case{-3, 0}, Case{4, 4}, Case{10, 10}, Case{11, 10}, Case{INT32_MIN, 0}}) {
        list()->setCanStrengthenSum(c.given);
        EXPECT_EQ(list()->getCanStrengthenSum(), c.stored) << c.given;
    }
    // Unlike the count above, the material number is kept as given, even below zero.
    list()->setStrengthenMaterialNum(-2);
    EXPECT_EQ(list()->getBlacksmithModel()->getStrengthenMaterialNum(), -2);
}

TEST_F(BuildingRecordsTest, TheWallHoldsANumberPerDefenceSoldier) {
    list()->setBuildListInfo(json(R"([{"BuildingId":"19","BuildingType":"19"}])"));
    WallModel* wall = list()->getWallModel();
    ASSERT_NE(wall, nullptr);
    // An empty dictionary gives an entry of "0" to each defence soldier of the table.
    wall->setDefenseNum(Dictionary::create());
    // The sample table's class-3 soldiers are 102 and 301.
    EXPECT_EQ(wall->getDefenseNum()->count(), 2u);
    EXPECT_EQ(wall->getDefenseNum()->valueForKey("102")->getString(), "0");
    // One number is for a defence soldier, 301, and one for a soldier that is not. Only the first
    // may be taken over.
    Dictionary* numbers = Dictionary::create();
    numbers->setObject(String::create("40"), "301");
    numbers->setObject(String::create("9"), "1"); // not a defence soldier
    wall->setDefenseNum(numbers);
    EXPECT_EQ(wall->getDefenseSumBy(301), 40);
    // The entry from the first call is gone, so a new set of numbers replaces the old one and is
    // not merged into it. A missing key reads as empty text, not as "0".
    EXPECT_EQ(wall->getDefenseNum()->valueForKey("102")->getString(), "");
    EXPECT_EQ(wall->getDefenseNum()->objectForKey("1"), nullptr);
    // A soldier without an entry counts as 0.
    EXPECT_EQ(wall->getDefenseSumBy(5), 0);
}

TEST_F(BuildingRecordsTest, TreasureTimeKeepsTheEarlierAndZeroClears) {
    // Has to exist before the first time is set, or that event would be missed.
    JubaoCounter counter;
    list()->setJubaoTime(500);
    list()->setJubaoTime(800);
    // The later time, 800, does not replace 500, yet setting it still sends the event, so the
    // counter stands at 2.
    EXPECT_EQ(list()->getJubaoTime(), 500);
    EXPECT_EQ(counter.count, 2);
    // Zero is not compared as an earlier time. It clears the stored one and sends no event, so the
    // count stays at 2.
    list()->setJubaoTime(0);
    EXPECT_EQ(list()->getJubaoTime(), 0);
    EXPECT_EQ(counter.count, 2);
}

TEST_F(BuildingRecordsTest, InteractingIdsReadLeadingNumbersAndAnEmptyArrayKeepsThem) {
    list()->setInteractGids(json(R"(["11","12abc","x",""])"));
    // Text without leading digits becomes 0 and is still kept, so four entries give four ids and
    // "12abc" gives 12.
    EXPECT_EQ(list()->getInteractGids(), (std::vector<int>{11, 12, 0, 0}));
    // Neither an empty array nor null clears the ids, as the look-up of 12 afterwards shows.
    list()->setInteractGids(Array::create());
    list()->setInteractGids(nullptr);
    EXPECT_TRUE(list()->haveInteractGids(12));
    list()->setInteractGids(json(R"(["4","5","4"])"));
    // Takes away one entry and not each one that matches. From 4, 5, 4 the last 4 goes, which
    // leaves 4, 5.
    list()->removeInteractGidById(4);
    EXPECT_EQ(list()->getInteractGids(), (std::vector<int>{4, 5}));
    // An id that is not in the list changes nothing.
    list()->removeInteractGidById(99);
    EXPECT_EQ(list()->getInteractGids().size(), 2u);
}

TEST_F(BuildingRecordsTest, OnlyABuildingWithTimeLeftIsTheShortest) {
    // At 1000 the four buildings have -5, 300, 0 and 120 seconds left. Those with nothing left are
    // passed over, so building 4 wins with 120.
    Singleton<TimerManager>::instance()->setServerTime(1000);
    list()->setBuildListInfo(json(R"([
        {"BuildingId":"1","BuildingType":"3","BuildingState":"2","CompleteTime":"995"},
        {"BuildingId":"2","BuildingType":"3","BuildingState":"2","CompleteTime":"1300"},
        {"BuildingId":"3","BuildingType":"3","BuildingState":"1","CompleteTime":"1000"},
        {"BuildingId":"4","BuildingType":"3","BuildingState":"2","CompleteTime":"1120"}])"));
    Dictionary* best = list()->getShortestBuilding();
    EXPECT_EQ(best->valueForKey("id")->getString(), "4");
    EXPECT_EQ(best->valueForKey("time")->getString(), "120");
    // By now each completion time has passed. The answer is still a dictionary, with id and time
    // both "0", so the caller can read it without a null check.
    Singleton<TimerManager>::instance()->setServerTime(2000);
    best = list()->getShortestBuilding();
    EXPECT_EQ(best->valueForKey("id")->getString(), "0");
    EXPECT_EQ(best->valueForKey("time")->getString(), "0");
}

TEST_F(BuildingRecordsTest, TheEquipmentCountsAreACopyUnderPropNum) {
    Dictionary* goods = Dictionary::create();
    goods->setObject(String::create("3"), "501");
    list()->setEquipPropDic(goods);
    // Changes the caller's dictionary after it was handed over. The list must still say 3, which
    // it would not if it shared the dictionary.
    goods->setObject(String::create("9"), "501");
    // The counts sit one level down, under the key PropNum, and not directly in the dictionary
    // that the getter gives.
    auto* held = dynamic_cast<Dictionary*>(list()->getEquipPropDic()->objectForKey("PropNum"));
    ASSERT_NE(held, nullptr);
    EXPECT_EQ(held->valueForKey("501")->getString(), "3");
}

TEST_F(BuildingRecordsTest, TheBarracksRecordGoesToTheSoldierHub) {
    list()->setBuildListInfo(json(R"([{"BuildingId":"81","BuildingType":"8","BuildingLevel":"2"}])"));
    auto* record = dynamic_cast<BarracksModel*>(list()->getBuildInfoFromID(81, false));
    ASSERT_NE(record, nullptr);
    // Compares pointers: the controller and the list hold the same record, so a change made
    // through one is seen through the other.
    EXPECT_EQ(Singleton<BarracksController>::instance()->getBarracksSimpleInfo(81), record);
}

TEST_F(BuildingRecordsTest, TheAcademyAndLegionRecordsGoToTheirControllers) {
    // A mansion sent without an id of its own is a plain record; the player still takes its level.
    list()->setBuildListInfo(json(R"([{"BuildingId":"0","BuildingType":"1","BuildingLevel":"7"}])"));
    // The mansion is found by type, as its id of 0 tells nothing. The exact class is checked next
    // because an AcademyModel is a BuildingModel too.
    BuildingModel* plain = list()->getBuildinginfoByType(1);
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(typeid(*plain), typeid(BuildingModel));
    EXPECT_EQ(player()->getShugunLevel(), 7);

    list()->setBuildListInfo(json(R"([{"BuildingId":"3","BuildingType":"1","BuildingLevel":"9"},
                                      {"BuildingId":"12","BuildingType":"15","BuildingLevel":"2"}])"));
    auto* academy = dynamic_cast<AcademyModel*>(list()->getBuildInfoFromID(3, false));
    ASSERT_NE(academy, nullptr);
    // The controller has to hold the very record of the list, not a copy that would miss later
    // updates.
    EXPECT_EQ(Singleton<AcademyController>::instance()->getAcademyModel(), academy);
    EXPECT_EQ(player()->getShugunLevel(), 9);
    // The academy's technologies carry its building id.
    engine::Dictionary* items = academy->getItems();
    // Guards the loop below, which would pass without checking anything if there were no
    // technologies.
    ASSERT_GT(items->count(), 0u);
    for (DictElement* e : *items)
        EXPECT_EQ(dynamic_cast<AcademyItemModel*>(e->getObject())->getBuildingId(), 3);
    auto* legion = dynamic_cast<LegionModel*>(list()->getBuildInfoFromID(12, false));
    ASSERT_NE(legion, nullptr);
    // The second record of the same fill reaches its own controller, so one fill can serve several
    // of them.
    EXPECT_EQ(Singleton<LegionController>::instance()->getModel(), legion);
    EXPECT_EQ(legion->getBuildLevel(), 2);
}

TEST_F(BuildingRecordsTest, TheInheritanceChoicesHoldTheirObjectsWeakly) {
    RefPtr<GeneralModel> general = RefPtr<GeneralModel>::adopt(new GeneralModel());
    // The array comes auto-released and the holder adds its own reference. Two owners therefore
    // have to let go before it is freed.
    RefPtr<Array> offered(Array::create());
    list()->setGenderal(general.get());
    list()->setGeneralByArr(offered.get());
    list()->setObj(offered.get());
    list()->setEquipPartChuan(3);
    list()->setEquipTypeCheng(5);
    EXPECT_EQ(list()->getGeneral(), general.get());
    EXPECT_EQ(list()->getGeneralByArr(), offered.get());
    EXPECT_EQ(list()->getEquipPartChuan(), 3);
    // This one was not set and stays 0, so setting the other equipment choices does not spill into
    // it.
    EXPECT_EQ(list()->getEquipPartCheng(), 0);
    EXPECT_EQ(list()->getEquipTypeCheng(), 5);
    // The panels that chose them may go: nothing dangles.
    general = nullptr;
    offered = nullptr;
    // Letting go of the holder is not enough for the array, as the pool still has its reference.
    // After the drain the array is gone and the getters must give null.
    AutoreleasePool::current().drain();
    EXPECT_EQ(list()->getGeneral(), nullptr);
    EXPECT_EQ(list()->getGeneralByArr(), nullptr);
    EXPECT_EQ(list()->getObj(), nullptr);
}
