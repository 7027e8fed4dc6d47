#include "buildings/DianJiangTai.h"

#include "city/CityContext.h"
#include "city/NewCityLayer.h"
#include "core/Global.h"
#include "engine/Create.h"

DianJiangTai* DianJiangTai::create(BuildType type, int number, bool open) {
    return engine::create<DianJiangTai>([&](DianJiangTai* p) {
        p->m_number = number;
        return p->initBuilding(type, open);
    });
}

void DianJiangTai::showGeneral(int generalType, int generalId, bool show) {
    m_generalType = show ? generalType : 0;
    m_generalId = show ? generalId : 0;
    // The map this platform stands on; before it is placed, the running city's.
    NewCityLayer* map = nullptr;
    for (engine::Node* n = getParent(); n && !map; n = n->getParent())
        map = dynamic_cast<NewCityLayer*>(n);
    if (!map) map = Singleton<CityContext>::instance()->getCityMapLayer();
    if (map) map->setGeneralId(m_number, m_generalId);
}
