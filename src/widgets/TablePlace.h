// TablePlace: where a paged table stood when its next page was asked. hold() stops its scrolling and
// keeps its offset and content height; once the page has come, keepRows() puts the rows that were on
// screen back where they were (the new rows below them) on the same table or one made afresh; a page
// that did not come goes back to the held offset (heldOffset()). Main thread only.
#pragma once

#include "engine/Geometry.h"
#include "engine/Node.h"
#include "widgets/ZZ_TableView.h"

class TablePlace {
public:
    void hold(ZZ_TableView* table) {
        if (!table) return;
        table->setIsScroll(false);
        m_offset = table->getContentOffset();
        engine::Node* container = table->getContainer();
        m_height = container ? container->getContentSize().height : 0;
    }
    void keepRows(ZZ_TableView* table) const {
        if (!table) return;
        engine::Node* container = table->getContainer();
        const float grown = (container ? container->getContentSize().height : 0) - m_height;
        table->setContentOffset(engine::Point(m_offset.x, m_offset.y - grown), false);
    }
    const engine::Point& heldOffset() const { return m_offset; }

private:
    engine::Point m_offset;
    float m_height = 0;
};
