// One row of a table view: a plain node that remembers the index it shows. The table hands cells back
// through its dequeue with their children and tag kept, so a data source refills what it built before.
#pragma once

#include "engine/Node.h"

#include <climits>

namespace engine {

class TableViewCell : public Node {
public:
    static constexpr unsigned int kInvalidIndex = UINT_MAX;
    static TableViewCell* create();

    unsigned int getIdx() const { return m_uIdx; }
    void setIdx(unsigned int idx) { m_uIdx = idx; }
    // Forgets the index (the cell is recycled).
    void reset() { m_uIdx = kInvalidIndex; }

private:
    unsigned int m_uIdx = kInvalidIndex;
};

} // namespace engine
