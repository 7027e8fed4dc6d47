#include "city/GainGround.h"

#include "engine/Create.h"

#include <algorithm>

GainGround* GainGround::createTable(const engine::Rect& rect, engine::Node*) {
    GainGround* row = engine::create<GainGround>(&GainGround::init);
    if (row) row->setContentSize(rect.size);
    return row;
}

void GainGround::refrechView(const std::vector<int>& kinds) {
    m_kinds = kinds;
    ++m_refreshes;
}

bool GainGround::isFlashing(int kind) const {
    return std::find(m_flashing.begin(), m_flashing.end(), kind) != m_flashing.end();
}

void GainGround::setFlashing(int kind, bool on) {
    m_flashing.erase(std::remove(m_flashing.begin(), m_flashing.end(), kind), m_flashing.end());
    if (on) m_flashing.push_back(kind);
}
