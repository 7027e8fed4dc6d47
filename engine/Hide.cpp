#include "engine/Hide.h"

#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    auto* a = new Hide();
    a->autorelease();
    return a;
}

void Hide::update(float) {
    if (m_pTarget) m_pTarget->setVisible(false);
}

} // namespace engine
