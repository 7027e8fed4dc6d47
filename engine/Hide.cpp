#include "engine/Hide.h"

#include "engine/Create.h"
#include "engine/Node.h"

namespace engine {

Hide* Hide::create() {
    return engine::create<Hide>();
}

void Hide::update(float) {
    if (m_pTarget) m_pTarget->setVisible(false);
}

} // namespace engine
