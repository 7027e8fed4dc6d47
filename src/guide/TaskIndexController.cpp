#include "guide/TaskIndexController.h"

#include "core/Global.h"
#include "engine/Dictionary.h"
#include "engine/Layer.h"
#include "engine/Value.h"
#include "net/CitySocket.h"

std::string TaskIndexController::informServerTaskFinish(int eid, int buildingType, int techCategory,
                                                        int techType) {
    engine::Dictionary* params = engine::Dictionary::create();
    params->setObject(engine::Integer::create(eid), "EID");
    if (eid == 3) {
        params->setObject(engine::Integer::create(techCategory), "TechCategory");
        params->setObject(engine::Integer::create(techType), "TechType");
    } else {
        params->setObject(engine::Integer::create(buildingType), "BuildingType");
    }
    return Singleton<CitySocket>::instance()->sendWithType(
        kTaskFinishType, this, callfuncO_selector(TaskIndexController::informServerTaskFinishBack), params,
        nullptr);
}

// The server's answer changes nothing here.
void TaskIndexController::informServerTaskFinishBack(engine::Object*) {}

void TaskIndexController::removeTaskHand() {
    Global* global = Singleton<Global>::instance();
    engine::Layer* upper = global->getUpperLayer();
    if (upper && upper->getChildByTag(kUpperHandTag)) upper->removeChildByTag(kUpperHandTag, true);
    engine::Layer* guide = global->getGuideLayer();
    if (guide && guide->getChildByTag(kTaskHandTag)) guide->removeChildByTag(kTaskHandTag, true);
}

// City map: the task guide's stored values.
int TaskIndexController::getNumbyTag(const std::string& key) const {
    auto it = m_numbers.find(key);
    return it == m_numbers.end() ? 0 : it->second;
}
