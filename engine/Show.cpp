#include "engine/Show.h"

#include "engine/Node.h"

namespace engine {

Show* Show::create() {
    auto* a = new Show();
    a->autorelease();
    return a;
}

void Show::update(float) {
    if (m_pTarget) m_pTarget->setVisible(true);
}

} // namespace engine
