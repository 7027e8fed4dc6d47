/*
 * Sorts building records into two dictionaries keyed by id and answers look-ups and countdown
 * questions from them. setBuildListInfo turns the server array into records and passes them
 * through insertBuildInfo, while getShortestBuilding compares their end times with the server
 * clock at the moment of the call. The login's other data is held beside the lists and does not
 * affect them.
 */
#include "buildings/model/BuildListModel.h"

#include "core/base/GameEventListener.h"
#include "core/base/TimerManager.h"
#include "engine/String.h"

#include <cstdint>
#include <string>

BuildListModel::BuildListModel()
    : m_pBuildList(engine::Dictionary::create()), m_pGiveList(engine::Dictionary::create()) {}

void BuildListModel::insertBuildInfo(BuildingModel* model) {
    if (!model) return;
    // The type alone picks the list, so a caller of getBuildInfoFromID must pass the giftFlag that
    // matches it.
    engine::Dictionary* list =
        BuildingModel::isGiftBoxType(model->getBuildType()) ? m_pGiveList.get() : m_pBuildList.get();
    list->setObject(model, std::to_string(model->getBuildId()));
}

BuildingModel* BuildListModel::getBuildInfoFromID(long id, bool giftFlag) const {
    engine::Dictionary* list = giftFlag ? m_pGiveList.get() : m_pBuildList.get();
    return dynamic_cast<BuildingModel*>(list->objectForKey(std::to_string(id)));
}

BuildingModel* BuildListModel::getBuildinginfoByType(int type) const {
    for (engine::DictElement* element : *m_pBuildList)
        if (auto* model = dynamic_cast<BuildingModel*>(element->getObject());
            model && model->getBuildType() == type)
            return model;
    return nullptr;
}

engine::Dictionary* BuildListModel::getShortestBuilding() const {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    int bestId = 0;
    int64_t bestTime = 0;
    for (engine::DictElement* element : *m_pBuildList) {
        auto* model = dynamic_cast<BuildingModel*>(element->getObject());
        if (!model || (!model->getCreatingFlag() && !model->getUpGradeFlag())) continue;
        // The unsigned end times are widened to signed 64 bits, so an end already past gives a
        // negative remainder instead of wrapping to a huge one.
        const int64_t end = model->getCreatingFlag() ? model->getCreateEndTime() : model->getUpTime();
        const int64_t remaining = end - now;
        // The first busy building is taken as it comes, and a later one replaces it when its
        // remainder is positive and shorter: at server time 1000, ends of 1300 and then 1120 leave
        // 300, then 120.
        if (bestId == 0 || bestTime == 0 || (remaining > 0 && remaining < bestTime)) {
            bestId = model->getBuildId();
            bestTime = remaining;
        }
    }
    engine::Dictionary* result = engine::Dictionary::create();
    result->setObject(engine::String::create(std::to_string(bestId)), "id");
    result->setObject(engine::String::create(std::to_string(bestTime)), "time");
    return result;
}

int BuildListModel::setBuildListInfo(engine::Array* buildings) {
    // Only the building list is replaced; gift boxes inserted earlier stay. This precedes the null
    // test, so a null array empties the list and returns 0.
    m_pBuildList = engine::Dictionary::create();
    int busy = 0;
    if (!buildings) return busy;
    for (engine::Object* item : *buildings) {
        auto* info = dynamic_cast<engine::Dictionary*>(item);
        if (!info) continue;
        BuildingModel* model = BuildingModel::create(info);
        // Gift box types in this array are dropped here, before insertBuildInfo could put them in
        // the gift list.
        if (!model || BuildingModel::isGiftBoxType(model->getBuildType())) continue;
        insertBuildInfo(model);
        if (model->getCreatingFlag() || model->getUpGradeFlag()) ++busy;
    }
    return busy;
}

void BuildListModel::setInteractGids(engine::Array* gids) {
    m_interactGids.clear();
    if (!gids) return;
    // Items that are not strings are passed over.
    for (engine::Object* item : *gids)
        if (auto* id = dynamic_cast<engine::String*>(item)) m_interactGids.push_back(id->intValue());
}

void BuildListModel::setJubaoTime(long time) {
    if (time <= 0) {
        m_jubaoTime = 0;
        return;
    }
    // Zero means unset, so it must be tested apart from the comparison: 500, then 800, then 300
    // store 500, 500 and 300. The event goes out even when the stored time did not change, but not
    // on a reset.
    if (m_jubaoTime == 0 || time < m_jubaoTime) m_jubaoTime = time;
    GameEventListener::shareGameEventListener()->dispatcherEvent("OPEN_JUBAO_COUNT_DOWN", nullptr);
}

void BuildListModel::setGeneralsInfo(engine::Array* generals) {
    m_pGenerals = generals ? generals->copy() : engine::Array::create();
}

void BuildListModel::setGiveInfo(engine::Array* gifts) {
    // Null is the one sign of no gifts, unlike the generals' data, where a null argument is stored
    // as an empty array.
    m_pGiveInfo = gifts && gifts->count() > 0 ? gifts->copy() : nullptr;
}

// City map: the interacting generals.
bool BuildListModel::haveInteractGids(int id) const {
    for (int gid : m_interactGids)
        if (gid == id) return true;
    return false;
}
