/*
 * Turns the mission file into TaskCfg objects once, then answers lookups and reward lists from
 * them. The constructor has to read the file and create the dictionary before setTasksListcfg
 * fills it, which the order of the members ensures. Lookups hand out the shared mission objects,
 * while a reward list is built anew on each call.
 */
#include "config/TaskListCfg.h"

#include "config/TaskCfg.h"
#include "config/TaskcfgInfo.h"
#include "config/base/TableFile.h"
#include "config/base/TableRow.h"
#include "engine/Create.h"
#include "resources/PathManager.h"

TaskListCfg::TaskListCfg()
    : m_pFile(TableFile::read(Singleton<PathManager>::instance()->getTasksCfgFile())),
      m_pMissions(engine::Dictionary::create()) {
    setTasksListcfg();
}

TaskListCfg::~TaskListCfg() {
    m_pMissions->removeAllObjects();
}

void TaskListCfg::setTasksListcfg() {
    // With no file the mission dictionary stays empty, so lookups give null and reward lists are
    // empty.
    if (!m_pFile) return;
    for (engine::DictElement* e : *m_pFile) {
        engine::Dictionary* row = TableRow::asDictionary(e->getObject());
        if (!row) continue;
        auto* task = engine::create<TaskCfg>(row);
        // Filed under the id inside the row, not under the key the row has in the file.
        m_pMissions->setObject(task, static_cast<intptr_t>(task->getMissionId()));
    }
}

TaskCfg* TaskListCfg::getTasksListcfg(int missionId) {
    return dynamic_cast<TaskCfg*>(m_pMissions->objectForKey(static_cast<intptr_t>(missionId)));
}

engine::Array* TaskListCfg::getHowAwardbyMID(int missionId) {
    // Made before the lookup, so an unknown mission gives an empty list and not null.
    engine::Array* out = engine::Array::create();
    TaskCfg* task = getTasksListcfg(missionId);
    if (!task) return out;
    auto add = [out](int index, int value) {
        auto* info = engine::create<TaskcfgInfo>();
        info->settindex(index);
        info->setmultiple(value);
        out->addObject(info);
    };
    if (task->getRewardExp() >= 1) add(0, task->getRewardExp());
    if (task->getRewardJCoin() >= 1) add(1, task->getRewardJCoin());
    if (task->getRewardGCoin() >= 1) add(2, task->getRewardGCoin());
    if (task->getRewardGold() >= 1) add(3, task->getRewardGold());
    // Goods need both a type and a count of at least 1: type 7 with count 2 adds (4, 7), with
    // count 0 nothing.
    if (task->getRewardType1() >= 1 && task->getGoodsNum1() >= 1) add(4, task->getRewardType1());
    if (task->getRewardType2() >= 1 && task->getGoodsNum2() >= 1) add(5, task->getRewardType2());
    return out;
}
