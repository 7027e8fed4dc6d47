/*
 * Builds a line by appending segments; init creates the array that the other methods use without a
 * test, so objects come from create.
 */
#include "widgets/labelMode.h"

#include "engine/Create.h"
#include "widgets/labelNodeMode.h"

labelMode* labelMode::create() {
    return engine::create<labelMode>(&labelMode::init);
}

bool labelMode::init() {
    m_pLabels = engine::Array::create();
    return true;
}

void labelMode::addLabel(const std::string& text, const std::string& code) {
    m_pLabels->addObject(labelNodeMode::create(text, code));
}

labelNodeMode* labelMode::segmentAt(unsigned int i) const {
    // With two segments, index 2 gives null.
    return i < m_pLabels->count() ? static_cast<labelNodeMode*>(m_pLabels->objectAtIndex(i)) : nullptr;
}
