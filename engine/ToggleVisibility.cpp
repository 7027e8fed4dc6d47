/*
 * Each update call inverts the target's current visibility, so two calls cancel out.
 */
#include "engine/ToggleVisibility.h"

#include "engine/Create.h"
#include "engine/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    return engine::create<ToggleVisibility>();
}

void ToggleVisibility::update(float) {
    if (m_pTarget) m_pTarget->setVisible(!m_pTarget->isVisible());
}

} // namespace engine
