// FightPanelCow: one column of the battle-modes hub ("fightPanelCow.ccbi", tag -1): two entry cells, the
// first (tag 0) at the layout's member 1, the second (tag 1) at member 0. Column i shows entry i and
// entry i + c (c columns); a cell without an entry is hidden. Main thread only.
#pragma once

#include "engine/Node.h"

#include <vector>

class FightPanelCell;
class FightPanelModel;

class FightPanelCow : public engine::Node {
public:
    static FightPanelCow* create(int unused);
    bool initCow();
    engine::Node* getCow() const { return m_pLayout; }
    void updataCowInfo(int column, const std::vector<FightPanelModel*>& entries, int columns);
    FightPanelCell* getCell(int row) const { return row == 0 ? m_pFirst : m_pSecond; }

private:
    engine::Node* m_pLayout = nullptr;
    FightPanelCell* m_pFirst = nullptr;
    FightPanelCell* m_pSecond = nullptr;
};
