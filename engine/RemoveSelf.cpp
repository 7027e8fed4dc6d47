/*
 * Removes the target from its parent on update, whatever the progress; without a target it does
 * nothing.
 */
#include "engine/RemoveSelf.h"

#include "engine/Create.h"
#include "engine/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    return engine::create<RemoveSelf>([cleanup](RemoveSelf* a) { a->m_bCleanup = cleanup; });
}

void RemoveSelf::update(float) {
    if (m_pTarget) m_pTarget->removeFromParentAndCleanup(m_bCleanup);
}

} // namespace engine
