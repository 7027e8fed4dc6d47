// One row of a paged list view: a node of the row's size with an opacity, a selection colour, a
// selection foreground (a frame name) and a highlight state. Main thread only.
#pragma once

#include "engine/Color.h"
#include "engine/Node.h"

#include <string>

namespace engine {

class ListViewCell : public Node {
public:
    static ListViewCell* create();

    void setOpacity(unsigned char opacity) { m_cOpacity = opacity; }
    unsigned char getOpacity() const { return m_cOpacity; }
    void setSelectionColor(const Color4B& color) { m_selectionColor = color; }
    const Color4B& getSelectionColor() const { return m_selectionColor; }
    void setSelectionForeground(const std::string& frameName) { m_strForeground = frameName; }
    const std::string& getSelectionForeground() const { return m_strForeground; }

    virtual void selected() { m_bHighlighted = true; }
    virtual void unselected() { m_bHighlighted = false; }
    bool isHighlighted() const { return m_bHighlighted; }

private:
    unsigned char m_cOpacity = 255;
    Color4B m_selectionColor{0, 0, 255, 255};
    std::string m_strForeground;
    bool m_bHighlighted = false;
};

} // namespace engine
