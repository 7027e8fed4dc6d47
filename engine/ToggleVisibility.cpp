#include "engine/ToggleVisibility.h"

#include "engine/Node.h"

namespace engine {

ToggleVisibility* ToggleVisibility::create() {
    auto* a = new ToggleVisibility();
    a->autorelease();
    return a;
}

void ToggleVisibility::update(float) {
    if (m_pTarget) m_pTarget->setVisible(!m_pTarget->isVisible());
}

} // namespace engine
