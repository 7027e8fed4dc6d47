/*
 * Acts on update whatever the progress, and does nothing without a target.
 */
#include "engine/Show.h"

#include "engine/Create.h"
#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    return engine::create<Show>();
}

void Show::update(float) {
    if (m_pTarget) m_pTarget->setVisible(true);
}

} // namespace engine
