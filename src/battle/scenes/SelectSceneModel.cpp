/*
 * Fills the screen's battle list for one chapter and finds battles in it by id. getCurStoryInfo
 * has to run, or setWars supply a list, before getWarModel can find anything.
 */
#include "battle/scenes/SelectSceneModel.h"

#include "battle/scenes/SWarModel.h"
#include "engine/Create.h"
#include "engine/Log.h"

#include <algorithm>
#include <vector>

SelectSceneModel* SelectSceneModel::create() {
    return engine::create<SelectSceneModel>();
}

void SelectSceneModel::getCurStoryInfo(int chapter, engine::Array* source) {
    if (!m_pWars) m_pWars = engine::Array::create();
    // Emptied before source is read, so source must be a different array from this list; a null
    // source leaves the list empty.
    m_pWars->removeAllObjects();
    if (!source) return;
    std::vector<SWarModel*> wars;
    for (engine::Object* item : *source)
        if (auto* war = dynamic_cast<SWarModel*>(item); war && war->getSectionId() == chapter)
            wars.push_back(war);
    // Ids 3, 1, 2 become 1, 2, 3. Records with equal ids keep their order from source, so
    // getWarModel returns the earlier one.
    std::stable_sort(wars.begin(), wars.end(),
                     [](const SWarModel* a, const SWarModel* b) { return a->getWarId() < b->getWarId(); });
    for (SWarModel* war : wars)
        m_pWars->addObject(war);
}

SWarModel* SelectSceneModel::getWarModel(int warId) const {
    if (m_pWars)
        for (engine::Object* item : *m_pWars) {
            auto* war = dynamic_cast<SWarModel*>(item);
            if (!war) continue;
            engine::log("war->getWarId()=%d warId=%d", war->getWarId(), warId);
            if (war->getWarId() == warId) return war;
        }
    engine::log("找不到ID为%d的战役...........", warId);
    return nullptr;
}
