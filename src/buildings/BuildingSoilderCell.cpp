/*
 * Builds the row from its layout file and answers two lookups that depend on the soldier type, the
 * logo file and the text key.
 */
#include "buildings/BuildingSoilderCell.h"

#include "engine/Create.h"
#include "engine/Sprite.h"
#include "resources/PathManager.h"

BuildingSoilderCell* BuildingSoilderCell::create(int soldierType, const std::string& count) {
    return engine::create<BuildingSoilderCell>([&](BuildingSoilderCell* row) {
        return row->initRow("buildingSoilderCell.ccbi", soldierType, count, 12);
    });
}

std::string BuildingSoilderCell::logoFile(int type) const {
    return Singleton<PathManager>::instance()->getSoldiersLogoFile(type);
}

std::string BuildingSoilderCell::nameKey(int type, bool reload) const {
    return (reload ? "BarracksScience" : "soldiersName") + std::to_string(type);
}

bool BuildingSoilderCell::isClickCell(const engine::Point& screenPoint) const {
    if (!m_pLogo || !m_pLogo->getParent()) return false;
    // boundingBox is given in the parent's coordinates, so the point is converted into the
    // parent's space, not the logo's own.
    const engine::Point local = m_pLogo->getParent()->convertToNodeSpace(screenPoint);
    return m_pLogo->boundingBox().containsPoint(local);
}
