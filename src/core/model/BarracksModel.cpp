/*
 * Keeps the soldier records as owned objects and the training queue as bare type numbers, which
 * recordOf joins by a linear search. joinTraining and jumpOutTrain move a type in and out of the
 * queue and write its state into the record, so queue and state have to change together. A type
 * can be queued only after setSoldiersInfo has added its record.
 */
#include "core/model/BarracksModel.h"

#include "config/BarracksPort.h"
#include "config/BuildCfgListModel.h"
#include "config/BuildingCfgModel.h"
#include "core/base/TimerManager.h"
#include "engine/Create.h"
#include "engine/Dictionary.h"
#include "engine/String.h"
#include "net/base/ReplyNumber.h"

#include <algorithm>

BarracksModel::BarracksModel(engine::Dictionary* info) : BuildingModel(info) {
    init();
}

BarracksModel* BarracksModel::create(engine::Dictionary* info) {
    auto* model = engine::create<BarracksModel>(info);
    return model;
}

void BarracksModel::init() {
    // Clearing destroys the owned records, so pointers returned by earlier look-ups must not be
    // used after init.
    m_soldiersInfo.clear();
    m_trainQueue.clear();
    m_oputSpeed = 0;
    m_lastTrainTime = 0;
    setMaxNum();
}

void BarracksModel::setMaxNum() {
    BuildingCfgModel* row = Singleton<BuildCfgListModel>::instance()->getConfigByLevel(0);
    m_maxNum = row ? row->getSoldierStorage() : 0;
}

void BarracksModel::setSoldiersInfo(tagSOLDIERSSIMPLEINFO* record) {
    if (record) m_soldiersInfo.emplace_back(record);
}

tagSOLDIERSSIMPLEINFO* BarracksModel::recordOf(int type) const {
    // With two records of one type the earlier one is found, and the later one is not reached by
    // type.
    for (const auto& record : m_soldiersInfo)
        if (record->soldierType == type) return record.get();
    return nullptr;
}

tagSOLDIERSSIMPLEINFO* BarracksModel::getSoldiersSimpleInfoBySoldiersID(int type) {
    tagSOLDIERSSIMPLEINFO* record = recordOf(type);
    if (record) record->level = barracksPort().getSoldierLevelByID(type);
    return record;
}

void BarracksModel::setSoldierLevel(engine::Dictionary* levels) {
    // The loop reads integer keys, so a dictionary keyed otherwise is refused whole.
    if (!levels || levels->keyKind() != engine::Dictionary::KeyKind::Int) return;
    for (engine::DictElement* e : *levels) {
        tagSOLDIERSSIMPLEINFO* record = recordOf(static_cast<int>(e->getIntKey()));
        if (record) record->level = ReplyNumber::intOf(e->getObject());
    }
}

void BarracksModel::joinTraining(int type) {
    tagSOLDIERSSIMPLEINFO* record = recordOf(type);
    if (!record) return;
    if (std::find(m_trainQueue.begin(), m_trainQueue.end(), type) != m_trainQueue.end()) return;
    record->state = tagSOLDIERSSIMPLEINFO::kStateWaiting;
    m_trainQueue.push_back(type);
    // States are rewritten for the whole queue because leaving it promotes no one: when 3 leaves
    // {3, 5}, type 5 stays waiting, and joining 7 then puts 5 in training and 7 waiting.
    for (std::size_t i = 0; i < m_trainQueue.size(); ++i)
        if (tagSOLDIERSSIMPLEINFO* queued = recordOf(m_trainQueue[i]))
            queued->state =
                i == 0 ? tagSOLDIERSSIMPLEINFO::kStateTraining : tagSOLDIERSSIMPLEINFO::kStateWaiting;
}

void BarracksModel::jumpOutTrain(int type) {
    auto it = std::find(m_trainQueue.begin(), m_trainQueue.end(), type);
    if (it == m_trainQueue.end()) return;
    if (tagSOLDIERSSIMPLEINFO* record = recordOf(type)) record->state = tagSOLDIERSSIMPLEINFO::kStateOut;
    m_trainQueue.erase(it);
}

void BarracksModel::stopTraining(int) {
    if (getBuildType() == 9) return;
    m_lastTrainTime = Singleton<TimerManager>::instance()->getServerTime() - m_lastTrainTime;
}

void BarracksModel::updateFactor(int, int) {}
