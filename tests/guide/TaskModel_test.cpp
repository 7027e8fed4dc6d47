// The task records and the task list read from the server's form, and how awards read: amounts, the
// summary line and the JCoin and copper limits.
#include "core/PlayerInfo.h"
#include "engine/Array.h"
#include "engine/Dictionary.h"
#include "guide/TaskAwards.h"
#include "guide/model/TaskListModel.h"
#include "guide/model/TaskModel.h"
#include "net/base/CJsonReader.h"
#include "support/PanelNetTest.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {
RefPtr<Dictionary> json(const char* text) {
    // Gives null if the text does not read as a dictionary. Callers pass `.get()` of the
    // temporary, which lives only until the end of that statement, so they must not keep the raw
    // pointer.
    return RefPtr<Dictionary>(dynamic_cast<Dictionary*>(CJsonReader::CJsonToObject(text)));
}
std::vector<int> mids(Array* tasks) {
    std::vector<int> out;
    for (Object* o : *tasks)
        out.push_back(static_cast<TaskModel*>(o)->getMID());
    return out;
}
} // namespace

class TaskModelTest : public PanelNetTest {};

TEST_F(TaskModelTest, AnEntryReadsNumbersAndTextsAndAbsentKeysAsZero) {
    struct Case {
        const char* entry;
        // MST is read as FIN, MID as MID and VAL as ISN, whether the value comes as text or as a
        // number.
        int fin, mid, isn;
    } cases[] = {
        {R"({"MST":"3","MID":"1002","VAL":"7"})", 3, 1002, 7},
        {R"({"MST":2,"MID":2005,"VAL":1})", 2, 2005, 1},
        {R"({"MID":"1001"})", 0, 1001, 0},
        {R"({})", 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entry);
        TaskModel* task = TaskModel::create(json(c.entry).get());
        EXPECT_EQ(task->getFIN(), c.fin);
        EXPECT_EQ(task->getMID(), c.mid);
        EXPECT_EQ(task->getISN(), c.isn);
        EXPECT_EQ(task->getPosition(), 0);
        EXPECT_EQ(task->getCurObject(), nullptr);
    }
    TaskModel* empty = TaskModel::create(nullptr);
    EXPECT_EQ(empty->getMID(), 0);
}

TEST_F(TaskModelTest, TheListFollowsItsKeysNotTheDictionarysOrder) {
    // The model is a singleton, so its list outlasts the test unless emptied; setting null at the
    // end does that.
    TaskListModel* model = Singleton<TaskListModel>::instance();
    // Keys out of order: the list walks "0", "1", "2".
    model->setTaskListInfo(json(R"({"2":{"MID":"1003"},"0":{"MID":"1001"},"1":{"MID":"1002"}})").get());
    EXPECT_EQ(mids(model->gettaskListDic()), (std::vector<int>{1001, 1002, 1003}));
    ASSERT_NE(model->getTaskInfoFromMID(1002), nullptr);
    EXPECT_EQ(model->getTaskInfoFromMID(1002)->getMID(), 1002);
    EXPECT_EQ(model->getTaskInfoFromMID(4242), nullptr);
    model->removeTaskListbyindex(0);
    model->removeTaskListbyindex(7); // out of range: nothing
    EXPECT_EQ(mids(model->gettaskListDic()), (std::vector<int>{1002, 1003}));
    model->setTaskListInfo(nullptr);
    EXPECT_EQ(model->gettaskListDic()->count(), 0u);
}

TEST_F(TaskModelTest, EntriesWithoutAnIntegerMissionIdAreSkipped) {
    // Dropped are a text that is no number, an entry that is not a dictionary, a negative id, one
    // too large for 32 bits and a fraction. Key "4" comes after three of them and is still read,
    // so a bad entry is passed over and does not end the walk.
    Array* tasks = Array::create();
    TaskListModel::readTaskList(
        json(R"({"0":{"MID":"1001"},"1":{"MID":"x12"},"2":[1],"3":{"MID":"-4"},"4":{"MID":"1002"},)"
             R"("5":{"MID":"99999999999"},"6":{"MID":"1.5"}})")
            .get(),
        tasks);
    EXPECT_EQ(mids(tasks), (std::vector<int>{1001, 1002}));
}

TEST_F(TaskModelTest, AmountsReadInMyriadsFromAHundredThousand) {
    struct Case {
        int amount;
        // Division by 10000 cuts off and does not round: 129999 gives 12, not 13. Below 100000 the
        // number is shown whole.
        const char* shown;
    } cases[] = {{99999, "99999"}, {100000, "10万"}, {129999, "12万"}, {0, "0"}, {7, "7"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.amount);
        EXPECT_EQ(TaskAwards::amountText(c.amount), c.shown);
    }
}

TEST_F(TaskModelTest, TheSummaryNamesEachAwardWithItsAmount) {
    // 1002: 120000 experience and 99999 copper; 1003: 20 gold; 4242: no row.
    EXPECT_EQ(TaskAwards::summary(1002), "获得宝箱+120000 铜钱+99999 ");
    // The summary writes amounts in full, without the short form of amountText, and ends each
    // award with a space. A mission without a row leaves just the opening word.
    EXPECT_EQ(TaskAwards::summary(1003), "获得元宝+20 ");
    EXPECT_EQ(TaskAwards::summary(4242), "获得");
}

TEST_F(TaskModelTest, LimitsAreCheckedWithoutOverflow) {
    PlayerInfo* player = ::player();
    // 1001 pays 200 JCoin and 300 copper; the sums near the 32-bit limit would wrap in 32 bits.
    const int top = player->getJCoinLimit();
    // The two limits are equal, so a single `top` can serve for both columns of the cases.
    ASSERT_EQ(player->getCopperLimit(), top);
    struct Case {
        // The notes add up: 1 for JCoin over its limit, 2 for copper, 3 for both. Reaching the
        // limit exactly is allowed: top - 200 plus 200 gives no note, while top - 199 plus 200 is
        // one over.
        int jcoin, copper, notes;
    } cases[] = {
        {0, 0, 0}, {top - 200, top - 300, 0}, {top - 199, 0, 1}, {0, top - 299, 2}, {top, top, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        player->setJCoinByServer(c.jcoin);
        player->setCopperByServer(c.copper);
        EXPECT_EQ(TaskAwards::limitNotes(1001), c.notes);
    }
}
