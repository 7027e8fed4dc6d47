#include "buildings/model/BuildListModel.h"

#include "core/base/TimerManager.h"
#include "engine/String.h"

#include <cstdint>
#include <string>

BuildListModel::BuildListModel()
    : m_pBuildList(engine::Dictionary::create()), m_pGiveList(engine::Dictionary::create()) {}

void BuildListModel::insertBuildInfo(BuildingModel* model) {
    if (!model) return;
    engine::Dictionary* list =
        BuildingModel::isGiftBoxType(model->getBuildType()) ? m_pGiveList.get() : m_pBuildList.get();
    list->setObject(model, std::to_string(model->getBuildId()));
}

BuildingModel* BuildListModel::getBuildInfoFromID(long id, bool giftFlag) const {
    engine::Dictionary* list = giftFlag ? m_pGiveList.get() : m_pBuildList.get();
    return dynamic_cast<BuildingModel*>(list->objectForKey(std::to_string(id)));
}

engine::Dictionary* BuildListModel::getShortestBuilding() const {
    const int64_t now = Singleton<TimerManager>::instance()->getServerTime();
    int bestId = 0;
    int64_t bestTime = 0;
    for (engine::DictElement* element : *m_pBuildList) {
        auto* model = dynamic_cast<BuildingModel*>(element->getObject());
        if (!model || (!model->getCreatingFlag() && !model->getUpGradeFlag())) continue;
        const int64_t end = model->getCreatingFlag() ? model->getCreateEndTime() : model->getUpTime();
        const int64_t remaining = end - now;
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
