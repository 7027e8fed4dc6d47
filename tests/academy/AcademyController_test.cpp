/*
 * Checks that the academy controller passes stored technology levels to a new model and drives a
 * running study from the shared timer. Both tests work on the singleton controller and not on one
 * of their own. The second starts the tick and the study through game events, then moves time on
 * by calling the timer itself.
 */
#include "academy/AcademyController.h"
#include "config/ConfigTest.h"
#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "net/base/CJsonReader.h"

using namespace engine;

class AcademyControllerTest : public ConfigTest {};

TEST_F(AcademyControllerTest, TheKeptTechInfoGoesToTheModelHandedOver) {
    AcademyController* academy = Singleton<AcademyController>::instance();
    ASSERT_NE(academy->getAcademyModel(), nullptr);
    EXPECT_FALSE(academy->getAcademyModel()->hadStudenting());
    academy->setInitInfo(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(
        R"({"SoldierTechs":[{"TechType":"99","TechCategory":"1","TechLevel":"3"}]})")));
    // Created without data, so the level 3 read below can only come from the info given to the
    // controller before.
    RefPtr<AcademyModel> model = AcademyModel::create(nullptr);
    academy->initModel(model.get());
    EXPECT_EQ(academy->getAcademyModel(), model.get());
    EXPECT_EQ(model->getModelByTypeAddID(1, 99)->getCurLevel(), 3);
}

TEST_F(AcademyControllerTest, TheTickStartsOnceAndCountsTheStudyDown) {
    AcademyController* academy = Singleton<AcademyController>::instance();
    TimerManager* timer = Singleton<TimerManager>::instance();
    const unsigned before = timer->timerObjectCount();
    GameEventListener::shareGameEventListener()->dispatcherEvent("GAME_START_EVENT", nullptr);
    // A second timer would count the study down twice per second and end it on the first update.
    GameEventListener::shareGameEventListener()->dispatcherEvent("GAME_START_EVENT", nullptr);
    EXPECT_EQ(timer->timerObjectCount(), before + 1);

    AcademyItemModel* item = academy->getAcademyModel()->getModelByTypeAddID(3, 100);
    ASSERT_NE(item, nullptr);
    // Two updates of one second run the count 2, 1, 0; the study ends at 0 and the item reaches
    // level 1.
    item->setEndTime(2);
    GameEventListener::shareGameEventListener()->dispatcherEvent("ACADEMY_START_STUDENT", item);
    EXPECT_TRUE(academy->getAcademyModel()->hadStudenting());
    timer->updateSchedule(1.0f);
    EXPECT_TRUE(academy->getAcademyModel()->hadStudenting());
    timer->updateSchedule(1.0f);
    EXPECT_FALSE(academy->getAcademyModel()->hadStudenting());
    EXPECT_EQ(item->getCurLevel(), 1);
}
