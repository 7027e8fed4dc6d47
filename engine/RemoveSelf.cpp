#include "engine/RemoveSelf.h"

#include "engine/Node.h"

namespace engine {

RemoveSelf* RemoveSelf::create(bool cleanup) {
    auto* a = new RemoveSelf();
    a->m_bCleanup = cleanup;
    a->autorelease();
    return a;
}

void RemoveSelf::update(float) {
    if (m_pTarget) m_pTarget->removeFromParentAndCleanup(m_bCleanup);
}

} // namespace engine
