// NewIndexCell: a guide pointer cell: the pointing hand of one kind (1 to 7) with the guide text of a tip
// id, with or without its text bubble.
//
// So far the cell's kind, tip, bubble flag and the two layout values it was made with, as a node of
// no size that its holder places; the hand's picture and the text bubble join this same class.
// Main thread only.
#pragma once

#include "engine/Node.h"

class NewIndexCell : public engine::Node {
public:
    static NewIndexCell* create(int tipId, int kind, bool withBubble, int layoutA, int layoutB);
    bool initCell(int tipId, int kind, bool withBubble, int layoutA, int layoutB);

    int getTipId() const { return m_tipId; }
    int getKind() const { return m_kind; }
    bool hasBubble() const { return m_bBubble; }

private:
    int m_tipId = 0;
    int m_kind = 0;
    bool m_bBubble = false;
    int m_layout[2] = {0, 0};
};
