#include "arena/DefeatedGeneral.h"

DefeatedGeneral::DefeatedGeneral(int buildingId) : m_buildingId(buildingId) {
    // The framed panel size until the page's layout joins.
    setContentSize(engine::Size(800, 480));
}

void DefeatedGeneral::refresh(engine::Object*) {
    ++m_refreshes;
}
