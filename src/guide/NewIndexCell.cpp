#include "guide/NewIndexCell.h"

#include "engine/Create.h"

NewIndexCell* NewIndexCell::create(int tipId, int kind, bool withBubble, int layoutA, int layoutB) {
    return engine::create<NewIndexCell>(&NewIndexCell::initCell, tipId, kind, withBubble, layoutA, layoutB);
}

bool NewIndexCell::initCell(int tipId, int kind, bool withBubble, int layoutA, int layoutB) {
    if (kind < 1 || kind > 7) return false;
    m_tipId = tipId;
    m_kind = kind;
    m_bBubble = withBubble;
    m_layout[0] = layoutA;
    m_layout[1] = layoutB;
    return true;
}
