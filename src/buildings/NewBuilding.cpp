#include "buildings/NewBuilding.h"

#include "engine/Create.h"

NewBuilding* NewBuilding::create(BuildType type, bool open) {
    return engine::create<NewBuilding>(&NewBuilding::initBuilding, type, open);
}

bool NewBuilding::initBuilding(BuildType type, bool open) {
    if (!Node::init()) return false;
    m_buildType = type;
    m_bOpen = open;
    return true;
}
