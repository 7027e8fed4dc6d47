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

int TaskIndexController::getNumbyTag(const std::string& key) const {
    auto it = m_marks.find(key);
    return it == m_marks.end() ? 0 : it->second;
}

// --- quick menu: the task guide's state
// ---------------------------------------------------------------------

void TaskIndexController::updateTaskData(int flag, int buildType, int tag, int tabTag, int markFlag,
                                         int buildId, int zhanyiTag) {
    m_marks = {{"t_flag", flag},        {"t_buildtype", buildType}, {"t_tag", tag},
               {"tabtag", tabTag},      {"markflag", markFlag},     {"BuildId", buildId},
               {"zhanyitag", zhanyiTag}};
}

void TaskIndexController::setButtonPos(const engine::Point& point, int buildType, int handKind,
                                       engine::Node*) {
    engine::Layer* guide = Singleton<Global>::instance()->getGuideLayer();
    if (!guide) return;
    if (guide->getChildByTag(kTaskHandTag)) guide->removeChildByTag(kTaskHandTag, true);
    engine::Node* hand = engine::Node::create();
    hand->setPosition(guide->convertToNodeSpace(point));
    guide->addChild(hand, 1, kTaskHandTag);
    m_handBuildType = buildType;
    m_handKind = handKind;
}

void TaskIndexController::removeAndUpdate() {
    ++m_updates;
    removeTaskHand();
    m_marks.clear();
}
