/*
 * Tests how the academy model keys its items by tree and technology id, reads levels and a running
 * study from server data, counts that study down and lists a tree. The tests feed it parsed JSON
 * or set values directly, then read the items back. A study moves only when update is called, one
 * tick per call, so no real time passes. Events are caught by Heard objects, which must exist
 * before the update that sends the event.
 */
#include "config/AcademyTable.h"
#include "config/ConfigTest.h"
#include "core/PlayerInfo.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "core/model/AcademyModel.h"
#include "engine/Array.h"
#include "engine/String.h"
#include "engine/Value.h"
#include "net/base/CJsonReader.h"

#include <climits>
#include <string>
#include <vector>

using namespace engine;

namespace {
// Keeps each delivery of one event name with a copy of its dictionary.
class Heard : public Object {
public:
    explicit Heard(const char* name) {
        GameEventListener::shareGameEventListener()->addEventListener(this, callfuncO_selector(Heard::on),
                                                                      name, nullptr);
    }
    void on(Object* o) {
        auto* d = dynamic_cast<Dictionary*>(o);
        // The copy keeps the values as they were at delivery. A payload that is no dictionary adds
        // a null entry, so the size of seen still counts every delivery.
        seen.emplace_back(d ? d->copy() : nullptr);
    }
    std::vector<RefPtr<Dictionary>> seen;
};

Dictionary* json(const std::string& text) {
    return dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text.c_str()));
}
} // namespace

class AcademyModelTest : public ConfigTest {
protected:
    RefPtr<AcademyModel> model() {
        RefPtr<AcademyModel> m = AcademyModel::create(json(R"({"BuildingId":"7","BuildingLevel":"3"})"));
        return m;
    }
};

TEST_F(AcademyModelTest, ItemsOfEveryTreeUnderTheirKeysWithTheBuildingId) {
    RefPtr<AcademyModel> m = model();
    EXPECT_EQ(m->getBuildId(), 7);
    ASSERT_NE(m->getModelByTypeAddID(1, 5), nullptr);
    EXPECT_EQ(m->getModelByTypeAddID(1, 5)->getBuildingId(), 7);
    EXPECT_NE(m->getModelByTypeAddID(3, 101), nullptr);
    EXPECT_NE(m->getModelByTypeAddID(2, 1), nullptr);
    EXPECT_EQ(m->getModelByTypeAddID(1, 101), nullptr);
    // Two items in tree 1 (99 and 5), one in tree 2 and two in tree 3 (100 and 101).
    EXPECT_EQ(m->getItems()->count(), 5u);
    EXPECT_FALSE(m->hadStudenting());
}

TEST_F(AcademyModelTest, LoginLevelsGoToTheirTreesAndMachineIdsOverrideTheCategory) {
    RefPtr<AcademyModel> m = model();
    // Technology 101 arrives under category 1 yet must land in tree 3. The id 77, which tree 1
    // does not hold, and the plain string have no check of their own; the entries around them must
    // still be applied.
    m->setInfo(json(R"({"SoldierTechs":[{"TechType":"101","TechCategory":"1","TechLevel":"2"},
        {"TechType":"100","TechCategory":"3","TechLevel":"1"},{"TechType":"5","TechCategory":"1","TechLevel":"4"},
        {"TechType":"77","TechCategory":"1","TechLevel":"9"},"junk"],
        "InterTechs":[{"TechType":"1","TechCategory":"2","TechLevel":"2"}]})"));
    EXPECT_EQ(m->getModelByTypeAddID(3, 101)->getCurLevel(), 2);
    EXPECT_EQ(m->getModelByTypeAddID(3, 100)->getCurLevel(), 1);
    EXPECT_EQ(m->getModelByTypeAddID(1, 5)->getCurLevel(), 4);
    EXPECT_EQ(m->getModelByTypeAddID(1, 5)->getItem()->curAcademyLevel, 4);
    EXPECT_EQ(m->getModelByTypeAddID(2, 1)->getCurLevel(), 2);
}

TEST_F(AcademyModelTest, ALevelAboveTheTableIsKeptButLookedUpAtTheMaximum) {
    RefPtr<AcademyModel> m = model();
    // Soldier maximum 5; technology 99 has a row at every level up to 10.
    m->setCurLevelByTypeAndID(1, 99, 8);
    EXPECT_EQ(m->getModelByTypeAddID(1, 99)->getCurLevel(), 8);
    EXPECT_EQ(m->getModelByTypeAddID(1, 99)->getItem()->curAcademyLevel, 5);
}

TEST_F(AcademyModelTest, BookUpEndsOnTheNthTickWithOneEvent) {
    Singleton<TimerManager>::instance()->setServerTime(1000);
    RefPtr<Heard> soldiers(new Heard("UPDATE_SOLDIERS_LEVEL_EVENT"));
    // The RefPtr takes its own reference, so this release gives up the one that came from new.
    soldiers->release();
    RefPtr<Heard> finished(new Heard(AcademyItemModel::kFinishedEvent));
    finished->release();
    RefPtr<AcademyModel> m = model();
    // The end time 1003 less the server time 1000 leaves three ticks: two updates leave the study
    // running and the third ends it.
    m->setInfo(json(R"({"SoldierTechs":[{"TechType":"5","TechCategory":"1","TechLevel":"2"}],
        "BookUp":{"LastEndTime":"1003","TechCategory":"1","TechType":"5"}})"));
    ASSERT_TRUE(m->hadStudenting());
    EXPECT_EQ(m->getStudentModel(), m->getModelByTypeAddID(1, 5));
    m->update();
    m->update();
    EXPECT_TRUE(m->hadStudenting());
    EXPECT_TRUE(soldiers->seen.empty());
    m->update();
    EXPECT_FALSE(m->hadStudenting());
    EXPECT_EQ(m->getModelByTypeAddID(1, 5)->getCurLevel(), 3);
    ASSERT_EQ(soldiers->seen.size(), 1u);
    // The event carries the technology id as an integer key and the new level as its value, here 5
    // and 3.
    EXPECT_EQ(soldiers->seen[0]->valueForKey(intptr_t{5})->intValue(), 3);
    EXPECT_EQ(finished->seen.size(), 1u);
    m->update();
    EXPECT_EQ(soldiers->seen.size(), 1u);
    EXPECT_EQ(m->getModelByTypeAddID(1, 5)->getCurLevel(), 3);
}

TEST_F(AcademyModelTest, APastEndFinishesAtTheFirstTick) {
    Singleton<TimerManager>::instance()->setServerTime(5000);
    RefPtr<AcademyModel> m = model();
    // The end time 10 lies far before 5000, yet the study is recorded and ends with the first
    // update, not inside setInfo, so listeners added after setInfo still hear it.
    m->setInfo(json(R"({"BookUp":{"LastEndTime":"10","TechCategory":"2","TechType":"1"}})"));
    ASSERT_TRUE(m->hadStudenting());
    RefPtr<Heard> bonus(new Heard("INTERIOR_BONUS_RESET"));
    bonus->release();
    RefPtr<Heard> soldiers(new Heard("UPDATE_SOLDIERS_LEVEL_EVENT"));
    soldiers->release();
    m->update();
    EXPECT_FALSE(m->hadStudenting());
    EXPECT_EQ(m->getModelByTypeAddID(2, 1)->getCurLevel(), 1);
    ASSERT_EQ(bonus->seen.size(), 1u);
    // A study finished in tree 2 sends its bonus values, while the soldier event stays silent.
    EXPECT_EQ(bonus->seen[0]->valueForKey("interiorType")->intValue(), 1);
    EXPECT_EQ(bonus->seen[0]->valueForKey("bonusType")->intValue(), 2);
    EXPECT_FLOAT_EQ(bonus->seen[0]->valueForKey("bonusValue")->floatValue(), 0.5f);
    EXPECT_TRUE(soldiers->seen.empty());
}

TEST_F(AcademyModelTest, FinishingAtTheMaximumKeepsTheMaximumAndStillAnnounces) {
    // The soldier maximum is 5; a server's "TechLevel" of INT_MAX finishes there too, never wrapping.
    for (int level : {5, INT_MAX}) {
        SCOPED_TRACE(level);
        RefPtr<AcademyModel> m = model();
        // From 5 the finish would lead to 6, and from INT_MAX adding one would overflow; both must
        // end at 5.
        m->setCurLevelByTypeAndID(1, 5, level);
        RefPtr<Heard> soldiers(new Heard("UPDATE_SOLDIERS_LEVEL_EVENT"));
        soldiers->release();
        AcademyItemModel* item = m->getModelByTypeAddID(1, 5);
        // Setting the end time is enough for the next update to find and finish the study.
        item->setEndTime(1);
        m->update();
        EXPECT_EQ(item->getCurLevel(), 5);
        EXPECT_EQ(soldiers->seen.size(), 1u);
    }
}

TEST_F(AcademyModelTest, SetEndTimeNeverGoesBelowZero) {
    RefPtr<AcademyItemModel> item = AcademyItemModel::create(nullptr);
    item->setEndTime(-5);
    EXPECT_EQ(item->getEndTime(), 0);
    EXPECT_FALSE(item->isStudenting());
    item->setEndTime(4);
    EXPECT_TRUE(item->isStudenting());
}

TEST_F(AcademyModelTest, ABookUpNamingNoItemRecordsNoStudy) {
    RefPtr<AcademyModel> m = model();
    // Tree 1 has no technology 42, so there is no item to hold the study, even with an end time
    // given.
    m->setInfo(json(R"({"BookUp":{"LastEndTime":"99999","TechCategory":"1","TechType":"42"}})"));
    EXPECT_EQ(m->getStudentModel(), nullptr);
    m->setInfo(nullptr);
    EXPECT_FALSE(m->hadStudenting());
}

TEST_F(AcademyModelTest, SoldierTreeLeavesOutTheOtherCampsInFillOrder) {
    RefPtr<AcademyModel> m = model();
    RefPtr<Dictionary> all = m->getModelListByType(1);
    std::vector<intptr_t> keys;
    for (const auto& e : *all)
        keys.push_back(e->getIntKey());
    // The vectors are compared in order, so 99 before 5 rules out sorting by id.
    EXPECT_EQ(keys, (std::vector<intptr_t>{99, 5}));
    RefPtr<Dictionary> machines = m->getModelListByType(3);
    EXPECT_EQ(machines->count(), 2u);
    EXPECT_EQ(m->getModelListByType(2)->count(), 1u);
}

TEST_F(AcademyModelTest, CampFilterOnlyWithACamp) {
    std::string rows;
    for (int id : {1, 2, 3, 8})
        rows += "<key>" + std::to_string(id) +
                "</key><dict><key>1</key><dict><key>LearnTime</key><integer>1</integer></dict></dict>";
    // Written before model() runs, so that the model is built from these four rows.
    writeFile("1024_768/config/city/tb_cfg_tech_soldier.plist", plist(rows));
    RefPtr<AcademyModel> m = model();
    // Asks the same model anew on every call, so the two results show that the camp is applied at
    // the time of the query.
    auto keys = [&] {
        std::vector<intptr_t> out;
        for (const auto& e : *m->getModelListByType(1))
            out.push_back(e->getIntKey());
        return out;
    };
    player()->setUserCamp(1);
    // Camp 1 drops the ids 2 and 3 but keeps 8 beside its own 1, so an id outside the first three
    // passes the filter.
    EXPECT_EQ(keys(), (std::vector<intptr_t>{1, 8}));
    player()->setUserCamp(0);
    EXPECT_EQ(keys(), (std::vector<intptr_t>{1, 2, 3, 8}));
}
